/*
 * Turns the tokens of a CREATE INDEX statement into a single SQLite step. One cursor moves from
 * the words before INDEX through the index name, the table and the column list, and anything left
 * before the end of the statement is a syntax error. Clauses that cannot be carried over raise an
 * error instead of being dropped silently.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Text.h"
#include "standins/engine/TsqlSqliteText.h"

TTsqlStatement TStatementTranslator::CreateIndex(std::size_t b, std::size_t e) const {
    std::size_t i = b + 1;
    bool unique = false;
    for (; !IsWord(Tokens[i], u"INDEX"); ++i) {
        if (IsWord(Tokens[i], u"UNIQUE"))
            unique = true;
        else if (!IsWord(Tokens[i], u"CLUSTERED") && !IsWord(Tokens[i], u"NONCLUSTERED"))
            Unsupported(u"CREATE " + UpperCase(Tokens[b + 1].Text) + u" " +
                        UpperCase(Tokens[b + 2].Text));
    }
    ++i;
    if (!IsIdentifier(Tokens[i]))
        Syntax(Tokens[i]);
    const std::u16string index = Tokens[i++].Text;
    Expect(i++, u"ON");
    const std::u16string table = ObjectName(i);
    if (!IsSymbol(Tokens[i], u"("))
        Syntax(Tokens[i]);
    const std::size_t close = Match(i, e);
    const std::u16string columns = ColumnList(i, close, true);
    i = close + 1;
    if (IsWord(Tokens[i], u"INCLUDE"))
        Unsupported(u"CREATE INDEX ... INCLUDE");
    if (IsWord(Tokens[i], u"WHERE"))
        Unsupported(u"filtered indexes (CREATE INDEX ... WHERE)");
    SkipIndexPlacement(i, e);
    if (i != e)
        Syntax(Tokens[i]);
    TTsqlStatement s;
    // SQLite keeps index names unique in a whole database, T-SQL only within a table, so index IX
    // on table T is stored as "T.IX". The step also keeps the bare names.
    s.Steps.push_back({std::u16string(unique ? u"CREATE UNIQUE INDEX " : u"CREATE INDEX ") +
                           Quote(table + u"." + index) + u" ON " + Quote(table) + u" (" + columns +
                           u")",
                       TStepContext::CreateIndex, index, table});
    return s;
}
