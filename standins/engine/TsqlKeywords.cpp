/*
 * Decides which bare words count as keywords by looking a token up in fixed lists. Both tests
 * share one lookup, which ignores case and accepts only unquoted words.
 */
#include "standins/engine/TsqlKeywords.h"

#include "core/Text.h"

#include <algorithm>
#include <array>

namespace {

// A bare word missing from this list is treated as a name, so a keyword that the translation must
// write out as it stands has to be added here. The order has no meaning, since the lookup goes
// through the list from the start.
constexpr auto Keywords =
    std::to_array<std::u16string_view>({u"ALL",        u"AND",        u"ANY",
                                        u"AS",         u"ASC",        u"BETWEEN",
                                        u"BY",         u"CASE",       u"CHECK",
                                        u"COLLATE",    u"CONSTRAINT", u"CROSS",
                                        u"DEFAULT",    u"DELETE",     u"DESC",
                                        u"DISTINCT",   u"ELSE",       u"END",
                                        u"ESCAPE",     u"EXCEPT",     u"EXISTS",
                                        u"FOREIGN",    u"FROM",       u"FULL",
                                        u"GROUP",      u"HAVING",     u"IN",
                                        u"INNER",      u"INSERT",     u"INTERSECT",
                                        u"INTO",       u"IS",         u"JOIN",
                                        u"KEY",        u"LEFT",       u"LIKE",
                                        u"NOT",        u"NULL",       u"ON",
                                        u"OR",         u"ORDER",      u"OUTER",
                                        u"OVER",       u"PARTITION",  u"PRIMARY",
                                        u"REFERENCES", u"RIGHT",      u"SELECT",
                                        u"SET",        u"TABLE",      u"THEN",
                                        u"TOP",        u"UNION",      u"UNIQUE",
                                        u"UPDATE",     u"VALUES",     u"VIEW",
                                        u"WHEN",       u"WHERE",      u"WITH",
                                        u"CAST",       u"CONVERT",    u"CURRENT_TIMESTAMP",
                                        u"PERCENT",    u"INDEX",      u"TRUNCATE",
                                        u"CREATE",     u"DROP",       u"ALTER",
                                        u"USE",        u"DATABASE",   u"PROCEDURE"});

// These four words stand in the first list too, so both tests are true for them. Whether LEFT is a
// join word or a call depends on the parenthesis after it, which is not looked at here: the caller
// has to check the next token.
constexpr auto FunctionKeywords =
    std::to_array<std::u16string_view>({u"CAST", u"CONVERT", u"LEFT", u"RIGHT"});

template <std::size_t N>
bool InList(const std::array<std::u16string_view, N>& list, const TToken& token) {
    // The kind is tested first so that a quoted name is never a keyword: [ORDER] and "ORDER"
    // arrive as Name tokens and fail, while ORDER and order are Word tokens and match.
    return token.Kind == TTokenKind::Word &&
           std::any_of(list.begin(), list.end(),
                       [&](std::u16string_view w) { return SameText(w, token.Text); });
}

} // namespace

bool IsKeyword(const TToken& token) {
    return InList(Keywords, token);
}

bool IsFunctionKeyword(const TToken& token) {
    return InList(FunctionKeywords, token);
}
