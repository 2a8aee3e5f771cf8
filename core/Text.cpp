#include "core/Text.h"

#include "core/Errors.h"

#include <algorithm>

namespace {

// Expects a code point of at most 0x10FFFF. The first byte carries the length mark and the top
// bits, each further byte six bits: U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // The 20 bits left after the subtraction are split ten and ten: U+1F600 gives 0xF600, so
        // the halves are D800 + 3D = D83D and DC00 + 200 = DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

constexpr char32_t Replacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input gives U+FFFD.
char32_t NextUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // -1 marks a continuation byte (80 to BF) standing where a sequence should start. Leads above
    // F4 could only give values beyond U+10FFFF.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4)
        return Replacement;
    // The mask leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call starts with it: C3 41 gives U+FFFD
        // and then "A".
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return Replacement;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c > 0x10FFFF ? Replacement : c;
}

char16_t AsciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? c - 32 : c;
}
char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c + 32 : c;
}

} // namespace

std::u16string Utf8ToText(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result, since a UTF-8 sequence has at least as many bytes as it gives
    // UTF-16 units.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
        AppendUtf16(out, NextUtf8(utf8, i));
    return out;
}

std::string TextToUtf8(std::u16string_view text) {
    std::string out;
    TextToUtf8(text, out);
    return out;
}

void TextToUtf8(std::u16string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c < 0xE000) {
            c = Replacement;
        }
        AppendUtf8(out, c);
    }
}

std::u16string IntToStr(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// value is set only on success; on false the caller's variable keeps what it had.
bool TryStrToInt(std::u16string_view text, int& value) {
    const std::u16string trimmed = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
        negative = trimmed[i++] == u'-';
    // Nothing is left after the optional sign: the text was empty, blank or just "+" or "-".
    if (i == trimmed.size())
        return false;
    std::int64_t n = 0;
    for (; i < trimmed.size(); ++i) {
        if (trimmed[i] < u'0' || trimmed[i] > u'9')
            return false;
        n = n * 10 + (trimmed[i] - u'0');
        // The limit is one above the largest int so that "-2147483648" gets through. Checking at
        // each digit also keeps n from overflowing on a long row of digits.
        if (n > 2147483648LL)
            return false;
    }
    if (negative)
        n = -n;
    // Turns away 2147483648 without a minus sign, which the check in the loop lets pass.
    if (n > 2147483647LL)
        return false;
    value = static_cast<int>(n);
    return true;
}

int StrToInt(std::u16string_view text) {
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(u"'" + std::u16string(text) + u"' is not a valid integer value");
    return value;
}

std::u16string UpperCase(std::u16string_view text) {
    std::u16string out(text);
    std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
    return out;
}

std::u16string LowerCase(std::u16string_view text) {
    std::u16string out(text);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

int CompareText(std::u16string_view a, std::u16string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Folding to upper case also fixes the order: "_" sorts after the letters, where folding
        // to lower case would put it before them.
        const char16_t x = AsciiUpper(a[i]);
        const char16_t y = AsciiUpper(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text begins with the other, the shorter sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::u16string_view a, std::u16string_view b) {
    return CompareText(a, b) == 0;
}

std::u16string Trim(std::u16string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && text[first] <= u' ')
        ++first;
    // first is the lower bound, so a text of blanks alone ends as the empty text.
    while (last > first && text[last - 1] <= u' ')
        --last;
    return std::u16string(text.substr(first, last - first));
}

bool StartsText(std::u16string_view prefix, std::u16string_view text) {
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

bool EndsStr(std::u16string_view suffix, std::u16string_view text) {
    // Compares exactly, with regard to case, unlike StartsText.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::u16string StringReplace(std::u16string_view text, std::u16string_view from,
                             std::u16string_view to) {
    // An empty search text is found at every position without moving start on, so the loop below
    // would not end.
    if (from.empty())
        return std::u16string(text);
    std::u16string out;
    size_t start = 0;
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t hit; (hit = text.find(from, start)) != std::u16string_view::npos;
         start = hit + from.size()) {
        out.append(text.substr(start, hit - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

std::u16string IncludeTrailingPathDelimiter(std::u16string_view path) {
    std::u16string out(path);
    // An empty path becomes a single backslash.
    if (out.empty() || out.back() != u'\\')
        out += u'\\';
    return out;
}

std::u16string ExcludeTrailingPathDelimiter(std::u16string_view path) {
    std::u16string out(path);
    // Takes off one backslash at most, so "C:\" becomes "C:".
    if (!out.empty() && out.back() == u'\\')
        out.pop_back();
    return out;
}
