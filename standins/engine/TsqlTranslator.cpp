#include "standins/engine/TsqlTranslator.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "standins/engine/TsqlBatchSplitter.h"
#include "standins/engine/TsqlStatementTranslator.h"

void Unsupported(std::u16string_view form) {
    throw Exception(u"The sandbox engine does not support " + std::u16string(form) + u".");
}

void Syntax(const TToken& token) {
    if (token.Kind == TTokenKind::End)
        throw Exception(u"Incorrect syntax near the end of the statement.");
    throw Exception(u"Incorrect syntax near '" + token.Text + u"'.");
}

TTsqlStatement TStatementTranslator::Sql(std::u16string sql, bool rows) {
    TTsqlStatement s;
    s.Steps.push_back({std::move(sql), TStepContext::Plain, {}, {}});
    s.ReturnsRows = rows;
    return s;
}

TTsqlStatement TStatementTranslator::Statement(std::size_t b, std::size_t e) const {
    const TToken& first = Tokens[b];
    const TToken& second = Tokens[b + 1];
    auto is = [&](std::u16string_view a, std::u16string_view s2 = {}) {
        return IsWord(first, a) && (s2.empty() || IsWord(second, s2));
    };
    if (is(u"SELECT"))
        return Sql(Select(b, e), true);
    if (is(u"INSERT"))
        return Insert(b, e);
    if (is(u"UPDATE"))
        return Update(b, e);
    if (is(u"DELETE"))
        return Delete(b, e);
    if (is(u"TRUNCATE", u"TABLE"))
        return Truncate(b, e);
    if (is(u"CREATE", u"TABLE"))
        return CreateTable(b, e);
    if (is(u"CREATE", u"VIEW"))
        return CreateView(b, e);
    if (is(u"CREATE", u"INDEX") || is(u"CREATE", u"UNIQUE") || is(u"CREATE", u"CLUSTERED") ||
        is(u"CREATE", u"NONCLUSTERED"))
        return CreateIndex(b, e);
    if (is(u"CREATE", u"DATABASE"))
        return CreateDatabase(b, e);
    if (is(u"ALTER", u"TABLE"))
        return AlterTable(b, e);
    if (is(u"ALTER", u"VIEW"))
        return AlterView(b, e);
    if (is(u"ALTER", u"DATABASE"))
        return AlterDatabase(b, e);
    if (is(u"DROP", u"TABLE") || is(u"DROP", u"VIEW") || is(u"DROP", u"INDEX"))
        return DropObjects(b, e);
    if (is(u"DROP", u"DATABASE"))
        return DropDatabase(b, e);
    if (is(u"USE"))
        return Use(b, e);
    if (is(u"BEGIN"))
        return Transaction(b, e, TStatementKind::BeginTransaction);
    if (is(u"COMMIT"))
        return Transaction(b, e, TStatementKind::CommitTransaction);
    if (is(u"ROLLBACK"))
        return Transaction(b, e, TStatementKind::RollbackTransaction);
    if (first.Kind != TTokenKind::Word)
        Syntax(first);
    std::u16string form = UpperCase(first.Text);
    if (second.Kind == TTokenKind::Word && b + 1 < e)
        form += u" " + UpperCase(second.Text);
    Unsupported(form);
}

std::vector<TTsqlStatement> TranslateBatch(std::u16string_view sql) {
    const TTokens tokens = Tokenize(sql);
    std::vector<TTsqlStatement> statements;
    for (auto [b, e] : SplitStatements(tokens)) {
        // Each statement ends where its tokens end: an End token stands after it for lookahead.
        TTokens own(tokens.begin() + static_cast<std::ptrdiff_t>(b),
                    tokens.begin() + static_cast<std::ptrdiff_t>(e));
        own.push_back({TTokenKind::End, {}, 0});
        own.push_back({TTokenKind::End, {}, 0});
        own.push_back({TTokenKind::End, {}, 0});
        CheckNesting(own);
        const TStatementTranslator one(own);
        statements.push_back(one.Statement(0, own.size() - 3));
    }
    return statements;
}
