#pragma once
// The database work order on a kept database of an earlier release, written once for its tests
// on the stand-in engine and on the real ADO adapter under Wine: the statements that make such
// a database out of a current one, and what the work order makes of it.

#include "platform/headless/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

// Take a current database back to what a release before the version keys left: no version key,
// a log row to keep, and a report whose record table lacks the record columns of 5.1, with one
// record in a flow, a flow task that is done, a data rule whose condition numbers are in the
// narrow column only, and a formula without the element that names its tables.
inline constexpr std::u16string_view cEarlierReleaseSql[] = {
    u"Delete from tabXTCS where CSMC like 'VER%'",
    u"Insert Into tabLog(LogID, OperID, dTime, sAction) Values(1, 1, '2024-01-02', 'login')",
    u"Insert Into tabReport(RepID, RepName) Values(1, N'Orders')",
    u"Insert Into tabDIYTable(tabID, tabName) Values(5, N'Order lines')",
    u"Create Table tabDIYTable5 (ID int NOT NULL, iOrd int NOT NULL, F1 nvarchar(20))",
    u"Insert Into tabDIYTable5 Values(7, 0, N'seven'), (8, 0, N'eight')",
    u"Insert Into tabRepDetailTable(RepID, dtID, tType) Values(1, 5, '0')",
    u"Insert Into tabRepData(DataID, RepID, FillDate, ModifyDate, DeptID, OperID, sDesc, "
    u"bIsFinish, OperID2) Values(7, 1, '2024-03-01', '2024-03-02', 1, 1, 'first', '1', 2), "
    u"(8, 1, '2024-03-05', '2024-03-06', 1, 1, NULL, '1', 2)",
    u"Insert Into tabFlowPostS(DataID, FlowPostID, FlowID, dSend) Values(8, 1, 1, '2024-03-05')",
    u"Insert Into tabFlowTask(TaskID, FlowID, DataID, FlowPostID, OperID, dSend, dDone, iState) "
    u"Values(1, 1, 7, 1, 1, '2024-03-01', '2024-03-02', 0)",
    u"Insert Into tabDataRules2(RuleValueID, RepID, sCondition, ConditionIDs) Values(1, 1, "
    u"N'F1 > 0', '31,32')",
    u"Insert Into tabFormula(FormulaID, RepID, FormulaName, FormulaType, sWhereSQL, sOther) "
    u"Values(1001, 1, N'Fetch', 0, N'tab?DIYTable5.F1 > 0', 'x')",
};

// What the work order leaves in the install folder: the content files went into the database,
// the parked libraries stay.
inline const std::set<std::string> cFilesLeftByTheWorkOrder = {"func1.xdll", "func2.xdll",
                                                               "func3.xdll"};

// The kept database of cEarlierReleaseSql once the work order brought it to the current
// version: column gives the first column of a query's rows as text, joined by ",".
inline void
ExpectBroughtToTheCurrentVersion(const std::function<std::u16string(std::u16string_view)>& column,
                                 const TScriptedMessageBoxes& boxes,
                                 const std::set<std::string>& filesLeft) {
    // The rows kept.
    EXPECT_EQ(column(u"select LogID from tabLog"), u"1");
    EXPECT_EQ(column(u"select F1 from tabDIYTable5 order by ID"), u"seven,eight");
    // The script's batches tagged 5.2: the task that is done and the rule brought along.
    EXPECT_EQ(column(u"select iState from tabFlowTask where TaskID=1"), u"1");
    EXPECT_EQ(column(u"select NConditionIDs from tabDataRules2 where RuleValueID=1"), u"31,32");
    EXPECT_EQ(filesLeft, cFilesLeftByTheWorkOrder);
    // 5.1, after its notice: the record table carries the record columns of its records.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, u"这次数据升级可能需时较长，请耐心等候！");
    EXPECT_EQ(column(u"select cast(RepID as varchar(5)) + ' ' + isnull(sDesc, '-') + ' ' + "
                     u"cast(OperID2 as varchar(5)) from tabDIYTable5 order by ID"),
              u"1 first 2,1 - 2");
    // 5.2: the record in a flow is marked "-", in the records and in the record table.
    EXPECT_EQ(column(u"select bIsFinish from tabRepData where RepID=1 order by DataID"), u"1,-");
    EXPECT_EQ(column(u"select bIsFinish from tabDIYTable5 order by ID"), u"1,-");
    // 5.8: the formula names the report's table it refers to; its key replaces the other two.
    EXPECT_EQ(column(u"select sOther from tabFormula where FormulaID=1001"), u"x<tab>5</tab>");
    EXPECT_EQ(column(u"select CSMC from tabXTCS where CSMC like 'VER%'"), u"VER5.8");
}
