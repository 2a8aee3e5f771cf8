/*
 * Writes names and strings so that SQLite reads them back unchanged, and picks one of two
 * collations from a T-SQL collation name.
 */
#include "standins/engine/TsqlSqliteText.h"

#include "core/Text.h"

namespace {

// The text between two quote characters, each quote inside doubled.
std::u16string Enclose(std::u16string_view text, char16_t quote) {
    std::u16string out(1, quote);
    out += StringReplace(text, std::u16string(1, quote), std::u16string(2, quote));
    out += quote;
    return out;
}

} // namespace

std::u16string Quote(std::u16string_view name) {
    return Enclose(name, u'"');
}

std::u16string SqlString(std::u16string_view text) {
    return Enclose(text, u'\'');
}

// The marks are searched for in upper case: Latin1_General_CS_AS gives BINARY,
// Latin1_General_CI_AS gives NOCASE.
std::u16string Collation(const TToken& name) {
    const std::u16string upper = UpperCase(name.Text);
    return upper.find(u"_CS") != std::u16string::npos || upper.find(u"_BIN") != std::u16string::npos
               ? u"BINARY"
               : u"NOCASE";
}
