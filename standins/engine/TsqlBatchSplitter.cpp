/*
 * Cuts a token list into statements in one pass, without parsing them. SplitStatements tracks the
 * parenthesis depth and closes the current range at a ";" or where StartsStatement, looking at the
 * word and its neighbours, sees a new beginning. "SELECT 1 ; SELECT 2" gives [0, 2) and [3, 5).
 */
#include "standins/engine/TsqlBatchSplitter.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

// Whether the word at i begins a statement after the one that began at start.
bool StartsStatement(const std::vector<TToken>& tokens, std::size_t i, std::size_t start,
                     bool valuesSeen) {
    const TToken& w = tokens[i];
    if (w.Kind != TTokenKind::Word)
        return false;
    // Needs a token on both sides: the caller asks only for i > start, and the End token follows
    // the last word.
    const TToken& prev = tokens[i - 1];
    const TToken& next = tokens[i + 1];
    auto any = [&](const TToken& token, std::initializer_list<std::u16string_view> words) {
        return std::any_of(words.begin(), words.end(),
                           [&](std::u16string_view x) { return IsWord(token, x); });
    };
    if (any(w, {u"INSERT", u"TRUNCATE", u"USE", u"EXEC", u"EXECUTE", u"DECLARE", u"PRINT", u"WHILE",
                u"COMMIT", u"GRANT", u"RETURN", u"CREATE", u"BEGIN", u"GO"}))
        return true;
    // "DROP TABLE IF EXISTS t" stays one statement.
    if (IsWord(w, u"IF"))
        return !any(prev, {u"TABLE", u"VIEW", u"INDEX", u"DATABASE"});
    if (any(w, {u"DELETE", u"UPDATE"}))
        return !any(prev, {u"ON", u"FOR"});
    if (IsWord(w, u"ROLLBACK"))
        return !IsWord(prev, u"WITH");
    // "ALTER TABLE t DROP COLUMN c" is not cut, as COLUMN is not among these objects.
    if (any(w, {u"ALTER", u"DROP"}))
        return any(next, {u"TABLE", u"VIEW", u"DATABASE", u"FUNCTION", u"PROCEDURE", u"PROC",
                          u"INDEX", u"TRIGGER", u"LOGIN", u"USER", u"SCHEMA"});
    if (IsWord(w, u"SELECT")) {
        if (any(prev, {u"UNION", u"ALL", u"EXCEPT", u"INTERSECT", u"AS", u"FOR"}))
            return false;
        // The SELECT of "INSERT INTO t SELECT ..." is its source; after VALUES the insert has its
        // rows, so a SELECT begins anew.
        if (IsWord(tokens[start], u"INSERT") && !valuesSeen)
            return false;
        return true;
    }
    return false;
}

} // namespace

std::vector<std::pair<std::size_t, std::size_t>>
SplitStatements(const std::vector<TToken>& tokens) {
    std::vector<std::pair<std::size_t, std::size_t>> statements;
    std::size_t start = 0;
    int depth = 0;
    bool valuesSeen = false;
    const std::size_t end = tokens.size() - 1; // the End token
    auto close = [&](std::size_t at) {
        // Drops empty ranges, so ";;" adds nothing.
        if (at > start)
            statements.emplace_back(start, at);
        valuesSeen = false;
    };
    for (std::size_t i = 0; i < end; ++i) {
        if (IsSymbol(tokens[i], u"("))
            ++depth;
        else if (IsSymbol(tokens[i], u")"))
            --depth;
        // Subqueries and lists in parentheses cannot split a statement.
        if (depth != 0)
            continue;
        if (IsSymbol(tokens[i], u";")) {
            close(i);
            start = i + 1;
        } else if (i > start && StartsStatement(tokens, i, start, valuesSeen)) {
            close(i);
            start = i;
        }
        // Set after the split test, which may have cleared the flag for a new statement.
        if (IsWord(tokens[i], u"VALUES"))
            valuesSeen = true;
    }
    close(end);
    return statements;
}
