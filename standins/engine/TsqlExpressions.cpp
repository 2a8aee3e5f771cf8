/*
 * Rewrites T-SQL expressions as SQLite text in one pass over a token range. Range splits the
 * tokens into chains of terms and single tokens, Chain joins the terms, Term walks one of them and
 * Primary translates each operand. Parentheses, CASE and function arguments lead back into Range,
 * so nesting is handled by recursion. The bounds come from ScanTerm and ScanPrimary, and the
 * translating methods rely on them.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Text.h"
#include "standins/engine/TsqlKeywords.h"
#include "standins/engine/TsqlSqliteText.h"

// Expressions and clauses, token by token.
std::u16string TStatementTranslator::Range(std::size_t b, std::size_t e) const {
    std::u16string out;
    auto add = [&out](const std::u16string& piece) {
        if (!out.empty() && piece != u"," && piece != u")" && out.back() != u'(')
            out += u' ';
        out += piece;
    };
    for (std::size_t i = b; i < e;) {
        // A table hint such as WITH (NAME) is skipped up to its closing parenthesis and leaves
        // nothing in the output.
        if (TableHint(i, e)) {
            i = Match(i + 1, e) + 1;
            continue;
        }
        if (IsWord(Tokens[i], u"COLLATE") && i + 1 < e) {
            add(u"COLLATE " + Collation(Tokens[i + 1]));
            i += 2;
            continue;
        }
        std::vector<TTokenRange> terms;
        std::vector<std::u16string> ops;
        std::size_t j = i;
        for (;;) {
            const std::size_t k = ScanTerm(j, e);
            if (k == j)
                break;
            terms.emplace_back(j, k);
            j = k;
            // The operator is taken only if a term follows it. That keeps one more term than
            // operators, which Chain needs when it reads terms[k + 1].
            if (j < e && (IsSymbol(Tokens[j], u"+") || IsSymbol(Tokens[j], u"-")) &&
                ScanTerm(j + 1, e) > j + 1) {
                ops.push_back(Tokens[j].Text);
                ++j;
                continue;
            }
            break;
        }
        // No term starts here, as with a comparison, a comma or the star of a select list.
        // Stepping over exactly one token keeps the loop moving.
        if (terms.empty()) {
            add(Token(Tokens[i++]));
            continue;
        }
        add(Chain(terms, ops));
        i = j;
    }
    return out;
}

// A chain of terms joined by + and -: "+" becomes tsql_add, which adds numbers and
// joins texts as SQL Server does.
std::u16string TStatementTranslator::Chain(const std::vector<TTokenRange>& terms,
                                           const std::vector<std::u16string>& ops) const {
    // The result grows from the left, so a - b + c becomes tsql_add((a - b), c) and a + b - c
    // becomes (tsql_add(a, b) - c). The parentheses preserve that grouping.
    std::u16string out = Term(terms[0].first, terms[0].second);
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const std::u16string next = Term(terms[k + 1].first, terms[k + 1].second);
        if (ops[k] == u"+")
            out = u"tsql_add(" + out + u", " + next + u")";
        else
            out = u"(" + out + u" - " + next + u")";
    }
    return out;
}

// Unary operators, primaries and the operators * / % of one term.
std::u16string TStatementTranslator::Term(std::size_t b, std::size_t e) const {
    std::u16string out;
    for (std::size_t i = b; i < e;) {
        // An opening parenthesis is excluded because it begins a primary.
        if (Tokens[i].Kind == TTokenKind::Symbol && !IsSymbol(Tokens[i], u"(")) {
            out += Tokens[i++].Text;
            continue;
        }
        if (IsWord(Tokens[i], u"COLLATE")) {
            out += u" COLLATE " + Collation(Tokens[i + 1]) + u" ";
            i += 2;
            continue;
        }
        // ScanTerm has already accepted this range, so a primary starts here and k is beyond i;
        // otherwise the loop would not end.
        const std::size_t k = ScanPrimary(i, e);
        out += Primary(i, k);
        i = k;
    }
    return out;
}

std::u16string TStatementTranslator::Primary(std::size_t b, std::size_t e) const {
    const TToken& t = Tokens[b];
    switch (t.Kind) {
    case TTokenKind::Number:
        // A hexadecimal literal becomes SQLite's blob literal: 0x4142 turns into X'4142'.
        if (t.Text.size() > 1 && (t.Text[1] == u'x' || t.Text[1] == u'X'))
            return u"X'" + t.Text.substr(2) + (t.Text.size() % 2 ? u"0'" : u"'");
        return t.Text;
    case TTokenKind::String:
        return SqlString(t.Text);
    case TTokenKind::Variable:
        if (SameText(t.Text, u"@@VERSION"))
            return u"tsql_version()";
        // Unsupported must not return, or control would run into the parameter case.
        Unsupported(u"variables (" + t.Text + u")");
    case TTokenKind::Parameter:
        // Index counts from 0 and SQLite's numbered parameters from 1, so the first is ?1. The
        // number ties each one to its value wherever it lands in the output.
        return u"?" + IntToStr(t.Index + 1);
    default:
        break;
    }
    if (IsSymbol(t, u"(")) {
        const bool query = IsWord(Tokens[b + 1], u"SELECT");
        // The range ends just after the matching parenthesis, so e - 1 is the closing one and
        // stays out of the inner translation.
        return u"(" + (query ? Select(b + 1, e - 1) : Range(b + 1, e - 1)) + u")";
    }
    if (IsWord(t, u"NULL"))
        return u"NULL";
    if (IsWord(t, u"CURRENT_TIMESTAMP"))
        return u"tsql_getdate()";
    if (IsWord(t, u"CASE"))
        return u"CASE " + Range(b + 1, e - 1) + u" END";
    if (IsFunctionCall(b))
        return Function(b, e);
    return Identifier(b, e);
}

std::u16string TStatementTranslator::Token(const TToken& t) const {
    // SQLite has no !< or !>, so "not less" is written as >= and "not greater" as <=.
    if (t.Kind == TTokenKind::Symbol)
        return t.Text == u"!<" ? u">=" : t.Text == u"!>" ? u"<=" : t.Text;
    if (IsKeyword(t))
        return UpperCase(t.Text);
    Syntax(t);
}

bool TStatementTranslator::TableHint(std::size_t i, std::size_t e) const {
    return IsWord(Tokens[i], u"WITH") && i + 2 < e && IsSymbol(Tokens[i + 1], u"(") &&
           Tokens[i + 2].Kind == TTokenKind::Word && !IsKeyword(Tokens[i + 2]);
}
