// What the stand-in engine does where SQLite alone would differ from SQL Server: ALTER COLUMN,
// ALTER and DROP COLUMN beside views, views over missing names, strings longer than their column
// and the date functions.

#include "tests/support/SqlStandinFixture.h"

#include "core/Text.h"

namespace {

class SqlStandinSchemaChanges : public TSqlStandinTest {
protected:
    std::unique_ptr<IDbConnection> Db = NewDatabase();

    void Run(std::u16string_view sql) { Exec(*Db, sql); }
    TDataPacket Rows(std::u16string_view sql) { return Db->Query(sql).Packet; }
    std::u16string Text(std::u16string_view sql) { return ValueToText(Rows(sql).Rows.at(0).at(0)); }
    std::u16string Fails(std::u16string_view sql) {
        return ErrorOf([&] { Run(sql); });
    }
    // Reads the stored definition from SQLite's own catalogue, so the engine has to let that table
    // through. The name goes into a literal and must not hold a quote. An unknown name makes Text
    // throw.
    std::u16string Schema(std::u16string_view name) {
        return Text(u"select sql from sqlite_schema where name = '" + std::u16string(name) + u"'");
    }
};

// The VER5.1 database upgrade on a detail table that holds rows.
const char16_t* const MakeColumnsNotNull =
    u"Alter table tabDIYTable5 Alter Column RepID Int NOT NULL Alter table tabDIYTable5 Alter "
    u"Column FillDate datetime NOT NULL Alter table tabDIYTable5 Alter Column bIsFinish char(1) "
    u"NOT NULL ";

TEST_F(SqlStandinSchemaChanges, AlterColumnMakesColumnsNotNullOnATableWithRows) {
    // Sets up what a change of the table could lose: an identity, a default, an index and, below,
    // a view. The checks after the change go through them one by one.
    Run(u"Create Table tabDIYTable5 (ID int IDENTITY(1,1) NOT NULL, iOrd int NOT NULL DEFAULT "
        u"(0), F1 nvarchar(20) NULL)");
    Run(u"Create CLUSTERED Index tabDIYTable5_ID on tabDIYTable5(ID,iOrd)");
    Run(u"Insert Into tabDIYTable5 (F1) Values(N'一')\r\nInsert Into tabDIYTable5 (F1) "
        u"Values(N'二')");
    // The new columns are null in the two existing rows, which is what makes the first attempt
    // fail.
    Run(u"Alter table tabDIYTable5 add RepID Int, FillDate datetime, sDesc varchar(100), "
        u"bIsFinish char(1)");
    Run(u"Create View vwFive As Select ID, F1, RepID From tabDIYTable5");
    // Rows holding null: the server's error, and nothing changed.
    EXPECT_EQ(Fails(MakeColumnsNotNull),
              u"Cannot insert the value NULL into column 'RepID', table 'tabDIYTable5'; column "
              u"does not allow nulls. UPDATE fails.");
    Run(u"Insert Into tabDIYTable5 (F1) Values(NULL)");
    // Gives RepID 10, 20 and 30 to IDs 1, 2 and 3. F1 stays null in the third row, as that column
    // is not changed.
    Run(u"update tabDIYTable5 set RepID = ID * 10, FillDate = '2024-01-31 10:00:00', bIsFinish = "
        u"'0'");
    // Three ALTER TABLE statements in one batch, parted by nothing but a blank.
    Run(MakeColumnsNotNull);
    EXPECT_EQ(Fails(u"Insert Into tabDIYTable5 (F1, FillDate, bIsFinish) Values(N'x', getdate(), "
                    u"'0')"),
              u"Cannot insert the value NULL into column 'RepID', table 'tabDIYTable5'; column "
              u"does not allow nulls.");
    // The rows, the identity, the default, the index and the view are still there.
    Run(u"Insert Into tabDIYTable5 (F1, RepID, FillDate, bIsFinish) Values(N'四', 40, getdate(), "
        u"'1')");
    const TDataPacket p =
        Rows(u"select ID, iOrd, F1, RepID, bIsFinish from tabDIYTable5 order by ID");
    ASSERT_EQ(p.Rows.size(), 4u);
    // The identity goes on at 4 after the change, and the refused insert before used no number.
    // iOrd was left out and shows its default 0.
    EXPECT_EQ(std::get<std::int64_t>(p.Rows[3][0]), 4);
    EXPECT_EQ(std::get<std::int64_t>(p.Rows[3][1]), 0);
    EXPECT_EQ(std::get<std::u16string>(p.Rows[1][2]), u"二");
    EXPECT_EQ(std::get<std::int64_t>(p.Rows[2][3]), 30);
    EXPECT_TRUE(p.Fields[3].Required);
    EXPECT_EQ(Text(u"select F1 from vwFive where RepID = 20"), u"二");
    // The name would be free if the change had dropped the index.
    EXPECT_EQ(Fails(u"Create Index tabDIYTable5_ID on tabDIYTable5(ID)"),
              u"The operation failed because an index or statistics with name 'tabDIYTable5_ID' "
              u"already exists on table 'tabDIYTable5'.");
    // The indexed identity column cannot change; an unindexed one stays filled by the engine.
    EXPECT_EQ(Fails(u"Alter table tabDIYTable5 Alter Column ID int NOT NULL"),
              u"The index 'tabDIYTable5_ID' is dependent on column 'ID'.");
    Run(u"Create Table tabIdent (ID int IDENTITY(1,1), s varchar(5))");
    Run(u"Insert Into tabIdent (s) Values('a')");
    // The statement does not repeat IDENTITY, yet the property stays, so 'b' gets 2.
    Run(u"Alter table tabIdent Alter Column ID int NOT NULL");
    Run(u"Insert Into tabIdent (s) Values('b')");
    EXPECT_EQ(Text(u"select ID from tabIdent where s = 'b'"), u"2");
    // Back to nullable, and a type that its values convert to.
    Run(u"Alter table tabDIYTable5 Alter Column RepID varchar(10) NULL");
    Run(u"Insert Into tabDIYTable5 (F1, FillDate, bIsFinish) Values(N'五', getdate(), '1')");
    // The type is checked as well because 10 reads the same as a number and as text.
    EXPECT_EQ(Rows(u"select RepID from tabDIYTable5").Fields[0].DataType, TFieldType::String);
    EXPECT_EQ(Text(u"select RepID from tabDIYTable5 where ID = 1"), u"10");
}

TEST_F(SqlStandinSchemaChanges, AlterColumnFailsWhereTheServerFails) {
    // Each column has one obstacle: ID is the key, s holds a text too long for 3, n holds no
    // number, d has a default and k is indexed. The refusals below take them in turn.
    Run(u"Create Table t (ID int NOT NULL PRIMARY KEY, s varchar(10), n varchar(10), d int "
        u"DEFAULT (1), k int)");
    Run(u"Create Index IX_t_k on t(k)");
    Run(u"Insert Into t (ID, s, n, k) Values(1, 'abcdef', 'x1', 5)");
    EXPECT_EQ(Fails(u"Alter table t Alter Column s varchar(3)"),
              u"String or binary data would be truncated.");
    EXPECT_EQ(Fails(u"Alter table t Alter Column n int"),
              u"Conversion failed when converting the varchar value 'x1' to data type int.");
    EXPECT_EQ(Fails(u"Alter table t Alter Column k bigint"),
              u"The index 'IX_t_k' is dependent on column 'k'.");
    EXPECT_EQ(Fails(u"Alter table t Alter Column ID bigint NOT NULL"),
              u"ALTER TABLE ALTER COLUMN ID failed because one or more objects access this "
              u"column.");
    EXPECT_EQ(Fails(u"Alter table t Alter Column d varchar(5)"),
              u"ALTER TABLE ALTER COLUMN d failed because one or more objects access this "
              u"column.");
    EXPECT_EQ(Fails(u"Alter table t Alter Column nope int"),
              u"ALTER TABLE ALTER COLUMN failed because column 'nope' does not exist in table "
              u"'t'.");
    EXPECT_EQ(Fails(u"Alter table missing Alter Column a int"),
              u"Cannot find the object \"missing\" because it does not exist or you do not have "
              u"permissions.");
    // What the server allows: a default kept while the type stays, a wider column.
    Run(u"Alter table t Alter Column d int NOT NULL");
    // d is left out; had the change lost its default, NOT NULL would refuse this row.
    Run(u"Insert Into t (ID) Values(2)");
    EXPECT_EQ(Text(u"select d from t where ID = 2"), u"1");
    Run(u"Alter table t Alter Column s varchar(20) NULL");
    EXPECT_EQ(Text(u"select s from t where ID = 1"), u"abcdef");
    EXPECT_EQ(Text(u"select count(*) from t"), u"2");
}

TEST_F(SqlStandinSchemaChanges, AlterColumnInTransactionsAndOnTemporaryTables) {
    Run(u"Create Table t (a int, b varchar(10))");
    Run(u"Insert Into t Values(1, 'x')");
    // The change must run inside the transaction that is already open, so that the rollback
    // restores the nullable column and its row.
    Db->BeginTrans();
    Run(u"Alter table t Alter Column b varchar(10) NOT NULL");
    EXPECT_TRUE(Rows(u"select b from t").Fields[0].Required);
    Db->RollbackTrans();
    EXPECT_FALSE(Rows(u"select b from t").Fields[0].Required);
    EXPECT_EQ(Text(u"select b from t"), u"x");
    Run(u"Create Table #w (a int, b nvarchar(4))");
    Run(u"Create Index i on #w(a)");
    Run(u"Insert Into #w Values(1, N'abcd')");
    // 'abcd' has 4 characters and does not fit 3; after the widening to 8 the second insert below
    // fills the column exactly.
    EXPECT_EQ(Fails(u"Alter table #w Alter Column b nvarchar(3)"),
              u"String or binary data would be truncated.");
    Run(u"Alter table #w Alter Column b nvarchar(8) NOT NULL");
    Run(u"Insert Into #w Values(2, N'abcdefgh')");
    EXPECT_EQ(Text(u"select count(*) from #w where a > 0"), u"2");
    // Tables that foreign keys reference are not rebuilt.
    Run(u"Create Table p (id int PRIMARY KEY, s varchar(5))");
    Run(u"Create Table c (pid int REFERENCES p(id))");
    EXPECT_EQ(Fails(u"Alter table p Alter Column s varchar(9)"),
              u"The sandbox engine does not support ALTER TABLE ... ALTER COLUMN on a table that "
              u"foreign keys reference.");
}

// SQLite takes such a view and fails when it is queried; the server refuses it at creation, so the
// engine has to resolve the names first.
TEST_F(SqlStandinSchemaChanges, ViewsOverMissingNamesAreRefused) {
    Run(u"Create Table t (a int, b varchar(10))");
    EXPECT_EQ(Fails(u"Create View v As Select a From missing"), u"Invalid object name 'missing'.");
    EXPECT_EQ(Fails(u"Create View v As Select a, nope From t"), u"Invalid column name 'nope'.");
    EXPECT_EQ(Fails(u"Create View v As Select t.nope From t"), u"Invalid column name 'nope'.");
    // The three refused attempts must leave no v behind.
    EXPECT_EQ(Fails(u"select * from v"), u"Invalid object name 'v'.");
    Run(u"Create View v As Select a From t");
    EXPECT_EQ(Fails(u"Alter View v As Select zz From t"), u"Invalid column name 'zz'.");
    // A refused ALTER VIEW keeps the old definition, so the column is still a.
    EXPECT_EQ(Rows(u"select * from v").Fields.at(0).Name, u"a");
}

TEST_F(SqlStandinSchemaChanges, StringsLongerThanTheirColumnAreRefused) {
    Run(u"Create Table t (c char(2), v varchar(4), n nvarchar(3), b varbinary(2), m "
        u"varchar(max))");
    const std::u16string truncated = u"String or binary data would be truncated.";
    // The bounded columns are filled to their exact width here; the four refusals after it are
    // each one over.
    Run(u"Insert Into t Values('ab', 'abcd', N'三个字', 0x0102, 'long long long')");
    EXPECT_EQ(Fails(u"Insert Into t (c) Values('abc')"), truncated);
    EXPECT_EQ(Fails(u"Insert Into t (v) Values('abcde')"), truncated);
    EXPECT_EQ(Fails(u"Insert Into t (n) Values(N'四个字符')"), truncated);
    EXPECT_EQ(Fails(u"Insert Into t (b) Values(0x010203)"), truncated);
    // A varchar counts the bytes of its code page: a Chinese character takes two.
    EXPECT_EQ(Fails(u"Insert Into t (v) Values(N'三个字')"), truncated);
    // Two characters take 2 * 2 = 4 bytes and fit varchar(4); three take 6.
    Run(u"Insert Into t (v) Values(N'两字')");
    // An nvarchar counts UTF-16 units: a character beyond them takes two.
    EXPECT_EQ(Fails(u"Insert Into t (n) Values(N'两字\U0001F600')"), truncated);
    Run(u"Insert Into t (n) Values(N'字\U0001F600')");
    // The number is measured as the text it becomes, five digits for four places.
    EXPECT_EQ(Fails(u"Insert Into t (v) Values(12345)"), truncated);
    // Trailing blanks beyond the width are no error, as on the server.
    Run(u"Insert Into t (c) Values('ab   ')");
    // The width also holds for rows taken from a select and for an UPDATE: 'abcd' has 4 characters
    // for char(2), and with x it has 5 for varchar(4).
    EXPECT_EQ(Fails(u"Insert Into t (c) Select v From t Where v = 'abcd'"), truncated);
    EXPECT_EQ(Fails(u"Update t Set v = v + 'x' Where v = 'abcd'"), truncated);
    // Four inserts have succeeded so far, the last being the one with trailing blanks; the refused
    // ones left no rows.
    EXPECT_EQ(Text(u"select count(*) from t"), u"4");
    // A failing statement of a batch ends the batch.
    EXPECT_EQ(Fails(u"Insert Into t (c) Values('a') Insert Into t (c) Values('abc') Insert Into "
                    u"t (c) Values('b')"),
              truncated);
    // 'a' went in before the failure and 'b' was not tried, so 4 becomes 5.
    EXPECT_EQ(Text(u"select count(*) from t"), u"5");
    // A column added later is checked too: 'abc' is 3 units for 2.
    Run(u"Alter table t add w nvarchar(2) NULL");
    EXPECT_EQ(Fails(u"Update t Set w = N'abc'"), truncated);
}

TEST_F(SqlStandinSchemaChanges, ColumnChangesLeaveViewsAlone) {
    Run(u"Create Table tabLoginLog (ID int, dLogin datetime, dLogout datetime, sIP varchar(20), "
        u"sOld varchar(10), k int)");
    Run(u"Create Index IX_k on tabLoginLog(k)");
    Run(u"Insert Into tabLoginLog Values(1, '2024-01-31 10:00:00', '2024-01-31 11:30:59', "
        u"'10.0.0.1', 'x', 1)");
    Run(u"Create View vLog As Select ID, DATEDIFF(minute, dLogin, dLogout) AS F95 From "
        u"tabLoginLog");
    Run(u"Create View vOld As Select ID, sOld From tabLoginLog");
    // 10:00:00 to 11:30:59 crosses 90 minute marks; the 59 seconds add nothing.
    EXPECT_EQ(Text(u"select F95 from vLog"), u"90");
    Run(u"Alter table tabLoginLog drop column sIP");
    EXPECT_EQ(Text(u"select F95 from vLog"), u"90");
    // A view that uses the dropped column does not stop it; it fails when it is next used.
    Run(u"Alter table tabLoginLog drop column sOld");
    EXPECT_EQ(Fails(u"select * from vOld"), u"Invalid column name 'sOld'.");
    // Nor does it stop a change of another column's type, which keeps the views as they were.
    const std::u16string oldView = Schema(u"vOld");
    // sOld is already gone, so vOld cannot be resolved while the table changes, and it has to come
    // through with its text untouched.
    Run(u"Alter table tabLoginLog Alter Column ID bigint NOT NULL");
    EXPECT_EQ(Text(u"select F95 from vLog where ID = 1"), u"90");
    EXPECT_EQ(Fails(u"select * from vOld"), u"Invalid column name 'sOld'.");
    EXPECT_EQ(Schema(u"vOld"), oldView);
    Run(u"Alter table tabLoginLog drop column dLogout");
    EXPECT_NE(Fails(u"select * from vLog"), u"(no error)");
    EXPECT_EQ(Fails(u"Alter table tabLoginLog drop column k"),
              u"The index 'IX_k' is dependent on column 'k'.");
    EXPECT_EQ(Fails(u"Alter table tabLoginLog drop column nope"),
              u"ALTER TABLE DROP COLUMN failed because column 'nope' does not exist in table "
              u"'tabLoginLog'.");
    // Six columns less sIP, sOld and dLogout; the two refused drops changed nothing.
    EXPECT_EQ(Rows(u"select * from tabLoginLog").Fields.size(), 3u);
    Run(u"Drop View vOld");
    EXPECT_EQ(Text(u"select count(*) from tabLoginLog"), u"1");
}

TEST_F(SqlStandinSchemaChanges, DateFunctions) {
    Run(u"Create Table t (a datetime, b datetime)");
    Run(u"Insert Into t Values('2023-12-31 23:59:59', '2024-03-01 00:00:30')");
    // datediff counts the boundaries crossed, not full units: the two months between a and b give
    // 1 year and 3 months. From December 31 it is 1 + 31 + 29 = 61 days, 2024 being a leap year.
    EXPECT_EQ(Text(u"select datediff(year, a, b) from t"), u"1");
    EXPECT_EQ(Text(u"select datediff(month, a, b) from t"), u"3");
    EXPECT_EQ(Text(u"select datediff(day, a, b) from t"), u"61");
    // 60 days from January 1 to March 1 are 86400 minutes, plus the one before midnight.
    EXPECT_EQ(Text(u"select datediff(mi, a, b) from t"), u"86401");
    // With the arguments swapped the result is negative: 60 * 86400 + 1 + 30 = 5184031 seconds.
    EXPECT_EQ(Text(u"select datediff(second, b, a) from t"), u"-5184031");
    // January 31 has no counterpart in February, so the day is cut back to the 29th.
    EXPECT_EQ(Text(u"select dateadd(month, 1, '2024-01-31') from t"), u"2024-02-29 00:00:00.000");
    EXPECT_EQ(Text(u"select dateadd(day, -1, b) from t"), u"2024-02-29 00:00:30.000");
    EXPECT_EQ(Text(u"select datepart(weekday, b) from t"), u"6"); // a Friday
    EXPECT_EQ(Text(u"select year(a) * 100 + month(a) from t"), u"202312");
    EXPECT_EQ(Text(u"select day(b) from t"), u"1");
    EXPECT_EQ(Fails(u"select datediff(day, 'not a date', b) from t"),
              u"Conversion failed when converting date and/or time from character string.");
    EXPECT_EQ(Fails(u"select dateadd(day, 1e300, a) from t"),
              u"Arithmetic overflow error converting expression to data type int.");
    // 2023 + 9000 = 11023 lies beyond 9999, the last year of a datetime.
    EXPECT_EQ(Fails(u"select dateadd(year, 9000, a) from t"),
              u"Adding a value to a 'datetime' column caused an overflow.");
    // The number 0 stands for 1900-01-01 as a datetime, so the 11th is 10 days later.
    EXPECT_EQ(Text(u"select datediff(day, 0, '1900-01-11') from t"), u"10");
    EXPECT_EQ(Fails(u"select datediff(fortnight, a, b) from t"),
              u"'fortnight' is not a recognized datediff option.");
}

} // namespace
