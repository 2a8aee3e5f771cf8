#include "standins/engine/TsqlStatementTranslator.h"

TTsqlStatement TStatementTranslator::Transaction(std::size_t b, std::size_t e,
                                                 TStatementKind kind) const {
    std::size_t i = b + 1;
    if (IsWord(Tokens[i], u"TRAN") || IsWord(Tokens[i], u"TRANSACTION") ||
        IsWord(Tokens[i], u"WORK")) {
        ++i;
        if (i < e && IsIdentifier(Tokens[i]))
            ++i;
    } else if (kind == TStatementKind::BeginTransaction) {
        Unsupported(u"BEGIN ... END blocks");
    }
    if (i != e)
        Syntax(Tokens[i]);
    TTsqlStatement s;
    s.Kind = kind;
    return s;
}
