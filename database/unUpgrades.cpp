/*
 * Upgrades a kept database by running SQL on its tables and by rewriting formula rows, with a key
 * in tabXTCS guarding each upgrade. UpgradeDetailTables has to run before UpgradeFormulaTabs: once
 * the VER5.8 key exists, the checks for VER5.1 and VER5.2 are met and their work is skipped. A key
 * is written after the work it stands for, so an upgrade ended by an exception starts again on the
 * next call. For the formulas, JoinFieldValues lists a report's tables, GetFormulaTables picks
 * those a formula names, and SetTagValue puts them into sOther.
 */
#include "database/unUpgrades.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "database/unDerivedTables.h"
#include "database/unStepQueries.h"
#include "foundation/unMsgDialog.h"

namespace {

// The record columns a detail table of tType 0 gets, their values from the report's records,
// NOT NULL on all but sDesc and dUpdate2, and its indexes.
constexpr std::u16string_view sRecordTableStatements[] = {
    u"Alter table tabDIYTable%d add RepID Int, FillDate datetime, ModifyDate datetime, DeptID "
    u"int, OperID int, sDesc varchar(100), bIsFinish char(1), bLocked char(1), "
    u"bCanViewWhenNoFinished char(1), OperID2 int, dUpdate2 datetime",
    u"update tabDIYTable%d set RepID = b.RepID, FillDate = b.FillDate, ModifyDate = "
    u"b.ModifyDate, DeptID = b.DeptID, OperID = b.OperID, sDesc = b.sDesc, bIsFinish = "
    u"b.bIsFinish, bLocked = b.bLocked, bCanViewWhenNoFinished = b.bCanViewWhenNoFinished, "
    u"OperID2 = b.OperID2, dUpdate2 = b.dUpdate2 from tabRepData b where ID=b.DataID ",
    u"Alter table tabDIYTable%0:d Alter Column RepID Int NOT NULL Alter table tabDIYTable%0:d "
    u"Alter Column FillDate datetime NOT NULL Alter table tabDIYTable%0:d Alter Column "
    u"ModifyDate datetime NOT NULL Alter table tabDIYTable%0:d Alter Column DeptID int NOT NULL "
    u"Alter table tabDIYTable%0:d Alter Column OperID int NOT NULL Alter table tabDIYTable%0:d "
    u"Alter Column bIsFinish char(1) NOT NULL Alter table tabDIYTable%0:d Alter Column bLocked "
    u"char(1) NOT NULL Alter table tabDIYTable%0:d Alter Column bCanViewWhenNoFinished char(1) "
    u"NOT NULL Alter table tabDIYTable%0:d Alter Column OperID2 int NOT NULL ",
    u"Drop Index tabDIYTable%0:d.tabDIYTable%0:d_ID",
    u"Create CLUSTERED Index tabDIYTable%0:d_ID on tabDIYTable%0:d(ID)",
    u"Drop Index tabDIYTable%0:d.I_tabDIYTable%0:d_FVR",
    u"Create NONCLUSTERED Index I_tabDIYTable%0:d_FVR on tabDIYTable%0:d(bIsFinish "
    u"ASC,bCanViewWhenNoFinished ASC,RepID ASC )",
};

// A detail table of any other tType only gets its clustered index on (ID, iOrd).
constexpr std::u16string_view sOtherTableStatements[] = {
    u"Drop Index tabDIYTable%0:d.tabDIYTable%0:d_ID",
    u"Create CLUSTERED Index tabDIYTable%0:d_ID on tabDIYTable%0:d(ID,iOrd)",
};

// The result replaces whatever dm.cdsTemp held. LoadQuery switches the filter off first; a filter
// left on could hide the key row and make the upgrade run again.
bool HasVersionKey(TDM& dm, std::u16string_view query) {
    LoadQuery(dm, dm.cdsTemp, query);
    return !dm.cdsTemp.IsEmpty();
}

// The rows go into a dataset of the caller's own, so walking through them does not depend on the
// shared cdsTemp.
void LoadDetailTables(TDM& dm, TClientDataSet& uses) {
    uses.SetData(std::get<TDataPacket>(dm.GetData(u"select dtID,tType from tabRepDetailTable")));
}

void UpgradeTo51(TDM& dm) {
    HintBox(u"这次数据升级可能需时较长，请耐心等候！", u"這次資料升級可能需時較長，請耐心等候！",
            u"Please wait ...");
    TClientDataSet uses;
    LoadDetailTables(dm, uses);
    for (uses.First(); !uses.Eof(); uses.Next()) {
        const auto dtID = uses.FieldByName(u"dtID").AsInteger();
        // The array order matters. The columns are added nullable because existing rows have no
        // values yet, then filled from tabRepData, and only then made NOT NULL; a row without a
        // matching record keeps its nulls and makes that step fail quietly. Indexes are dropped
        // before they are created, as the name may be taken. "%0:d" uses argument 0 again, so one
        // dtID fills all places: 7 gives "Drop Index tabDIYTable7.tabDIYTable7_ID".
        if (uses.FieldByName(u"tType").AsInteger() == 0)
            for (const auto statement : sRecordTableStatements)
                ExecSQLQuietly(dm, Format(statement, {dtID}));
        else
            for (const auto statement : sOtherTableStatements)
                ExecSQLQuietly(dm, Format(statement, {dtID}));
    }
    // The derived views are recreated after the tables have changed, so that they are built on
    // tables that already have the new columns.
    CreateDYTable(dm);
    // Run with plain ExecSQL, so that an error here reaches the caller, unlike the errors of the
    // statements above.
    dm.ExecSQL(u"Insert Into tabXTCS Values('VER5.1','1','')");
}

void UpgradeTo52(TDM& dm) {
    ExecSQLQuietly(dm, u"update tabRepData Set bIsFinish='-' where DataID in (Select DataID from "
                       u"tabFlowPostS)");
    TClientDataSet uses;
    LoadDetailTables(dm, uses);
    // Tables of tType 0 carry their own copy of bIsFinish, added by UpgradeTo51, so the mark set
    // in tabRepData is repeated there, matching ID to DataID.
    for (uses.First(); !uses.Eof(); uses.Next())
        if (uses.FieldByName(u"tType").AsInteger() == 0)
            ExecSQLQuietly(dm, Format(u"update tabDIYTable%d Set bIsFinish='-' where ID in "
                                      u"(Select DataID from tabFlowPostS) ",
                                      {uses.FieldByName(u"dtID").AsInteger()}));
    dm.ExecSQL(u"Insert Into tabXTCS Values('VER5.2','1','')");
}

// Rewrites the sOther of every formula of the report (dm.cdsHFData) that names its tables.
void TagReportFormulas(TDM& dm, std::int64_t repID, TClientDataSet& detailTables,
                       TClientDataSet& fillRules) {
    // One filter text serves both datasets: for report 12, "RepID=12" selects its detail tables
    // here and its formulas below.
    const std::u16string filter = Format(u"RepID=%d", {repID});
    const std::u16string tables = JoinFieldValues(detailTables, u"dtID", filter);
    TClientDataSet& formulas = dm.cdsHFData;
    formulas.SetFilter(filter);
    formulas.SetFiltered(true);
    for (formulas.First(); !formulas.Eof(); formulas.Next()) {
        const std::u16string ids =
            GetFormulaTables(fillRules, tables, formulas.FieldByName(u"FormulaID").AsInteger(),
                             formulas.FieldByName(u"sWhereSQL").AsString());
        // A formula that names none of the report's tables keeps its sOther unchanged.
        if (ids.empty())
            continue;
        // The edit touches sOther and not the filtered RepID, so the row stays visible and Next
        // goes on from it.
        formulas.Edit();
        TField& other = formulas.FieldByName(u"sOther");
        other.SetAsString(SetTagValue(other.AsString(), u"tab", ids));
        formulas.Post();
    }
}

} // namespace

void UpgradeDetailTables(const TInstallDbSettings& settings) {
    const auto dm = ConnectStepModule(settings);
    // VER5.1 comes first because UpgradeTo52 updates a column that UpgradeTo51 adds.
    if (!HasVersionKey(*dm, u"select * from tabXTCS Where CSMC='VER5.1' Or CSMC='VER5.8'"))
        UpgradeTo51(*dm);
    if (!HasVersionKey(*dm, u"select * from tabXTCS Where CSMC='VER5.2' Or CSMC='VER5.8'"))
        UpgradeTo52(*dm);
}

void UpgradeFormulaTabs(const TInstallDbSettings& settings) {
    const auto dm = ConnectStepModule(settings);
    TClientDataSet& formulas = dm->cdsHFData;
    // cdsHFData serves twice here, first for the key check and later for the formulas. It is
    // closed before each change of CommandText, so that Open runs the new query.
    formulas.SetFiltered(false);
    formulas.Close();
    formulas.CommandText = u"select * from tabXTCS Where CSMC='VER5.8'";
    formulas.Open();
    if (!formulas.IsEmpty())
        return;

    TClientDataSet reports, detailTables, fillRules;
    reports.SetData(std::get<TDataPacket>(dm->GetData(u"select RepID from tabReport")));
    detailTables.SetData(
        std::get<TDataPacket>(dm->GetData(u"select RepID,dtID from tabRepDetailTable")));
    fillRules.SetData(std::get<TDataPacket>(
        dm->GetData(u"select FormulaID,TabID,SrcFieldSQL from tabFillRule where (SrcFieldSQL is "
                    u"not null) And (SrcFieldSQL <> '')")));

    // The formulas are opened through CommandText, not loaded with SetData like the three lists
    // above, because their edits go back to the database through ApplyUpdates.
    formulas.Close();
    formulas.CommandText = u"select * from tabFormula where (FormulaType=0 Or FormulaType=-2) "
                           u"and FormulaID>0";
    formulas.Open();
    for (reports.First(); !reports.Eof(); reports.Next())
        TagReportFormulas(*dm, reports.FieldByName(u"RepID").AsInteger(), detailTables, fillRules);
    // The edits of all reports wait in the client dataset until this call, so an exception during
    // the loop leaves the stored formulas as they were.
    formulas.ApplyUpdates();

    // The new key goes in before the old ones are deleted. Stopping in between still leaves a key
    // that both older checks accept; the reverse order could make those upgrades run again.
    dm->ExecSQL(u"Insert Into tabXTCS Values('VER5.8','1','')");
    dm->ExecSQL(u"Delete from tabXTCS Where CSMC='VER5.1'");
    dm->ExecSQL(u"Delete from tabXTCS Where CSMC='VER5.2'");
}

std::u16string JoinFieldValues(TClientDataSet& dataSet, std::u16string_view fieldName,
                               std::u16string_view filter) {
    const auto bookmark = dataSet.GetBookmark();
    const std::u16string oldFilter = dataSet.Filter();
    const bool oldFiltered = dataSet.Filtered();
    // The filter is put back before the bookmark is used, since the bookmarked row may be hidden
    // under the temporary filter. With an empty filter argument the dataset's own filter was never
    // touched and only the position is restored.
    const auto restore = [&] {
        if (!filter.empty()) {
            dataSet.SetFiltered(false);
            dataSet.SetFilter(oldFilter);
            dataSet.SetFiltered(oldFiltered);
        }
        dataSet.GotoBookmark(bookmark);
    };
    std::u16string result;
    try {
        if (!filter.empty()) {
            dataSet.SetFilter(filter);
            dataSet.SetFiltered(true);
        }
        // Each row adds a comma and its value, so an empty value still leaves its comma. The first
        // comma is cut at the end: ",3,8" becomes "3,8", and no rows give an empty text.
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            result += u"," + dataSet.FieldByName(fieldName).AsString();
    } catch (const Exception&) {
        restore();
        throw;
    }
    restore();
    return result.empty() ? result : result.substr(1);
}

std::u16string GetFormulaTables(TClientDataSet& fillRules, std::u16string_view tables,
                                std::int64_t formulaID, std::u16string_view whereSQL) {
    fillRules.SetFilter(Format(u"FormulaID=%d", {formulaID}));
    fillRules.SetFiltered(true);
    // No filter is passed, so the join runs under the formula filter set above and then returns to
    // the row it started on, which is the one TabID is read from.
    const std::u16string sources = JoinFieldValues(fillRules, u"SrcFieldSQL", u"");
    const auto target = fillRules.FieldByName(u"TabID").AsInteger();
    // The target is written in the same form as a column reference, so the search below finds it
    // like any other. With tables "3,8,12", target 8 and a where clause naming "tab?DIYTable3.F1",
    // the result is "3,8". A target outside the report's tables adds nothing.
    const std::u16string text =
        sources + Format(u",tab?DIYTable%d.F", {target}) + u"," + std::u16string(whereSQL);
    std::u16string result;
    std::size_t start = 0;
    // The last piece has no comma after it, so find gives npos and min turns that into the text
    // length; start then passes the length and the loop ends. An empty list makes one pass with an
    // empty piece, which is skipped.
    while (start <= tables.size()) {
        const std::size_t end = std::min(tables.find(u',', start), tables.size());
        const std::u16string_view table = tables.substr(start, end - start);
        // The dot closes the number: table 1 is searched as "tab?DIYTable1." and so does not match
        // "tab?DIYTable12.".
        if (!table.empty() &&
            text.find(Format(u"tab?DIYTable%s.", {table})) != std::u16string::npos)
            result += u"," + std::u16string(table);
        start = end + 1;
    }
    return result.empty() ? result : result.substr(1);
}

std::u16string SetTagValue(std::u16string_view text, std::u16string_view tag,
                           std::u16string_view value) {
    const std::u16string open = Format(u"<%s>", {tag});
    const std::u16string close = Format(u"</%s>", {tag});
    const std::u16string element = open + std::u16string(value) + close;
    // The first opening tag decides; text before it and after its closing tag is kept, so other
    // elements in sOther survive. Setting the same value again gives the same text, which lets the
    // upgrade be repeated.
    const std::size_t a = text.find(open);
    if (a == std::u16string_view::npos)
        return std::u16string(text) + element;
    // The element's own closing tag; an element left open runs to the end of the text.
    const std::size_t b = text.find(close, a + open.size());
    const std::u16string rest =
        b == std::u16string_view::npos ? u"" : std::u16string(text.substr(b + close.size()));
    return std::u16string(text.substr(0, a)) + element + rest;
}
