/*
 * Rewrites INSERT, UPDATE, DELETE and TRUNCATE TABLE as SQLite statements. Each method gets the
 * token range [b, e) with its verb at b, lets ObjectName read the table and move i past it, and
 * passes values and conditions through Range, or a source query through Select. Sql wraps the
 * finished text as the result.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Text.h"
#include "standins/engine/TsqlSqliteText.h"

TTsqlStatement TStatementTranslator::Insert(std::size_t b, std::size_t e) const {
    std::size_t i = b + 1;
    if (IsWord(Tokens[i], u"INTO"))
        ++i;
    std::u16string out = u"INSERT INTO " + Quote(ObjectName(i));
    // A parenthesis after the table opens the column list, unless a SELECT starts inside it.
    if (IsSymbol(Tokens[i], u"(") && !IsWord(Tokens[i + 1], u"SELECT")) {
        const std::size_t close = Match(i, e);
        out += u" (" + ColumnList(i, close, false) + u")";
        i = close + 1;
    }
    // One Range covers the rest, so several rows in one VALUES come along together.
    if (IsWord(Tokens[i], u"VALUES"))
        out += u" VALUES " + Range(i + 1, e);
    else if (IsWord(Tokens[i], u"SELECT"))
        out += u" " + Select(i, e);
    else if (IsWord(Tokens[i], u"DEFAULT") && IsWord(Tokens[i + 1], u"VALUES") && i + 2 == e)
        out += u" DEFAULT VALUES";
    else
        Syntax(Tokens[i]);
    return Sql(out);
}

TTsqlStatement TStatementTranslator::Update(std::size_t b, std::size_t e) const {
    std::size_t i = b + 1;
    if (IsWord(Tokens[i], u"TOP"))
        Unsupported(u"UPDATE TOP");
    const std::u16string table = ObjectName(i);
    Expect(i, u"SET");
    // The assignments end at the first of these words, or at e if none is there.
    const std::size_t setEnd = FindTop(i + 1, e, [](const TToken& t) {
        return IsWord(t, u"FROM") || IsWord(t, u"WHERE") || IsWord(t, u"OPTION");
    });
    std::u16string set;
    for (auto [ab, ae] : SplitCommas(i + 1, setEnd)) {
        const std::size_t eq = FindTop(ab, ae, [](const TToken& t) { return IsSymbol(t, u"="); });
        // Something must stand on each side of the range's first "=", and an identifier directly
        // before it. Only that identifier is kept: "t.a = 1" sets "a", because SQLite allows no
        // table prefix on a SET target.
        if (eq == ae || eq == ab || !IsIdentifier(Tokens[eq - 1]))
            Syntax(Tokens[ab]);
        set +=
            (set.empty() ? u"" : u", ") + Quote(Tokens[eq - 1].Text) + u" = " + Range(eq + 1, ae);
    }
    return Sql(u"UPDATE " + Quote(table) + u" SET " + set + u" " + Range(setEnd, e));
}

TTsqlStatement TStatementTranslator::Delete(std::size_t b, std::size_t e) const {
    std::size_t i = b + 1;
    if (IsWord(Tokens[i], u"FROM"))
        ++i;
    const std::u16string table = ObjectName(i);
    // The search starts behind the table name, so the optional FROM before the table does not
    // count.
    if (FindTop(i, e, [](const TToken& t) { return IsWord(t, u"FROM"); }) != e)
        Unsupported(u"DELETE ... FROM with a second table");
    return Sql(u"DELETE FROM " + Quote(table) + u" " + Range(i, e));
}

TTsqlStatement TStatementTranslator::Truncate(std::size_t b, std::size_t e) const {
    std::size_t i = b + 2;
    const std::u16string table = ObjectName(i);
    if (i != e)
        Syntax(Tokens[i]);
    // SQLite has no TRUNCATE; a DELETE without a condition empties the table.
    return Sql(u"DELETE FROM " + Quote(table));
}
