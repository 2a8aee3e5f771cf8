#pragma once
// Initialization (INI) files read as Windows' profile-string functions read them: sections in
// brackets, "key=value" lines, names compared without regard to case, values trimmed and
// stripped of one pair of enclosing quotes, the first of duplicate sections and keys counting.

#include "platform/port/Port.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IProfileFiles {
public:
    virtual ~IProfileFiles() = default;

    // The section names of the file in their order; none for a missing file.
    virtual std::vector<std::u16string> SectionNames(std::u16string_view file) = 0;
    // The value of a key, or the empty text when the file, section or key is missing.
    virtual std::u16string ReadString(std::u16string_view file, std::u16string_view section,
                                      std::u16string_view key) = 0;
};

// The profile functions of the platform being built.
std::unique_ptr<IProfileFiles> MakePlatformProfileFiles();
