#include "standins/common/StandinIniFile.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/FileSystem.h"

namespace {

// The lines of the file's UTF-8 text without their line ends.
std::vector<std::u16string> TextLines(const TBytes& bytes) {
    std::vector<std::u16string> lines;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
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

} // namespace

TIniFile::TIniFile(std::u16string fileName) : FFileName(std::move(fileName)) {
    if (!Port<IFileSystem>().FileExists(FFileName))
        return;
    std::u16string section;
    const auto lines = TextLines(LoadFileBytes(FFileName));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string trimmed = Trim(lines[i]);
        if (trimmed.empty() || trimmed.front() == u';')
            continue;
        TIniLine line;
        line.Number = i + 1;
        line.Text = lines[i];
        line.Section = section;
        if (trimmed.size() >= 2 && trimmed.front() == u'[' && trimmed.back() == u']') {
            section = trimmed.substr(1, trimmed.size() - 2);
            line.Section = section;
            line.OpensSection = true;
        } else if (const auto equals = lines[i].find(u'='); equals != std::u16string::npos) {
            line.HasValue = true;
            line.Name = lines[i].substr(0, equals);
            line.Value = lines[i].substr(equals + 1);
        }
        FLines.push_back(std::move(line));
    }
}

void TIniFile::Fail(const TIniLine& line, std::u16string_view what) const {
    throw Exception(FFileName + u", line " + IntToStr(static_cast<std::int64_t>(line.Number)) +
                    u": " + std::u16string(what));
}

void TIniFile::Write(std::u16string_view fileName, const std::vector<std::u16string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += TextToUtf8(line) + "\r\n";
    SaveFileBytes(fileName, TBytes(text.begin(), text.end()));
}
