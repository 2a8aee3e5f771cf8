/*
 * Translates a T-SQL batch into statements for SQLite. TranslateBatch tokenizes the text,
 * SplitStatements cuts it at top-level statement starts, and a TTranslator over each piece picks a
 * builder by its first words. Builders walk half-open token ranges and hand expressions to Range,
 * which recurses through Chain, Term and Primary. Most results hold SQL steps; database and
 * transaction commands carry only a kind and their names. Forms that are not handled raise an
 * error, and nothing is run here.
 */
#include "platform/sandbox/sqlserver/TsqlTranslator.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/sandbox/sqlserver/TsqlTokenizer.h"
#include "platform/sandbox/sqlserver/TsqlTypes.h"

#include <algorithm>
#include <array>

namespace {

using TTokens = std::vector<TToken>;

// Words that the translation writes out as keywords; any other bare word is a name.
constexpr auto Keywords =
    std::to_array<std::u16string_view>({u"ALL",        u"AND",        u"ANY",
                                        u"AS",         u"ASC",        u"BETWEEN",
                                        u"BY",         u"CASE",       u"CHECK",
                                        u"COLLATE",    u"CONSTRAINT", u"CROSS",
                                        u"DEFAULT",    u"DELETE",     u"DESC",
                                        u"DISTINCT",   u"ELSE",       u"END",
                                        u"ESCAPE",     u"EXCEPT",     u"EXISTS",
                                        u"FOREIGN",    u"FROM",       u"FULL",
                                        u"GROUP",      u"HAVING",     u"IN",
                                        u"INNER",      u"INSERT",     u"INTERSECT",
                                        u"INTO",       u"IS",         u"JOIN",
                                        u"KEY",        u"LEFT",       u"LIKE",
                                        u"NOT",        u"NULL",       u"ON",
                                        u"OR",         u"ORDER",      u"OUTER",
                                        u"OVER",       u"PARTITION",  u"PRIMARY",
                                        u"REFERENCES", u"RIGHT",      u"SELECT",
                                        u"SET",        u"TABLE",      u"THEN",
                                        u"TOP",        u"UNION",      u"UNIQUE",
                                        u"UPDATE",     u"VALUES",     u"VIEW",
                                        u"WHEN",       u"WHERE",      u"WITH",
                                        u"CAST",       u"CONVERT",    u"CURRENT_TIMESTAMP",
                                        u"PERCENT",    u"INDEX",      u"TRUNCATE",
                                        u"CREATE",     u"DROP",       u"ALTER",
                                        u"USE",        u"DATABASE",   u"PROCEDURE"});

// Keywords that are also functions when a parenthesis follows.
constexpr auto FunctionKeywords =
    std::to_array<std::u16string_view>({u"CAST", u"CONVERT", u"LEFT", u"RIGHT"});

// One renamed built-in. Tsql must be upper case, since Function compares it exactly with the
// upper-cased call name.
struct TFunctionName {
    std::u16string_view Tsql;
    std::u16string_view Sqlite;
};
// LEFT and RIGHT are keywords as well; they reach this table only when IsFunctionCall sees a
// parenthesis after them.
constexpr TFunctionName Functions[] = {{u"ISNULL", u"ifnull"},
                                       {u"LEN", u"tsql_len"},
                                       {u"GETDATE", u"tsql_getdate"},
                                       {u"SUBSTRING", u"substr"},
                                       {u"CHARINDEX", u"tsql_charindex"},
                                       {u"LEFT", u"tsql_left"},
                                       {u"RIGHT", u"tsql_right"},
                                       {u"DATALENGTH", u"tsql_datalength"}};

template <std::size_t N>
bool InList(const std::array<std::u16string_view, N>& list, const TToken& token) {
    // Only tokens of kind Word can match, so a token of kind Name is never treated as a keyword,
    // whatever its text.
    return token.Kind == TTokenKind::Word &&
           std::any_of(list.begin(), list.end(),
                       [&](std::u16string_view w) { return SameText(w, token.Text); });
}

bool IsKeyword(const TToken& token) {
    return InList(Keywords, token);
}

// The text between two quote characters, each quote inside doubled.
std::u16string Enclose(std::u16string_view text, char16_t quote) {
    // With a single quote, it's becomes 'it''s'. Without the doubling, the inner quote would end
    // the literal early.
    std::u16string out(1, quote);
    out += StringReplace(text, std::u16string(1, quote), std::u16string(2, quote));
    out += quote;
    return out;
}

// Names are written in double quotes, so one that contains a blank or equals an SQLite keyword
// still reads as a name.
std::u16string Quote(std::u16string_view name) {
    return Enclose(name, u'"');
}

std::u16string SqlString(std::u16string_view text) {
    return Enclose(text, u'\'');
}

// Does not return, which is why functions such as Token may end with a call to it. The End token
// has no text to show and gets its own message.
[[noreturn]] void Syntax(const TToken& token) {
    if (token.Kind == TTokenKind::End)
        throw Exception(u"Incorrect syntax near the end of the statement.");
    throw Exception(u"Incorrect syntax near '" + token.Text + u"'.");
}

// T-SQL collations that tell case apart keep SQLite's binary comparison.
std::u16string Collation(const TToken& name) {
    // Latin1_General_CS_AS gives BINARY and Latin1_General_CI_AS gives NOCASE. Only the _CS and
    // _BIN marks are looked at; accent rules have no effect on the choice.
    const std::u16string upper = UpperCase(name.Text);
    return upper.find(u"_CS") != std::u16string::npos || upper.find(u"_BIN") != std::u16string::npos
               ? u"BINARY"
               : u"NOCASE";
}

// Translates the tokens of a single statement. Positions are indexes into T, and a range [b, e)
// leaves out e. Methods read one or two tokens ahead without checking the size, which relies on
// the End tokens that TranslateBatch puts after the statement.
class TTranslator {
public:
    explicit TTranslator(const TTokens& tokens) : T(tokens) {}

    TTsqlStatement Statement(std::size_t b, std::size_t e);

private:
    // Not owned: the token vector must outlive the translator.
    const TTokens& T;

    // --- structure ---------------------------------------------------------------------
    std::size_t Match(std::size_t open, std::size_t e) const {
        // The count starts at the parenthesis at open itself, so open must point to one. For ( a (
        // b ) ) starting at 0, depth goes 1, 2, 1, 0 and the result is 5, the closing parenthesis
        // itself; callers add 1 to move past it.
        int depth = 0;
        for (std::size_t i = open; i < e; ++i) {
            if (IsSymbol(T[i], u"("))
                ++depth;
            else if (IsSymbol(T[i], u")") && --depth == 0)
                return i;
        }
        throw Exception(u"Incorrect syntax: a parenthesis is not closed.");
    }
    // Index of the END that closes the CASE at caseAt. A nested CASE raises the depth, so its END
    // does not close the outer one.
    std::size_t MatchEnd(std::size_t caseAt, std::size_t e) const {
        int depth = 0;
        for (std::size_t i = caseAt; i < e; ++i) {
            if (IsWord(T[i], u"CASE"))
                ++depth;
            else if (IsWord(T[i], u"END") && --depth == 0)
                return i;
            else if (IsSymbol(T[i], u"("))
                i = Match(i, e);
        }
        throw Exception(u"Incorrect syntax: CASE without END.");
    }
    // Index of the first token at depth 0 in [b, e) that passes the test, or e.
    template <class F> std::size_t FindTop(std::size_t b, std::size_t e, F test) const {
        // The test comes before the jump, so it can also look for an opening parenthesis. After
        // the jump i stands on the closing one and the loop steps past it, so nothing inside the
        // group is tested.
        for (std::size_t i = b; i < e; ++i) {
            if (test(T[i]))
                return i;
            if (IsSymbol(T[i], u"("))
                i = Match(i, e);
        }
        return e;
    }
    // Splits only at commas outside parentheses: a, f(b, c), d gives three ranges. An empty input
    // gives an empty list, which callers use to notice a missing operand.
    std::vector<std::pair<std::size_t, std::size_t>> SplitCommas(std::size_t b,
                                                                 std::size_t e) const {
        std::vector<std::pair<std::size_t, std::size_t>> items;
        while (b < e) {
            const std::size_t comma =
                FindTop(b, e, [](const TToken& t) { return IsSymbol(t, u","); });
            items.emplace_back(b, comma);
            // For the last item comma equals e, so b becomes e + 1 and the loop ends.
            b = comma + 1;
        }
        return items;
    }
    // Checks without advancing; the caller moves past the word.
    void Expect(std::size_t i, std::u16string_view word) const {
        if (!IsWord(T[i], word))
            Syntax(T[i]);
    }

    // --- names -------------------------------------------------------------------------
    // An object name: "name", "[name]", "dbo.name"; moves i past it.
    std::u16string ObjectName(std::size_t& i) const {
        if (!IsIdentifier(T[i]))
            Syntax(T[i]);
        std::vector<std::u16string> parts{T[i++].Text};
        while (IsSymbol(T[i], u".")) {
            // Two dots in a row, as in db..t, also end here, since the second dot is not an
            // identifier.
            if (!IsIdentifier(T[i + 1]))
                Unsupported(u"names qualified with a database or server");
            parts.push_back(T[i + 1].Text);
            i += 2;
        }
        // The dbo prefix is accepted and dropped: dbo.Orders gives Orders. The result is unquoted,
        // so callers can both quote it and join it into other names.
        if (parts.size() > 2 || (parts.size() == 2 && !SameText(parts[0], u"dbo")))
            Unsupported(u"names qualified with a database, server or schema other than dbo");
        if (parts.back().empty())
            throw Exception(u"Cannot use empty object or column names.");
        return parts.back();
    }
    // open and close are the parentheses themselves, which are not part of the result. With
    // allowOrder, a DESC, b gives "a" DESC, "b"; without it, the ASC or DESC is a syntax error.
    std::u16string ColumnList(std::size_t open, std::size_t close, bool allowOrder) const {
        std::u16string out;
        for (auto [b, e] : SplitCommas(open + 1, close)) {
            std::size_t i = b;
            if (!IsIdentifier(T[i]))
                Syntax(T[i]);
            out += (out.empty() ? u"" : u", ") + Quote(T[i++].Text);
            if (allowOrder && (IsWord(T[i], u"ASC") || IsWord(T[i], u"DESC")))
                out += u" " + UpperCase(T[i++].Text);
            if (i != e)
                Syntax(T[i]);
        }
        return out;
    }

    // --- expressions -------------------------------------------------------------------
    bool IsFunctionCall(std::size_t i) const {
        // Tells LEFT(a, 2) from LEFT JOIN. A keyword outside FunctionKeywords, such as IN or
        // VALUES, is no call even with a parenthesis after it.
        return T[i].Kind == TTokenKind::Word && IsSymbol(T[i + 1], u"(") &&
               (!IsKeyword(T[i]) || InList(FunctionKeywords, T[i]));
    }
    // Gives the index after the operand that starts at i, or i itself when none starts there. It
    // must agree with Primary, which Term calls with exactly the range found here.
    std::size_t ScanPrimary(std::size_t i, std::size_t e) const {
        if (i >= e)
            return i;
        const TToken& t = T[i];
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
        // These tests and the two below must come before the keyword test: NULL, CASE, CAST and
        // others are keywords too, yet they begin an operand.
        if (IsWord(t, u"NULL") || IsWord(t, u"CURRENT_TIMESTAMP"))
            return i + 1;
        if (IsWord(t, u"CASE"))
            return MatchEnd(i, e) + 1;
        if (IsFunctionCall(i))
            return Match(i + 1, e) + 1;
        if (IsKeyword(t))
            return i;
        std::size_t j = i + 1;
        // Takes dotted names: t.a is three tokens and t.* is accepted as well. A dot with nothing
        // after it inside the range is left alone.
        while (j + 1 < e && IsSymbol(T[j], u".") &&
               (IsIdentifier(T[j + 1]) || IsSymbol(T[j + 1], u"*")))
            j += 2;
        return j;
    }
    // Gives the end of one multiplicative term, such as -a * b / 2, or i when there is none. It
    // stops before a binary + or -, which Range handles.
    std::size_t ScanTerm(std::size_t i, std::size_t e) const {
        std::size_t j = i;
        for (;;) {
            while (j < e && (IsSymbol(T[j], u"-") || IsSymbol(T[j], u"+") || IsSymbol(T[j], u"~")))
                ++j;
            const std::size_t k = ScanPrimary(j, e);
            // Returning i rather than j gives up the whole attempt, so a lone * in SELECT * or
            // COUNT(*) counts as no term and Range copies it as a symbol.
            if (k == j)
                return i;
            j = k;
            // The collation belongs to the operand just read, so both tokens stay in the term.
            if (j + 1 < e && IsWord(T[j], u"COLLATE"))
                j += 2;
            if (j < e && (IsSymbol(T[j], u"*") || IsSymbol(T[j], u"/") || IsSymbol(T[j], u"%")))
                ++j;
            else
                return j;
        }
    }

    std::u16string Identifier(std::size_t b, std::size_t e) const {
        std::vector<const TToken*> parts;
        // Dots stand between the parts, so every second token is a name or *.
        for (std::size_t i = b; i < e; i += 2)
            parts.push_back(&T[i]);
        // dbo.Orders.Id becomes "Orders"."Id", in line with the object names, which ObjectName
        // writes without the schema.
        if (parts.size() >= 2 && SameText(parts[0]->Text, u"dbo"))
            parts.erase(parts.begin());
        if (parts.size() > 2 && !IsSymbol(*parts.back(), u"*"))
            Unsupported(u"names qualified with a database or server");
        std::u16string out;
        for (const TToken* part : parts) {
            if (!out.empty())
                out += u'.';
            out += IsSymbol(*part, u"*") ? std::u16string(u"*") : Quote(part->Text);
        }
        return out;
    }

    // Translates the call whose name is at b and whose closing parenthesis is at e - 1. Arguments
    // pass through Range, so calls nested in them are translated as well.
    std::u16string Function(std::size_t b, std::size_t e) const {
        const std::size_t open = b + 1, close = e - 1;
        const std::u16string name = UpperCase(T[b].Text);
        if (name == u"CAST") {
            // Looks for AS outside inner parentheses only, so CAST(CAST(a AS int) AS float) is
            // split at the second AS.
            const std::size_t as =
                FindTop(open + 1, close, [](const TToken& t) { return IsWord(t, u"AS"); });
            if (as == close)
                Syntax(T[close]);
            std::size_t i = as + 1;
            const TTsqlType type = ParseTsqlType(T, i);
            // ParseTsqlType moves i past the type; a token left before the closing parenthesis is
            // an error.
            if (i != close)
                Syntax(T[i]);
            return u"CAST(" + Range(open + 1, as) + u" AS " + CastType(type) + u")";
        }
        if (name == u"CONVERT") {
            std::size_t i = open + 1;
            const TTsqlType type = ParseTsqlType(T, i);
            if (!IsSymbol(T[i], u","))
                Syntax(T[i]);
            // A second top-level comma means a style argument, for which CAST has no place. Commas
            // inside nested calls do not count.
            const std::size_t comma =
                FindTop(i + 1, close, [](const TToken& t) { return IsSymbol(t, u","); });
            if (comma != close)
                Unsupported(u"CONVERT with a style");
            return u"CAST(" + Range(i + 1, close) + u" AS " + CastType(type) + u")";
        }
        // Calls missing from the table, such as COUNT or MAX, keep the name they were typed with.
        std::u16string mapped = T[b].Text;
        for (const auto& f : Functions)
            if (f.Tsql == name)
                mapped = f.Sqlite;
        return mapped + u"(" + Range(open + 1, close) + u")";
    }

    // Writes one operand. The range must come from ScanPrimary, because the branches take the
    // closing parenthesis or END to be at e - 1.
    std::u16string Primary(std::size_t b, std::size_t e) const {
        const TToken& t = T[b];
        switch (t.Kind) {
        case TTokenKind::Number:
            // Binary literals change their form: 0x1F becomes X'1F'.
            if (t.Text.size() > 1 && (t.Text[1] == u'x' || t.Text[1] == u'X'))
                return u"X'" + t.Text.substr(2) + (t.Text.size() % 2 ? u"0'" : u"'");
            return t.Text;
        case TTokenKind::String:
            return SqlString(t.Text);
        case TTokenKind::Variable:
            if (SameText(t.Text, u"@@VERSION"))
                return u"tsql_version()";
            Unsupported(u"variables (" + t.Text + u")");
        case TTokenKind::Parameter:
            // Index counts from 0 and SQLite numbers its parameters from 1, so the first one is
            // written ?1.
            return u"?" + IntToStr(t.Index + 1);
        default:
            break;
        }
        if (IsSymbol(t, u"(")) {
            // A subquery must go through Select so that its TOP becomes LIMIT; another
            // parenthesized expression goes through Range.
            const bool query = IsWord(T[b + 1], u"SELECT");
            return u"(" + (query ? Select(b + 1, e - 1) : Range(b + 1, e - 1)) + u")";
        }
        if (IsWord(t, u"NULL"))
            return u"NULL";
        if (IsWord(t, u"CURRENT_TIMESTAMP"))
            return u"tsql_getdate()";
        // The inner range leaves out CASE and END, which are written here.
        if (IsWord(t, u"CASE"))
            return u"CASE " + Range(b + 1, e - 1) + u" END";
        if (IsFunctionCall(b))
            return Function(b, e);
        return Identifier(b, e);
    }

    // Unary operators, primaries and the operators * / % of one term.
    std::u16string Term(std::size_t b, std::size_t e) const {
        std::u16string out;
        for (std::size_t i = b; i < e;) {
            // Inside a term the loose symbols are signs and * / %, copied as they are; an opening
            // parenthesis starts an operand instead.
            if (T[i].Kind == TTokenKind::Symbol && !IsSymbol(T[i], u"(")) {
                out += T[i++].Text;
                continue;
            }
            if (IsWord(T[i], u"COLLATE")) {
                // The blanks on both sides keep the collation name apart from an operator or
                // operand that follows.
                out += u" COLLATE " + Collation(T[i + 1]) + u" ";
                i += 2;
                continue;
            }
            const std::size_t k = ScanPrimary(i, e);
            out += Primary(i, k);
            i = k;
        }
        return out;
    }

    // A chain of terms joined by + and -: "+" becomes tsql_add, which adds numbers and
    // joins texts as SQL Server does.
    std::u16string Chain(const std::vector<std::pair<std::size_t, std::size_t>>& terms,
                         const std::vector<std::u16string>& ops) const {
        // terms holds one entry more than ops. The result is built from the left: a - b + c gives
        // tsql_add(("a" - "b"), "c"). The parentheses around a subtraction keep that grouping when
        // the chain goes on.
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

    // Copies a token that belongs to no term. The T-SQL comparisons !< and !> have no such
    // spelling in SQLite and become >= and <=.
    std::u16string Token(const TToken& t) const {
        if (t.Kind == TTokenKind::Symbol)
            return t.Text == u"!<" ? u">=" : t.Text == u"!>" ? u"<=" : t.Text;
        if (IsKeyword(t))
            return UpperCase(t.Text);
        Syntax(t);
    }

    // Matches a hint such as WITH (NOLOCK): an ordinary word must follow the parenthesis. Range
    // leaves the whole group out.
    bool TableHint(std::size_t i, std::size_t e) const {
        return IsWord(T[i], u"WITH") && i + 2 < e && IsSymbol(T[i + 1], u"(") &&
               T[i + 2].Kind == TTokenKind::Word && !IsKeyword(T[i + 2]);
    }

public:
    // Expressions and clauses, token by token.
    std::u16string Range(std::size_t b, std::size_t e) const {
        // Works through the range from left to right: hints are dropped, chains of terms are
        // translated, and the remaining tokens are copied singly. For a + 1 > b it writes
        // tsql_add("a", 1) > "b".
        std::u16string out;
        // Puts a blank between pieces except before a comma or closing parenthesis and after an
        // opening one.
        auto add = [&out](const std::u16string& piece) {
            if (!out.empty() && piece != u"," && piece != u")" && out.back() != u'(')
                out += u' ';
            out += piece;
        };
        for (std::size_t i = b; i < e;) {
            if (TableHint(i, e)) {
                i = Match(i + 1, e) + 1;
                continue;
            }
            // Reached by a COLLATE that does not directly follow an operand; ScanTerm takes the
            // others.
            if (IsWord(T[i], u"COLLATE") && i + 1 < e) {
                add(u"COLLATE " + Collation(T[i + 1]));
                i += 2;
                continue;
            }
            std::vector<std::pair<std::size_t, std::size_t>> terms;
            std::vector<std::u16string> ops;
            std::size_t j = i;
            for (;;) {
                const std::size_t k = ScanTerm(j, e);
                if (k == j)
                    break;
                terms.emplace_back(j, k);
                j = k;
                // A + or - joins the chain only when a term follows it. Otherwise the chain ends
                // here and the sign is handled on the next turn of the outer loop.
                if (j < e && (IsSymbol(T[j], u"+") || IsSymbol(T[j], u"-")) &&
                    ScanTerm(j + 1, e) > j + 1) {
                    ops.push_back(T[j].Text);
                    ++j;
                    continue;
                }
                break;
            }
            if (terms.empty()) {
                // Token either consumes one token or throws, so the loop moves on even where no
                // term starts.
                add(Token(T[i++]));
                continue;
            }
            add(Chain(terms, ops));
            i = j;
        }
        return out;
    }

    // A query: SELECT with TOP made into LIMIT.
    std::u16string Select(std::size_t b, std::size_t e) const {
        // b is the SELECT word. SELECT TOP 5 a FROM t ORDER BY a becomes SELECT "a" FROM "t" ORDER
        // BY "a" LIMIT 5: the count is held back and written last, after an ORDER BY.
        std::size_t i = b + 1;
        std::u16string head = u"SELECT";
        if (IsWord(T[i], u"DISTINCT") || IsWord(T[i], u"ALL"))
            head += u" " + UpperCase(T[i++].Text);
        std::u16string limit;
        if (IsWord(T[i], u"TOP")) {
            ++i;
            if (IsSymbol(T[i], u"(")) {
                const std::size_t close = Match(i, e);
                limit = Range(i + 1, close);
                i = close + 1;
            } else if (T[i].Kind == TTokenKind::Number || T[i].Kind == TTokenKind::Parameter) {
                // Without parentheses the count is a single number or parameter; a longer
                // expression needs them.
                limit = Primary(i, i + 1);
                ++i;
            } else {
                Syntax(T[i]);
            }
            if (IsWord(T[i], u"PERCENT"))
                Unsupported(u"TOP ... PERCENT");
            if (IsWord(T[i], u"WITH"))
                Unsupported(u"TOP ... WITH TIES");
            // In SQLite a LIMIT at the end applies to the whole compound query, while TOP limits
            // only the SELECT it stands in, so the two must not be exchanged here.
            const std::size_t compound = FindTop(i, e, [](const TToken& t) {
                return IsWord(t, u"UNION") || IsWord(t, u"EXCEPT") || IsWord(t, u"INTERSECT");
            });
            if (compound != e)
                Unsupported(u"TOP in a query joined with UNION, EXCEPT or INTERSECT");
        }
        // INTO is looked for only before the top-level FROM; in a query without FROM, from equals
        // e and the whole range is searched.
        const std::size_t from = FindTop(i, e, [](const TToken& t) { return IsWord(t, u"FROM"); });
        if (FindTop(i, from, [](const TToken& t) { return IsWord(t, u"INTO"); }) != from)
            Unsupported(u"SELECT ... INTO");
        std::u16string out = head + u" " + Range(i, e);
        if (!limit.empty())
            out += u" LIMIT " + limit;
        return out;
    }

private:
    // --- statements --------------------------------------------------------------------
    TTsqlStatement Sql(std::u16string sql, bool rows = false) const {
        // Wraps SQL that needs one step and no special context. The statement kind keeps its
        // default; rows is passed as true only for SELECT.
        TTsqlStatement s;
        s.Steps.push_back({std::move(sql), TStepContext::Plain, {}, {}});
        s.ReturnsRows = rows;
        return s;
    }

    TTsqlStatement Insert(std::size_t b, std::size_t e) const {
        std::size_t i = b + 1;
        if (IsWord(T[i], u"INTO"))
            ++i;
        std::u16string out = u"INSERT INTO " + Quote(ObjectName(i));
        // A parenthesis followed by SELECT is not a column list.
        if (IsSymbol(T[i], u"(") && !IsWord(T[i + 1], u"SELECT")) {
            const std::size_t close = Match(i, e);
            out += u" (" + ColumnList(i, close, false) + u")";
            i = close + 1;
        }
        // Range handles several rows as well: (1, 2), (3, 4) comes out as two parenthesized
        // operands with a comma between them.
        if (IsWord(T[i], u"VALUES"))
            out += u" VALUES " + Range(i + 1, e);
        else if (IsWord(T[i], u"SELECT"))
            out += u" " + Select(i, e);
        else if (IsWord(T[i], u"DEFAULT") && IsWord(T[i + 1], u"VALUES") && i + 2 == e)
            out += u" DEFAULT VALUES";
        else
            Syntax(T[i]);
        return Sql(out);
    }

    // UPDATE t SET a = 1 WHERE b = 2 is cut into table, assignments and the remaining clauses,
    // which are translated apart and joined again.
    TTsqlStatement Update(std::size_t b, std::size_t e) const {
        std::size_t i = b + 1;
        if (IsWord(T[i], u"TOP"))
            Unsupported(u"UPDATE TOP");
        const std::u16string table = ObjectName(i);
        Expect(i, u"SET");
        // Finds the first clause after the assignments. Subqueries stand in parentheses, so their
        // FROM and WHERE do not end the list.
        const std::size_t setEnd = FindTop(i + 1, e, [](const TToken& t) {
            return IsWord(t, u"FROM") || IsWord(t, u"WHERE") || IsWord(t, u"OPTION");
        });
        std::u16string set;
        for (auto [ab, ae] : SplitCommas(i + 1, setEnd)) {
            // The first top-level = separates column and value; a later one belongs to the value.
            const std::size_t eq =
                FindTop(ab, ae, [](const TToken& t) { return IsSymbol(t, u"="); });
            if (eq == ae || eq == ab || !IsIdentifier(T[eq - 1]))
                Syntax(T[ab]);
            // Only the name right before the = is written, so t.a = 1 becomes "a" = 1: SQLite
            // takes no table prefix on the assigned column.
            set += (set.empty() ? u"" : u", ") + Quote(T[eq - 1].Text) + u" = " + Range(eq + 1, ae);
        }
        return Sql(u"UPDATE " + Quote(table) + u" SET " + set + u" " + Range(setEnd, e));
    }

    TTsqlStatement Delete(std::size_t b, std::size_t e) const {
        std::size_t i = b + 1;
        if (IsWord(T[i], u"FROM"))
            ++i;
        const std::u16string table = ObjectName(i);
        // The optional FROM before the table is already passed, so another one at this level
        // introduces a join. A FROM inside a parenthesized subquery is not seen here.
        if (FindTop(i, e, [](const TToken& t) { return IsWord(t, u"FROM"); }) != e)
            Unsupported(u"DELETE ... FROM with a second table");
        return Sql(u"DELETE FROM " + Quote(table) + u" " + Range(i, e));
    }

    // One column definition of CREATE TABLE or ALTER TABLE ... ADD.
    struct TColumn {
        // The complete definition: quoted name, declared type and constraints.
        std::u16string Sql;
        std::u16string Name;
        bool Identity = false;
        // Translated expression texts, not numbers; IdentityTrigger places them in its SQL.
        // IDENTITY without parentheses keeps 1 and 1.
        std::u16string Seed = u"1", Increment = u"1";
        bool Descending = false;
    };

    // Expects i at the REFERENCES word, and moves it past the column list and the actions.
    std::u16string References(std::size_t& i, std::size_t e) const {
        ++i;
        std::u16string out = u"REFERENCES " + Quote(ObjectName(i));
        if (i < e && IsSymbol(T[i], u"(")) {
            const std::size_t close = Match(i, e);
            out += u" (" + ColumnList(i, close, false) + u")";
            i = close + 1;
        }
        // ON DELETE and ON UPDATE may both appear, in either order. Another ON, such as a
        // filegroup, is left for the caller.
        while (i + 2 < e + 1 && IsWord(T[i], u"ON") &&
               (IsWord(T[i + 1], u"DELETE") || IsWord(T[i + 1], u"UPDATE"))) {
            out += u" ON " + UpperCase(T[i + 1].Text);
            i += 2;
            if (IsWord(T[i], u"NO") && IsWord(T[i + 1], u"ACTION")) {
                out += u" NO ACTION";
                i += 2;
            } else if (IsWord(T[i], u"CASCADE")) {
                out += u" CASCADE";
                ++i;
            } else if (IsWord(T[i], u"SET") &&
                       (IsWord(T[i + 1], u"NULL") || IsWord(T[i + 1], u"DEFAULT"))) {
                out += u" SET " + UpperCase(T[i + 1].Text);
                i += 2;
            } else {
                Syntax(T[i]);
            }
        }
        return out;
    }

    // Skips "CLUSTERED"/"NONCLUSTERED", "WITH FILLFACTOR = n", "WITH (...)" and "ON [PRIMARY]"
    // that only place a constraint's index.
    void SkipIndexPlacement(std::size_t& i, std::size_t e) const {
        for (;;) {
            // The clauses can stand in varying order, so the loop runs until none matches. An ON
            // before DELETE or UPDATE is left in place because it belongs to a foreign key.
            if (i < e && (IsWord(T[i], u"CLUSTERED") || IsWord(T[i], u"NONCLUSTERED")))
                ++i;
            else if (i + 3 < e + 1 && IsWord(T[i], u"WITH") && IsWord(T[i + 1], u"FILLFACTOR"))
                i += 4;
            else if (i + 1 < e && IsWord(T[i], u"WITH") && IsSymbol(T[i + 1], u"("))
                i = Match(i + 1, e) + 1;
            else if (i + 1 < e && IsWord(T[i], u"ON") && IsIdentifier(T[i + 1]) &&
                     !IsWord(T[i + 1], u"DELETE") && !IsWord(T[i + 1], u"UPDATE"))
                i += 2;
            else
                return;
        }
    }

    // Reads the name and type, then the column options in whatever order they come, until the
    // range is used up. Each branch must advance i, or the loop would not end.
    TColumn Column(std::size_t b, std::size_t e) const {
        TColumn c;
        std::size_t i = b;
        if (!IsIdentifier(T[i]))
            Syntax(T[i]);
        c.Name = T[i++].Text;
        if (c.Name.empty())
            throw Exception(u"Cannot use empty object or column names.");
        if (IsWord(T[i], u"AS"))
            Unsupported(u"computed columns");
        const TTsqlType type = ParseTsqlType(T, i);
        std::u16string constraints;
        bool notNull = false, collated = false;
        while (i < e) {
            // Only remembered here, because an IDENTITY may still follow and decides whether NOT
            // NULL is written.
            if (IsWord(T[i], u"NOT") && IsWord(T[i + 1], u"NULL")) {
                notNull = true;
                i += 2;
            } else if (IsWord(T[i], u"NOT") && IsWord(T[i + 1], u"FOR") &&
                       IsWord(T[i + 2], u"REPLICATION")) {
                i += 3;
            } else if (IsWord(T[i], u"NULL") || IsWord(T[i], u"ROWGUIDCOL")) {
                ++i;
            } else if (IsWord(T[i], u"IDENTITY")) {
                if (!IsIntegerType(type) && type.Name != u"DECIMAL" && type.Name != u"NUMERIC")
                    throw Exception(u"Identity column '" + c.Name +
                                    u"' must be of an integer data type.");
                c.Identity = true;
                ++i;
                if (IsSymbol(T[i], u"(")) {
                    const std::size_t close = Match(i, e);
                    // Seed and increment come as a pair: IDENTITY(100, 10) gives "100" and "10",
                    // while a single value is a syntax error.
                    const auto parts = SplitCommas(i + 1, close);
                    if (parts.size() != 2)
                        Syntax(T[i]);
                    c.Seed = Range(parts[0].first, parts[0].second);
                    c.Increment = Range(parts[1].first, parts[1].second);
                    i = close + 1;
                }
            } else if (IsWord(T[i], u"CONSTRAINT") && IsIdentifier(T[i + 1])) {
                // The constraint's name is dropped, and the next turn of the loop reads the
                // constraint itself.
                i += 2;
            } else if (IsWord(T[i], u"DEFAULT")) {
                // The default is one term, so DEFAULT -1 NOT NULL ends before NOT. The parentheses
                // added below are needed because SQLite accepts a function call as default only
                // inside them.
                const std::size_t end = ScanTerm(i + 1, e);
                if (end == i + 1)
                    Syntax(T[i + 1]);
                constraints += u" DEFAULT (" + Range(i + 1, end) + u")";
                i = end;
            } else if (IsWord(T[i], u"PRIMARY") && IsWord(T[i + 1], u"KEY")) {
                i += 2;
                // Placement words may stand before or after ASC and DESC, so they are skipped on
                // both sides.
                SkipIndexPlacement(i, e);
                if (i < e && (IsWord(T[i], u"ASC") || IsWord(T[i], u"DESC")))
                    c.Descending = IsWord(T[i++], u"DESC");
                SkipIndexPlacement(i, e);
                constraints += c.Descending ? u" PRIMARY KEY DESC" : u" PRIMARY KEY";
            } else if (IsWord(T[i], u"UNIQUE")) {
                ++i;
                SkipIndexPlacement(i, e);
                constraints += u" UNIQUE";
            } else if (IsWord(T[i], u"CHECK") && IsSymbol(T[i + 1], u"(")) {
                const std::size_t close = Match(i + 1, e);
                constraints += u" CHECK (" + Range(i + 2, close) + u")";
                i = close + 1;
            } else if (IsWord(T[i], u"REFERENCES") ||
                       (IsWord(T[i], u"FOREIGN") && IsWord(T[i + 1], u"KEY"))) {
                // A column may say FOREIGN KEY REFERENCES or just REFERENCES; both lead to the
                // same text.
                if (IsWord(T[i], u"FOREIGN"))
                    i += 2;
                constraints += u" " + References(i, e);
            } else if (IsWord(T[i], u"COLLATE") && i + 1 < e) {
                constraints += u" COLLATE " + Collation(T[i + 1]);
                collated = true;
                i += 2;
            } else {
                Syntax(T[i]);
            }
        }
        // An identity column is filled by its trigger after the row is in, so it takes null
        // on the way in.
        if (notNull && !c.Identity)
            constraints = u" NOT NULL" + constraints;
        // SQLite compares text by bytes unless told otherwise, so a character column without its
        // own collation is declared to ignore case.
        if (IsCharacterType(type) && !collated)
            constraints += u" COLLATE NOCASE";
        c.Sql = Quote(c.Name) + u" " + DeclaredType(type) + constraints;
        return c;
    }

    // Translates a constraint that is an item of its own in CREATE TABLE. A CONSTRAINT name is
    // skipped and does not appear in the result.
    std::u16string TableConstraint(std::size_t b, std::size_t e) const {
        std::size_t i = b;
        if (IsWord(T[i], u"CONSTRAINT"))
            i += 2;
        std::u16string out;
        if (IsWord(T[i], u"PRIMARY") && IsWord(T[i + 1], u"KEY")) {
            out = u"PRIMARY KEY";
            i += 2;
        } else if (IsWord(T[i], u"UNIQUE")) {
            out = u"UNIQUE";
            ++i;
        } else if (IsWord(T[i], u"CHECK") && IsSymbol(T[i + 1], u"(")) {
            const std::size_t close = Match(i + 1, e);
            if (close + 1 != e)
                Syntax(T[close + 1]);
            // CHECK and FOREIGN KEY return early; only PRIMARY KEY and UNIQUE go on to the column
            // list with index placement below.
            return u"CHECK (" + Range(i + 2, close) + u")";
        } else if (IsWord(T[i], u"FOREIGN") && IsWord(T[i + 1], u"KEY") &&
                   IsSymbol(T[i + 2], u"(")) {
            const std::size_t close = Match(i + 2, e);
            out = u"FOREIGN KEY (" + ColumnList(i + 2, close, false) + u") ";
            i = close + 1;
            out += References(i, e);
            if (i != e)
                Syntax(T[i]);
            return out;
        } else {
            Syntax(T[i]);
        }
        // CLUSTERED stands before the column list and WITH or ON after it, hence the second call
        // further down.
        SkipIndexPlacement(i, e);
        if (!IsSymbol(T[i], u"("))
            Syntax(T[i]);
        const std::size_t close = Match(i, e);
        out += u" (" + ColumnList(i, close, true) + u")";
        i = close + 1;
        SkipIndexPlacement(i, e);
        if (i != e)
            Syntax(T[i]);
        return out;
    }

    // The first word alone tells a table constraint from a column definition, in CREATE TABLE and
    // in ALTER TABLE ... ADD.
    static bool StartsTableConstraint(const TToken& t) {
        return IsWord(t, u"CONSTRAINT") || IsWord(t, u"PRIMARY") || IsWord(t, u"UNIQUE") ||
               IsWord(t, u"CHECK") || IsWord(t, u"FOREIGN");
    }

    // Builds the trigger that fills an identity column left null. max ignores the null of the new
    // row; on an empty table ifnull supplies seed minus increment. With seed 100 and increment 10
    // the first row gets (100 - 10) + 10 = 100 and the next 110. A row inserted with its own value
    // does not fire it.
    static std::u16string IdentityTrigger(const std::u16string& table, const TColumn& c) {
        const std::u16string t = Quote(table), col = Quote(c.Name);
        return u"CREATE TRIGGER " + Quote(table + u"$identity") + u" AFTER INSERT ON " + t +
               u" FOR EACH ROW WHEN NEW." + col + u" IS NULL BEGIN UPDATE " + t + u" SET " + col +
               u" = (SELECT ifnull(max(" + col + u"), (" + c.Seed + u") - (" + c.Increment +
               u")) + (" + c.Increment + u") FROM " + t + u") WHERE rowid = NEW.rowid; END";
    }

    // Gives one step for the table and, when a column is an identity, a second one for its
    // trigger, which can only be created once the table exists.
    TTsqlStatement CreateTable(std::size_t b, std::size_t e) const {
        std::size_t i = b + 2;
        const std::u16string table = ObjectName(i);
        if (!IsSymbol(T[i], u"("))
            Syntax(T[i]);
        const std::size_t close = Match(i, e);
        std::u16string body;
        // Points into columns, so it is set only after that vector is complete; a later push_back
        // could move the elements.
        const TColumn* identity = nullptr;
        std::vector<TColumn> columns;
        std::vector<std::u16string> constraints;
        for (auto [ib, ie] : SplitCommas(i + 1, close)) {
            if (StartsTableConstraint(T[ib]))
                constraints.push_back(TableConstraint(ib, ie));
            else
                columns.push_back(Column(ib, ie));
        }
        for (const auto& c : columns) {
            body += (body.empty() ? u"" : u", ") + c.Sql;
            if (c.Identity) {
                if (identity)
                    throw Exception(u"Multiple identity columns specified for table '" + table +
                                    u"'. Only one identity column per table is allowed.");
                identity = &c;
            }
        }
        // Constraints are collected apart and written after the columns, because SQLite does not
        // accept a column after a table constraint, wherever T-SQL had them.
        for (const auto& c : constraints)
            body += u", " + c;
        i = close + 1;
        // Filegroup clauses such as ON [PRIMARY] are read and dropped.
        while (i < e && (IsWord(T[i], u"ON") || IsWord(T[i], u"TEXTIMAGE_ON")) &&
               IsIdentifier(T[i + 1]))
            i += 2;
        if (i != e)
            Syntax(T[i]);
        // A leading # marks a temporary table; the name keeps its # so that later statements find
        // it.
        const bool temporary = !table.empty() && table[0] == u'#';
        TTsqlStatement s = Sql((temporary ? u"CREATE TEMP TABLE " : u"CREATE TABLE ") +
                               Quote(table) + u" (" + body + u")");
        if (identity)
            s.Steps.push_back({IdentityTrigger(table, *identity), TStepContext::Plain, {}, {}});
        return s;
    }

    // Fills head with name, optional column list and query, the part that CREATE VIEW and ALTER
    // VIEW have in common. The caller puts the command in front.
    void ViewQuery(std::size_t b, std::size_t e, std::u16string& head) const {
        std::size_t i = b + 2;
        head = Quote(ObjectName(i));
        if (IsSymbol(T[i], u"(")) {
            const std::size_t close = Match(i, e);
            head += u" (" + ColumnList(i, close, false) + u")";
            i = close + 1;
        }
        if (IsWord(T[i], u"WITH"))
            Unsupported(u"view options (WITH ...)");
        Expect(i, u"AS");
        std::size_t qb = i + 1, qe = e;
        // WITH CHECK OPTION is recognized by the last word of the statement.
        if (qe > qb && IsWord(T[qe - 1], u"OPTION"))
            Unsupported(u"WITH CHECK OPTION");
        // Peels off parentheses around the whole query, one pair per turn. The test that the match
        // is the last token keeps a pair that closes earlier.
        while (IsSymbol(T[qb], u"(") && Match(qb, qe) == qe - 1) {
            ++qb;
            --qe;
        }
        if (!IsWord(T[qb], u"SELECT"))
            Syntax(T[qb]);
        head += u" AS " + Select(qb, qe);
    }

    TTsqlStatement CreateView(std::size_t b, std::size_t e) const {
        std::u16string text;
        ViewQuery(b, e, text);
        return Sql(u"CREATE VIEW " + text);
    }

    // SQLite cannot alter a view, so it is dropped and created again in two steps. The new query
    // is translated before the steps are built, so an unsupported one raises its error without a
    // DROP being handed out.
    TTsqlStatement AlterView(std::size_t b, std::size_t e) const {
        std::size_t n = b + 2;
        const std::u16string view = ObjectName(n);
        std::u16string text;
        ViewQuery(b, e, text);
        TTsqlStatement s;
        s.Steps.push_back({u"DROP VIEW " + Quote(view), TStepContext::AlterView, view, {}});
        s.Steps.push_back({u"CREATE VIEW " + text, TStepContext::Plain, {}, {}});
        return s;
    }

    TTsqlStatement CreateIndex(std::size_t b, std::size_t e) const {
        std::size_t i = b + 1;
        bool unique = false;
        // Reads the words between CREATE and INDEX. A word other than UNIQUE, CLUSTERED or
        // NONCLUSTERED throws, and so does the End token, which keeps the loop inside the
        // statement.
        for (; !IsWord(T[i], u"INDEX"); ++i) {
            if (IsWord(T[i], u"UNIQUE"))
                unique = true;
            else if (!IsWord(T[i], u"CLUSTERED") && !IsWord(T[i], u"NONCLUSTERED"))
                Unsupported(u"CREATE " + UpperCase(T[b + 1].Text) + u" " +
                            UpperCase(T[b + 2].Text));
        }
        ++i;
        if (!IsIdentifier(T[i]))
            Syntax(T[i]);
        const std::u16string index = T[i++].Text;
        Expect(i++, u"ON");
        const std::u16string table = ObjectName(i);
        if (!IsSymbol(T[i], u"("))
            Syntax(T[i]);
        const std::size_t close = Match(i, e);
        const std::u16string columns = ColumnList(i, close, true);
        i = close + 1;
        if (IsWord(T[i], u"INCLUDE"))
            Unsupported(u"CREATE INDEX ... INCLUDE");
        if (IsWord(T[i], u"WHERE"))
            Unsupported(u"filtered indexes (CREATE INDEX ... WHERE)");
        SkipIndexPlacement(i, e);
        if (i != e)
            Syntax(T[i]);
        TTsqlStatement s;
        // SQL Server keeps index names apart per table, SQLite per database, so the name is
        // joined: index IX on table T becomes "T.IX". DropObjects and AlterTable must build it in
        // the same way.
        s.Steps.push_back({std::u16string(unique ? u"CREATE UNIQUE INDEX " : u"CREATE INDEX ") +
                               Quote(table + u"." + index) + u" ON " + Quote(table) + u" (" +
                               columns + u")",
                           TStepContext::CreateIndex, index, table});
        return s;
    }

    // Handles DROP TABLE, VIEW and INDEX. SQLite drops one object per statement, so each listed
    // name becomes its own step, in the order given.
    TTsqlStatement DropObjects(std::size_t b, std::size_t e) const {
        const std::u16string kind = UpperCase(T[b + 1].Text);
        std::size_t i = b + 2;
        bool ifExists = false;
        if (IsWord(T[i], u"IF") && IsWord(T[i + 1], u"EXISTS")) {
            ifExists = true;
            i += 2;
        }
        TTsqlStatement s;
        for (auto [ib, ie] : SplitCommas(i, e)) {
            std::size_t k = ib;
            if (kind == u"INDEX") {
                std::u16string table, index;
                // An index may be given as t.ix or as ix ON t. Both lead to the joined name "t.ix"
                // that CreateIndex writes.
                if (IsIdentifier(T[k]) && IsSymbol(T[k + 1], u".") && IsIdentifier(T[k + 2]) &&
                    k + 3 == ie) {
                    table = T[k].Text;
                    index = T[k + 2].Text;
                } else if (IsIdentifier(T[k]) && IsWord(T[k + 1], u"ON")) {
                    index = T[k].Text;
                    k += 2;
                    table = ObjectName(k);
                    if (k != ie)
                        Syntax(T[k]);
                } else {
                    Syntax(T[k]);
                }
                const std::u16string object = table + u"." + index;
                s.Steps.push_back({u"DROP INDEX " + std::u16string(ifExists ? u"IF EXISTS " : u"") +
                                       Quote(object),
                                   TStepContext::DropIndex, object, table});
                continue;
            }
            const std::u16string name = ObjectName(k);
            if (k != ie)
                Syntax(T[k]);
            s.Steps.push_back({u"DROP " + kind + (ifExists ? u" IF EXISTS " : u" ") + Quote(name),
                               kind == u"TABLE" ? TStepContext::DropTable : TStepContext::DropView,
                               name,
                               {}});
        }
        // T[e] is an End token, so the error speaks of the end of the statement.
        if (s.Steps.empty())
            Syntax(T[e]);
        return s;
    }

    // SQLite changes one thing per ALTER TABLE, so each item of a list becomes a step of its own.
    TTsqlStatement AlterTable(std::size_t b, std::size_t e) const {
        std::size_t i = b + 2;
        const std::u16string table = ObjectName(i);
        const std::u16string t = Quote(table);
        TTsqlStatement s;
        if (IsWord(T[i], u"ADD")) {
            ++i;
            if (IsWord(T[i], u"COLUMN"))
                ++i;
            for (auto [ib, ie] : SplitCommas(i, e)) {
                if (!StartsTableConstraint(T[ib])) {
                    const TColumn c = Column(ib, ie);
                    // Identity values come from a trigger that only CreateTable adds.
                    if (c.Identity)
                        Unsupported(u"ALTER TABLE ... ADD of an IDENTITY column");
                    s.Steps.push_back({u"ALTER TABLE " + t + u" ADD COLUMN " + c.Sql,
                                       TStepContext::AddColumn, c.Name, table});
                    continue;
                }
                std::size_t k = ib;
                // Name for a key added without CONSTRAINT: PK_Orders for table Orders, or
                // UQ_Orders below when it is UNIQUE.
                std::u16string name = u"PK_" + table;
                if (IsWord(T[k], u"CONSTRAINT")) {
                    name = T[k + 1].Text;
                    k += 2;
                }
                const bool key = IsWord(T[k], u"PRIMARY") && IsWord(T[k + 1], u"KEY");
                // SQLite cannot add a constraint to an existing table. A primary key or unique
                // constraint can be expressed as a unique index; the other kinds cannot and are
                // refused.
                if (!key && !IsWord(T[k], u"UNIQUE"))
                    Unsupported(u"ALTER TABLE ... ADD CONSTRAINT ... " + UpperCase(T[k].Text));
                if (!key && !IsWord(T[ib], u"CONSTRAINT"))
                    name = u"UQ_" + table;
                k += key ? 2 : 1;
                SkipIndexPlacement(k, ie);
                if (!IsSymbol(T[k], u"("))
                    Syntax(T[k]);
                const std::size_t close = Match(k, ie);
                const std::u16string columns = ColumnList(k, close, true);
                k = close + 1;
                SkipIndexPlacement(k, ie);
                if (k != ie)
                    Syntax(T[k]);
                // A key PK_Orders on column Id becomes CREATE UNIQUE INDEX "Orders.PK_Orders" ON
                // "Orders" ("Id").
                s.Steps.push_back({u"CREATE UNIQUE INDEX " + Quote(table + u"." + name) + u" ON " +
                                       t + u" (" + columns + u")",
                                   TStepContext::CreateIndex, name, table});
            }
        } else if (IsWord(T[i], u"DROP") && IsWord(T[i + 1], u"COLUMN")) {
            for (auto [ib, ie] : SplitCommas(i + 2, e)) {
                if (!IsIdentifier(T[ib]) || ib + 1 != ie)
                    Syntax(T[ib]);
                s.Steps.push_back({u"ALTER TABLE " + t + u" DROP COLUMN " + Quote(T[ib].Text),
                                   TStepContext::Plain,
                                   {},
                                   table});
            }
        } else if (IsWord(T[i], u"DROP") && IsWord(T[i + 1], u"CONSTRAINT")) {
            for (auto [ib, ie] : SplitCommas(i + 2, e)) {
                if (!IsIdentifier(T[ib]) || ib + 1 != ie)
                    Syntax(T[ib]);
                // The counterpart of ADD CONSTRAINT: it drops the index of the same joined name,
                // while the step's context keeps the constraint and table names separately.
                s.Steps.push_back({u"DROP INDEX " + Quote(table + u"." + T[ib].Text),
                                   TStepContext::DropConstraint, T[ib].Text, table});
            }
        } else if (IsWord(T[i], u"ALTER") && IsWord(T[i + 1], u"COLUMN")) {
            Unsupported(u"ALTER TABLE ... ALTER COLUMN");
        } else {
            Unsupported(u"ALTER TABLE ... " + UpperCase(T[i].Text));
        }
        if (s.Steps.empty())
            Syntax(T[e]);
        return s;
    }

    // "( NAME = x, FILENAME = 'path', SIZE = ... )": the file name.
    std::u16string FileSpec(std::size_t& i, std::size_t e) const {
        if (!IsSymbol(T[i], u"("))
            Syntax(T[i]);
        const std::size_t close = Match(i, e);
        std::u16string file;
        for (auto [ib, ie] : SplitCommas(i + 1, close)) {
            // Each entry needs at least a name, the = and a value.
            if (ie < ib + 3 || !IsSymbol(T[ib + 1], u"="))
                Syntax(T[ib]);
            if (IsWord(T[ib], u"FILENAME")) {
                if (T[ib + 2].Kind != TTokenKind::String || ib + 3 != ie)
                    Syntax(T[ib + 2]);
                file = T[ib + 2].Text;
            } else if (!IsWord(T[ib], u"NAME") && !IsWord(T[ib], u"SIZE") &&
                       !IsWord(T[ib], u"MAXSIZE") && !IsWord(T[ib], u"FILEGROWTH")) {
                Syntax(T[ib]);
            }
        }
        // Leaves i after the clause, where CreateDatabase looks for a comma or LOG ON.
        i = close + 1;
        if (file.empty())
            throw Exception(u"The file clause needs a FILENAME.");
        return file;
    }

    // Produces no SQL step: the kind, the name and the optional file paths are the whole result.
    TTsqlStatement CreateDatabase(std::size_t b, std::size_t e) const {
        TTsqlStatement s;
        s.Kind = TStatementKind::CreateDatabase;
        std::size_t i = b + 2;
        if (!IsIdentifier(T[i]))
            Syntax(T[i]);
        s.Database = T[i++].Text;
        if (IsWord(T[i], u"ON")) {
            ++i;
            if (IsWord(T[i], u"PRIMARY"))
                ++i;
            s.DataFile = FileSpec(i, e);
            if (IsSymbol(T[i], u","))
                Unsupported(u"CREATE DATABASE with several data files");
            if (IsWord(T[i], u"LOG") && IsWord(T[i + 1], u"ON")) {
                i += 2;
                s.LogFile = FileSpec(i, e);
            }
        }
        // The collation is read past and has no effect on the result.
        if (IsWord(T[i], u"COLLATE"))
            i += 2;
        if (i != e)
            Syntax(T[i]);
        if (s.Database.empty())
            throw Exception(u"Cannot use empty object or column names.");
        return s;
    }

    // Only SET ONLINE and SET OFFLINE are handled. ONLINE leaves the field at its initial value.
    TTsqlStatement AlterDatabase(std::size_t b, std::size_t e) const {
        TTsqlStatement s;
        s.Kind = TStatementKind::AlterDatabase;
        std::size_t i = b + 2;
        if (!IsIdentifier(T[i]))
            Syntax(T[i]);
        s.Database = T[i++].Text;
        if (!IsWord(T[i], u"SET"))
            Unsupported(u"ALTER DATABASE ... " + UpperCase(T[i].Text));
        ++i;
        if (IsWord(T[i], u"OFFLINE"))
            s.Online = false;
        else if (!IsWord(T[i], u"ONLINE"))
            Unsupported(u"ALTER DATABASE ... SET " + UpperCase(T[i].Text));
        ++i;
        if (IsWord(T[i], u"WITH")) {
            if (IsWord(T[i + 1], u"ROLLBACK") && IsWord(T[i + 2], u"IMMEDIATE")) {
                s.RollbackImmediate = true;
                i += 3;
            } else if (IsWord(T[i + 1], u"NO_WAIT")) {
                i += 2;
            } else {
                Unsupported(u"ALTER DATABASE ... WITH " + UpperCase(T[i + 1].Text));
            }
        }
        if (i != e)
            Syntax(T[i]);
        return s;
    }

    // DROP DATABASE a, b gives one statement with two names, unlike DROP TABLE, which gives a step
    // for each.
    TTsqlStatement DropDatabase(std::size_t b, std::size_t e) const {
        TTsqlStatement s;
        s.Kind = TStatementKind::DropDatabase;
        for (auto [ib, ie] : SplitCommas(b + 2, e)) {
            if (!IsIdentifier(T[ib]) || ib + 1 != ie)
                Syntax(T[ib]);
            s.Databases.push_back(T[ib].Text);
        }
        if (s.Databases.empty())
            Syntax(T[e]);
        return s;
    }

    TTsqlStatement Transaction(std::size_t b, std::size_t e, TStatementKind kind) const {
        std::size_t i = b + 1;
        if (IsWord(T[i], u"TRAN") || IsWord(T[i], u"TRANSACTION") || IsWord(T[i], u"WORK")) {
            ++i;
            // A transaction name is allowed and dropped.
            if (i < e && IsIdentifier(T[i]))
                ++i;
        } else if (kind == TStatementKind::BeginTransaction) {
            Unsupported(u"BEGIN ... END blocks");
        }
        if (i != e)
            Syntax(T[i]);
        TTsqlStatement s;
        s.Kind = kind;
        return s;
    }
};

// Chooses the builder by the first one or two words. The range [b, e) is one whole statement;
// second may already be the End token, which matches none of the words.
TTsqlStatement TTranslator::Statement(std::size_t b, std::size_t e) {
    const TToken& first = T[b];
    const TToken& second = T[b + 1];
    // An empty second word means that only the first is compared.
    auto is = [&](std::u16string_view a, std::u16string_view s2 = {}) {
        return IsWord(first, a) && (s2.empty() || IsWord(second, s2));
    };
    if (is(u"SELECT")) {
        TTsqlStatement s = Sql(Select(b, e), true);
        return s;
    }
    if (is(u"INSERT"))
        return Insert(b, e);
    if (is(u"UPDATE"))
        return Update(b, e);
    if (is(u"DELETE"))
        return Delete(b, e);
    // SQLite has no TRUNCATE, so all rows are deleted instead.
    if (is(u"TRUNCATE", u"TABLE")) {
        std::size_t i = b + 2;
        const std::u16string table = ObjectName(i);
        if (i != e)
            Syntax(T[i]);
        return Sql(u"DELETE FROM " + Quote(table));
    }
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
    if (is(u"USE")) {
        if (!IsIdentifier(second) || b + 2 != e)
            Syntax(second);
        TTsqlStatement s;
        s.Kind = TStatementKind::Use;
        s.Database = second.Text;
        return s;
    }
    if (is(u"BEGIN"))
        return Transaction(b, e, TStatementKind::BeginTransaction);
    if (is(u"COMMIT"))
        return Transaction(b, e, TStatementKind::CommitTransaction);
    if (is(u"ROLLBACK"))
        return Transaction(b, e, TStatementKind::RollbackTransaction);
    if (first.Kind != TTokenKind::Word)
        Syntax(first);
    // Names the refused form by up to two words, for example GRANT SELECT.
    std::u16string form = UpperCase(first.Text);
    if (second.Kind == TTokenKind::Word && b + 1 < e)
        form += u" " + UpperCase(second.Text);
    Unsupported(form);
}

// --- splitting a batch into statements ------------------------------------------------

bool StartsStatement(const TTokens& t, std::size_t i, std::size_t start, bool valuesSeen) {
    // Tells whether the word at i begins a new statement although no semicolon precedes it. i must
    // be above 0, because the token before it is read.
    const TToken& w = t[i];
    if (w.Kind != TTokenKind::Word)
        return false;
    const TToken& prev = t[i - 1];
    const TToken& next = t[i + 1];
    auto any = [&](const TToken& token, std::initializer_list<std::u16string_view> words) {
        return std::any_of(words.begin(), words.end(),
                           [&](std::u16string_view x) { return IsWord(token, x); });
    };
    if (any(w, {u"INSERT", u"TRUNCATE", u"USE", u"EXEC", u"EXECUTE", u"DECLARE", u"PRINT", u"WHILE",
                u"COMMIT", u"GRANT", u"RETURN", u"CREATE", u"BEGIN", u"GO"}))
        return true;
    // Excludes the IF of DROP TABLE IF EXISTS.
    if (IsWord(w, u"IF"))
        return !any(prev, {u"TABLE", u"VIEW", u"INDEX", u"DATABASE"});
    // Excludes the foreign-key actions ON DELETE and ON UPDATE.
    if (any(w, {u"DELETE", u"UPDATE"}))
        return !any(prev, {u"ON", u"FOR"});
    // Excludes WITH ROLLBACK IMMEDIATE in ALTER DATABASE.
    if (IsWord(w, u"ROLLBACK"))
        return !IsWord(prev, u"WITH");
    // Requires a kind of object after the word, so that the DROP COLUMN and ALTER COLUMN parts of
    // ALTER TABLE stay in their statement.
    if (any(w, {u"ALTER", u"DROP"}))
        return any(next, {u"TABLE", u"VIEW", u"DATABASE", u"FUNCTION", u"PROCEDURE", u"PROC",
                          u"INDEX", u"TRIGGER", u"LOGIN", u"USER", u"SCHEMA"});
    if (IsWord(w, u"SELECT")) {
        // After these words the SELECT continues a compound query or supplies the body of a view.
        if (any(prev, {u"UNION", u"ALL", u"EXCEPT", u"INTERSECT", u"AS", u"FOR"}))
            return false;
        // INSERT INTO t SELECT ... is one statement, but in INSERT INTO t VALUES (1) SELECT 2 the
        // values are complete and the SELECT starts the next one.
        if (IsWord(t[start], u"INSERT") && !valuesSeen)
            return false;
        return true;
    }
    return false;
}

std::vector<std::pair<std::size_t, std::size_t>> SplitStatements(const TTokens& t) {
    std::vector<std::pair<std::size_t, std::size_t>> statements;
    std::size_t start = 0;
    int depth = 0;
    bool valuesSeen = false;
    const std::size_t end = t.size() - 1; // the End token
    auto close = [&](std::size_t at) {
        // Drops empty statements, such as those between two semicolons.
        if (at > start)
            statements.emplace_back(start, at);
        valuesSeen = false;
    };
    for (std::size_t i = 0; i < end; ++i) {
        if (IsSymbol(t[i], u"("))
            ++depth;
        else if (IsSymbol(t[i], u")"))
            --depth;
        // Words inside parentheses cannot start a statement, which keeps subqueries and column
        // definitions whole.
        if (depth != 0)
            continue;
        if (IsSymbol(t[i], u";")) {
            close(i);
            // The semicolon belongs to neither statement; in the branch below, the word found is
            // the first token of the new one.
            start = i + 1;
        } else if (i > start && StartsStatement(t, i, start, valuesSeen)) {
            close(i);
            start = i;
        }
        if (IsWord(t[i], u"VALUES"))
            valuesSeen = true;
    }
    // The last statement needs no semicolon.
    close(end);
    return statements;
}

} // namespace

// Always throws, so functions such as Statement may end with a call to it. form completes the
// sentence of the message.
void Unsupported(std::u16string_view form) {
    throw Exception(u"The sandbox engine does not support " + std::u16string(form) + u".");
}

// Translates the whole batch before returning, so an error in a later statement means that the
// caller gets none of them. Empty text gives an empty list.
std::vector<TTsqlStatement> TranslateBatch(std::u16string_view sql) {
    const TTokens tokens = Tokenize(sql);
    std::vector<TTsqlStatement> statements;
    for (auto [b, e] : SplitStatements(tokens)) {
        // Each statement ends where its tokens end: an End token stands after it for lookahead.
        TTokens own(tokens.begin() + static_cast<std::ptrdiff_t>(b),
                    tokens.begin() + static_cast<std::ptrdiff_t>(e));
        // Three End tokens let the builders read up to T[e + 2] without a size check.
        own.push_back({TTokenKind::End, {}, 0});
        own.push_back({TTokenKind::End, {}, 0});
        own.push_back({TTokenKind::End, {}, 0});
        TTranslator one(own);
        // Subtracting 3 makes e the index of the first End token, just after the statement's own
        // tokens.
        statements.push_back(one.Statement(0, own.size() - 3));
    }
    return statements;
}
