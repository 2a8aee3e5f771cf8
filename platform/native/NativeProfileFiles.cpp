#include "platform/native/NativeProfileFiles.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/FileSystem.h"

namespace {

struct TProfileLine {
    bool Section = false;
    std::u16string Name;
    std::u16string Value;
};

std::u16string FileText(std::u16string_view file) {
    auto stream = Port<IFileSystem>().OpenRead(file);
    if (stream->Size() > static_cast<std::int64_t>(MaxProfileFileSize))
        throw Exception(u"The settings file " + std::u16string(file) + u" is too large");
    std::string bytes(static_cast<std::size_t>(stream->Size()), '\0');
    stream->ReadBuffer(bytes.data(), bytes.size());
    if (bytes.starts_with("\xFF\xFE")) {
        std::u16string text((bytes.size() - 2) / 2, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                            static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
        return text;
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return Utf8ToText(std::string_view(bytes).substr(3));
    return AnsiToText(bytes);
}

// Windows strips one pair of matching quotes around a value.
std::u16string Unquote(std::u16string value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<TProfileLine> ParseLine(std::u16string_view raw) {
    const std::u16string line = Trim(raw);
    if (line.empty())
        return std::nullopt;
    if (line.front() == u'[') {
        const auto close = line.find(u']');
        return TProfileLine{
            true, Trim(line.substr(1, close == line.npos ? line.npos : close - 1)), {}};
    }
    const auto equals = line.find(u'=');
    if (equals == line.npos)
        return TProfileLine{false, line, {}};
    return TProfileLine{false, Trim(line.substr(0, equals)),
                        Unquote(Trim(line.substr(equals + 1)))};
}

std::vector<TProfileLine> ReadProfile(std::u16string_view file) {
    std::vector<TProfileLine> lines;
    if (!Port<IFileSystem>().FileExists(file))
        return lines;
    const std::u16string text = FileText(file);
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find_first_of(u"\r\n", start);
        if (end == text.npos)
            end = text.size();
        if (auto line = ParseLine(std::u16string_view(text).substr(start, end - start)))
            lines.push_back(*line);
        start = end + 1;
    }
    return lines;
}

} // namespace

std::vector<std::u16string> TNativeProfileFiles::SectionNames(std::u16string_view file) {
    std::vector<std::u16string> names;
    for (const auto& line : ReadProfile(file))
        if (line.Section)
            names.push_back(line.Name);
    return names;
}

std::u16string TNativeProfileFiles::ReadString(std::u16string_view file,
                                               std::u16string_view section,
                                               std::u16string_view key) {
    bool inSection = false;
    bool sectionSeen = false;
    for (const auto& line : ReadProfile(file)) {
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

std::unique_ptr<IProfileFiles> MakePlatformProfileFiles() {
    return std::make_unique<TNativeProfileFiles>();
}
