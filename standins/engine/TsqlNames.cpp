/*
 * Reads names out of the tokens and writes them for SQLite. The schema dbo is accepted and
 * dropped, as the SQLite names carry no schema. ObjectName returns the bare text, which callers
 * join into other names before quoting, while ColumnList and Identifier return text that is
 * already quoted.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "standins/engine/TsqlSqliteText.h"

// An object name: "name", "[name]", "dbo.name"; moves i past it.
std::u16string TStatementTranslator::ObjectName(std::size_t& i) const {
    if (!IsIdentifier(Tokens[i]))
        Syntax(Tokens[i]);
    std::vector<std::u16string> parts{Tokens[i++].Text};
    while (IsSymbol(Tokens[i], u".")) {
        if (!IsIdentifier(Tokens[i + 1]))
            Unsupported(u"names qualified with a database or server");
        parts.push_back(Tokens[i + 1].Text);
        i += 2;
    }
    // dbo.T gives T, but x.T and a.dbo.T are refused.
    if (parts.size() > 2 || (parts.size() == 2 && !SameText(parts[0], u"dbo")))
        Unsupported(u"names qualified with a database, server or schema other than dbo");
    if (parts.back().empty())
        throw Exception(u"Cannot use empty object or column names.");
    return parts.back();
}

// Takes the indexes of the two parentheses. Each item must be one name, with ASC or DESC after it
// only if allowOrder is set: (a, b DESC) gives "a", "b" DESC.
std::u16string TStatementTranslator::ColumnList(std::size_t open, std::size_t close,
                                                bool allowOrder) const {
    std::u16string out;
    for (auto [b, e] : SplitCommas(open + 1, close)) {
        std::size_t i = b;
        if (!IsIdentifier(Tokens[i]))
            Syntax(Tokens[i]);
        out += (out.empty() ? u"" : u", ") + Quote(Tokens[i++].Text);
        if (allowOrder && (IsWord(Tokens[i], u"ASC") || IsWord(Tokens[i], u"DESC")))
            out += u" " + UpperCase(Tokens[i++].Text);
        if (i != e)
            Syntax(Tokens[i]);
    }
    return out;
}

std::u16string TStatementTranslator::Identifier(std::size_t b, std::size_t e) const {
    std::vector<const TToken*> parts;
    // Steps of two pass over the dots, so the range must alternate names and dots.
    for (std::size_t i = b; i < e; i += 2)
        parts.push_back(&Tokens[i]);
    // dbo.T.C becomes "T"."C"; a lone dbo is kept as a name.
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
