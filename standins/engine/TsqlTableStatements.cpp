/*
 * Translates CREATE TABLE and ALTER TABLE. A new table becomes one CREATE step, followed by a
 * trigger if it has an identity column. Added columns and constraints become one step per item,
 * with keys and unique constraints made as unique indexes whose joined names DROP CONSTRAINT
 * builds again to find them. Dropping or altering a column yields no SQL here but a statement kind
 * with the table and the details.
 */
#include "standins/engine/TsqlStatementTranslator.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "standins/engine/TsqlSqliteText.h"

TTsqlStatement TStatementTranslator::CreateTable(std::size_t b, std::size_t e) const {
    std::size_t i = b + 2;
    const std::u16string table = ObjectName(i);
    if (!IsSymbol(Tokens[i], u"("))
        Syntax(Tokens[i]);
    const std::size_t close = Match(i, e);
    std::u16string body;
    // Points into the columns vector, so it is set only in the second loop, when the vector no
    // longer grows; a later push_back could move the elements and leave it dangling.
    const TColumn* identity = nullptr;
    std::vector<TColumn> columns;
    std::vector<std::u16string> constraints;
    for (auto [ib, ie] : SplitCommas(i + 1, close)) {
        if (StartsTableConstraint(Tokens[ib]))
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
    // SQLite takes table constraints only after all the columns, though the statement may mix
    // them, which is why they are gathered apart.
    for (const auto& c : constraints)
        body += u", " + c;
    i = close + 1;
    // Filegroup clauses are read in pairs of a word and a name, and left out of the SQLite text.
    while (i < e && (IsWord(Tokens[i], u"ON") || IsWord(Tokens[i], u"TEXTIMAGE_ON")) &&
           IsIdentifier(Tokens[i + 1]))
        i += 2;
    if (i != e)
        Syntax(Tokens[i]);
    // A name that starts with # makes a temporary table, and the # stays part of its name.
    const bool temporary = !table.empty() && table[0] == u'#';
    TTsqlStatement s = Sql((temporary ? u"CREATE TEMP TABLE " : u"CREATE TABLE ") + Quote(table) +
                           u" (" + body + u")");
    // The trigger names the table, so its step must come after the one that creates it.
    if (identity)
        s.Steps.push_back({IdentityTrigger(table, *identity), TStepContext::Plain, {}, {}});
    return s;
}

// Numbers a row after its insert if the column was left NULL; a row with an explicit value does
// not fire the trigger. max() skips the NULL of the new row, so with seed 10 and increment 5 the
// first row gets (10 - 5) + 5 = 10 and the next 10 + 5 = 15.
std::u16string TStatementTranslator::IdentityTrigger(const std::u16string& table,
                                                     const TColumn& c) {
    const std::u16string t = Quote(table), col = Quote(c.Name);
    return u"CREATE TRIGGER " + Quote(table + u"$identity") + u" AFTER INSERT ON " + t +
           u" FOR EACH ROW WHEN NEW." + col + u" IS NULL BEGIN UPDATE " + t + u" SET " + col +
           u" = (SELECT ifnull(max(" + col + u"), (" + c.Seed + u") - (" + c.Increment + u")) + (" +
           c.Increment + u") FROM " + t + u") WHERE rowid = NEW.rowid; END";
}

TTsqlStatement TStatementTranslator::AlterTable(std::size_t b, std::size_t e) const {
    std::size_t i = b + 2;
    const std::u16string table = ObjectName(i);
    const std::u16string t = Quote(table);
    TTsqlStatement s;
    if (IsWord(Tokens[i], u"ADD")) {
        ++i;
        if (IsWord(Tokens[i], u"COLUMN"))
            ++i;
        // SQLite adds one column per ALTER TABLE, so a list gives one step for each item.
        for (auto [ib, ie] : SplitCommas(i, e)) {
            if (!StartsTableConstraint(Tokens[ib])) {
                const TColumn c = Column(ib, ie);
                // An identity column needs the trigger that CreateTable adds, and none is made on
                // this path.
                if (c.Identity)
                    Unsupported(u"ALTER TABLE ... ADD of an IDENTITY column");
                s.Steps.push_back({u"ALTER TABLE " + t + u" ADD COLUMN " + c.Sql,
                                   TStepContext::AddColumn, c.Name, table});
                continue;
            }
            // SQLite cannot add a key or unique constraint to an existing table, so a unique index
            // stands in for it. On table T, ADD CONSTRAINT C UNIQUE (a) makes index "T.C".
            std::size_t k = ib;
            std::u16string name = u"PK_" + table;
            if (IsWord(Tokens[k], u"CONSTRAINT")) {
                name = Tokens[k + 1].Text;
                k += 2;
            }
            const bool key = IsWord(Tokens[k], u"PRIMARY") && IsWord(Tokens[k + 1], u"KEY");
            if (!key && !IsWord(Tokens[k], u"UNIQUE"))
                Unsupported(u"ALTER TABLE ... ADD CONSTRAINT ... " + UpperCase(Tokens[k].Text));
            // Looks at the first token of the item, as k may have moved past CONSTRAINT. Without a
            // given name, a primary key on T is called PK_T and a unique constraint UQ_T.
            if (!key && !IsWord(Tokens[ib], u"CONSTRAINT"))
                name = u"UQ_" + table;
            k += key ? 2 : 1;
            // Placement words are skipped on both sides of the column list, so k must reach the
            // end of the item after the second call.
            SkipIndexPlacement(k, ie);
            if (!IsSymbol(Tokens[k], u"("))
                Syntax(Tokens[k]);
            const std::size_t close = Match(k, ie);
            const std::u16string columns = ColumnList(k, close, true);
            k = close + 1;
            SkipIndexPlacement(k, ie);
            if (k != ie)
                Syntax(Tokens[k]);
            s.Steps.push_back({u"CREATE UNIQUE INDEX " + Quote(table + u"." + name) + u" ON " + t +
                                   u" (" + columns + u")",
                               TStepContext::CreateIndex, name, table});
        }
    } else if (IsWord(Tokens[i], u"DROP") && IsWord(Tokens[i + 1], u"COLUMN")) {
        // Carried out by the engine, which knows the schema (SqlStandinSchemaChanges.h).
        s.Kind = TStatementKind::DropColumns;
        s.Table = table;
        for (auto [ib, ie] : SplitCommas(i + 2, e)) {
            if (!IsIdentifier(Tokens[ib]) || ib + 1 != ie)
                Syntax(Tokens[ib]);
            s.Columns.push_back(Tokens[ib].Text);
        }
        // An empty range splits into no items, so the loop reports nothing and the missing name is
        // caught here.
        if (s.Columns.empty())
            Syntax(Tokens[e]);
        return s;
    } else if (IsWord(Tokens[i], u"DROP") && IsWord(Tokens[i + 1], u"CONSTRAINT")) {
        for (auto [ib, ie] : SplitCommas(i + 2, e)) {
            if (!IsIdentifier(Tokens[ib]) || ib + 1 != ie)
                Syntax(Tokens[ib]);
            // The name must be joined exactly as in the ADD branch, or the index would not be
            // found.
            s.Steps.push_back({u"DROP INDEX " + Quote(table + u"." + Tokens[ib].Text),
                               TStepContext::DropConstraint, Tokens[ib].Text, table});
        }
    } else if (IsWord(Tokens[i], u"ALTER") && IsWord(Tokens[i + 1], u"COLUMN")) {
        s.Kind = TStatementKind::AlterColumn;
        s.Table = table;
        s.Change = ColumnChange(i + 2, e);
        return s;
    } else {
        Unsupported(u"ALTER TABLE ... " + UpperCase(Tokens[i].Text));
    }
    // Reached with no steps if nothing followed ADD or DROP CONSTRAINT.
    if (s.Steps.empty())
        Syntax(Tokens[e]);
    return s;
}
