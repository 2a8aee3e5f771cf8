/*
 * Rewrites a SELECT by taking DISTINCT or ALL and a TOP count off its front, translating the rest
 * as one range and adding the count at the end as LIMIT. SELECT TOP 5 a FROM t becomes SELECT, the
 * translated a FROM t, then LIMIT 5.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Text.h"

// A query: SELECT with TOP made into LIMIT.
std::u16string TStatementTranslator::Select(std::size_t b, std::size_t e) const {
    std::size_t i = b + 1;
    std::u16string head = u"SELECT";
    if (IsWord(Tokens[i], u"DISTINCT") || IsWord(Tokens[i], u"ALL"))
        head += u" " + UpperCase(Tokens[i++].Text);
    std::u16string limit;
    if (IsWord(Tokens[i], u"TOP")) {
        ++i;
        if (IsSymbol(Tokens[i], u"(")) {
            const std::size_t close = Match(i, e);
            limit = Range(i + 1, close);
            i = close + 1;
        } else if (Tokens[i].Kind == TTokenKind::Number ||
                   Tokens[i].Kind == TTokenKind::Parameter) {
            limit = Primary(i, i + 1);
            ++i;
        } else {
            Syntax(Tokens[i]);
        }
        if (IsWord(Tokens[i], u"PERCENT"))
            Unsupported(u"TOP ... PERCENT");
        if (IsWord(Tokens[i], u"WITH"))
            Unsupported(u"TOP ... WITH TIES");
        // A LIMIT at the end would cut the combined result, while TOP counts the rows of its own
        // SELECT only. Subqueries in parentheses are skipped by the search.
        const std::size_t compound = FindTop(i, e, [](const TToken& t) {
            return IsWord(t, u"UNION") || IsWord(t, u"EXCEPT") || IsWord(t, u"INTERSECT");
        });
        if (compound != e)
            Unsupported(u"TOP in a query joined with UNION, EXCEPT or INTERSECT");
    }
    const std::size_t from = FindTop(i, e, [](const TToken& t) { return IsWord(t, u"FROM"); });
    // INTO is looked for only before FROM, where the select list ends.
    if (FindTop(i, from, [](const TToken& t) { return IsWord(t, u"INTO"); }) != from)
        Unsupported(u"SELECT ... INTO");
    std::u16string out = head + u" " + Range(i, e);
    if (!limit.empty())
        out += u" LIMIT " + limit;
    return out;
}
