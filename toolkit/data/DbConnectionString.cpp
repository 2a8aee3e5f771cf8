/*
 * Builds and reads OLE DB connection strings as plain text, without opening a connection.
 * FormatConnectionString passes each value through QuoteConnectionValue, and ParseConnectionString
 * undoes that quoting through QuotedValue while it fills a map. Keys are stored in upper case,
 * which is why ConnectionValue converts its keys before the lookup. Parsing keeps its place in one
 * index that QuotedValue moves on; a malformed text ends in an exception and yields no partial
 * map.
 */
#include "toolkit/data/DbConnectionString.h"

#include "core/Errors.h"
#include "core/Text.h"

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

[[noreturn]] void Malformed(std::u16string_view why) {
    throw Exception(u"Format of the initialization string does not follow the OLE DB "
                    u"rules: " +
                    std::u16string(why));
}

// Reads a quoted value starting at text[i] (the quote); a doubled quote stands for one.
std::u16string QuotedValue(std::u16string_view text, std::size_t& i) {
    const char16_t quote = text[i++];
    std::u16string value;
    for (;;) {
        if (i >= text.size())
            Malformed(u"a quoted value is not closed");
        if (text[i] == quote) {
            // The doubled quote has to be tested before the closing one: "a""b" reads as a"b, and
            // ending at the first inner quote would leave the rest behind as stray text.
            if (i + 1 < text.size() && text[i + 1] == quote) {
                value += quote;
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        value += text[i++];
    }
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i < text.size() && text[i] != u';')
        Malformed(u"text after a quoted value");
    return value;
}

} // namespace

std::u16string QuoteConnectionValue(std::u16string_view value) {
    // Blanks at the ends go, as the provider drops them from a value written plain: a name typed
    // with a trailing blank reaches the same database that the steps create under the trimmed name.
    while (!value.empty() && IsBlank(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && IsBlank(value.back()))
        value.remove_suffix(1);
    // Tested after trimming, so only what is left decides: a;b"c becomes "a;b""c", while a plain
    // abc returns as it is.
    if (value.find_first_of(u";='\"") == std::u16string_view::npos)
        return std::u16string(value);
    std::u16string quoted(1, u'"');
    quoted += StringReplace(value, u"\"", u"\"\"");
    quoted += u'"';
    return quoted;
}

std::u16string FormatConnectionString(std::u16string_view text,
                                      std::initializer_list<std::u16string_view> values) {
    std::u16string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the template is scanned for %s; a value goes straight to the output, so a password
        // that holds %s takes no argument.
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u's') {
            if (next == values.end())
                throw Exception(u"Too few values for the connection text");
            out += QuoteConnectionValue(*next++);
            ++i;
        } else {
            out += text[i];
        }
    }
    if (next != values.end())
        throw Exception(u"Too many values for the connection text");
    return out;
}

TConnectionValues ParseConnectionString(std::u16string_view text) {
    TConnectionValues values;
    std::size_t i = 0;
    while (i < text.size()) {
        // Key up to "=", where "==" stands for an "=" inside the key.
        std::u16string key;
        for (;;) {
            if (i >= text.size())
                Malformed(u"a key has no value");
            if (text[i] == u'=') {
                // Pairs are taken from the left, so a==b=1 gives the key A=B with the value 1.
                if (i + 1 < text.size() && text[i + 1] == u'=') {
                    key += u'=';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            // Empty or blank segments are skipped, so a=1;;b=2 reads as two pairs.
            if (text[i] == u';') {
                if (!Trim(key).empty())
                    Malformed(u"a key has no value");
                key.clear();
                ++i;
                continue;
            }
            key += text[i++];
        }
        key = UpperCase(Trim(key));
        if (key.empty())
            Malformed(u"a value has no key");
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        std::u16string value;
        if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
            value = QuotedValue(text, i);
        } else {
            // Without a further ";" find returns npos, which min cuts to the text's end.
            const std::size_t end = std::min(text.find(u';', i), text.size());
            value = Trim(text.substr(i, end - i));
            i = end;
        }
        if (i < text.size())
            ++i; // the ";"
        // A repeated key, in whatever letter case, keeps its last value.
        values[key] = value;
    }
    return values;
}

std::u16string ConnectionValue(const TConnectionValues& values,
                               std::initializer_list<std::u16string_view> keys) {
    // The order of the keys is their priority, and a key present with an empty value ends the
    // search too.
    for (auto key : keys) {
        auto hit = values.find(UpperCase(key));
        if (hit != values.end())
            return hit->second;
    }
    return {};
}
