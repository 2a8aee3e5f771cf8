#pragma once
// The stand-in catalog's own files: UTF-8 text in lines, through the file-system port.

#include <string>
#include <string_view>
#include <vector>

// The lines of the file without their line ends (a byte-order mark is skipped); no lines when
// the file does not exist.
std::vector<std::u16string> ReadTextLines(std::u16string_view fileName);
// Writes the lines, each ended by CR LF, replacing the file.
void WriteTextLines(std::u16string_view fileName, const std::vector<std::u16string>& lines);
// "[name]" → "name"; not a section line → nothing.
bool ParseSectionLine(std::u16string_view line, std::u16string& section);
// "name=value" → name and value; a line without "=" → false.
bool ParseValueLine(std::u16string_view line, std::u16string& name, std::u16string& value);
