/*
 * Translates one T-SQL column definition, given as the token range [b, e), for SQLite. Column
 * handles a full definition and builds its SQL text; ColumnChange handles the shorter form of
 * ALTER COLUMN and returns the pieces separately. Both read the name, let ParseTsqlType move i
 * past the type, then take the remaining clauses in whatever order they come, and fail on a clause
 * they do not know. Character columns without a collation of their own get NOCASE in both.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Errors.h"
#include "standins/engine/TsqlSqliteText.h"
#include "standins/engine/TsqlTypes.h"

TStatementTranslator::TColumn TStatementTranslator::Column(std::size_t b, std::size_t e) const {
    TColumn c;
    std::size_t i = b;
    if (!IsIdentifier(Tokens[i]))
        Syntax(Tokens[i]);
    c.Name = Tokens[i++].Text;
    // A quoted identifier can be empty, so being an identifier is not enough.
    if (c.Name.empty())
        throw Exception(u"Cannot use empty object or column names.");
    if (IsWord(Tokens[i], u"AS"))
        Unsupported(u"computed columns");
    const TTsqlType type = ParseTsqlType(Tokens, i);
    std::u16string constraints;
    bool notNull = false, collated = false;
    while (i < e) {
        // Only noted here: whether it reaches the SQL depends on IDENTITY, which may come later in
        // the text.
        if (IsWord(Tokens[i], u"NOT") && IsWord(Tokens[i + 1], u"NULL")) {
            notNull = true;
            i += 2;
        } else if (IsWord(Tokens[i], u"NOT") && IsWord(Tokens[i + 1], u"FOR") &&
                   IsWord(Tokens[i + 2], u"REPLICATION")) {
            // Consumed without a trace in the SQL, like NULL and ROWGUIDCOL below.
            i += 3;
        } else if (IsWord(Tokens[i], u"NULL") || IsWord(Tokens[i], u"ROWGUIDCOL")) {
            ++i;
        } else if (IsWord(Tokens[i], u"IDENTITY")) {
            if (!IsIntegerType(type) && type.Name != u"DECIMAL" && type.Name != u"NUMERIC")
                throw Exception(u"Identity column '" + c.Name +
                                u"' must be of an integer data type.");
            c.Identity = true;
            ++i;
            if (IsSymbol(Tokens[i], u"(")) {
                // IDENTITY(10, 5) gives the seed "10" and the increment "5", kept as translated
                // text. Without parentheses both fields keep their initial values; one or three
                // arguments are a syntax error.
                const std::size_t close = Match(i, e);
                const auto parts = SplitCommas(i + 1, close);
                if (parts.size() != 2)
                    Syntax(Tokens[i]);
                c.Seed = Range(parts[0].first, parts[0].second);
                c.Increment = Range(parts[1].first, parts[1].second);
                i = close + 1;
            }
        } else if (IsWord(Tokens[i], u"CONSTRAINT") && IsIdentifier(Tokens[i + 1])) {
            // Skips the constraint's name; the constraint itself is read by the next turn of the
            // loop.
            i += 2;
        } else if (IsWord(Tokens[i], u"DEFAULT")) {
            // ScanTerm returns where the default's term ends; an end equal to its start means that
            // no value follows. The parentheses added below are needed because SQLite accepts only
            // literals and signed numbers bare after DEFAULT.
            const std::size_t end = ScanTerm(i + 1, e);
            if (end == i + 1)
                Syntax(Tokens[i + 1]);
            constraints += u" DEFAULT (" + Range(i + 1, end) + u")";
            i = end;
        } else if (IsWord(Tokens[i], u"PRIMARY") && IsWord(Tokens[i + 1], u"KEY")) {
            i += 2;
            // Placement words can stand before or after the sort order, so they are skipped on
            // both sides of it.
            SkipIndexPlacement(i, e);
            if (i < e && (IsWord(Tokens[i], u"ASC") || IsWord(Tokens[i], u"DESC")))
                c.Descending = IsWord(Tokens[i++], u"DESC");
            SkipIndexPlacement(i, e);
            constraints += c.Descending ? u" PRIMARY KEY DESC" : u" PRIMARY KEY";
        } else if (IsWord(Tokens[i], u"UNIQUE")) {
            ++i;
            SkipIndexPlacement(i, e);
            constraints += u" UNIQUE";
        } else if (IsWord(Tokens[i], u"CHECK") && IsSymbol(Tokens[i + 1], u"(")) {
            const std::size_t close = Match(i + 1, e);
            // Range gets only the inside of the parentheses, from i + 2 up to the closing one, and
            // a fresh pair is put around the result.
            constraints += u" CHECK (" + Range(i + 2, close) + u")";
            i = close + 1;
        } else if (IsWord(Tokens[i], u"REFERENCES") ||
                   (IsWord(Tokens[i], u"FOREIGN") && IsWord(Tokens[i + 1], u"KEY"))) {
            if (IsWord(Tokens[i], u"FOREIGN"))
                i += 2;
            // References takes i at the word REFERENCES and moves it behind the clause, so the
            // loop goes on from there.
            constraints += u" " + References(i, e);
        } else if (IsWord(Tokens[i], u"COLLATE") && i + 1 < e) {
            constraints += u" COLLATE " + Collation(Tokens[i + 1]);
            collated = true;
            i += 2;
        } else {
            Syntax(Tokens[i]);
        }
    }
    // An identity column is filled by its trigger after the row is in, so it takes null
    // on the way in.
    if (notNull && !c.Identity)
        constraints = u" NOT NULL" + constraints;
    // SQLite compares text byte by byte unless told otherwise, so without this 'A' and 'a' would
    // differ in comparisons and in unique keys. A written COLLATE takes its place.
    if (IsCharacterType(type) && !collated)
        constraints += u" COLLATE NOCASE";
    // A character column declared NOT NULL comes out as its quoted name, the declared type, NOT
    // NULL, COLLATE NOCASE and last whatever WidthCheck adds.
    c.Sql =
        Quote(c.Name) + u" " + DeclaredType(type) + constraints + WidthCheck(Quote(c.Name), type);
    return c;
}

// "c type [COLLATE x] [NULL | NOT NULL]", all that ALTER COLUMN may say of a column.
TColumnChange TStatementTranslator::ColumnChange(std::size_t b, std::size_t e) const {
    TColumnChange c;
    std::size_t i = b;
    if (!IsIdentifier(Tokens[i]))
        Syntax(Tokens[i]);
    c.Column = Tokens[i++].Text;
    // Has to come before the type is parsed, or ADD and DROP would be read as type names.
    if (IsWord(Tokens[i], u"ADD") || IsWord(Tokens[i], u"DROP"))
        Unsupported(u"ALTER TABLE ... ALTER COLUMN ... " + UpperCase(Tokens[i].Text));
    const TTsqlType type = ParseTsqlType(Tokens, i);
    bool collated = false;
    while (i < e) {
        // If both forms are written the last one wins; if neither is, NotNull keeps its initial
        // value.
        if (IsWord(Tokens[i], u"NOT") && IsWord(Tokens[i + 1], u"NULL")) {
            c.NotNull = true;
            i += 2;
        } else if (IsWord(Tokens[i], u"NULL")) {
            c.NotNull = false;
            ++i;
        } else if (IsWord(Tokens[i], u"COLLATE") && i + 1 < e) {
            c.Collation = u" COLLATE " + Collation(Tokens[i + 1]);
            collated = true;
            i += 2;
        } else {
            // Clauses that Column accepts, such as DEFAULT or CHECK, are errors here.
            Syntax(Tokens[i]);
        }
    }
    if (IsCharacterType(type) && !collated)
        c.Collation = u" COLLATE NOCASE";
    c.Type = DeclaredType(type);
    // The type's name and size are kept beside the declared text, so a user of the change need not
    // parse that text again.
    c.TypeName = type.Name;
    c.Size = type.Size;
    c.Max = type.Max;
    c.WidthCheck = WidthCheck(Quote(c.Column), type);
    return c;
}
