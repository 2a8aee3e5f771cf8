/*
 * Turns a settings text into a flat list of section and key lines and answers lookups by scanning
 * it. FromBytes chooses the decoding by the byte-order mark and hands the text to the constructor,
 * which splits it at line ends and stores what ParseLine returns. Nothing is indexed: ReadString
 * walks the list from the top, so file order decides which duplicate wins.
 */
#include "core/ProfileText.h"

#include "core/Text.h"

namespace {

// Windows strips one pair of matching quotes around a value.
std::u16string Unquote(std::u16string value) {
    // The size check keeps a lone quote from serving as both opening and closing mark.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

TProfileText TProfileText::FromBytes(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        // The division drops an odd last byte: 7 bytes give (7 - 2) / 2 = 2 units.
        std::u16string text((bytes.size() - 2) / 2, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                            static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
        return TProfileText(text);
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return TProfileText(Utf8ToText(bytes.substr(3)));
    return TProfileText(AnsiToText(bytes));
}

TProfileText::TProfileText(std::u16string_view text) {
    std::size_t start = 0;
    // CR LF yields an empty piece between the two characters, which ParseLine drops, as it does
    // the empty piece when start equals the size.
    while (start <= text.size()) {
        auto end = text.find_first_of(u"\r\n", start);
        if (end == text.npos)
            end = text.size();
        if (auto line = ParseLine(text.substr(start, end - start)))
            FLines.push_back(*line);
        start = end + 1;
    }
}

std::optional<TProfileText::TLine> TProfileText::ParseLine(std::u16string_view raw) {
    const std::u16string line = Trim(raw);
    if (line.empty())
        return std::nullopt;
    if (line.front() == u'[') {
        const auto close = line.find(u']');
        // The name starts at index 1, so its length is close - 1: "[ab]" has close 3 and length 2.
        // Without a closing bracket the rest of the line is the name.
        return TLine{true, Trim(line.substr(1, close == line.npos ? line.npos : close - 1)), {}};
    }
    const auto equals = line.find(u'=');
    // Kept as a key with an empty value, so it still hides a later line with the same key.
    if (equals == line.npos)
        return TLine{false, line, {}};
    // The first "=" splits, so "a=b=c" has the value "b=c". Trimming comes before unquoting, which
    // keeps blanks inside the quotes.
    return TLine{false, Trim(line.substr(0, equals)), Unquote(Trim(line.substr(equals + 1)))};
}

std::vector<std::u16string> TProfileText::SectionNames() const {
    std::vector<std::u16string> names;
    for (const auto& line : FLines)
        if (line.Section)
            names.push_back(line.Name);
    return names;
}

std::u16string TProfileText::ReadString(std::u16string_view section,
                                        std::u16string_view key) const {
    bool inSection = false;
    bool sectionSeen = false;
    for (const auto& line : FLines) {
        if (line.Section) {
            // Only the first section of a name counts, as with the profile functions.
            if (inSection)
                return {};
            inSection = !sectionSeen && SameText(line.Name, section);
            sectionSeen = sectionSeen || inSection;
        } else if (inSection && SameText(line.Name, key)) {
            return line.Value;
        }
    }
    return {};
}
