#pragma once
// The stand-ins' own files, read and written through the file-system port: UTF-8 lines of
// "[section]" and "name=value"; blank lines and lines that start with ";" are skipped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TIniLine {
    std::size_t Number = 0; // from 1, skipped lines counted
    std::u16string Text;    // as written, without its line end
    // The section the line opens or stands in; empty before the first section.
    std::u16string Section;
    bool OpensSection = false;
    // A line with "=": split at the first one, neither part trimmed.
    bool HasValue = false;
    std::u16string Name;
    std::u16string Value;
};

class TIniFile {
public:
    // Reads the file; one that does not exist has no lines. A byte-order mark is skipped and
    // lines end with LF or CR LF.
    explicit TIniFile(std::u16string fileName);

    const std::vector<TIniLine>& Lines() const { return FLines; }
    // Raises "<file>, line <n>: <what>".
    [[noreturn]] void Fail(const TIniLine& line, std::u16string_view what) const;

    // Writes the lines, each ended by CR LF, replacing the file.
    static void Write(std::u16string_view fileName, const std::vector<std::u16string>& lines);

private:
    std::u16string FFileName;
    std::vector<TIniLine> FLines;
};
