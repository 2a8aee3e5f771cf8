/*
 * Translates table constraints and foreign key references into SQLite's form. TableConstraint
 * recognises the kind, rebuilds it from translated parts and insists that the range [b, e) is used
 * up. References and SkipIndexPlacement take i by reference and leave it at the first token they
 * did not use, which lets the column definitions share them.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Text.h"
#include "standins/engine/TsqlSqliteText.h"

bool TStatementTranslator::StartsTableConstraint(const TToken& t) {
    return IsWord(t, u"CONSTRAINT") || IsWord(t, u"PRIMARY") || IsWord(t, u"UNIQUE") ||
           IsWord(t, u"CHECK") || IsWord(t, u"FOREIGN");
}

std::u16string TStatementTranslator::TableConstraint(std::size_t b, std::size_t e) const {
    std::size_t i = b;
    // Skips CONSTRAINT and the name after it; the name does not appear in the result.
    if (IsWord(Tokens[i], u"CONSTRAINT"))
        i += 2;
    std::u16string out;
    if (IsWord(Tokens[i], u"PRIMARY") && IsWord(Tokens[i + 1], u"KEY")) {
        out = u"PRIMARY KEY";
        i += 2;
    } else if (IsWord(Tokens[i], u"UNIQUE")) {
        out = u"UNIQUE";
        ++i;
    } else if (IsWord(Tokens[i], u"CHECK") && IsSymbol(Tokens[i + 1], u"(")) {
        const std::size_t close = Match(i + 1, e);
        // Nothing may follow the closing parenthesis of a CHECK.
        if (close + 1 != e)
            Syntax(Tokens[close + 1]);
        return u"CHECK (" + Range(i + 2, close) + u")";
    } else if (IsWord(Tokens[i], u"FOREIGN") && IsWord(Tokens[i + 1], u"KEY") &&
               IsSymbol(Tokens[i + 2], u"(")) {
        const std::size_t close = Match(i + 2, e);
        out = u"FOREIGN KEY (" + ColumnList(i + 2, close, false) + u") ";
        i = close + 1;
        out += References(i, e);
        if (i != e)
            Syntax(Tokens[i]);
        return out;
    } else {
        Syntax(Tokens[i]);
    }
    // From here on only PRIMARY KEY and UNIQUE are left, as the other kinds have returned or
    // failed. Placement clauses may stand before the column list (CLUSTERED) and after it (WITH,
    // ON), hence the two calls.
    SkipIndexPlacement(i, e);
    if (!IsSymbol(Tokens[i], u"("))
        Syntax(Tokens[i]);
    const std::size_t close = Match(i, e);
    out += u" (" + ColumnList(i, close, true) + u")";
    i = close + 1;
    SkipIndexPlacement(i, e);
    if (i != e)
        Syntax(Tokens[i]);
    return out;
}

// Expects i on the word REFERENCES and steps over it.
std::u16string TStatementTranslator::References(std::size_t& i, std::size_t e) const {
    ++i;
    std::u16string out = u"REFERENCES " + Quote(ObjectName(i));
    // The list is optional; without it SQLite refers to the parent table's primary key.
    if (i < e && IsSymbol(Tokens[i], u"(")) {
        const std::size_t close = Match(i, e);
        out += u" (" + ColumnList(i, close, false) + u")";
        i = close + 1;
    }
    // The bound means i + 1 < e: both ON and the word after it must lie in the range. The loop
    // accepts ON DELETE and ON UPDATE in either order, and an ON before another word ends it,
    // since that one names a place for an index.
    while (i + 2 < e + 1 && IsWord(Tokens[i], u"ON") &&
           (IsWord(Tokens[i + 1], u"DELETE") || IsWord(Tokens[i + 1], u"UPDATE"))) {
        out += u" ON " + UpperCase(Tokens[i + 1].Text);
        i += 2;
        if (IsWord(Tokens[i], u"NO") && IsWord(Tokens[i + 1], u"ACTION")) {
            out += u" NO ACTION";
            i += 2;
        } else if (IsWord(Tokens[i], u"CASCADE")) {
            out += u" CASCADE";
            ++i;
        } else if (IsWord(Tokens[i], u"SET") &&
                   (IsWord(Tokens[i + 1], u"NULL") || IsWord(Tokens[i + 1], u"DEFAULT"))) {
            out += u" SET " + UpperCase(Tokens[i + 1].Text);
            i += 2;
        } else {
            // ON DELETE or ON UPDATE without a known action is an error.
            Syntax(Tokens[i]);
        }
    }
    return out;
}

// Skips "CLUSTERED"/"NONCLUSTERED", "WITH FILLFACTOR = n", "WITH (...)" and "ON [PRIMARY]"
// that only place a constraint's index.
void TStatementTranslator::SkipIndexPlacement(std::size_t& i, std::size_t e) const {
    // Repeats until no clause matches, since several may follow each other in varying order. "WITH
    // FILLFACTOR = 90" is four tokens, so i + 4 may at most equal e. ON DELETE and ON UPDATE are
    // left alone, as they belong to a foreign key.
    for (;;) {
        if (i < e && (IsWord(Tokens[i], u"CLUSTERED") || IsWord(Tokens[i], u"NONCLUSTERED")))
            ++i;
        else if (i + 3 < e + 1 && IsWord(Tokens[i], u"WITH") &&
                 IsWord(Tokens[i + 1], u"FILLFACTOR"))
            i += 4;
        else if (i + 1 < e && IsWord(Tokens[i], u"WITH") && IsSymbol(Tokens[i + 1], u"("))
            i = Match(i + 1, e) + 1;
        else if (i + 1 < e && IsWord(Tokens[i], u"ON") && IsIdentifier(Tokens[i + 1]) &&
                 !IsWord(Tokens[i + 1], u"DELETE") && !IsWord(Tokens[i + 1], u"UPDATE"))
            i += 2;
        else
            return;
    }
}
