/*
 * Turns the readable text sources into the list lines, table definitions and data packets that
 * content files are made from. Every source enters through ReadSourceText, whose checks the later
 * steps rely on: no CR is left in the text, and there is a final LF to cut off. List and row files
 * are then split into lines and tab-separated fields. In a row file the first line gives the
 * fields, and these decide how FieldValue reads each later value. The value helpers throw without
 * a place; ReadRowFile catches that and adds file and line.
 */
#include "tools/hexkit/ContentSource.h"

#include "core/Errors.h"
#include "platform/port/FileSystem.h"

#include <limits>

namespace {

std::vector<std::u16string> SplitText(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // Without a further separator end is npos, and substr cuts the oversized count at the end
        // of the text. Empty parts are kept, and even an empty text gives one part, so the result
        // is never empty.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::u16string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The lines of a source text, without the final line break.
std::vector<std::u16string> SourceLines(std::u16string_view text) {
    // Needs a text that ends with a line break, as ReadSourceText guarantees; on an empty text the
    // subtraction would wrap around. "a", LF, "b", LF gives two lines, and a lone LF gives one
    // empty line.
    return SplitText(text.substr(0, text.size() - 1), u'\n');
}

Exception LineError(const std::u16string& file, int line, std::u16string_view why) {
    return Exception(file + u":" + IntToStr(line) + u": " + std::u16string(why));
}

// "name:type" or "name:type(width)", with the row-file type names.
TFieldDef ColumnDef(std::u16string_view column) {
    const std::size_t colon = column.find(u':');
    if (colon == 0 || colon == std::u16string_view::npos)
        throw Exception(u"expected NAME:TYPE, got '" + std::u16string(column) + u"'");
    TFieldDef field{std::u16string(column.substr(0, colon)), TFieldType::String, 0, false};
    std::u16string type(column.substr(colon + 1));
    const std::size_t paren = type.find(u'(');
    if (paren != std::u16string::npos) {
        // The test for ')' comes first because it also keeps the length from wrapping when '(' is
        // the last character. For "string(40)" paren is 6 and the size 10, so 10 - 6 - 2 = 2
        // characters, "40", are read as the width.
        if (type.back() != u')' ||
            !TryStrToInt(type.substr(paren + 1, type.size() - paren - 2), field.Size) ||
            field.Size <= 0)
            throw Exception(u"bad width in '" + std::u16string(column) + u"'");
        type.resize(paren);
    }
    const bool sized = type == u"string" || type == u"widestring";
    // Refuses both mismatches at once: "string" without a width and "integer(4)" with one.
    if (sized != (paren != std::u16string::npos))
        throw Exception(u"'" + std::u16string(column) +
                        u"': string and widestring take a width, the other types none");
    // The identity and wide long-text columns travel as the packet's integer and memo.
    if (type == u"autoinc")
        field.DataType = TFieldType::Integer;
    else if (type == u"widememo")
        field.DataType = TFieldType::Memo;
    else
        field.DataType = FieldTypeFromName(type);
    return field;
}

std::u16string Unescape(std::u16string_view value) {
    std::u16string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            text += value[i];
            continue;
        }
        // Steps over the escaped character, so two backslashes and an n give a backslash and the
        // letter n, not a line break. A backslash at the very end gives 0 here and ends in the
        // error below.
        const char16_t next = i + 1 < value.size() ? value[++i] : 0;
        switch (next) {
        case u'\\':
            text += u'\\';
            break;
        case u't':
            text += u'\t';
            break;
        case u'n':
            text += u'\n';
            break;
        case u'r':
            text += u'\r';
            break;
        default:
            throw Exception(u"unknown escape \\" + std::u16string(next ? 1 : 0, next));
        }
    }
    return text;
}

TBytes HexBytes(std::u16string_view hex) {
    auto digit = [](char16_t c) {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        throw Exception(u"a blob is written in lower-case hexadecimal digits");
    };
    // Must come before the loop, which reads two digits at a time.
    if (hex.size() % 2)
        throw Exception(u"odd number of hexadecimal digits");
    TBytes bytes;
    bytes.reserve(hex.size() / 2);
    // "0aff" gives 0 * 16 + 10 = 10 and 15 * 16 + 15 = 255. An empty text gives a blob of no
    // bytes, which is not the same as null.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return bytes;
}

void CheckWidth(const TFieldDef& field, const std::u16string& text) {
    // A String width counts bytes in the ANSI code page, a WideString width counts UTF-16 units.
    // In a multi-byte code page a text can therefore fit one and be too long for the other.
    const std::size_t length =
        field.DataType == TFieldType::String ? TextToAnsi(text).size() : text.size();
    if (length > static_cast<std::size_t>(field.Size))
        throw Exception(field.Name + u": longer than " + IntToStr(field.Size));
}

// Integers, floats and date-times; integers in the 32-bit range of the int columns.
TFieldValue NumberValue(const TFieldDef& field, std::u16string_view written) {
    const TFieldValue value = ConvertValue(std::u16string(written), field.DataType);
    // Null has its own spelling, handled in FieldValue before this call, so a null result here
    // means the text could not be read as a number or date.
    if (IsNull(value))
        throw Exception(field.Name + u": '" + std::u16string(written) + u"' is not a value");
    // Null for values not held as integers, which skip the range check. 2147483647 passes and
    // 2147483648 is refused.
    const auto* n = std::get_if<std::int64_t>(&value);
    if (n && (*n < std::numeric_limits<std::int32_t>::min() ||
              *n > std::numeric_limits<std::int32_t>::max()))
        throw Exception(field.Name + u": outside the 32-bit range");
    return value;
}

TFieldValue FieldValue(const TFieldDef& field, std::u16string_view written) {
    // Compared with the text as written, before Unescape: \N is null in a column of any type,
    // while a text column that should hold these two characters writes \\N.
    if (written == u"\\N")
        return {};
    if (written.empty() && !IsTextType(field.DataType) && field.DataType != TFieldType::Blob)
        throw Exception(field.Name + u": an empty value is only allowed for text and blobs");
    switch (field.DataType) {
    case TFieldType::Blob:
        return HexBytes(written);
    case TFieldType::String:
    case TFieldType::WideString: {
        std::u16string text = Unescape(written);
        // Measured after unescaping, so an escape such as \t counts as the one character it stands
        // for.
        CheckWidth(field, text);
        return text;
    }
    case TFieldType::Memo:
        return Unescape(written);
    case TFieldType::Boolean:
        if (written != u"0" && written != u"1")
            throw Exception(field.Name + u": a boolean is 0 or 1");
        return written == u"1";
    default:
        return NumberValue(field, written);
    }
}

} // namespace

std::u16string ReadSourceText(const std::u16string& file) {
    const TBytes bytes = LoadFileBytes(file);
    const std::string_view utf8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        throw Exception(file + u": a source file has no byte-order mark");
    if (utf8.find('\r') != std::string_view::npos)
        throw Exception(file + u": a source file has LF line breaks only");
    // An empty file is refused as well. SourceLines and ReadTableDefinition cut off the last
    // character without looking at it and depend on this.
    if (utf8.empty() || utf8.back() != '\n')
        throw Exception(file + u": a source file ends with one line break");
    return Utf8ToText(utf8);
}

std::vector<TSourceLine> ReadListFile(const std::u16string& file, std::size_t fieldCount) {
    std::vector<TSourceLine> lines;
    for (const auto& text : SourceLines(ReadSourceText(file))) {
        // Each earlier line has been stored by now, so the size plus one is the line's number
        // counted from 1. Blank lines are not skipped: one splits into a single empty field and
        // fails wherever more fields are expected.
        TSourceLine line{static_cast<int>(lines.size()) + 1, SplitText(text, u'\t')};
        if (line.Fields.size() != fieldCount)
            throw LineError(file, line.Number,
                            u"expected " + IntToStr(fieldCount) + u" fields separated by tabs");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::u16string ReadTableDefinition(const std::u16string& file) {
    const std::u16string text = ReadSourceText(file);
    // The final LF goes before the conversion; afterwards there would be two characters to cut.
    return WithCrLf(std::u16string_view(text).substr(0, text.size() - 1));
}

TDataPacket ReadRowFile(const std::u16string& file) {
    const auto lines = SourceLines(ReadSourceText(file));
    TDataPacket packet;
    try {
        // lines[0] exists even for a file of one empty line, as SplitText returns at least one
        // part; ColumnDef then rejects the empty column.
        for (const auto& column : SplitText(lines[0], u'\t'))
            packet.Fields.push_back(ColumnDef(column));
    } catch (const Exception& e) {
        throw LineError(file, 1, e.Message());
    }
    packet.Rows.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto values = SplitText(lines[i], u'\t');
        const int number = static_cast<int>(i) + 1;
        // Must hold before the loop below, which uses one index for both the fields and the
        // values.
        if (values.size() != packet.Fields.size())
            throw LineError(file, number,
                            u"expected " + IntToStr(packet.Fields.size()) + u" values, got " +
                                IntToStr(values.size()));
        TDataRow row;
        row.reserve(values.size());
        try {
            for (std::size_t k = 0; k < values.size(); ++k)
                row.push_back(FieldValue(packet.Fields[k], values[k]));
        } catch (const Exception& e) {
            throw LineError(file, number, e.Message());
        }
        packet.Rows.push_back(std::move(row));
    }
    return packet;
}

std::u16string WithCrLf(std::u16string_view text) {
    std::u16string out;
    // Room for one line break in 16 characters; a text with more of them merely makes the string
    // grow.
    out.reserve(text.size() + text.size() / 16);
    for (char16_t c : text) {
        // A CR already in the text is kept, so CR LF would become CR CR LF; the text passed in
        // should have LF breaks only.
        if (c == u'\n')
            out += u'\r';
        out += c;
    }
    return out;
}
