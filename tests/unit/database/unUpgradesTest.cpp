/*
 * Runs the two database upgrade steps over a small prepared database and checks what they leave in
 * its tables, columns, indexes, view and version keys. The fixture's constructor fills the tables
 * anew for each of its tests; a test may then add a version key or drop a table, and Upgrade runs
 * the detail table step before the formula step, both handed the fixture's Step. The other tests
 * call the text and dataset helpers directly, without that database, to fix their edge cases.
 */
#include "database/unUpgrades.h"
#include "tests/support/ApplicationDbFixture.h"

namespace {

const std::u16string PleaseWait = u"这次数据升级可能需时较长，请耐心等候！";

class Upgrades : public TApplicationDbTest {
protected:
    // Two reports: report 1 with record table 1 and the derived view 3 over it, report 2 with
    // the row table 2; record 8 went through a flow.
    Upgrades() {
        Run(u"Insert Into tabReport Values(1), (2)");
        Run(u"Insert Into tabDIYTable Values(1, N'Orders', 0, NULL), (2, N'Lines', 0, NULL), "
            u"(3, N'Order view', 0, 'tabDIYTable1')");
        Run(u"Insert Into tabDIYTableField Values(3, 31, 'F1', 1)");
        Run(u"Insert Into tabRepDetailTable Values(1, 1, '0'), (2, 2, '1'), (1, 3, '0')");
        Run(u"Insert Into tabDIYTable1 Values(7, 0, 'seven', 70), (8, 0, 'eight', 80)");
        Run(u"Insert Into tabDIYTable2 Values(7, 1, 'line', 1)");
        Run(u"Insert Into tabRepData Values(7, 1, '2020-01-02', '2020-01-03', 4, 5, 'first', "
            u"'1', '0', '1', 6, NULL), (8, 1, '2020-02-02', '2020-02-03', 4, 5, NULL, '1', '0', "
            u"'1', 6, NULL)");
        Run(u"Insert Into tabFlowPostS Values(8)");
        Run(u"Create View tabDIYTable3 As Select ID,iOrd, [F1] F31 from tabDIYTable1");
        // Formula 100 has a tab element to overwrite, 101 a null text and its tables in a fill
        // rule, 102 the plain table form that adds nothing, 103 a third column of 1 that keeps it
        // out of the upgrade, 104 an empty text.
        Run(u"Insert Into tabFormula Values(100, 1, 0, 'tab?DIYTable1.F1 > 0', "
            u"'x<tab>70</tab>y'), (101, 1, -2, '', NULL), (102, 2, 0, 'tabDIYTable2.F1 = 1', "
            u"'keep'), (103, 1, 1, 'tab?DIYTable1.F1 > 0', 'other type'), (104, 2, 0, NULL, "
            u"'')");
        // Rule 101 names tables 3 and 2, but its report 1 holds just 1 and 3, so the expected
        // element is 3 alone. For 104 the report holds table 2, the target of its first rule, and
        // the table 1 of the second rule drops out.
        Run(u"Insert Into tabFillRule Values(101, 2, 'tab?DIYTable3.F31 + tab?DIYTable2.F1'), "
            u"(104, 2, '1 + 1'), (104, 1, 'tab?DIYTable1.F1')");
    }

    std::u16string Keys() { return Column(u"select CSMC from tabXTCS order by CSMC"); }
    std::u16string Others() {
        return Column(u"select cast(FormulaID as varchar(10)) + '=' + isnull(sOther, 'null') "
                      u"from tabFormula order by FormulaID");
    }
    std::u16string Finished(std::u16string_view table) {
        return Column(Format(u"select bIsFinish from %s order by ID", {table}));
    }
    void Upgrade() {
        UpgradeDetailTables(Step);
        UpgradeFormulaTabs(Step);
    }
};

TEST_F(Upgrades, ADatabaseWithoutVersionKeysGetsAllThree) {
    Upgrade();

    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text, PleaseWait);
    EXPECT_EQ(Keys(), u"VER5.8");
    // VER5.1: record columns from the report's records, the indexes, the derived view again.
    EXPECT_EQ(Column(u"select cast(RepID as varchar(5)) + ' ' + isnull(sDesc, '-') + ' ' + "
                     u"cast(OperID2 as varchar(5)) from tabDIYTable1 order by ID"),
              u"1 first 6,1 - 6");
    // Creating the index a second time probes for it: the server answers with this message just
    // when the name is already taken on the table.
    EXPECT_EQ(ErrorOf([&] { Run(u"Create Index I_tabDIYTable1_FVR on tabDIYTable1(ID)"); }),
              u"The operation failed because an index or statistics with name "
              u"'I_tabDIYTable1_FVR' already exists on table 'tabDIYTable1'.");
    EXPECT_EQ(FieldNames(u"select * from tabDIYTable2"), u"ID,iOrd,F1,F2");
    EXPECT_EQ(ErrorOf([&] { Run(u"Create Index tabDIYTable2_ID on tabDIYTable2(ID)"); }),
              u"The operation failed because an index or statistics with name "
              u"'tabDIYTable2_ID' already exists on table 'tabDIYTable2'.");
    // The fixture's view selects ID, iOrd and F31, so RepID can be read here just because the view
    // was made again after its base table got the column.
    EXPECT_EQ(Column(u"select RepID from tabDIYTable3 order by ID"), u"1,1");
    // VER5.2: the records that went through a flow are marked "-".
    EXPECT_EQ(Column(u"select bIsFinish from tabRepData order by DataID"), u"1,-");
    EXPECT_EQ(Finished(u"tabDIYTable1"), u"1,-");
    // VER5.8: formulas name the report's tables they refer to.
    EXPECT_EQ(Others(), u"100=x<tab>1</tab>y,101=<tab>3</tab>,102=keep,103=other type,"
                        u"104=<tab>2</tab>");
}

TEST_F(Upgrades, ADatabaseHoldingVer51GetsTheOtherTwo) {
    // With this key present the record columns and the waiting message are skipped, while the flow
    // marks and the formulas are still done.
    Run(u"Insert Into tabXTCS Values('VER5.1','1','')");
    Upgrade();

    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Keys(), u"VER5.8");
    EXPECT_EQ(FieldNames(u"select * from tabDIYTable1"), u"ID,iOrd,F1,F2");
    EXPECT_EQ(Column(u"select bIsFinish from tabRepData order by DataID"), u"1,-");
    // Without its record columns the detail table's update fails, and is passed over.
    EXPECT_EQ(Others(), u"100=x<tab>1</tab>y,101=<tab>3</tab>,102=keep,103=other type,"
                        u"104=<tab>2</tab>");
}

TEST_F(Upgrades, Ver58LeavesTheDatabaseAlone) {
    Run(u"Insert Into tabXTCS Values('VER5.8','1','')");
    const std::u16string others = Others();
    Upgrade();

    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Keys(), u"VER5.8");
    EXPECT_EQ(FieldNames(u"select * from tabDIYTable1"), u"ID,iOrd,F1,F2");
    EXPECT_EQ(Column(u"select bIsFinish from tabRepData order by DataID"), u"1,1");
    EXPECT_EQ(Others(), others);
}

TEST_F(Upgrades, AFailedQueryEndsTheStepWithoutItsKey) {
    Run(u"Drop Table tabRepDetailTable");
    EXPECT_EQ(ErrorOf([&] { UpgradeDetailTables(Step); }),
              u"Invalid object name 'tabRepDetailTable'.");
    EXPECT_EQ(Keys(), u"");
    // Both tables are gone by now, and the message names tabReport, so the formula step meets that
    // one first; it also starts without the detail step's key.
    Run(u"Drop Table tabReport");
    EXPECT_EQ(ErrorOf([&] { UpgradeFormulaTabs(Step); }), u"Invalid object name 'tabReport'.");
    EXPECT_EQ(Keys(), u"");
}

TEST(SetTagValue, PutsTheValueIntoItsElement) {
    struct {
        std::u16string text, result;
    } cases[] = {
        {u"<tab>70</tab>", u"<tab>74,75</tab>"},
        {u"", u"<tab>74,75</tab>"},
        {u"a<x>1</x>b", u"a<x>1</x>b<tab>74,75</tab>"},
        {u"a<tab>70</tab>b<tab>71</tab>", u"a<tab>74,75</tab>b<tab>71</tab>"},
        // A closing tag before the element does not end it; an element left open runs on.
        {u"</tab>a<tab>70</tab>b", u"</tab>a<tab>74,75</tab>b"},
        {u"a<tab>70", u"a<tab>74,75</tab>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetTagValue(c.text, u"tab", u"74,75"), c.result) << TextToUtf8(c.text);
}

TClientDataSet& FillRules(TClientDataSet& rules) {
    rules.SetData({{{u"FormulaID", TFieldType::Integer},
                    {u"TabID", TFieldType::Integer},
                    {u"SrcFieldSQL", TFieldType::String, 100}},
                   {{std::int64_t{1}, std::int64_t{75}, std::u16string(u"tab?DIYTable74.F3")},
                    {std::int64_t{1}, std::int64_t{76}, std::u16string(u"tabDIYTable77.F1")},
                    {std::int64_t{2}, std::int64_t{80}, std::u16string(u"1")}}});
    return rules;
}

TEST(GetFormulaTables, ListsTheReportTablesNamedWithTheQuestionMark) {
    TClientDataSet rules;
    FillRules(rules);
    // For formula 1 the candidates 74,75,77,78 give 74 from the first rule's source, 75 as its
    // target and 78 from the condition. Candidates keep their order and repeats, so 77,74,74 gives
    // 74,74, and 7 is not found inside 75.
    struct {
        std::int64_t formula;
        std::u16string tables, where, result;
    } cases[] = {
        // The target of the first fill rule (75) always counts; 77 is named in the plain form.
        {1, u"74,75,77,78", u"tab?DIYTable78.F1=1", u"74,75,78"},
        {1, u"77,74,74", u"", u"74,74"},
        {2, u"74,75", u"tabDIYTable74.F1=1", u""},
        {3, u"74,75", u"tab?DIYTable75.F2 > 0", u"75"},
        {3, u"7,75", u"tab?DIYTable75.F2 > 0", u"75"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFormulaTables(rules, c.tables, c.formula, c.where), c.result)
            << c.formula << " " << TextToUtf8(c.tables);
    // The filter of the last call stays on the caller's dataset, unlike with JoinFieldValues,
    // which puts the old one back.
    EXPECT_EQ(rules.Filter(), u"FormulaID=3");
}

TEST(JoinFieldValues, LeavesPositionAndFilterAsTheyWere) {
    TClientDataSet rules;
    FillRules(rules);
    rules.SetFilter(u"TabID<>80");
    rules.SetFiltered(true);
    rules.Next();
    EXPECT_EQ(JoinFieldValues(rules, u"TabID", u"FormulaID=1"), u"75,76");
    // An empty filter argument leaves the dataset's own in force, so the rule with target 80 stays
    // out.
    EXPECT_EQ(JoinFieldValues(rules, u"SrcFieldSQL", u""), u"tab?DIYTable74.F3,tabDIYTable77.F1");
    EXPECT_EQ(rules.Filter(), u"TabID<>80");
    EXPECT_TRUE(rules.Filtered());
    EXPECT_EQ(rules.RecNo(), 2);
    // Failing on an unknown field must also put back the filter, the two visible rows and the
    // position, not leave the one row of formula 2.
    EXPECT_THROW(JoinFieldValues(rules, u"Nope", u"FormulaID=2"), Exception);
    EXPECT_EQ(rules.Filter(), u"TabID<>80");
    EXPECT_EQ(rules.RecordCount(), 2);
    EXPECT_EQ(rules.RecNo(), 2);
}

} // namespace
