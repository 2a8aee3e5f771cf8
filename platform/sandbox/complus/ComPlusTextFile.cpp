/*
 * Turns a UTF-8 file into a list of lines and back, and splits single lines into a section name or
 * a name and value. The two parsers keep no state and trim nothing, so "a = b" gives "a " and "
 * b".
 */
#include "platform/sandbox/complus/ComPlusTextFile.h"

#include "core/Streams.h"
#include "core/Text.h"
#include "platform/port/FileSystem.h"

std::vector<std::u16string> ReadTextLines(std::u16string_view fileName) {
    std::vector<std::u16string> lines;
    if (!Port<IFileSystem>().FileExists(fileName))
        return lines;
    const TBytes bytes = LoadFileBytes(fileName);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // "a\r\n\r\nb\r\n" gives "a", "" and "b": empty lines are kept, but the last line end adds no
    // further line.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(Utf8ToText(line));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void WriteTextLines(std::u16string_view fileName, const std::vector<std::u16string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += TextToUtf8(line) + "\r\n";
    SaveFileBytes(fileName, TBytes(text.begin(), text.end()));
}

bool ParseSectionLine(std::u16string_view line, std::u16string& section) {
    // The size check keeps a lone bracket out; "[]" passes and gives an empty name.
    if (line.size() < 2 || line.front() != u'[' || line.back() != u']')
        return false;
    section = line.substr(1, line.size() - 2);
    return true;
}

bool ParseValueLine(std::u16string_view line, std::u16string& name, std::u16string& value) {
    // Only the first "=" splits, so "a=b=c" gives "a" and "b=c".
    const auto equals = line.find(u'=');
    if (equals == std::u16string_view::npos)
        return false;
    name = line.substr(0, equals);
    value = line.substr(equals + 1);
    return true;
}
