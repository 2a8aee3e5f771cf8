// The T-SQL the installer emits, run on the stand-in engine.

#include "tests/support/SqlStandinFixture.h"

#include "core/Text.h"

namespace {

// gtest builds a new fixture object for each test, so tables made by one test are not there for
// the next, and names such as t can be reused.
class SqlStandinDialect : public TSqlStandinTest {
protected:
    // Initialised after the base fixture is constructed and released before it is destroyed, so
    // the connection does not outlive what NewDatabase relies on.
    std::unique_ptr<IDbConnection> Db = NewDatabase();

    void Run(std::u16string_view sql) { Exec(*Db, sql); }
    TDataPacket Rows(std::u16string_view sql) { return Db->Query(sql).Packet; }
    // First field of the first row as text. at() throws on an empty result, so a query that finds
    // nothing fails the test instead of reading past the packet.
    std::u16string Text(std::u16string_view sql) { return ValueToText(Rows(sql).Rows.at(0).at(0)); }
    // Gives the error text, or "(no error)" when the statement runs, so comparing it with a
    // message also fails if the expected refusal does not come.
    std::u16string Fails(std::u16string_view sql) {
        return ErrorOf([&] { Run(sql); });
    }
};

const char16_t* const SeedTable =
    u"CREATE TABLE [dbo].[tabXTCS] (\r\n"
    u"\t[CSMC] [varchar] (30) COLLATE Chinese_PRC_CI_AS NOT NULL ,\r\n"
    u"\t[CSZ] [varchar] (20) COLLATE Chinese_PRC_CI_AS NULL ,\r\n"
    u"\t[SM] [varchar] (30) COLLATE Chinese_PRC_CI_AS NULL ,\r\n"
    u"\tCONSTRAINT [PK_tabXTCS] PRIMARY KEY  CLUSTERED \r\n\t(\r\n\t\t[CSMC]\r\n\t)  ON [PRIMARY] "
    u"\r\n"
    u") ON [PRIMARY]\r\n\r\n"
    u"CREATE  INDEX [IX_tabXTCS_CSZ] ON [dbo].[tabXTCS]([CSZ]) ON [PRIMARY]\r\n";

TEST_F(SqlStandinDialect, ContentTableScriptsRunAsOneBatch) {
    // Two statements with no separator but line breaks: the engine has to find where CREATE TABLE
    // ends and CREATE INDEX begins, and accept the COLLATE and ON [PRIMARY] clauses.
    Run(SeedTable);
    Run(u"Insert Into tabXTCS Values('VER5.8','1','')\r\nInsert Into tabXTCS Values('DEPTID','7',"
        u"'')");
    EXPECT_EQ(Text(u"Select MAX(CSMC) from tabXTCS where CSMC like 'VER%'"), u"VER5.8");
    // Text compares without regard to case: 'ver5.8' finds the stored 'VER5.8', and 'ver5.1'
    // matches nothing, which leaves one row. The key follows the same rule, so inserting 'ver5.8'
    // below is a duplicate.
    EXPECT_EQ(Rows(u"select * from tabXTCS Where CSMC='ver5.1' Or CSMC='ver5.8'").Rows.size(), 1u);
    EXPECT_EQ(Fails(SeedTable), u"There is already an object named 'tabXTCS' in the database.");
    EXPECT_EQ(Fails(u"Insert Into tabXTCS Values('ver5.8','2','')"),
              u"Violation of PRIMARY KEY or UNIQUE KEY constraint. Cannot insert duplicate key in "
              u"object 'dbo.tabXTCS'.");
    EXPECT_EQ(Fails(u"Insert Into tabXTCS(CSZ) Values('2')"),
              u"Cannot insert the value NULL into column 'CSMC', table 'tabXTCS'; column does not "
              u"allow nulls.");
}

TEST_F(SqlStandinDialect, GeneratedTableScriptsWithIdentityAndNamedDefaults) {
    Run(u"CREATE TABLE [dbo].[tabLog] (\r\n"
        u"\t[ID] [int] IDENTITY (1, 1) NOT NULL ,\r\n"
        u"\t[dDate] [datetime] NULL CONSTRAINT [DF_tabLog_dDate] DEFAULT (getdate()),\r\n"
        u"\t[bDone] [bit] NOT NULL CONSTRAINT [DF_tabLog_bDone] DEFAULT (0),\r\n"
        u"\t[sMsg] [ntext] COLLATE Chinese_PRC_CI_AS NULL ,\r\n"
        u"\t[pic] [image] NULL \r\n"
        u") ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]\r\n");
    // ID, dDate and bDone are left out and must come from the identity and the named defaults.
    Run(u"Insert Into tabLog(sMsg) Values(N'one')\r\nInsert Into tabLog(sMsg) Values(N'two')");
    const TDataPacket p = Rows(u"select ID, dDate, bDone from tabLog order by ID");
    ASSERT_EQ(p.Rows.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(p.Rows[1][0]), 2);
    EXPECT_TRUE(std::holds_alternative<TDateTime>(p.Rows[0][1]));
    EXPECT_EQ(std::get<bool>(p.Rows[0][2]), false);
    Run(u"Delete from tabLog");
    Run(u"Insert Into tabLog(sMsg) Values(N'three')");
    EXPECT_EQ(Text(u"select count(*) from tabLog"), u"1");
}

TEST_F(SqlStandinDialect, ColumnTypesComeBackAsFieldTypes) {
    Run(u"Create Table tabAll (ID int IDENTITY(1,1) NOT NULL, b bigint, s smallint, t tinyint,"
        u" f bit DEFAULT (0), v varchar(10) NOT NULL DEFAULT (''), nv nvarchar(50), vm "
        u"varchar(max), tx text, ntx ntext, d datetime DEFAULT (getdate()), fl float, r real, "
        u"dc decimal(18, 2), m money, img image, vb varbinary(50), PRIMARY KEY (ID))");
    Run(u"Insert Into tabAll (b, s, t, v, nv, vm, tx, ntx, fl, r, dc, m, img, vb) Values "
        u"(9000000000, -2, 3, 'abc', N'宽', 'long', 'memo', N'wide memo', 1.5, 2.5, 12.25, "
        u"3.5, 0x0102, 0xFF)");
    Run(u"Insert Into tabAll (v) Values('second')");
    const TDataPacket p = Rows(u"Select * From tabAll Order By ID");
    // Field type and size in column order. A size is reported for v and nv, 10 and 50;
    // varchar(max), text and ntext are memos of size 0, the exact types decimal and money come
    // back as floats, and varbinary(50) is a blob of size 0.
    const std::vector<std::pair<TFieldType, int>> expected = {
        {TFieldType::Integer, 0},     {TFieldType::Integer, 0},  {TFieldType::Integer, 0},
        {TFieldType::Integer, 0},     {TFieldType::Boolean, 0},  {TFieldType::String, 10},
        {TFieldType::WideString, 50}, {TFieldType::Memo, 0},     {TFieldType::Memo, 0},
        {TFieldType::Memo, 0},        {TFieldType::DateTime, 0}, {TFieldType::Float, 0},
        {TFieldType::Float, 0},       {TFieldType::Float, 0},    {TFieldType::Float, 0},
        {TFieldType::Blob, 0},        {TFieldType::Blob, 0}};
    ASSERT_EQ(p.Fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(p.Fields[i].DataType, expected[i].first) << TextToUtf8(p.Fields[i].Name);
        EXPECT_EQ(p.Fields[i].Size, expected[i].second) << TextToUtf8(p.Fields[i].Name);
    }
    EXPECT_TRUE(p.Fields[5].Required);
    EXPECT_FALSE(p.Fields[6].Required);
    ASSERT_EQ(p.Rows.size(), 2u);
    const TDataRow& r = p.Rows[0];
    EXPECT_EQ(std::get<std::int64_t>(r[0]), 1);
    // The value exceeds 32 bits, so this also shows that integers are not narrowed on the way.
    EXPECT_EQ(std::get<std::int64_t>(r[1]), 9000000000LL);
    EXPECT_EQ(std::get<bool>(r[4]), false);
    EXPECT_EQ(std::get<std::u16string>(r[6]), u"宽");
    EXPECT_TRUE(std::holds_alternative<TDateTime>(r[10]));
    EXPECT_DOUBLE_EQ(std::get<double>(r[13]), 12.25);
    EXPECT_EQ(std::get<TBytes>(r[15]), (TBytes{1, 2}));
    EXPECT_EQ(std::get<std::int64_t>(p.Rows[1][0]), 2);
    // b has neither a value nor a default in the second row and comes back as null, not as 0.
    EXPECT_TRUE(IsNull(p.Rows[1][1]));
}

TEST_F(SqlStandinDialect, TopUpdateFromAndSeveralColumnsAdded) {
    Run(u"Create Table tabRepData (DataID int, RepID int, sDesc varchar(100))");
    Run(u"Create Table tabDIYTable5 (ID int, iOrd int)");
    // Pass 2 puts (2, 20, 'r2') into tabRepData and (2, 0) into tabDIYTable5, so the rows pair up
    // by DataID and ID.
    for (int i = 1; i <= 3; ++i)
        Run(u"Insert Into tabRepData Values(" + IntToStr(i) + u", " + IntToStr(10 * i) + u", 'r" +
            IntToStr(i) + u"')\r\nInsert Into tabDIYTable5 Values(" + IntToStr(i) + u", 0)");
    EXPECT_EQ(Rows(u"select top 0 * from tabRepData").Fields.size(), 3u);
    EXPECT_EQ(Rows(u"select TOP 2 * from tabRepData order by DataID desc").Rows.size(), 2u);
    Run(u"Alter table tabDIYTable5 add RepID Int, FillDate datetime, sDesc varchar(100), "
        u"bIsFinish char(1)");
    // Extra would be a valid column, but RepID exists already. The count of 6 below, 2 original
    // columns plus 4 added, shows that Extra was not kept.
    EXPECT_EQ(Fails(u"Alter table tabDIYTable5 add Extra int, RepID Int"),
              u"Column names in each table must be unique. Column name 'RepID' in table "
              u"'tabDIYTable5' is specified more than once.");
    EXPECT_EQ(Rows(u"select * from tabDIYTable5").Fields.size(), 6u);
    // ID has no prefix and belongs to tabDIYTable5, as tabRepData has no such column. The row with
    // ID 2 takes RepID 20 and 'r2'.
    Run(u"update tabDIYTable5 set RepID = b.RepID, sDesc = b.sDesc from tabRepData b where "
        u"ID=b.DataID ");
    EXPECT_EQ(Text(u"select sDesc from tabDIYTable5 where RepID = 20"), u"r2");
    Run(u"update tabRepData Set sDesc='-' where DataID in (Select ID from tabDIYTable5 where "
        u"iOrd = 0)");
    EXPECT_EQ(Text(u"select count(*) from tabRepData where sDesc = '-'"), u"3");
}

TEST_F(SqlStandinDialect, IndexesAreNamedPerTable) {
    Run(u"Create Table tabDIYTable1 (ID int, iOrd int, bIsFinish char(1))");
    Run(u"Create Table tabDIYTable2 (ID int, iOrd int)");
    Run(u"Create Index tabDIYTable1_ID on tabDIYTable1(ID)");
    // SQL Server keeps index names unique within a table, SQLite within a database. ID_Index
    // therefore has to work on both tables, while a repeat on the same table is refused.
    Run(u"Create CLUSTERED Index ID_Index on tabDIYTable1(ID,iOrd)");
    Run(u"Create CLUSTERED Index ID_Index on tabDIYTable2(ID,iOrd)");
    Run(u"Create NONCLUSTERED Index I_F on tabDIYTable1(bIsFinish ASC,iOrd ASC )");
    EXPECT_EQ(Fails(u"Create Index tabDIYTable1_ID on tabDIYTable1(ID)"),
              u"The operation failed because an index or statistics with name 'tabDIYTable1_ID' "
              u"already exists on table 'tabDIYTable1'.");
    // The form table.index names the table because the index name alone may stand for several.
    Run(u"Drop Index tabDIYTable1.tabDIYTable1_ID");
    EXPECT_EQ(Fails(u"Drop Index tabDIYTable1.tabDIYTable1_ID"),
              u"Cannot drop the index 'tabDIYTable1.tabDIYTable1_ID', because it does not exist "
              u"or you do not have permission.");
    Run(u"Create UNIQUE Index U on tabDIYTable2(ID)");
    Run(u"Insert Into tabDIYTable2 Values(1, 1)");
    EXPECT_NE(Fails(u"Insert Into tabDIYTable2 Values(1, 2)"), u"(no error)");
    EXPECT_EQ(Fails(u"Create Index X on tabMissing(ID)"),
              u"Cannot find the object \"tabMissing\" because it does not exist or you do not "
              u"have permissions.");
}

TEST_F(SqlStandinDialect, ViewsAndDrops) {
    Run(u"Create Table tabDIYTable1 (ID int, iOrd int, F1 varchar(10))");
    Run(u"Create Table tabDIYTable2 (ID int, iOrd int, F1 varchar(10))");
    Run(u"Insert Into tabDIYTable1 Values(1, 0, 'a')\r\nInsert Into tabDIYTable2 Values(2, 0, "
        u"'b')");
    Run(u" Create View tabDIYTable3 As Select  ID,iOrd, [F1] F7 from tabDIYTable1");
    EXPECT_EQ(Text(u"select F7 from tabDIYTable3"), u"a");
    Run(u"Create View tabDIYTable9 As ( Select * from tabDIYTable1 UNION ALL Select * from "
        u"tabDIYTable2)");
    EXPECT_EQ(Rows(u"select * from tabDIYTable9").Rows.size(), 2u);
    // A view is not dropped as a table. The refusal must leave it in place, since the DROP VIEW
    // below has to succeed.
    EXPECT_EQ(Fails(u"Drop Table tabDIYTable9"),
              u"Cannot drop the table 'tabDIYTable9', because it does not exist or you do not "
              u"have permission.");
    Run(u"Drop View tabDIYTable9");
    EXPECT_EQ(Fails(u"Drop View tabDIYTable9"),
              u"Cannot drop the view 'tabDIYTable9', because it does not exist or you do not "
              u"have permission.");
    EXPECT_EQ(Fails(u"select * from tabDIYTable9"), u"Invalid object name 'tabDIYTable9'.");
    EXPECT_EQ(Fails(u"select Nope from tabDIYTable1"), u"Invalid column name 'Nope'.");
}

TEST_F(SqlStandinDialect, ExpressionsOfSqlServer) {
    Run(u"Create Table t (s varchar(20), n int, m varchar(20))");
    // s keeps two trailing blanks, which the concatenations below show and len leaves out.
    Run(u"Insert Into t Values('ab  ', 5, NULL)");
    EXPECT_EQ(Text(u"select s + 'x' + 'y' from t"), u"ab  xy");
    // The operator is arithmetic when one side is a number: 5 + 2 * 3 - 1 is 10, and '7' + 5 is 12
    // because the text is converted.
    EXPECT_EQ(Text(u"select n + 2 * 3 - 1 from t"), u"10");
    EXPECT_EQ(Text(u"select '7' + n from t"), u"12");
    EXPECT_EQ(Text(u"select len(s) from t"), u"2");
    EXPECT_EQ(Text(u"select isnull(m, 'none') + ',' + s from t"), u"none,ab  ");
    EXPECT_EQ(Text(u"select 'a' + (case when n > 1 then 'big' else 'small' end) from t"), u"abig");
    // The search ignores case and counts from 1, so 'B' is found at 2.
    EXPECT_EQ(Text(u"select charindex('B', s) from t"), u"2");
    EXPECT_EQ(Text(u"select cast(n as varchar(10)) + 'x' from t"), u"5x");
    EXPECT_EQ(Text(u"select convert(int, '42') + 1 from t"), u"43");
    EXPECT_EQ(Fails(u"select 'abc' + n from t"),
              u"Conversion failed when converting the varchar value 'abc' to data type int.");
    EXPECT_EQ(Text(u"select count(*) from t where m is null and n between 1 and 9"), u"1");
    const std::u16string now = Text(u"select getdate()");
    // A datetime as text is yyyy-mm-dd hh:mm:ss.mmm: 10 characters, a blank and 12 more make 23,
    // with the first hyphen at index 4.
    EXPECT_EQ(now.size(), 23u);
    EXPECT_EQ(now[4], u'-');
}

TEST_F(SqlStandinDialect, FormsItCannotCarryOutFailHonestly) {
    Run(u"Create Table t (a int)");
    // Each pair holds a statement and the form named in its error. Refusing these by name keeps a
    // script from going on as if they had taken effect. EXEC SP_RENAME is reported in capitals
    // though the batch writes the procedure in lower case.
    const std::vector<std::pair<std::u16string, std::u16string>> cases = {
        {u"CREATE FUNCTION GetYM(@d datetime) RETURNS int AS BEGIN RETURN 1 END",
         u"CREATE FUNCTION"},
        {u"Alter table t Alter Column a Add ROWGUIDCOL", u"ALTER TABLE ... ALTER COLUMN ... ADD"},
        {u"DECLARE @x int", u"DECLARE"},
        {u"select * into t2 from t", u"SELECT ... INTO"},
        {u"EXEC sp_rename 't.a', 'b', 'COLUMN'", u"EXEC SP_RENAME"},
        {u"Alter table t add constraint DF_a default 0 for a",
         u"ALTER TABLE ... ADD CONSTRAINT ... DEFAULT"},
        {u"select top 10 percent * from t", u"TOP ... PERCENT"},
        {u"select @x", u"variables (@x)"},
    };
    for (const auto& [sql, form] : cases)
        EXPECT_EQ(Fails(sql), u"The sandbox engine does not support " + form + u".");
    EXPECT_EQ(Fails(u"select nosuch(a) from t"),
              u"'nosuch' is not a recognized built-in function name.");
    EXPECT_EQ(Fails(u"Create Table u (a geography)"), u"Cannot find data type geography.");
}

TEST_F(SqlStandinDialect, ABatchStopsAtItsFirstFailingStatement) {
    Run(u"Create Table t (a int)");
    EXPECT_NE(Fails(u"Insert Into t Values(1)\r\nInsert Into missing Values(2)\r\nInsert Into t "
                    u"Values(3)"),
              u"(no error)");
    // The first insert stays and the third is not run, so one row is left; the batch as a whole is
    // not rolled back.
    EXPECT_EQ(Text(u"select count(*) from t"), u"1");
    // A statement that is carried out in several steps leaves nothing behind when one fails.
    EXPECT_NE(Fails(u"Alter table t add b int, a int"), u"(no error)");
    // b was new and a a duplicate, so one field means that b was not kept either.
    EXPECT_EQ(Rows(u"select * from t").Fields.size(), 1u);
}

TEST_F(SqlStandinDialect, TransactionsThroughThePortAndInTheBatch) {
    Run(u"Create Table t (a int)");
    Db->BeginTrans();
    EXPECT_TRUE(Db->InTransaction());
    Run(u"Insert Into t Values(1)");
    Db->RollbackTrans();
    EXPECT_EQ(Text(u"select count(*) from t"), u"0");
    // The same steps written as statements. Afterwards InTransaction has to be false, so the text
    // and the port must agree on whether a transaction is open.
    Run(u"Begin Tran\r\nInsert Into t Values(1)\r\nCommit Tran");
    EXPECT_EQ(Text(u"select count(*) from t"), u"1");
    EXPECT_FALSE(Db->InTransaction());
    EXPECT_EQ(Fails(u"Commit"),
              u"The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.");
}

TEST_F(SqlStandinDialect, PreparedCommandRunsOncePerRowWithTypedParameters) {
    Run(u"Create Table t (id int, name nvarchar(20), at datetime, pic image, note varchar(20))");
    auto command = Db->NewCommand();
    command->SetCommandText(u"Insert Into t(id,name,at,pic,note) Values(:id,:name,:at,:pic,"
                            u"':kept' + :note)");
    auto& params = command->Parameters();
    // ':kept' stands inside a string literal and is not a parameter, which leaves five, in order
    // of appearance.
    ASSERT_EQ(params.size(), 5u);
    EXPECT_EQ(params[0].Name, u"id");
    EXPECT_EQ(params[4].Name, u"note");
    const TFieldType types[] = {TFieldType::Integer, TFieldType::WideString, TFieldType::DateTime,
                                TFieldType::Blob, TFieldType::String};
    for (std::size_t i = 0; i < params.size(); ++i)
        params[i].DataType = types[i];
    command->Prepare();
    for (int row = 1; row <= 3; ++row) {
        // Values are converted to the parameter's type: "  1" with its leading blanks becomes the
        // integer 1, and the date text below becomes a datetime.
        params[0].Value = std::u16string(u"  " + IntToStr(row));
        // Row 2 binds null; the others hold a quote, which would end the literal if values were
        // pasted into the SQL.
        params[1].Value = row == 2 ? TFieldValue{} : TFieldValue{u"n'" + IntToStr(row)};
        params[2].Value = std::u16string(u"1900-01-01");
        params[3].Value = TBytes{static_cast<std::uint8_t>(row)};
        params[4].Value = std::u16string(u"x");
        EXPECT_EQ(command->Execute(), 1);
    }
    const TDataPacket p = Rows(u"select * from t order by id");
    ASSERT_EQ(p.Rows.size(), 3u);
    EXPECT_EQ(std::get<std::int64_t>(p.Rows[2][0]), 3);
    EXPECT_EQ(std::get<std::u16string>(p.Rows[0][1]), u"n'1");
    EXPECT_TRUE(IsNull(p.Rows[1][1]));
    EXPECT_EQ(std::get<TDateTime>(p.Rows[0][2]), EncodeDateTime(1900, 1, 1));
    EXPECT_EQ(std::get<TBytes>(p.Rows[2][3]), TBytes{3});
    EXPECT_EQ(std::get<std::u16string>(p.Rows[0][4]), u":keptx");
    // The remaining parameters keep the values of row 3; the text that is no number makes Execute
    // throw.
    params[0].Value = std::u16string(u"not a number");
    EXPECT_THROW(command->Execute(), EConvertError);
}

TEST_F(SqlStandinDialect, BoundTextsComeBackAsTheyWereWithTheirWidths) {
    Run(u"Create Table t (id int, name nvarchar(4), note varchar(8))");
    auto command = Db->NewCommand();
    command->SetCommandText(u"Insert Into t(id,name,note) Values(:id,:name,:note)");
    auto& params = command->Parameters();
    params[0].DataType = TFieldType::Integer;
    // Name is bound and Stored is expected back. The cases cover the empty text, an embedded NUL,
    // which needs the explicit length 3, surrogate pairs, and U+07FF and U+0800, where UTF-8 goes
    // from two bytes to three.
    const struct {
        std::u16string Name;
        std::u16string Stored; // what a lone surrogate becomes
    } cases[] = {
        {u"", u""},
        {std::u16string(u"a\0b", 3), std::u16string(u"a\0b", 3)},
        {u"\u6570\u636E", u"\u6570\u636E"},
        {u"\U0001F600x", u"\U0001F600x"},
        {u"\xE9\u07FF\u0800", u"\xE9\u07FF\u0800"},
        {std::u16string(1, char16_t(0xD800)) + u"z", u"\uFFFDz"},
    };
    std::int64_t id = 0;
    for (const auto& c : cases) {
        params[0].Value = ++id;
        params[1].Value = c.Name;
        params[2].Value = std::u16string(u"\u6570");
        EXPECT_EQ(command->Execute(), 1) << id;
    }
    const TDataPacket p = Rows(u"select name, note from t order by id");
    ASSERT_EQ(p.Rows.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // std::get throws on a null, so the empty text must come back as an empty string, not as
        // null.
        EXPECT_EQ(std::get<std::u16string>(p.Rows[i][0]), cases[i].Stored) << i;
        EXPECT_EQ(std::get<std::u16string>(p.Rows[i][1]), u"\u6570") << i;
    }
    // The widths count what was bound: four UTF-16 units, a fifth is too many.
    params[0].Value = std::int64_t{99};
    // Two surrogate pairs are 2 + 2 = 4 units and fit nvarchar(4); the added x makes 5.
    params[1].Value = std::u16string(u"\U0001F600\U0001F600");
    EXPECT_EQ(command->Execute(), 1);
    params[1].Value = std::u16string(u"\U0001F600\U0001F600x");
    EXPECT_NE(ErrorOf([&] { command->Execute(); }).find(u"truncated"), std::u16string::npos);
}

} // namespace
