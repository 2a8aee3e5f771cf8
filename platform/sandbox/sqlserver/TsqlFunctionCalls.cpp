/*
 * Translates one T-SQL function call, given as a token range, into SQLite text. CAST and CONVERT
 * are rebuilt around the translated type, and other calls are renamed through the table; the
 * arguments go back through Range, so nested calls are translated too.
 */
#include "platform/sandbox/sqlserver/TsqlStatementTranslator.h"

#include "core/Text.h"
#include "platform/sandbox/sqlserver/TsqlTypes.h"

namespace {

// The built-ins that SQLite knows under another name or lacks (TsqlFunctions.h).
struct TFunctionName {
    // Must be upper case, because the lookup compares it exactly with the upper-cased call name.
    std::u16string_view Tsql;
    std::u16string_view Sqlite;
};
constexpr TFunctionName Functions[] = {{u"ISNULL", u"ifnull"},
                                       {u"LEN", u"tsql_len"},
                                       {u"GETDATE", u"tsql_getdate"},
                                       {u"SUBSTRING", u"substr"},
                                       {u"CHARINDEX", u"tsql_charindex"},
                                       {u"LEFT", u"tsql_left"},
                                       {u"RIGHT", u"tsql_right"},
                                       {u"DATALENGTH", u"tsql_datalength"}};

} // namespace

// CAST and CONVERT become CAST with SQLite's type; other calls keep their arguments under
// SQLite's name of the function.
std::u16string TStatementTranslator::Function(std::size_t b, std::size_t e) const {
    // The range runs from the name to the closing parenthesis, so e - 1 is that parenthesis.
    const std::size_t open = b + 1, close = e - 1;
    const std::u16string name = UpperCase(Tokens[b].Text);
    if (name == u"CAST") {
        // FindTop steps over parentheses, so the AS of a nested CAST is not taken for this one.
        const std::size_t as =
            FindTop(open + 1, close, [](const TToken& t) { return IsWord(t, u"AS"); });
        if (as == close)
            Syntax(Tokens[close]);
        std::size_t i = as + 1;
        const TTsqlType type = ParseTsqlType(Tokens, i);
        if (i != close)
            Syntax(Tokens[i]);
        return u"CAST(" + Range(open + 1, as) + u" AS " + CastType(type) + u")";
    }
    if (name == u"CONVERT") {
        std::size_t i = open + 1;
        const TTsqlType type = ParseTsqlType(Tokens, i);
        if (!IsSymbol(Tokens[i], u","))
            Syntax(Tokens[i]);
        const std::size_t comma =
            FindTop(i + 1, close, [](const TToken& t) { return IsSymbol(t, u","); });
        if (comma != close)
            Unsupported(u"CONVERT with a style");
        // CONVERT names the type first and CAST names it last, so the two parts swap places.
        return u"CAST(" + Range(i + 1, close) + u" AS " + CastType(type) + u")";
    }
    // A name not in the table is written as it was typed.
    std::u16string mapped = Tokens[b].Text;
    for (const auto& f : Functions)
        if (f.Tsql == name)
            mapped = f.Sqlite;
    return mapped + u"(" + Range(open + 1, close) + u")";
}
