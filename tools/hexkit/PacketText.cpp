/*
 * Turns a data packet into line-based text and parses such text back. Writing puts the field lines
 * first and then each row with its non-null values, escaping whatever would break a line. Reading
 * goes through the text once, and each line adds to the packet built so far: fields must be
 * complete before the first row, and a value goes into the latest row. Faults are raised with the
 * number of the line they were found on.
 */
#include "tools/hexkit/PacketText.h"

#include "core/Errors.h"

#include <cstdio>

namespace {

std::string Escape(std::u16string_view text) {
    std::string out;
    // Working byte by byte is sound in UTF-8: the bytes of a multi-byte character are all 0x80 or
    // above, so none can be mistaken for a backslash or a control character.
    for (char c : TextToUtf8(text)) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::u16string Unescape(std::string_view text, int line) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has no partner; next is then 0 and falls to the error below.
        // Otherwise ++i consumes the second character, so "\\n" written with two backslashes gives
        // a backslash and a plain n.
        const char next = i + 1 < text.size() ? text[++i] : 0;
        switch (next) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        default:
            throw Exception(u"line " + IntToStr(line) + u": unknown escape \\" +
                            Utf8ToText(std::string(1, next)));
        }
    }
    return Utf8ToText(out);
}

std::string Hex(const TBytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "hex:";
    for (auto b : bytes) {
        // The high half comes first, as FromHex expects: the byte 175 becomes "af".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TBytes FromHex(std::string_view hex, int line) {
    auto digit = [&](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        throw Exception(u"line " + IntToStr(line) + u": not a hexadecimal digit");
    };
    // An even length is what lets the loop below read hex[i + 1] without running past the end.
    if (hex.size() % 2)
        throw Exception(u"line " + IntToStr(line) + u": odd number of hexadecimal digits");
    TBytes bytes;
    // Each pair makes one byte: "4f" is 4 * 16 + 15 = 79. An empty text gives an empty blob, not
    // an error.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return bytes;
}

std::string ValueText(const TFieldValue& value) {
    if (auto d = std::get_if<double>(&value)) {
        char buffer[40];
        // Seventeen significant digits are enough for a double to come back from its text as
        // exactly the same value.
        std::snprintf(buffer, sizeof buffer, "%.17g", *d);
        return buffer;
    }
    if (auto b = std::get_if<TBytes>(&value))
        return Hex(*b);
    return Escape(ValueToText(value));
}

// Runs of blanks and tabs count as one gap, and those at either end add no empty word, so a blank
// line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

} // namespace

std::string PacketToText(const TDataPacket& packet) {
    std::string out = "# data packet: " + std::to_string(packet.Fields.size()) + " fields, " +
                      std::to_string(packet.Rows.size()) + " rows\n";
    for (const auto& field : packet.Fields) {
        // Names are written unescaped, so one that the reader would split, cut at the equals sign
        // or take for a comment is refused rather than written in a form that cannot be read back.
        if (field.Name.empty() || field.Name.find_first_of(u" \t\r\n=\\#") != std::u16string::npos)
            throw Exception(u"The field name '" + field.Name +
                            u"' cannot be written in the text form");
        out += "field " + TextToUtf8(field.Name) + " " + TextToUtf8(FieldTypeName(field.DataType));
        if (field.Size != 0) {
            out += ' ';
            out += std::to_string(field.Size);
        }
        if (field.Required)
            out += " required";
        out += "\n";
    }
    for (const auto& row : packet.Rows) {
        out += "row\n";
        // A null is shown by leaving its line out, while an empty string is still written as
        // "NAME=". That keeps the two apart when the text is read.
        for (std::size_t i = 0; i < row.size(); ++i)
            if (!IsNull(row[i]))
                out += TextToUtf8(packet.Fields[i].Name) + "=" + ValueText(row[i]) + "\n";
    }
    return out;
}

TDataPacket PacketFromText(std::string_view text,
                           const std::function<TBytes(std::u16string_view)>& readFile) {
    TDataPacket packet;
    // Blank and comment lines are counted too, so the number in a message matches what an editor
    // shows.
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // After a last line without a line feed this is one past the size, which ends the loop
        // just the same.
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A UTF-8 byte order mark would otherwise become part of the first word.
        if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3);
        auto fail = [&](std::u16string_view why) -> Exception {
            return Exception(u"line " + IntToStr(number) + u": " + std::u16string(why));
        };
        const auto words = Words(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        if (words[0] == "field" && line.find('=') == std::string_view::npos) {
            // Each row gets its number of cells from the field list when it starts, so a field
            // added later would leave the earlier rows too short.
            if (!packet.Rows.empty())
                throw fail(u"fields come before the rows");
            if (words.size() < 3 || words.size() > 5)
                throw fail(u"expected: field NAME TYPE [WIDTH] [required]");
            TFieldDef field{Utf8ToText(words[1]), FieldTypeFromName(Utf8ToText(words[2])), 0,
                            false};
            // The width and the word "required" are accepted in either order.
            for (std::size_t k = 3; k < words.size(); ++k) {
                int size = 0;
                if (words[k] == "required")
                    field.Required = true;
                else if (TryStrToInt(Utf8ToText(words[k]), size) && size >= 0)
                    field.Size = size;
                else
                    throw fail(u"expected a width or \"required\"");
            }
            if (FindFieldIndex(packet.Fields, field.Name) >= 0)
                throw fail(u"the field is named twice");
            packet.Fields.push_back(field);
            continue;
        }
        if (words.size() == 1 && words[0] == "row") {
            packet.Rows.emplace_back(packet.Fields.size());
            continue;
        }
        // Only the first equals sign divides the line: "A=b=c" gives the field A the value "b=c".
        // Blanks around the sign are kept as part of the name or the value.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            throw fail(u"expected field, row or NAME=VALUE");
        if (packet.Rows.empty())
            throw fail(u"a value before the first row");
        const std::u16string name = Utf8ToText(line.substr(0, eq));
        const int index = FindFieldIndex(packet.Fields, name);
        if (index < 0)
            throw fail(u"no field named '" + name + u"'");
        const std::string_view value = line.substr(eq + 1);
        const TFieldType type = packet.Fields[index].DataType;
        try {
            // The rest of a "hex:" or "file:" value skips Unescape, so backslashes in a file name
            // need no doubling.
            if (type == TFieldType::Blob && value.substr(0, 4) == "hex:")
                packet.Rows.back()[index] = FromHex(value.substr(4), number);
            else if (type == TFieldType::Blob && value.substr(0, 5) == "file:")
                packet.Rows.back()[index] = readFile(Utf8ToText(value.substr(5)));
            else
                packet.Rows.back()[index] = ConvertValue(Unescape(value, number), type);
        } catch (const Exception& e) {
            if (e.Message().substr(0, 5) == u"line ")
                throw;
            throw fail(e.Message());
        }
    }
    return packet;
}
