#include "database/unDerivedTables.h"
#include "tests/support/ApplicationDbFixture.h"

namespace {

using DerivedTables = TApplicationDbTest;

// The order counts, because this text is spliced into the expected column list of a view.
const std::u16string RecordColumns =
    u"RepID,FillDate,ModifyDate,DeptID,OperID,sDesc,bIsFinish,bLocked,bCanViewWhenNoFinished,"
    u"OperID2,dUpdate2";

TEST_F(DerivedTables, DerivedViewsRenameTheColumnsOfTheirSource) {
    // Table 1 gets the record columns so that the view over it can pass them on; table 2 stays
    // without them.
    Run(u"Alter table tabDIYTable1 add RepID Int, FillDate datetime, ModifyDate datetime, DeptID "
        u"int, OperID int, sDesc varchar(100), bIsFinish char(1), bLocked char(1), "
        u"bCanViewWhenNoFinished char(1), OperID2 int, dUpdate2 datetime");
    Run(u"Insert Into tabDIYTable1 (ID, iOrd, F1, F2, RepID) Values(7, 0, 'seven', 70, 1)");
    Run(u"Insert Into tabDIYTable2 Values(8, 1, 'eight', 80)");
    // The last value names the source of a view, and NULL marks a table of its own. Source 9 is
    // listed but has no physical table, while source 77 is not even listed.
    Run(u"Insert Into tabDIYTable Values(1, N'Orders', 0, NULL), (2, N'Lines', 0, NULL), "
        u"(3, N'Order view', 0, 'tabDIYTable1'), (4, N'Line view', 0, 'tabDIYTable2'), "
        u"(5, N'Lost view', 0, 'tabDIYTable9'), (6, N'Stray view', 0, 'tabDIYTable77'), "
        u"(9, N'Lost table', 0, NULL), (10, N'Base view', 1, 'tabDIYTable1')");
    // 5 and 6 have no field rows: their views cannot be made.
    Run(u"Insert Into tabDIYTableField Values(3, 32, 'F2', 2), (3, 31, 'F1', 1), "
        u"(4, 41, 'F1', 1), (10, 101, 'F1', 1)");
    // Table 4 is used by two reports: dropped and made again for each use.
    Run(u"Insert Into tabRepDetailTable Values(1, 1, '0'), (1, 3, '0'), (2, 2, '1'), "
        u"(2, 4, '1'), (3, 4, '2'), (1, 5, '0'), (1, 9, '0'), (1, 6, '1'), (1, 10, '0')");
    // A real table already occupies the name of view 3, so the builder has to remove it before
    // creating the view.
    Run(u"Create Table tabDIYTable3 (ID int)");

    TDM dm;
    dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, true, false, false, false);
    CreateDYTable(dm);

    // Field 32 was inserted before 31, yet F31 comes first: the order follows the last value of
    // the field rows. Values seven and 70 of table 1 appear under these new names.
    EXPECT_EQ(FieldNames(u"select * from tabDIYTable3"), u"ID,iOrd," + RecordColumns + u",F31,F32");
    EXPECT_EQ(Column(u"select F31 + ',' + cast(F32 as varchar(10)) from tabDIYTable3"),
              u"seven,70");
    // The view over table 2 has no record columns.
    EXPECT_EQ(FieldNames(u"select * from tabDIYTable4"), u"ID,iOrd,F41");
    EXPECT_EQ(Column(u"select F41 from tabDIYTable4"), u"eight");
    // Not a data table (bBase 1): left alone.
    EXPECT_EQ(Column(u"select count(*) from tabDIYTableField where tabID=10"), u"1");
    EXPECT_NE(ErrorOf([&] { Rows(u"select * from tabDIYTable10"); }), u"(no error)");
    // A failed view over a listed DIY table is reported; one over another table is not.
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    // Views 5 and 6 both fail, but only 5 has a listed source, so one box is expected.
    EXPECT_EQ(Boxes.Shown()[0].Text, u"建立对应数据表: Lost view 失败!");
    EXPECT_NE(Boxes.Shown()[0].Title, u"");
}

TEST_F(DerivedTables, BuildViewSqlQuotesTheSourceColumns) {
    TDM dm;
    // BuildViewSQL takes the field rows from cdsTemp: tabID 3 names the view tabDIYTable3, and
    // fieldID 31 gives the alias F31.
    dm.cdsTemp.SetData({{{u"tabID", TFieldType::Integer},
                         {u"fieldID", TFieldType::Integer},
                         {u"sOriFieldName", TFieldType::WideString, 50}},
                        {{std::int64_t{3}, std::int64_t{31}, std::u16string(u"F1")},
                         {std::int64_t{3}, std::int64_t{32}, std::u16string(u"a]b")}}});
    // The third argument is placed as it stands between Select and the fields. The source column
    // a]b must come out as [a]]b].
    EXPECT_EQ(BuildViewSQL(dm, u"tabDIYTable1", u" ID,iOrd, "),
              u" Create View tabDIYTable3 As Select  ID,iOrd,  [F1] F31, [a]]b] F32 from "
              u"[tabDIYTable1]");
}

TEST_F(DerivedTables, InnerTablesWaitingForOthersAreBuiltInTheNextPass) {
    Run(u"Insert Into tabDIYTable1 Values(1, 0, 'one', 10), (2, 0, 'two', 20)");
    // 30 is a union of 31 and 32; 31 needs 40, which comes later in the list. (The stand-in
    // engine resolves a view's names only when it is used, so the need is an insert here.)
    Run(u"Create Table tabCopies (ID int)");
    // The first pass fails here because tabDIYTable40 does not exist yet. Once 40 has been built,
    // a second pass can make 31 and then the union 30.
    InnerCode(30,
              u"Insert Into tabCopies Select ID from tabDIYTable40\r\nCreate View tabDIYTable31 As "
              u"Select ID from tabDIYTable1 where ID=1",
              31);
    InnerCode(30, u"Create View tabDIYTable32 As Select ID from tabDIYTable1 where ID=2", 32);
    InnerCode(40, u"Create View tabDIYTable40 As Select ID from tabDIYTable1", 40);
    InnerCode(50, u"Create View tabDIYTable50 As Select F1 from tabDIYTable1", 0);

    CreateInnerTables(Step);

    EXPECT_EQ(Column(u"select ID from tabDIYTable30 order by ID"), u"1,2");
    // The failed first attempt copied nothing and the second copied the two rows of 40. A further
    // attempt would have left four.
    EXPECT_EQ(Column(u"select count(*) from tabCopies"), u"2");
    EXPECT_EQ(Column(u"select F1 from tabDIYTable50 order by F1"), u"one,two");
    // A failure cured by a later pass must not be shown.
    EXPECT_TRUE(Boxes.Shown().empty());

    // Built again over what the first run made.
    CreateInnerTables(Step);
    EXPECT_EQ(Column(u"select ID from tabDIYTable30 order by ID"), u"1,2");
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(DerivedTables, InnerTablesThatAllFailAreReportedAfterOnePass) {
    // Each attempt at table 60 adds a row here before its second statement fails, so the row count
    // is the number of passes. With nothing built in the first pass, another one could not help.
    Run(u"Create Table tabPasses (n int)");
    // Only 60 has a name in the list; the message for 61 therefore falls back to the number.
    Run(u"Insert Into tabDIYTable Values(60, N'Stock', 0, NULL)");
    InnerCode(60,
              u"Insert Into tabPasses Values(1)\r\nInsert Into tabPasses Select x from tabNoSuch",
              60);
    // The statement breaks off after "where", so it fails whatever the other tables are.
    InnerCode(61, u"Create View tabDIYTable61 As Select ID from tabDIYTable1 where", 0);

    CreateInnerTables(Step);

    EXPECT_EQ(Column(u"select count(*) from tabPasses"), u"1");
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    EXPECT_EQ(Boxes.Shown()[0].Text, u"建立内部数据源表: Stock 失败!");
    EXPECT_EQ(Boxes.Shown()[0].Title, u"Invalid object name 'tabNoSuch'.");
    EXPECT_EQ(Boxes.Shown()[1].Text, u"建立内部数据源表: 61 失败!");
    EXPECT_NE(Boxes.Shown()[1].Title, u"");
}

TEST_F(DerivedTables, NoInnerTablesMeansNothingToDo) {
    CreateInnerTables(Step);
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(DerivedTables, IdIndexesGoOnPhysicalDataTablesOnceAndSilently) {
    // Only 1 and 2 qualify: 3 is a view, 4 has no physical table and 5 is marked as a base table.
    Run(u"Insert Into tabDIYTable Values(1, N'Orders', 0, NULL), (2, N'Lines', 0, NULL), "
        u"(3, N'Order view', 0, 'tabDIYTable1'), (4, N'Gone', 0, NULL), (5, N'Base', 1, NULL)");
    // Table 5 really exists, so its flag alone keeps the index away.
    Run(u"Create Table tabDIYTable5 (ID int)");

    CreateTableIndexes(Step);
    // Creating the same index again must fail with the duplicate error, which proves that the
    // builder made it under this name.
    for (const auto* table : {u"tabDIYTable1", u"tabDIYTable2"})
        EXPECT_EQ(ErrorOf([&] {
                      Run(Format(u"Create Index %s_ID on %s(ID)", {table, table}));
                  }),
                  Format(u"The operation failed because an index or statistics with name "
                         u"'%s_ID' already exists on table '%s'.",
                         {table, table}));
    // Succeeds only if the builder left table 5 without this index.
    Run(u"Create Index tabDIYTable5_ID on tabDIYTable5(ID)");

    // The indexes are there already; the second run must pass over them without a message.
    CreateTableIndexes(Step);
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(DerivedTables, QueryErrorsReachTheCaller) {
    // Without this table the list of inner tables cannot be read at all.
    Run(u"Drop Table tabInnerTableCode");
    EXPECT_EQ(ErrorOf([&] { CreateInnerTables(Step); }),
              u"Invalid object name 'tabInnerTableCode'.");
}

} // namespace
