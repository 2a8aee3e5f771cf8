/*
 * Finds the ends and the parts of token ranges, so that the translating methods can work on
 * half-open ranges without counting parentheses themselves. CheckNesting counts over a whole token
 * list and refuses deep nesting; the other methods look only inside the range they are given.
 * FindTop jumps over each parenthesised group with Match, and SplitCommas builds on FindTop.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Errors.h"

#include <algorithm>

// Both counts stop at 0, so a stray ) or END cannot offset later nesting. They are added up: 60
// open parentheses and 40 open CASEs pass, one more of either raises the error.
void CheckNesting(const TTokens& tokens) {
    int parentheses = 0;
    int cases = 0;
    for (const TToken& t : tokens) {
        if (IsSymbol(t, u"("))
            ++parentheses;
        else if (IsSymbol(t, u")"))
            parentheses = std::max(parentheses - 1, 0);
        else if (IsWord(t, u"CASE"))
            ++cases;
        else if (IsWord(t, u"END"))
            cases = std::max(cases - 1, 0);
        if (parentheses + cases > TsqlMaxNesting)
            throw Exception(u"Some part of your SQL statement is nested too deeply. Rewrite the "
                            u"query or break it up into smaller queries.");
    }
}

// The token at open must be the parenthesis itself; the result is the index of its partner.
std::size_t TStatementTranslator::Match(std::size_t open, std::size_t e) const {
    int depth = 0;
    for (std::size_t i = open; i < e; ++i) {
        if (IsSymbol(Tokens[i], u"("))
            ++depth;
        else if (IsSymbol(Tokens[i], u")") && --depth == 0)
            return i;
    }
    throw Exception(u"Incorrect syntax: a parenthesis is not closed.");
}

// Inner CASEs are counted, but groups in parentheses are jumped over whole, so an END inside them
// is not seen.
std::size_t TStatementTranslator::MatchEnd(std::size_t caseAt, std::size_t e) const {
    int depth = 0;
    for (std::size_t i = caseAt; i < e; ++i) {
        if (IsWord(Tokens[i], u"CASE"))
            ++depth;
        else if (IsWord(Tokens[i], u"END") && --depth == 0)
            return i;
        else if (IsSymbol(Tokens[i], u"("))
            i = Match(i, e);
    }
    throw Exception(u"Incorrect syntax: CASE without END.");
}

// Index of the first token at depth 0 in [b, e) that passes the test, or e.
std::size_t TStatementTranslator::FindTop(std::size_t b, std::size_t e, TTokenTest test) const {
    for (std::size_t i = b; i < e; ++i) {
        if (test(Tokens[i]))
            return i;
        if (IsSymbol(Tokens[i], u"("))
            i = Match(i, e);
    }
    return e;
}

// Commas inside parentheses do not split. The three tokens a , b from index 0 give [0, 1) and [2,
// 3). A trailing comma adds no item, but two commas in a row give an empty one.
std::vector<TTokenRange> TStatementTranslator::SplitCommas(std::size_t b, std::size_t e) const {
    std::vector<TTokenRange> items;
    while (b < e) {
        const std::size_t comma = FindTop(b, e, [](const TToken& t) { return IsSymbol(t, u","); });
        items.emplace_back(b, comma);
        b = comma + 1;
    }
    return items;
}

void TStatementTranslator::Expect(std::size_t i, std::u16string_view word) const {
    if (!IsWord(Tokens[i], word))
        Syntax(Tokens[i]);
}
