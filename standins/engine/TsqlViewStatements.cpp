#include "standins/engine/TsqlStatementTranslator.h"

#include "standins/engine/TsqlSqliteText.h"

namespace {

// SQLite takes a view over missing tables and columns and fails only when it is used; the
// server refuses it at once. So a view is read once right after it is made, in the
// statement's savepoint, and a missing name undoes it with the server's error.
TSqliteStep CheckView(const std::u16string& view) {
    return {u"SELECT * FROM " + Quote(view) + u" LIMIT 0", TStepContext::Plain, {}, {}};
}

} // namespace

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
    std::size_t n = b + 2;
    const std::u16string view = ObjectName(n);
    std::u16string text;
    ViewQuery(b, e, text);
    TTsqlStatement s = Sql(u"CREATE VIEW " + text);
    s.Steps.push_back(CheckView(view));
    return s;
}

TTsqlStatement TStatementTranslator::AlterView(std::size_t b, std::size_t e) const {
    std::size_t n = b + 2;
    const std::u16string view = ObjectName(n);
    std::u16string text;
    ViewQuery(b, e, text);
    TTsqlStatement s;
    s.Steps.push_back({u"DROP VIEW " + Quote(view), TStepContext::AlterView, view, {}});
    s.Steps.push_back({u"CREATE VIEW " + text, TStepContext::Plain, {}, {}});
    s.Steps.push_back(CheckView(view));
    return s;
}
