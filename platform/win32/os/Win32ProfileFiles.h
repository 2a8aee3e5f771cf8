/*
 * Declares the Windows reader of initialization files, which lists a file's sections and looks up
 * single values without writing.
 */
#pragma once
// Initialization files through Windows' own profile-string functions.

#include "platform/port/ProfileFiles.h"

class TWin32ProfileFiles : public IProfileFiles {
public:
    std::vector<std::u16string> SectionNames(std::u16string_view file) override;
    std::u16string ReadString(std::u16string_view file, std::u16string_view section,
                              std::u16string_view key) override;
};
