/*
 * Finds where an expression's parts end without translating them. Both scans return the index
 * after what they recognized, or the start index when nothing fits, and callers take that lack of
 * progress as "no".
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "standins/engine/TsqlKeywords.h"

bool TStatementTranslator::IsFunctionCall(std::size_t i) const {
    return Tokens[i].Kind == TTokenKind::Word && IsSymbol(Tokens[i + 1], u"(") &&
           (!IsKeyword(Tokens[i]) || IsFunctionKeyword(Tokens[i]));
}

// The dots of a name are taken in pairs with what follows, so a.b.* moves j from 1 to 3 to 5,
// while a trailing dot is left alone.
std::size_t TStatementTranslator::ScanPrimary(std::size_t i, std::size_t e) const {
    if (i >= e)
        return i;
    const TToken& t = Tokens[i];
    switch (t.Kind) {
    case TTokenKind::Number:
    case TTokenKind::String:
    case TTokenKind::Variable:
    case TTokenKind::Parameter:
        return i + 1;
    case TTokenKind::Symbol:
        return IsSymbol(t, u"(") ? Match(i, e) + 1 : i;
    case TTokenKind::Name:
    case TTokenKind::Word:
        break;
    case TTokenKind::End:
        return i;
    }
    if (IsWord(t, u"NULL") || IsWord(t, u"CURRENT_TIMESTAMP"))
        return i + 1;
    if (IsWord(t, u"CASE"))
        return MatchEnd(i, e) + 1;
    if (IsFunctionCall(i))
        return Match(i + 1, e) + 1;
    if (IsKeyword(t))
        return i;
    std::size_t j = i + 1;
    while (j + 1 < e && IsSymbol(Tokens[j], u".") &&
           (IsIdentifier(Tokens[j + 1]) || IsSymbol(Tokens[j + 1], u"*")))
        j += 2;
    return j;
}

// In -a * b + c the sign, a, the star and b are taken and the scan stops at index 4, the plus. An
// operator without an operand after it rejects the whole term.
std::size_t TStatementTranslator::ScanTerm(std::size_t i, std::size_t e) const {
    std::size_t j = i;
    for (;;) {
        while (j < e && (IsSymbol(Tokens[j], u"-") || IsSymbol(Tokens[j], u"+") ||
                         IsSymbol(Tokens[j], u"~")))
            ++j;
        const std::size_t k = ScanPrimary(j, e);
        if (k == j)
            return i;
        j = k;
        if (j + 1 < e && IsWord(Tokens[j], u"COLLATE"))
            j += 2;
        if (j < e &&
            (IsSymbol(Tokens[j], u"*") || IsSymbol(Tokens[j], u"/") || IsSymbol(Tokens[j], u"%")))
            ++j;
        else
            return j;
    }
}
