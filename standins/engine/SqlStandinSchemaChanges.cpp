/*
 * Changes the type of a column or drops columns in a SQLite table, refusing what SQL Server would
 * refuse and with its messages. AlterColumn rebuilds the table: it edits the stored CREATE TABLE
 * text, parks the rows in a temp table, makes the table again, copies the rows back, converts the
 * values and then runs the saved index and trigger statements. DropColumns relies on SQLite's own
 * DROP COLUMN, with the views out of the way. Both look for dependent objects first and run inside
 * one savepoint, so an exception at any step takes back the whole change.
 */
#include "standins/engine/SqlStandinSchemaChanges.h"

#include "core/Text.h"
#include "standins/engine/TsqlErrors.h"
#include "standins/engine/TsqlSqliteText.h"
#include "standins/engine/TsqlTypes.h"

#include <optional>
#include <sqlite3.h>

namespace {

using TRow = std::vector<std::optional<std::u16string>>;

// Reads the whole result before returning, so the statement is finished by the time a caller drops
// or alters what the rows describe. A null stays an empty optional, distinct from an empty string.
std::vector<TRow> Rows(TSqliteDatabase& db, const std::u16string& sql) {
    TSqliteStatement s(db, sql);
    std::vector<TRow> rows;
    while (s.Step()) {
        TRow row;
        for (int c = 0; c < s.ColumnCount(); ++c) {
            if (sqlite3_column_type(s.Handle(), c) == SQLITE_NULL) {
                row.emplace_back();
                continue;
            }
            // The text is fetched before its length: this call makes SQLite hold the value as
            // UTF-16, and the byte count then refers to that form. Three characters such as "abc"
            // count 6 bytes, halved to 3.
            const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(s.Handle(), c));
            row.emplace_back(std::u16string(
                text, static_cast<std::size_t>(sqlite3_column_bytes16(s.Handle(), c)) / 2));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Runs a step of the change; SQLite's error said as the server says it.
void Step(TSqliteDatabase& db, const std::u16string& sql) {
    try {
        db.Exec(sql);
    } catch (const Exception& e) {
        throw Exception(ServerMessage(e.Message(), {sql, TStepContext::Plain, {}, {}}));
    }
}

// What FindTable read at the start of a change. Sql is not refreshed afterwards, so it describes
// the table only until the first step that alters it.
struct TTable {
    std::u16string Schema; // "main", or "temp" for a #table
    std::u16string Name;   // as the schema spells it
    std::u16string Sql;
    std::u16string Q() const { return Schema + u"." + Quote(Name); }
};

// A leading # selects the temp schema. The name is matched without regard to ASCII case, and later
// steps use the stored spelling, which the names of the identity trigger and the saved-rows table
// are built from.
TTable FindTable(TSqliteDatabase& db, const std::u16string& table) {
    TTable t;
    t.Schema = !table.empty() && table[0] == u'#' ? u"temp" : u"main";
    const auto rows = Rows(db, u"SELECT name, sql FROM " + t.Schema +
                                   u".sqlite_schema WHERE type = 'table' AND name = " +
                                   SqlString(table) + u" COLLATE NOCASE");
    if (rows.empty() || !rows[0][1])
        throw Exception(u"Cannot find the object \"" + table +
                        u"\" because it does not exist or you do not have permissions.");
    t.Name = *rows[0][0];
    t.Sql = *rows[0][1];
    return t;
}

struct TColumnInfo {
    std::u16string Name;
    std::u16string Type; // declared
    bool HasDefault = false;
    bool Key = false;
};

std::vector<TColumnInfo> Columns(TSqliteDatabase& db, const TTable& t) {
    std::vector<TColumnInfo> columns;
    // In table_info, field 1 is the name, 2 the declared type, 4 the default's text (null when
    // there is none) and 5 the column's place in the primary key, counted from 1, with 0 for a
    // column outside it.
    for (const auto& r : Rows(db, u"PRAGMA " + t.Schema + u".table_info(" + Quote(t.Name) + u")"))
        columns.push_back({r[1].value_or(u""), r[2].value_or(u""), r[4].has_value(),
                           r[5].value_or(u"0") != u"0"});
    return columns;
}

TColumnInfo FindColumn(TSqliteDatabase& db, const TTable& t, const std::u16string& column,
                       const std::u16string& action) {
    // Returns the name as the table spells it, so "custid" finds "CustId" and the statements built
    // from the result use the latter.
    for (const auto& c : Columns(db, t))
        if (SameText(c.Name, column))
            return c;
    throw Exception(u"ALTER TABLE " + action + u" failed because column '" + column +
                    u"' does not exist in table '" + t.Name + u"'.");
}

// The server refuses to change or drop a column that a key, an index or a foreign key uses
// (errors 5074 and 4922; the first is the one reported). indexAllows tells whether an index
// may stay on the column (a longer varchar, nvarchar or varbinary).
void CheckDependents(TSqliteDatabase& db, const TTable& t, const TColumnInfo& column,
                     const std::u16string& action, bool indexAllows) {
    const std::u16string refused = u"ALTER TABLE " + action + u" " + column.Name +
                                   u" failed because one or more objects access this column.";
    if (column.Key)
        throw Exception(refused);
    for (const auto& index :
         Rows(db, u"PRAGMA " + t.Schema + u".index_list(" + Quote(t.Name) + u")")) {
        const std::u16string name = index[1].value_or(u"");
        bool uses = false;
        // Field 2 is the indexed column's name. It is null for an expression, which becomes an
        // empty string here and matches no named column.
        for (const auto& part :
             Rows(db, u"PRAGMA " + t.Schema + u".index_info(" + Quote(name) + u")"))
            uses = uses || SameText(part[2].value_or(u""), column.Name);
        // With indexAllows the loop also passes over the index behind a UNIQUE constraint, not
        // just one made by CREATE INDEX.
        if (!uses || indexAllows)
            continue;
        // Field 3 is the index's origin: "c" means CREATE INDEX. The other origins belong to a
        // UNIQUE or PRIMARY KEY constraint, whose automatic name would tell the user nothing, so
        // they get the general message.
        if (index[3].value_or(u"") != u"c")
            throw Exception(refused);
        // The engine names an index "table.index" (TsqlIndexStatements.cpp).
        const std::size_t dot = name.find(u'.');
        // The user knows the index without the table prefix: "Orders.IX_Date" is reported as
        // "IX_Date". The cut is at the first dot.
        throw Exception(u"The index '" +
                        (dot == std::u16string::npos ? name : name.substr(dot + 1)) +
                        u"' is dependent on column '" + column.Name + u"'.");
    }
    // Field 3 is the referencing column, so this finds keys that this table holds. Keys in other
    // tables that point here are not covered; AlterColumn looks for those itself.
    for (const auto& key :
         Rows(db, u"PRAGMA " + t.Schema + u".foreign_key_list(" + Quote(t.Name) + u")"))
        if (SameText(key[3].value_or(u""), column.Name))
            throw Exception(refused);
}

// The views of the schema, dropped for the change and made again afterwards as they were:
// SQLite's ALTER TABLE reads every view and fails on one that no longer resolves, where the
// server leaves views alone (one that uses a dropped column fails when it is next used).
class TViewsAside {
public:
    // Needs an enclosing savepoint: there is no destructor that puts the views back, so after an
    // exception it is the rollback that returns them. Rows has read the full list before the first
    // view is dropped.
    TViewsAside(TSqliteDatabase& db, const std::u16string& schema) : Db(db) {
        for (const auto& r : Rows(db, u"SELECT name, sql FROM " + schema +
                                          u".sqlite_schema WHERE type = 'view' ORDER BY rowid")) {
            Views.push_back(r[1].value_or(u""));
            Db.Exec(u"DROP VIEW " + schema + u"." + Quote(r[0].value_or(u"")));
        }
    }
    void Restore() {
        // Runs in the order the views were read, which is by rowid. SQLite does not resolve a
        // view's columns when it is created, so one that names a dropped column can still be made.
        for (const auto& sql : Views)
            Db.Exec(sql);
    }

private:
    TSqliteDatabase& Db;
    std::vector<std::u16string> Views;
};

// --- the CREATE TABLE text ------------------------------------------------------------------

struct TSpan {
    std::size_t Begin, End;
};

// Moves i past the quoted name or literal that starts there.
void SkipQuoted(std::u16string_view sql, std::size_t& i) {
    // On return i stands on the closing mark itself, and the caller's own increment steps past it.
    // When the mark is missing, i equals the size of the text.
    const char16_t close = sql[i] == u'[' ? u']' : sql[i];
    for (++i; i < sql.size(); ++i) {
        if (sql[i] != close)
            continue;
        // A doubled mark is part of the content, so 'it''s' is one literal. Brackets have no such
        // escape: the first ] ends the name.
        if (close != u']' && i + 1 < sql.size() && sql[i + 1] == close)
            ++i;
        else
            break;
    }
}

bool IsWordStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool IsWordPart(char16_t c) {
    return IsWordStart(c) || (c >= u'0' && c <= u'9') || c == u'$';
}

bool IsQuote(char16_t c) {
    return c == u'"' || c == u'\'' || c == u'`' || c == u'[';
}

// The column definitions and table constraints of a CREATE TABLE text.
std::vector<TSpan> Items(std::u16string_view sql) {
    std::vector<TSpan> items;
    int depth = 0;
    std::size_t start = 0;
    // Only commas at depth 1 separate items. For "CREATE TABLE t (a DECIMAL(10,2), b INT)" the
    // spans are "a DECIMAL(10,2)" and " b INT", leading blank included. Commas and brackets inside
    // quotes are skipped, and the scan ends at the bracket that closes the list.
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char16_t c = sql[i];
        if (IsQuote(c)) {
            SkipQuoted(sql, i);
        } else if (c == u'(') {
            if (++depth == 1)
                start = i + 1;
        } else if (c == u')') {
            if (depth == 1) {
                items.push_back({start, i});
                return items;
            }
            --depth;
        } else if (c == u',' && depth == 1) {
            items.push_back({start, i});
            start = i + 1;
        }
    }
    throw Exception(u"The sandbox engine cannot read the definition of the table.");
}

// The name a column definition starts with.
std::u16string ItemName(std::u16string_view item) {
    std::size_t i = 0;
    while (i < item.size() && item[i] <= u' ')
        ++i;
    if (i < item.size() && IsQuote(item[i])) {
        const std::size_t b = i;
        SkipQuoted(item, i);
        const char16_t q = item[b];
        const std::u16string inner(item.substr(b + 1, i - b - 1));
        // Undoes the doubling, so that the name can be compared with the one the schema reports:
        // "a""b" becomes a"b.
        return q == u'[' ? inner : StringReplace(inner, std::u16string(2, q), std::u16string(1, q));
    }
    const std::size_t b = i;
    while (i < item.size() && item[i] > u' ' && item[i] != u'(')
        ++i;
    return std::u16string(item.substr(b, i - b));
}

// The clauses of a column definition that a change of its type keeps: its default, its own
// checks and references (the constraints SQL Server lets stay), each as written.
std::u16string KeptClauses(std::u16string_view item) {
    static constexpr std::u16string_view Starts[] = {u"CONSTRAINT", u"NOT",    u"NULL",
                                                     u"DEFAULT",    u"CHECK",  u"COLLATE",
                                                     u"PRIMARY",    u"UNIQUE", u"REFERENCES"};
    struct TWord {
        std::size_t At;
        std::u16string Upper;
    };
    // The words outside brackets, with their positions. Text in brackets, such as a check's
    // expression, adds no words, so a NULL or DEFAULT in there cannot be taken for the start of a
    // clause.
    std::vector<TWord> words;
    int depth = 0;
    for (std::size_t i = 0; i < item.size(); ++i) {
        const char16_t c = item[i];
        if (IsQuote(c)) {
            // A quoted name or literal is entered as a lone quote mark. It matches no clause word
            // whatever it contains, yet still counts as a word where the loop below steps over a
            // name.
            if (depth == 0)
                words.push_back({i, u"\""});
            SkipQuoted(item, i);
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && IsWordStart(c)) {
            const std::size_t b = i;
            // Stops on the word's last character, because the loop's increment moves on from
            // there.
            while (i + 1 < item.size() && IsWordPart(item[i + 1]))
                ++i;
            words.push_back({b, UpperCase(item.substr(b, i - b + 1))});
        }
    }
    // Clause starts: a starting word not swallowed by the clause before it.
    std::vector<std::size_t> starts;
    // Words that belong to the clause just started are stepped over so they do not start another.
    // The NULL of NOT NULL is one; in REFERENCES "p" ("id") ON DELETE SET NULL the scan runs on
    // through the quoted name, ON, DELETE and SET to the final NULL.
    for (std::size_t w = 0; w < words.size(); ++w) {
        bool start = false;
        for (auto s : Starts)
            start = start || words[w].Upper == s;
        if (!start)
            continue;
        starts.push_back(w);
        if (words[w].Upper == u"CONSTRAINT")
            w += 2; // the name and the constraint it names
        else if (words[w].Upper == u"NOT")
            ++w;
        else if (words[w].Upper == u"REFERENCES")
            while (w + 1 < words.size() &&
                   (words[w + 1].Upper == u"\"" || words[w + 1].Upper == u"ON" ||
                    words[w + 1].Upper == u"DELETE" || words[w + 1].Upper == u"UPDATE" ||
                    words[w + 1].Upper == u"SET" || words[w + 1].Upper == u"NO" ||
                    words[w + 1].Upper == u"ACTION" || words[w + 1].Upper == u"CASCADE" ||
                    (words[w].Upper == u"SET" &&
                     (words[w + 1].Upper == u"NULL" || words[w + 1].Upper == u"DEFAULT"))))
                ++w;
    }
    std::u16string kept;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const TWord& first = words[starts[k]];
        // A clause reaches to the start of the next one or to the end of the item, so literals and
        // bracketed parts in between come along as written.
        const std::size_t end = k + 1 < starts.size() ? words[starts[k + 1]].At : item.size();
        std::u16string text = Trim(item.substr(first.At, end - first.At));
        // Nullability and collation are left out because AlterColumn writes them anew from the
        // requested change; keeping them would state them twice.
        if (first.Upper == u"NOT" || first.Upper == u"NULL" || first.Upper == u"COLLATE")
            continue;
        // The width check of the old type goes too, since change.WidthCheck takes its place. It is
        // recognised by its quoted constraint name.
        if (first.Upper == u"CONSTRAINT" &&
            text.find(u"\"" + std::u16string(WidthCheckName) + u"\"") != std::u16string::npos)
            continue;
        kept += u" " + text;
    }
    return kept;
}

// "VARCHAR(30)" as the type's name and width.
TTsqlType ReadDeclared(const std::u16string& declared) {
    TTsqlType type;
    std::u16string name = declared.substr(0, declared.find(u'('));
    // VARCHAR_MAX is read as the name VARCHAR with Max set, so it compares equal by name with a
    // VARCHAR that has a width.
    if (EndsStr(u"_MAX", name)) {
        name.resize(name.size() - 4);
        type.Max = true;
    }
    type.Name = UpperCase(name);
    const std::size_t open = declared.find(u'(');
    if (open != std::u16string::npos) {
        int size = -1;
        // Takes the digits up to the first comma or closing bracket. In "DECIMAL(10,2)" the
        // bracket is at 7 and the comma at 10, so 2 characters, "10", are read and the scale is
        // ignored. Size keeps its default when this is not a number.
        if (TryStrToInt(declared.substr(open + 1, declared.find_first_of(u",)", open) - open - 1),
                        size))
            type.Size = size;
    }
    return type;
}

// This test and the two below compare exactly, so names must come in upper case. ReadDeclared sees
// to that for the old type; the caller of AlterColumn must do so for change.TypeName.
bool IsDateName(const std::u16string& name) {
    return name == u"DATETIME" || name == u"SMALLDATETIME" || name == u"DATE" ||
           name == u"DATETIME2";
}

bool IsIntegerName(const std::u16string& name) {
    return name == u"INT" || name == u"INTEGER" || name == u"BIGINT" || name == u"SMALLINT" ||
           name == u"TINYINT" || name == u"BIT";
}

bool IsFloatName(const std::u16string& name) {
    return name == u"FLOAT" || name == u"REAL" || name == u"DECIMAL" || name == u"NUMERIC" ||
           name == u"MONEY" || name == u"SMALLMONEY";
}

// The values of the column after the copy must be what the new type holds, as the server's
// conversion of each value would give it or refuse it.
void CheckValues(TSqliteDatabase& db, const std::u16string& table, const std::u16string& column,
                 const TColumnChange& change, const TTsqlType& before) {
    const std::u16string c = Quote(column);
    // Adding 0 days rewrites each value through tsql_dateadd. A change from one date type to
    // another skips this and leaves the values as copied.
    if (IsDateName(change.TypeName) && !IsDateName(before.Name)) {
        Step(db, u"UPDATE " + table + u" SET " + c + u" = tsql_dateadd('day', 0, " + c +
                     u") WHERE " + c + u" IS NOT NULL");
        return;
    }
    const bool integer = IsIntegerName(change.TypeName);
    if (!integer && !IsFloatName(change.TypeName))
        return;
    // Fractions are cut towards zero before the checks below: 2.9 becomes 2 and -2.9 becomes -2.
    if (integer)
        Step(db, u"UPDATE " + table + u" SET " + c + u" = CAST(" + c +
                     u" AS INTEGER) WHERE typeof(" + c + u") = 'real'");
    // A SQLite column accepts values of other types, so text that did not turn into a number on
    // the way in is still there as text. One such value is enough to refuse the change, and it is
    // the one quoted in the integer message.
    const auto bad = Rows(db, u"SELECT " + c + u" FROM " + table + u" WHERE typeof(" + c +
                                  u") NOT IN ('integer', 'real', 'null') LIMIT 1");
    if (!bad.empty()) {
        const std::u16string value = bad[0][0].value_or(u"");
        if (integer)
            throw Exception(u"Conversion failed when converting the varchar value '" + value +
                            u"' to data type " + LowerCase(change.TypeName) + u".");
        throw Exception(u"Error converting data type varchar to " + LowerCase(change.TypeName) +
                        u".");
    }
    if (!integer)
        return;
    // Stays empty for BIGINT, whose range is that of SQLite's own integers, and for BIT, which is
    // handled below.
    std::u16string range;
    if (change.TypeName == u"INT" || change.TypeName == u"INTEGER")
        range = u"-2147483648 AND 2147483647";
    else if (change.TypeName == u"SMALLINT")
        range = u"-32768 AND 32767";
    else if (change.TypeName == u"TINYINT")
        range = u"0 AND 255";
    // BIT turns every value other than 0 into 1, so 5 becomes 1 and nulls stay. The other types
    // refuse instead: 256 in a TINYINT column raises the overflow error.
    if (change.TypeName == u"BIT")
        Step(db, u"UPDATE " + table + u" SET " + c + u" = 1 WHERE " + c + u" NOT IN (0, 1)");
    else if (!range.empty() && !Rows(db, u"SELECT 1 FROM " + table + u" WHERE " + c +
                                             u" NOT BETWEEN " + range + u" LIMIT 1")
                                    .empty())
        throw Exception(u"Arithmetic overflow error converting expression to data type " +
                        LowerCase(change.TypeName == u"INTEGER" ? u"INT" : change.TypeName) + u".");
}

// The name of the table's identity trigger when it fills this column (TsqlTableStatements.cpp).
std::u16string IdentityTrigger(TSqliteDatabase& db, const TTable& t, const std::u16string& column) {
    const std::u16string trigger = t.Name + u"$identity";
    const auto found =
        Rows(db, u"SELECT sql FROM " + t.Schema +
                     u".sqlite_schema WHERE type = 'trigger' AND name = " + SqlString(trigger));
    // The name alone is not enough: the trigger's text must also assign this column. For any other
    // column of the same table the result is empty, which callers read as "not an identity
    // column".
    if (!found.empty() && found[0][0] &&
        found[0][0]->find(u"SET " + Quote(column) + u" =") != std::u16string::npos)
        return trigger;
    return {};
}

// Runs the change in a savepoint of its own.
template <class F> void InSavepoint(TSqliteDatabase& db, F&& change) {
    // A savepoint works both inside a transaction the connection has open and outside one, where
    // it starts its own.
    db.Exec(u"SAVEPOINT tsql_schema");
    try {
        change();
    } catch (...) {
        db.Exec(u"ROLLBACK TO tsql_schema");
        // ROLLBACK TO undoes the work but leaves the savepoint open, so it has to be released as
        // well before the exception goes on.
        db.Exec(u"RELEASE tsql_schema");
        throw;
    }
    db.Exec(u"RELEASE tsql_schema");
}

} // namespace

void AlterColumn(TSqliteDatabase& db, const std::u16string& table, const TColumnChange& change) {
    InSavepoint(db, [&] {
        const TTable t = FindTable(db, table);
        const TColumnInfo column = FindColumn(db, t, change.Column, u"ALTER COLUMN");
        const TTsqlType before = ReadDeclared(column.Type);
        // True for VARCHAR(30) to VARCHAR(50), and for an unchanged width; false for 50 to 30, for
        // another type name and when either side is MAX. It decides whether an index on the column
        // may stay.
        const bool longer = before.Name == change.TypeName && !before.Max && !change.Max &&
                            change.Size >= before.Size &&
                            (before.Name == u"VARCHAR" || before.Name == u"NVARCHAR" ||
                             before.Name == u"VARBINARY");
        CheckDependents(db, t, column, u"ALTER COLUMN", longer);
        // A default stays only while the type does (its length may change).
        if (column.HasDefault && before.Name != change.TypeName)
            throw Exception(u"ALTER TABLE ALTER COLUMN " + column.Name +
                            u" failed because one or more objects access this column.");
        const std::u16string c = Quote(column.Name);
        // An identity column takes null on the way in: its trigger fills it after the row is in.
        const bool notNull = change.NotNull && IdentityTrigger(db, t, column.Name).empty();
        // Tests the request itself rather than notNull, so nulls already stored in an identity
        // column are refused too. It comes before the rebuild, while the error can still name the
        // column in the server's words.
        if (change.NotNull &&
            !Rows(db, u"SELECT 1 FROM " + t.Q() + u" WHERE " + c + u" IS NULL LIMIT 1").empty())
            throw Exception(u"Cannot insert the value NULL into column '" + column.Name +
                            u"', table '" + t.Name +
                            u"'; column does not allow nulls. UPDATE fails.");
        // Goes through the foreign keys of each table in the schema, this one included, for one
        // that points here. The steps below drop the table, which keys referring to it would not
        // leave without effect.
        if (!Rows(db, u"SELECT 1 FROM " + t.Schema +
                          u".sqlite_schema s, pragma_foreign_key_list(s.name, " +
                          SqlString(t.Schema) + u") f WHERE s.type = 'table' AND f.\"table\" = " +
                          SqlString(t.Name) + u" COLLATE NOCASE LIMIT 1")
                 .empty())
            Unsupported(u"ALTER TABLE ... ALTER COLUMN on a table that foreign keys reference");

        // The new CREATE TABLE text: the column's definition replaced, the rest as it was.
        const auto items = Items(t.Sql);
        std::u16string sql;
        bool found = false;
        for (const TSpan& span : items) {
            const std::u16string_view item =
                std::u16string_view(t.Sql).substr(span.Begin, span.End - span.Begin);
            std::u16string text(item);
            // Only the first match is replaced. SQLite puts column definitions before table
            // constraints, so a constraint whose first word happens to equal the column's name is
            // left alone.
            if (!found && SameText(ItemName(item), column.Name)) {
                found = true;
                // Making "Code" VARCHAR(10) NOT NULL DEFAULT 'x' longer and nullable gives the
                // name, the new type and DEFAULT 'x', followed by the new collation and width
                // check.
                text = u" " + c + u" " + change.Type + (notNull ? u" NOT NULL" : u"") +
                       KeptClauses(item) + change.Collation + change.WidthCheck;
            }
            sql += (sql.empty() ? u"" : u",") + text;
        }
        if (!found)
            throw Exception(u"The sandbox engine cannot read the definition of column '" +
                            column.Name + u"'.");
        sql = u"CREATE TABLE " + t.Q() + u" (" + sql + u")";

        std::vector<std::u16string> parts; // indexes and triggers, made again on the new table
        // Has to be read before DROP TABLE, which removes these entries with the table. Automatic
        // indexes have no SQL text and are left out; the constraints in the new CREATE TABLE text
        // bring them back.
        for (const auto& r : Rows(db, u"SELECT sql FROM " + t.Schema +
                                          u".sqlite_schema WHERE type IN ('index', 'trigger') "
                                          u"AND sql IS NOT NULL AND tbl_name = " +
                                          SqlString(t.Name) + u" ORDER BY rowid"))
            parts.push_back(r[0].value_or(u""));
        std::u16string names;
        for (const auto& other : Columns(db, t))
            names += (names.empty() ? u"" : u", ") + Quote(other.Name);
        // The rows wait in a table of their own while the table is made again under its name.
        // Neither step reads a view, and unlike a rename neither makes SQLite read the whole
        // schema again, which a script changing many columns would pay for every change.
        const std::u16string saved = u"temp." + Quote(t.Name + u"$saved");
        // The rowid is saved beside the columns and put back below, so the rows keep their numbers
        // and their order by rowid.
        Step(db, u"CREATE TABLE " + saved + u" AS SELECT rowid AS \"$rowid\", " + names +
                     u" FROM " + t.Q());
        Step(db, u"DROP TABLE " + t.Q());
        Step(db, sql);
        Step(db, u"INSERT INTO " + t.Q() + u" (rowid, " + names + u") SELECT \"$rowid\", " + names +
                     u" FROM " + saved);
        Step(db, u"DROP TABLE " + saved);
        // Comes after the copy and before the indexes and triggers are made again: the copy and
        // the corrections fire none of the table's triggers, and a unique index is checked against
        // the final values.
        CheckValues(db, t.Q(), column.Name, change, before);
        for (const auto& part : parts)
            Step(db, part);
    });
}

void DropColumns(TSqliteDatabase& db, const std::u16string& table,
                 const std::vector<std::u16string>& columns) {
    InSavepoint(db, [&] {
        const TTable t = FindTable(db, table);
        // Set aside once for all the columns, as each DROP COLUMN would otherwise read the views
        // again.
        TViewsAside views(db, t.Schema);
        // Each round reads the table's columns afresh. A name listed twice therefore fails the
        // second time as missing, and the savepoint brings back the columns already dropped.
        for (const auto& name : columns) {
            const TColumnInfo column = FindColumn(db, t, name, u"DROP COLUMN");
            CheckDependents(db, t, column, u"DROP COLUMN", false);
            // Counts what is left at this point: dropping both columns of a two-column table
            // removes the first, fails on the second and rolls back.
            if (Columns(db, t).size() == 1)
                throw Exception(u"ALTER TABLE DROP COLUMN failed because '" + column.Name +
                                u"' is the only data column in table '" + t.Name +
                                u"'. A table must have at least one data column.");
            // The identity trigger assigns the column by name, and SQLite refuses to drop a column
            // that a trigger still uses, so the trigger goes first.
            const std::u16string trigger = IdentityTrigger(db, t, column.Name);
            if (!trigger.empty())
                Step(db, u"DROP TRIGGER " + t.Schema + u"." + Quote(trigger));
            Step(db, u"ALTER TABLE " + t.Q() + u" DROP COLUMN " + Quote(column.Name));
        }
        views.Restore();
    });
}
