#include "database/unDatabaseWorkOrder.h"
#include "tests/support/InstallFolderFixture.h"

#include <filesystem>
#include <set>

namespace {

class WorkOrder : public TInstallFolderTest {
protected:
    // The files the install pipeline writes into the install folder.
    void WriteContentFiles() {
        for (const char* name :
             {"SeedData.dat", "SampleData.dat", "Formulary.dat", "DbRoutines.sql"})
            UseBuiltContent(name);
    }
    TInstallDbSettings Settings(bool keep) {
        TInstallDbSettings settings = InstallSettings();
        settings.bNoInputData = keep;
        return settings;
    }
    std::set<std::string> FilesLeft() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Temp.HostPath()))
            if (entry.path().filename() != "servers") // the engine's data, not the install's
                names.insert(entry.path().filename().string());
        return names;
    }
    std::u16string Version() {
        const TDataPacket rows =
            Db->Query(u"Select MAX(CSMC) from tabXTCS where CSMC like 'VER%'").Packet;
        return ValueToText(rows.Rows.at(0).at(0));
    }
    // On a connection of its own, which sees the columns the steps added.
    TDataPacket Rows(std::u16string_view sql) { return Connect(u"ZORVATEKDB")->Query(sql).Packet; }
    // The first column of every row, as text, joined by ",".
    std::u16string Column(std::u16string_view sql) {
        std::u16string text;
        for (const auto& row : Rows(sql).Rows)
            text += (text.empty() ? u"" : u",") + ValueToText(row.at(0));
        return text;
    }
    // Takes a current database back to what a release before the version keys left: no version
    // key, and a report whose record table lacks the record columns of 5.1, with one record in
    // a flow, a flow task that is done, a data rule whose condition numbers are in the narrow
    // column only, and a formula without the element that names its tables.
    void MakeItAnEarlierRelease() {
        for (const auto sql : {
                 u"Delete from tabXTCS where CSMC like 'VER%'",
                 u"Insert Into tabReport(RepID, RepName) Values(1, N'Orders')",
                 u"Insert Into tabDIYTable(tabID, tabName) Values(5, N'Order lines')",
                 u"Create Table tabDIYTable5 (ID int NOT NULL, iOrd int NOT NULL, F1 nvarchar(20))",
                 u"Insert Into tabDIYTable5 Values(7, 0, N'seven'), (8, 0, N'eight')",
                 u"Insert Into tabRepDetailTable(RepID, dtID, tType) Values(1, 5, '0')",
                 u"Insert Into tabRepData(DataID, RepID, FillDate, ModifyDate, DeptID, OperID, "
                 u"sDesc, bIsFinish, OperID2) Values(7, 1, '2024-03-01', '2024-03-02', 1, 1, "
                 u"'first', '1', 2), (8, 1, '2024-03-05', '2024-03-06', 1, 1, NULL, '1', 2)",
                 u"Insert Into tabFlowPostS(DataID, FlowPostID, FlowID, dSend) Values(8, 1, 1, "
                 u"'2024-03-05')",
                 u"Insert Into tabFlowTask(TaskID, FlowID, DataID, FlowPostID, OperID, dSend, "
                 u"dDone, iState) Values(1, 1, 7, 1, 1, '2024-03-01', '2024-03-02', 0)",
                 u"Insert Into tabDataRules2(RuleValueID, RepID, sCondition, ConditionIDs) "
                 u"Values(1, 1, N'F1 > 0', '31,32')",
                 u"Insert Into tabFormula(FormulaID, RepID, FormulaName, FormulaType, sWhereSQL, "
                 u"sOther) Values(1001, 1, N'Fetch', 0, N'tab?DIYTable5.F1 > 0', 'x')",
             })
            Exec(*Db, sql);
    }
};

TEST_F(WorkOrder, ANewDatabaseIsBuiltAndTheContentFilesAreParked) {
    WriteContentFiles();
    ASSERT_FALSE(HasFatalFailure());
    RunDatabaseWorkOrder(Settings(false));
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Version(), u"VER5.8");
    EXPECT_EQ(Db->Query(u"Select * from tabFunctions").Packet.Rows.size(), 81u);
    EXPECT_EQ(FilesLeft(), (std::set<std::string>{"func1.xdll", "func2.xdll", "func3.xdll"}));
}

TEST_F(WorkOrder, AKeptDatabaseKeepsItsRowsAndIsBroughtToTheCurrentVersion) {
    WriteContentFiles();
    ASSERT_FALSE(HasFatalFailure());
    RunDatabaseWorkOrder(Settings(false));
    MakeItAnEarlierRelease();
    Exec(*Db, u"Insert Into tabLog(LogID, OperID, dTime, sAction) Values(1, 1, '2024-01-02', "
              u"'login')");
    WriteContentFiles();
    ASSERT_FALSE(HasFatalFailure());
    Boxes.Clear();
    RunDatabaseWorkOrder(Settings(true));

    // The rows kept.
    EXPECT_EQ(Db->Query(u"Select * from tabLog").Packet.Rows.size(), 1u);
    EXPECT_EQ(Column(u"select F1 from tabDIYTable5 order by ID"), u"seven,eight");
    // The script's batches tagged 5.2: the task that is done and the rule brought along.
    EXPECT_EQ(Column(u"select iState from tabFlowTask where TaskID=1"), u"1");
    EXPECT_EQ(Column(u"select NConditionIDs from tabDataRules2 where RuleValueID=1"), u"31,32");
    // 5.1, after its notice: the record table carries the record columns of its records.
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text, u"这次数据升级可能需时较长，请耐心等候！");
    EXPECT_EQ(Column(u"select cast(RepID as varchar(5)) + ' ' + isnull(sDesc, '-') + ' ' + "
                     u"cast(OperID2 as varchar(5)) from tabDIYTable5 order by ID"),
              u"1 first 2,1 - 2");
    // 5.2: the record in a flow is marked "-", in the records and in the record table.
    EXPECT_EQ(Column(u"select bIsFinish from tabRepData where RepID=1 order by DataID"), u"1,-");
    EXPECT_EQ(Column(u"select bIsFinish from tabDIYTable5 order by ID"), u"1,-");
    // 5.8: the formula names the report's table it refers to; its key replaces the other two.
    EXPECT_EQ(Column(u"select sOther from tabFormula where FormulaID=1001"), u"x<tab>5</tab>");
    EXPECT_EQ(Column(u"select CSMC from tabXTCS where CSMC like 'VER%'"), u"VER5.8");
    EXPECT_EQ(FilesLeft(), (std::set<std::string>{"func1.xdll", "func2.xdll", "func3.xdll"}));
}

TEST_F(WorkOrder, AnErrorOfAStepEndsTheWorkOrderThere) {
    WriteContentFiles();
    ASSERT_FALSE(HasFatalFailure());
    Exec(*Db, u"Create Table tabAppPrint(ID int)");
    EXPECT_THROW(RunDatabaseWorkOrder(Settings(false)), Exception);
    // The script step did not run: the script and the catalogue stay for the next attempt.
    EXPECT_TRUE(FilesLeft().contains("DbRoutines.sql"));
    EXPECT_TRUE(FilesLeft().contains("Formulary.dat"));
}

} // namespace
