// A client dataset fed by a query through the provider and written back, on the sandbox engine.

#include "tests/support/SqlStandinFixture.h"
#include "toolkit/data/ClientDataSet.h"

namespace {

class DataSetProvider : public TSqlStandinTest {
protected:
    // The order of these members matters: the provider refers to the connection and the dataset to
    // the provider. They are built in this order and destroyed in reverse, so neither is left
    // pointing at something already gone.
    std::unique_ptr<IDbConnection> Db = NewDatabase();
    TDataSetProvider Provider{*Db};
    TClientDataSet Cds;

    DataSetProvider() {
        // The key spans two columns, one of them text, and iOrd has a default: the tests below
        // depend on both.
        Exec(*Db, u"Create Table tabFunctions (CatID int NOT NULL, FuncName nvarchar(200) NOT "
                  u"NULL, FuncSQL varchar(130), sDesc nvarchar(400), iOrd int DEFAULT (99), "
                  u"PRIMARY KEY (CatID, FuncName))");
        Exec(*Db, u"Insert Into tabFunctions Values(1, 'Sum', 'sum(x)', 'adds', 1)");
        Cds.SetProvider(&Provider);
    }

    void OpenFunctions() {
        Cds.CommandText = u"Select * from tabFunctions";
        Cds.Open();
    }

    // Reads the table directly over the connection, so a test sees what was really stored and not
    // what the dataset holds.
    TDataPacket Table() { return Db->Query(u"select * from tabFunctions order by CatID").Packet; }
};

TEST_F(DataSetProvider, AppendedRowsAreInsertedInOneApply) {
    OpenFunctions();
    EXPECT_EQ(Cds.RecordCount(), 1);
    // The NOT NULL of the column reaches the dataset's field.
    EXPECT_TRUE(Cds.FieldByName(u"CatID").Required());
    // As the content import copies rows: text fields as text, others as values.
    TClientDataSet source;
    // The bracket and the quote in the second name would break the statement if the value were put
    // into it unescaped. Nulls stand in text and number columns alike, because the two are copied
    // differently.
    source.SetData({{{u"CatID", TFieldType::Integer, 0, false},
                     {u"FuncName", TFieldType::WideString, 200, false},
                     {u"FuncSQL", TFieldType::String, 130, false},
                     {u"sDesc", TFieldType::WideString, 400, false},
                     {u"iOrd", TFieldType::Integer, 0, false}},
                    {{std::int64_t{2}, std::u16string(u"Avg]'"), std::u16string(u"avg(x)"),
                      TFieldValue{}, TFieldValue{}},
                     {std::int64_t{3}, std::u16string(u"Max"), TFieldValue{},
                      std::u16string(u"largest"), std::int64_t{3}}}});
    for (source.First(); !source.Eof(); source.Next()) {
        Cds.Append();
        for (int i = 0; i < source.FieldCount(); ++i) {
            // AsString turns a null into empty text, while Value passes the null on. That is why
            // sDesc ends up empty below but iOrd gets its default.
            if (IsTextType(source.Fields(i).DataType()))
                Cds.Fields(i).SetAsString(source.Fields(i).AsString());
            else
                Cds.Fields(i).SetValue(source.Fields(i).Value());
        }
        Cds.Post();
    }
    Cds.ApplyUpdates();
    // Rows that have been written are no longer pending, so a second apply would not insert them
    // again.
    EXPECT_EQ(Cds.ChangeCount(), 0);
    const TDataPacket t = Table();
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_EQ(std::get<std::u16string>(t.Rows[1][1]), u"Avg]'");
    EXPECT_EQ(std::get<std::u16string>(t.Rows[1][3]), u""); // copied as text: empty, not null
    EXPECT_EQ(std::get<std::int64_t>(t.Rows[1][4]), 99);    // a null takes the default
    // FuncSQL was null in the source and went through the text path as well.
    EXPECT_EQ(std::get<std::u16string>(t.Rows[2][2]), u"");
    EXPECT_EQ(std::get<std::int64_t>(t.Rows[2][4]), 3);
}

TEST_F(DataSetProvider, TheFirstErrorStopsTheApplyAndNothingStays) {
    OpenFunctions();
    // This row alone would be accepted. It comes first so that the failure of the second has
    // something to undo.
    Cds.Append();
    Cds.Fields(0).SetValue(std::int64_t{5});
    Cds.Fields(1).SetAsString(u"New");
    Cds.Post();
    Cds.Append();
    Cds.Fields(0).SetValue(std::int64_t{1});
    Cds.Fields(1).SetAsString(u"Sum"); // the key exists
    Cds.Post();
    EXPECT_EQ(ErrorOf([&] { Cds.ApplyUpdates(); }),
              u"Violation of PRIMARY KEY or UNIQUE KEY constraint. Cannot insert duplicate key in "
              u"object 'dbo.tabFunctions'.");
    // Only the row from the setup is left, so the first insert was rolled back. Both rows stay
    // pending in the dataset and can be corrected and applied again, and no transaction is left
    // open.
    EXPECT_EQ(Table().Rows.size(), 1u);
    EXPECT_EQ(Cds.ChangeCount(), 2);
    EXPECT_FALSE(Db->InTransaction());
}

TEST_F(DataSetProvider, EditsAndDeletesFindTheirRowByKey) {
    OpenFunctions();
    Cds.Edit();
    Cds.FieldByName(u"sDesc").SetAsString(u"<tab>74,75</tab>");
    // FuncName is part of the key, so the update has to look for the old value Sum; a search for
    // Total would find nothing.
    Cds.FieldByName(u"FuncName").SetAsString(u"Total");
    Cds.Post();
    Cds.ApplyUpdates();
    TDataPacket t = Table();
    EXPECT_EQ(std::get<std::u16string>(t.Rows[0][1]), u"Total");
    EXPECT_EQ(std::get<std::u16string>(t.Rows[0][3]), u"<tab>74,75</tab>");
    // Changes the key behind the dataset's back. The dataset still knows the row as Total, so its
    // next update matches no row and must report that instead of passing silently.
    Exec(*Db, u"Update tabFunctions Set FuncName = 'Other'");
    Cds.Edit();
    Cds.FieldByName(u"iOrd").SetValue(std::int64_t{5});
    Cds.Post();
    EXPECT_EQ(ErrorOf([&] { Cds.ApplyUpdates(); }), u"Record not found or changed by another user");
    // Reopening drops the edit that could not be applied and reads the row under its present key,
    // so the delete can find it.
    Cds.Close();
    OpenFunctions();
    Cds.Delete();
    Cds.ApplyUpdates();
    EXPECT_TRUE(Table().Rows.empty());
}

TEST_F(DataSetProvider, WithoutAKeyUpdatesMatchEveryComparableColumn) {
    // There is no key, and both rows have FormulaID 1. SQL Server cannot compare a text column
    // with an equals sign, so only sOther tells the rows apart.
    Exec(*Db, u"Create Table tabFormula (FormulaID int, sOther varchar(100), sWhereSQL text)");
    Exec(*Db, u"Insert Into tabFormula Values(1, NULL, 'a')\r\nInsert Into tabFormula "
              u"Values(1, 'x', 'b')");
    Cds.CommandText = u"select * from tabFormula where FormulaID>0";
    Cds.Open();
    Cds.Edit();
    // The old value is null here. The condition has to test for null, since an equals sign never
    // matches it, and must leave the row with x alone.
    Cds.Fields(1).SetAsString(u"<tab>1</tab>");
    Cds.Post();
    Cds.ApplyUpdates();
    const TDataPacket t = Db->Query(u"select sOther from tabFormula order by sWhereSQL").Packet;
    EXPECT_EQ(std::get<std::u16string>(t.Rows[0][0]), u"<tab>1</tab>");
    EXPECT_EQ(std::get<std::u16string>(t.Rows[1][0]), u"x");
}

TEST_F(DataSetProvider, ARowThatNoColumnCanFindIsNeitherChangedNorDeleted) {
    Exec(*Db, u"Create Table tabNotes (sNote text)");
    Exec(*Db, u"Insert Into tabNotes Values('a')\r\nInsert Into tabNotes Values('b')");
    Cds.CommandText = u"select * from tabNotes";
    Cds.Open();
    const std::u16string error = u"The record cannot be found: table tabNotes has no column to "
                                 u"find it by";
    Cds.Edit();
    Cds.Fields(0).SetAsString(u"c");
    Cds.Post();
    EXPECT_EQ(ErrorOf([&] { Cds.ApplyUpdates(); }), error);
    Cds.Close();
    Cds.Open();
    Cds.Delete();
    EXPECT_EQ(ErrorOf([&] { Cds.ApplyUpdates(); }), error);
    const TDataPacket t = Db->Query(u"select sNote from tabNotes order by sNote").Packet;
    ASSERT_EQ(t.Rows.size(), 2u);
    EXPECT_EQ(std::get<std::u16string>(t.Rows[0][0]), u"a");
    EXPECT_EQ(std::get<std::u16string>(t.Rows[1][0]), u"b");
}

TEST_F(DataSetProvider, ARowsetWithoutATableCannotBeWritten) {
    // A computed column belongs to no table, so there is nowhere to insert the row. The test asks
    // only for some error and leaves its wording open.
    Cds.CommandText = u"select 1 + 1 as two";
    Cds.Open();
    Cds.Append();
    Cds.Post();
    EXPECT_NE(ErrorOf([&] { Cds.ApplyUpdates(); }), u"(no error)");
    // Without a provider the dataset can still be edited in memory; the missing provider shows
    // only when the changes are applied.
    TClientDataSet loose;
    loose.SetData({{{u"a", TFieldType::Integer, 0, false}}, {}});
    loose.Append();
    loose.Post();
    EXPECT_EQ(ErrorOf([&] { loose.ApplyUpdates(); }), u"Missing data provider or data packet");
}

} // namespace
