#pragma once
// Initialization files read off Windows by the rules of Windows' profile functions, through
// the bound file system: ANSI text (or UTF-16 LE or UTF-8 with a byte-order mark), at most
// MaxProfileFileSize bytes.

#include "platform/port/ProfileFiles.h"

#include <cstddef>

inline constexpr std::size_t MaxProfileFileSize = 1 << 20;

class TNativeProfileFiles : public IProfileFiles {
public:
    std::vector<std::u16string> SectionNames(std::u16string_view file) override;
    std::u16string ReadString(std::u16string_view file, std::u16string_view section,
                              std::u16string_view key) override;
};
