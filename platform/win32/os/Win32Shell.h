/*
 * Implements the shell port with calls that keep no state between them: failure shows as false
 * from the two execute calls, as an exception from the folder lookups and as an empty optional
 * from the rest.
 */
#pragma once
// The Windows shell through the Win32 API.

#include "platform/port/Shell.h"

class TWin32Shell : public IShell {
public:
    bool Execute(std::u16string_view verb, std::u16string_view file, std::u16string_view parameters,
                 std::u16string_view folder, int showCommand) override;
    bool ExecuteAndWait(std::u16string_view file, std::u16string_view parameters,
                        int showCommand) override;
    std::u16string SystemFolder() override;
    std::u16string SpecialFolder(TSpecialFolder folder) override;
    std::optional<std::u16string> BrowseForFolder(std::u16string_view caption) override;
    std::optional<TOSVersion> OSVersion() override;
};
