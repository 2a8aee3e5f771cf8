/*
 * Parses the statements that act on whole databases: CREATE, ALTER, DROP and USE. Unlike the data
 * statements they yield no SQL text, but a TTsqlStatement whose Kind tells which of its other
 * fields were filled. Options are either recorded, skipped or refused, and a token left over
 * before e is a syntax error.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Errors.h"
#include "core/Text.h"

TTsqlStatement TStatementTranslator::CreateDatabase(std::size_t b, std::size_t e) const {
    TTsqlStatement s;
    s.Kind = TStatementKind::CreateDatabase;
    std::size_t i = b + 2;
    if (!IsIdentifier(Tokens[i]))
        Syntax(Tokens[i]);
    s.Database = Tokens[i++].Text;
    // The file clauses are optional; without them DataFile and LogFile keep their initial values.
    // LOG ON is looked for only after a data file.
    if (IsWord(Tokens[i], u"ON")) {
        ++i;
        if (IsWord(Tokens[i], u"PRIMARY"))
            ++i;
        s.DataFile = FileSpec(i, e);
        // FileSpec leaves i behind its closing parenthesis, so a comma here announces a second
        // file.
        if (IsSymbol(Tokens[i], u","))
            Unsupported(u"CREATE DATABASE with several data files");
        if (IsWord(Tokens[i], u"LOG") && IsWord(Tokens[i + 1], u"ON")) {
            i += 2;
            s.LogFile = FileSpec(i, e);
        }
    }
    // Skips COLLATE and the collation's name; neither is recorded.
    if (IsWord(Tokens[i], u"COLLATE"))
        i += 2;
    if (i != e)
        Syntax(Tokens[i]);
    if (s.Database.empty())
        throw Exception(u"Cannot use empty object or column names.");
    return s;
}

// "( NAME = x, FILENAME = 'path', SIZE = ... )": the file name.
std::u16string TStatementTranslator::FileSpec(std::size_t& i, std::size_t e) const {
    // Expects i on the opening parenthesis and leaves it behind the closing one.
    if (!IsSymbol(Tokens[i], u"("))
        Syntax(Tokens[i]);
    const std::size_t close = Match(i, e);
    std::u16string file;
    for (auto [ib, ie] : SplitCommas(i + 1, close)) {
        // An item is at least a name, "=" and a value. FILENAME must be exactly these three tokens
        // with a string as value, while a size may run on, as in "SIZE = 10 MB".
        if (ie < ib + 3 || !IsSymbol(Tokens[ib + 1], u"="))
            Syntax(Tokens[ib]);
        if (IsWord(Tokens[ib], u"FILENAME")) {
            if (Tokens[ib + 2].Kind != TTokenKind::String || ib + 3 != ie)
                Syntax(Tokens[ib + 2]);
            file = Tokens[ib + 2].Text;
        } else if (!IsWord(Tokens[ib], u"NAME") && !IsWord(Tokens[ib], u"SIZE") &&
                   !IsWord(Tokens[ib], u"MAXSIZE") && !IsWord(Tokens[ib], u"FILEGROWTH")) {
            // NAME, SIZE, MAXSIZE and FILEGROWTH are accepted without effect; other options are
            // errors.
            Syntax(Tokens[ib]);
        }
    }
    i = close + 1;
    // Also catches FILENAME = ''.
    if (file.empty())
        throw Exception(u"The file clause needs a FILENAME.");
    return file;
}

TTsqlStatement TStatementTranslator::AlterDatabase(std::size_t b, std::size_t e) const {
    TTsqlStatement s;
    s.Kind = TStatementKind::AlterDatabase;
    std::size_t i = b + 2;
    if (!IsIdentifier(Tokens[i]))
        Syntax(Tokens[i]);
    s.Database = Tokens[i++].Text;
    if (!IsWord(Tokens[i], u"SET"))
        Unsupported(u"ALTER DATABASE ... " + UpperCase(Tokens[i].Text));
    ++i;
    // Only OFFLINE writes the field; ONLINE relies on its initial value.
    if (IsWord(Tokens[i], u"OFFLINE"))
        s.Online = false;
    else if (!IsWord(Tokens[i], u"ONLINE"))
        Unsupported(u"ALTER DATABASE ... SET " + UpperCase(Tokens[i].Text));
    ++i;
    if (IsWord(Tokens[i], u"WITH")) {
        // The three tokens are WITH, ROLLBACK and IMMEDIATE. NO_WAIT below is accepted but leaves
        // no mark in the result.
        if (IsWord(Tokens[i + 1], u"ROLLBACK") && IsWord(Tokens[i + 2], u"IMMEDIATE")) {
            s.RollbackImmediate = true;
            i += 3;
        } else if (IsWord(Tokens[i + 1], u"NO_WAIT")) {
            i += 2;
        } else {
            Unsupported(u"ALTER DATABASE ... WITH " + UpperCase(Tokens[i + 1].Text));
        }
    }
    if (i != e)
        Syntax(Tokens[i]);
    return s;
}

TTsqlStatement TStatementTranslator::DropDatabase(std::size_t b, std::size_t e) const {
    TTsqlStatement s;
    s.Kind = TStatementKind::DropDatabase;
    // "DROP DATABASE a, b" gives two entries in the order written; each must be a single
    // identifier.
    for (auto [ib, ie] : SplitCommas(b + 2, e)) {
        if (!IsIdentifier(Tokens[ib]) || ib + 1 != ie)
            Syntax(Tokens[ib]);
        s.Databases.push_back(Tokens[ib].Text);
    }
    // With no name given, the error points at the token that ends the statement.
    if (s.Databases.empty())
        Syntax(Tokens[e]);
    return s;
}

TTsqlStatement TStatementTranslator::Use(std::size_t b, std::size_t e) const {
    const TToken& name = Tokens[b + 1];
    // Exactly one identifier may follow USE, so "USE a.b" is an error.
    if (!IsIdentifier(name) || b + 2 != e)
        Syntax(name);
    TTsqlStatement s;
    s.Kind = TStatementKind::Use;
    s.Database = name.Text;
    return s;
}
