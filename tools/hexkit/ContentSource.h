#pragma once
// The readable sources of the product content (payloads/content/, described in its README):
// UTF-8 text with LF line breaks, list files of tab-separated lines, table definitions and row
// files. Errors name the file and, where there is one, the line.

#include "core/DataPacket.h"

#include <string>
#include <vector>

// One line of a list file: its tab-separated fields.
struct TSourceLine {
    int Number = 0;
    std::vector<std::u16string> Fields;
};

// The text of a source file, which must be UTF-8 without a byte-order mark, with LF line
// breaks only and ending with one.
std::u16string ReadSourceText(const std::u16string& file);
// The lines of a list file, each with exactly fieldCount fields.
std::vector<TSourceLine> ReadListFile(const std::u16string& file, std::size_t fieldCount);
// A table definition as CreateTableSQL: the text without its final line break, lines joined
// with CR LF.
std::u16string ReadTableDefinition(const std::u16string& file);
// A row file as a data packet: the header's fields, then one row per line.
TDataPacket ReadRowFile(const std::u16string& file);
// The text with every LF turned into CR LF.
std::u16string WithCrLf(std::u16string_view text);
