#include "platform/sandbox/sqlserver/TsqlStatementTranslator.h"

#include "platform/sandbox/sqlserver/TsqlSqliteText.h"

void TStatementTranslator::ViewQuery(std::size_t b, std::size_t e, std::u16string& head) const {
    std::size_t i = b + 2;
    head = Quote(ObjectName(i));
    if (IsSymbol(Tokens[i], u"(")) {
        const std::size_t close = Match(i, e);
        head += u" (" + ColumnList(i, close, false) + u")";
        i = close + 1;
    }
    if (IsWord(Tokens[i], u"WITH"))
        Unsupported(u"view options (WITH ...)");
    Expect(i, u"AS");
    std::size_t qb = i + 1, qe = e;
    if (qe > qb && IsWord(Tokens[qe - 1], u"OPTION"))
        Unsupported(u"WITH CHECK OPTION");
    while (IsSymbol(Tokens[qb], u"(") && Match(qb, qe) == qe - 1) {
        ++qb;
        --qe;
    }
    if (!IsWord(Tokens[qb], u"SELECT"))
        Syntax(Tokens[qb]);
    head += u" AS " + Select(qb, qe);
}

TTsqlStatement TStatementTranslator::CreateView(std::size_t b, std::size_t e) const {
    std::u16string text;
    ViewQuery(b, e, text);
    return Sql(u"CREATE VIEW " + text);
}

TTsqlStatement TStatementTranslator::AlterView(std::size_t b, std::size_t e) const {
    std::size_t n = b + 2;
    const std::u16string view = ObjectName(n);
    std::u16string text;
    ViewQuery(b, e, text);
    TTsqlStatement s;
    s.Steps.push_back({u"DROP VIEW " + Quote(view), TStepContext::AlterView, view, {}});
    s.Steps.push_back({u"CREATE VIEW " + text, TStepContext::Plain, {}, {}});
    return s;
}
