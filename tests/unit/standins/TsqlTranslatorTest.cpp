// How batches split into statements and what the stand-in engine makes of single statements.

#include "standins/engine/TsqlTranslator.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "standins/engine/TsqlStatementTranslator.h"

#include <gtest/gtest.h>

namespace {

TEST(TsqlTranslator, BatchesSplitWhereStatementsBegin) {
    const std::vector<std::pair<std::u16string, std::size_t>> cases = {
        {u"Use master", 1},
        {u"select 1; select 2;", 2},
        {u"select 1 select 2", 2},
        {u"Insert Into t Select * From u", 1},
        {u"Insert Into t Values(1) Select * From u", 2},
        {u"Create View v As Select a From t Union All Select a From u", 1},
        {u"Create Table t (a int REFERENCES u(a) ON DELETE CASCADE ON UPDATE NO ACTION)", 1},
        {u"Alter Database d Set OffLine With Rollback Immediate", 1},
        {u"Drop Table If Exists t", 1},
        {u"Alter table t Drop Column a Alter table t Drop Column b", 2},
        {u"Alter table t Add a int Alter table t Add b int, c int", 2},
        {u"CREATE TABLE t (a int)\r\n\r\nCREATE INDEX i ON t(a)\r\nCREATE INDEX j ON t(a)", 3},
        {u"delete from t where a in (select a from u) delete from u", 2},
        {u"Begin Tran Insert Into t Values(1) Commit Tran", 3},
    };
    for (const auto& [sql, count] : cases)
        EXPECT_EQ(TranslateBatch(sql).size(), count) << TextToUtf8(sql);
}

TEST(TsqlTranslator, StatementsBecomeSqliteOrServerActions) {
    auto only = [](std::u16string_view sql) {
        auto statements = TranslateBatch(sql);
        EXPECT_EQ(statements.size(), 1u);
        return statements.at(0);
    };
    EXPECT_EQ(
        only(u"select top 5 [a b], x.* from dbo.[t]]1] x with (nolock) order by 1").Steps[0].Sql,
        u"SELECT \"a b\", \"x\".* FROM \"t]1\" \"x\" ORDER BY 1 LIMIT 5");
    EXPECT_EQ(only(u"select N'it''s' + ? from t").Steps[0].Sql,
              u"SELECT tsql_add('it''s', ?1) FROM \"t\"");
    EXPECT_EQ(only(u"Drop Index t.i").Steps[0].Sql, u"DROP INDEX \"t.i\"");
    const TTsqlStatement create = only(
        u"Create DataBase [a]]b] ON ( NAME = a_dat, FILENAME = 'C:\\D\\a''b.mdf') LOG ON ( NAME "
        u"= 'a_log', FILENAME = 'C:\\D\\a_log.ldf' )");
    EXPECT_EQ(create.Kind, TStatementKind::CreateDatabase);
    EXPECT_EQ(create.Database, u"a]b");
    EXPECT_EQ(create.DataFile, u"C:\\D\\a'b.mdf");
    EXPECT_EQ(create.LogFile, u"C:\\D\\a_log.ldf");
    const TTsqlStatement offline = only(u"Alter Database [x] Set OffLine With Rollback Immediate ");
    EXPECT_FALSE(offline.Online);
    EXPECT_TRUE(offline.RollbackImmediate);
    const TTsqlStatement table =
        only(u"Create Table t (ID int IDENTITY(1,1) NOT NULL, s varchar(10) NOT NULL DEFAULT "
             u"(''))");
    EXPECT_EQ(table.Steps[0].Sql,
              u"CREATE TABLE \"t\" (\"ID\" INT, \"s\" VARCHAR(10) NOT NULL DEFAULT (('')) COLLATE "
              u"NOCASE CONSTRAINT \"tsql$width\" CHECK (tsql_width(\"s\", 1) <= 10))");
    EXPECT_EQ(table.Steps.size(), 2u); // the identity trigger
    // A batch is translated whole before it runs: a form that cannot be carried out stops it
    // before its first statement.
    EXPECT_THROW(TranslateBatch(u"select 1 Alter table t Alter Column a geography"), Exception);
    const TTsqlStatement alter = only(u"Alter table t Alter Column [b] nvarchar(20) NOT NULL");
    EXPECT_EQ(alter.Kind, TStatementKind::AlterColumn);
    EXPECT_EQ(alter.Table, u"t");
    EXPECT_EQ(alter.Change.Column, u"b");
    EXPECT_EQ(alter.Change.Type, u"NVARCHAR(20)");
    EXPECT_TRUE(alter.Change.NotNull);
    EXPECT_EQ(alter.Change.Collation, u" COLLATE NOCASE");
    const TTsqlStatement drop = only(u"Alter table dbo.t Drop Column a, [b c]");
    EXPECT_EQ(drop.Kind, TStatementKind::DropColumns);
    EXPECT_EQ(drop.Columns, (std::vector<std::u16string>{u"a", u"b c"}));
    // A view is read right after it is made, so that a missing name fails at once.
    const TTsqlStatement view = only(u"Create View v As Select a From t");
    ASSERT_EQ(view.Steps.size(), 2u);
    EXPECT_EQ(view.Steps[1].Sql, u"SELECT * FROM \"v\" LIMIT 0");
    EXPECT_EQ(only(u"select datediff(mi, a, b), dateadd(dd, 1, a), datepart(weekday, a), "
                   u"year(a) from t")
                  .Steps[0]
                  .Sql,
              u"SELECT tsql_datediff('minute', \"a\", \"b\"), tsql_dateadd('day', 1, \"a\"), "
              u"tsql_datepart('weekday', \"a\"), tsql_datepart('year', \"a\") FROM \"t\"");
    EXPECT_THROW(TranslateBatch(u"select datediff(fortnight, a, b) from t"), Exception);
    EXPECT_THROW(TranslateBatch(u"select 'open"), Exception);
    EXPECT_THROW(TranslateBatch(u"select (1"), Exception);
}

std::u16string Nested(const std::u16string& open, int depth, const std::u16string& close) {
    std::u16string sql = u"select ";
    for (int i = 0; i < depth; ++i)
        sql += open;
    sql += u"1";
    for (int i = 0; i < depth; ++i)
        sql += close;
    return sql;
}

// Nesting deeper than the limit raises the server's error before the translator descends.
TEST(TsqlTranslator, NestingHasALimit) {
    const std::u16string tooDeep = u"Some part of your SQL statement is nested too deeply. Rewrite "
                                   u"the query or break it up into smaller queries.";
    const std::vector<std::pair<std::u16string, std::u16string>> pieces = {
        {u"(", u")"},
        {u"case when 1 = 1 then ", u" end"},
        {u"abs(", u")"},
        {u"(select ", u")"},
    };
    for (const auto& [open, close] : pieces) {
        EXPECT_NO_THROW(TranslateBatch(Nested(open, TsqlMaxNesting, close))) << TextToUtf8(open);
        for (int depth : {TsqlMaxNesting + 1, 100000}) {
            try {
                TranslateBatch(Nested(open, depth, close));
                ADD_FAILURE() << TextToUtf8(open) << " " << depth;
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), tooDeep) << TextToUtf8(open) << " " << depth;
            }
        }
    }
    // Closing parentheses without opening ones do not hide the depth of what follows.
    EXPECT_THROW(TranslateBatch(u"select 1))))) " + Nested(u"(", TsqlMaxNesting + 1, u")")),
                 Exception);
}

} // namespace
