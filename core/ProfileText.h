#pragma once
// The text of an initialization (INI) file read as Windows' profile-string functions read a
// file: sections in brackets, "key=value" lines, names compared without regard to case, values
// trimmed and stripped of one pair of enclosing quotes, the first of duplicate sections and
// keys counting. For settings that are never written out as a file (a decoded settings file).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TProfileText {
public:
    // The file's bytes: ANSI text, or UTF-16 LE or UTF-8 with a byte-order mark.
    static TProfileText FromBytes(std::string_view bytes);
    explicit TProfileText(std::u16string_view text);

    // The section names in their order.
    std::vector<std::u16string> SectionNames() const;
    // The value of a key, or the empty text when the section or key is missing.
    std::u16string ReadString(std::u16string_view section, std::u16string_view key) const;

private:
    struct TLine {
        bool Section = false;
        std::u16string Name;
        std::u16string Value;
    };
    std::vector<TLine> FLines;
    static std::optional<TLine> ParseLine(std::u16string_view raw);
};
