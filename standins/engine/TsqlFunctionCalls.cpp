/*
 * Translates one function call, from its name at b to the closing parenthesis just before e.
 * Function picks the form: casts, date functions with a part, the single-part shortcuts, or a
 * plain call under a mapped name. Arguments go back through Range, so calls inside them are
 * translated too. The tsql_ names written here have to match the functions registered on the
 * connection.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "standins/engine/TsqlTypes.h"

namespace {

// The built-ins that SQLite knows under another name or lacks (TsqlFunctions.h).
struct TFunctionName {
    std::u16string_view Tsql;
    std::u16string_view Sqlite;
};
// The left column must be in capitals, because Function compares it exactly with the name in upper
// case.
constexpr TFunctionName Functions[] = {{u"ISNULL", u"ifnull"},
                                       {u"LEN", u"tsql_len"},
                                       {u"GETDATE", u"tsql_getdate"},
                                       {u"SUBSTRING", u"substr"},
                                       {u"CHARINDEX", u"tsql_charindex"},
                                       {u"LEFT", u"tsql_left"},
                                       {u"RIGHT", u"tsql_right"},
                                       {u"DATALENGTH", u"tsql_datalength"}};

// The date parts of DATEDIFF, DATEADD and DATEPART under their full names.
struct TDatePart {
    std::u16string_view Name;
    std::u16string_view Abbreviations[2];
};
// A part with a single abbreviation repeats it, since DateFunction compares with both slots.
constexpr TDatePart DateParts[] = {
    {u"YEAR", {u"YY", u"YYYY"}},   {u"QUARTER", {u"QQ", u"Q"}},      {u"MONTH", {u"MM", u"M"}},
    {u"DAYOFYEAR", {u"DY", u"Y"}}, {u"DAY", {u"DD", u"D"}},          {u"WEEK", {u"WK", u"WW"}},
    {u"WEEKDAY", {u"DW", u"W"}},   {u"HOUR", {u"HH", u"HH"}},        {u"MINUTE", {u"MI", u"N"}},
    {u"SECOND", {u"SS", u"S"}},    {u"MILLISECOND", {u"MS", u"MS"}},
};

} // namespace

// DATEDIFF(part, a, b), DATEADD(part, n, d), DATEPART(part, d): the part, a bare word, becomes
// a text argument of the date function (TsqlDateFunctions.cpp).
std::u16string TStatementTranslator::DateFunction(std::size_t b, std::size_t e) const {
    const std::size_t open = b + 1, close = e - 1;
    const std::u16string name = UpperCase(Tokens[b].Text);
    const auto args = SplitCommas(open + 1, close);
    const std::size_t count = name == u"DATEPART" ? 2 : 3;
    // This check must come before args[0] is read, as the list could be empty.
    if (args.size() != count)
        throw Exception(u"The " + LowerCase(name) + u" function requires " + IntToStr(count) +
                        u" argument(s).");
    const TToken& part = Tokens[args[0].first];
    std::u16string_view found;
    // The part has to be one bare identifier; a longer expression leaves found empty and is
    // reported as an unknown option.
    if (IsIdentifier(part) && args[0].second == args[0].first + 1)
        for (const auto& p : DateParts)
            if (SameText(part.Text, p.Name) || SameText(part.Text, p.Abbreviations[0]) ||
                SameText(part.Text, p.Abbreviations[1]))
                found = p.Name;
    if (found.empty())
        throw Exception(u"'" + part.Text + u"' is not a recognized " + LowerCase(name) +
                        u" option.");
    // The full name is passed on, whatever abbreviation was used: DATEADD(dd, 1, x) starts as
    // tsql_dateadd('day', 1. The name comes from DateParts, so it has no quote to escape.
    std::u16string out = u"tsql_" + LowerCase(name) + u"('" + LowerCase(found) + u"'";
    for (std::size_t k = 1; k < args.size(); ++k)
        out += u", " + Range(args[k].first, args[k].second);
    return out + u")";
}

// CAST and CONVERT become CAST with SQLite's type; other calls keep their arguments under
// SQLite's name of the function.
std::u16string TStatementTranslator::Function(std::size_t b, std::size_t e) const {
    const std::size_t open = b + 1, close = e - 1;
    const std::u16string name = UpperCase(Tokens[b].Text);
    if (name == u"CAST") {
        const std::size_t as =
            FindTop(open + 1, close, [](const TToken& t) { return IsWord(t, u"AS"); });
        // FindTop gives back close when it finds no AS.
        if (as == close)
            Syntax(Tokens[close]);
        std::size_t i = as + 1;
        const TTsqlType type = ParseTsqlType(Tokens, i);
        // ParseTsqlType moves i past the type. Anything left before the closing parenthesis is a
        // syntax error.
        if (i != close)
            Syntax(Tokens[i]);
        return u"CAST(" + Range(open + 1, as) + u" AS " + CastType(type) + u")";
    }
    if (name == u"CONVERT") {
        // CONVERT has the type first, so it is parsed before any comma is looked for. The comma
        // after it separates the value, and a further one would introduce a style.
        std::size_t i = open + 1;
        const TTsqlType type = ParseTsqlType(Tokens, i);
        if (!IsSymbol(Tokens[i], u","))
            Syntax(Tokens[i]);
        const std::size_t comma =
            FindTop(i + 1, close, [](const TToken& t) { return IsSymbol(t, u","); });
        if (comma != close)
            Unsupported(u"CONVERT with a style");
        return u"CAST(" + Range(i + 1, close) + u" AS " + CastType(type) + u")";
    }
    if (name == u"DATEDIFF" || name == u"DATEADD" || name == u"DATEPART")
        return DateFunction(b, e);
    if (name == u"YEAR" || name == u"MONTH" || name == u"DAY") {
        // The count is checked here because Range would copy extra commas into the call. YEAR(x)
        // then becomes tsql_datepart('year', x).
        if (SplitCommas(open + 1, close).size() != 1)
            throw Exception(u"The " + LowerCase(name) + u" function requires 1 argument(s).");
        return u"tsql_datepart('" + LowerCase(name) + u"', " + Range(open + 1, close) + u")";
    }
    // A name that is not in the table keeps its spelling and is left for SQLite to resolve, as is
    // the number of arguments.
    std::u16string mapped = Tokens[b].Text;
    for (const auto& f : Functions)
        if (f.Tsql == name)
            mapped = f.Sqlite;
    return mapped + u"(" + Range(open + 1, close) + u")";
}
