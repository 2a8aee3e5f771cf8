/*
 * Builds the tabDIYTable objects that depend on other data, and the ID indexes. CreateDYTable
 * makes views that rename the columns of a source table, CreateInnerTable runs stored statements
 * and joins their results by union views, and CreateDataTableIndex_ID indexes tables that have no
 * source. All three keep the rows they walk through in dm.cdsHFData, while cdsTemp serves the
 * lookups, so a helper must not reload cdsHFData during a walk. An Exception from one creation
 * does not stop the remaining ones.
 */
#include "database/unDerivedTables.h"

#include "core/Base64.h"
#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "database/unStepQueries.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr std::u16string_view sTablePrefix = u"tabDIYTable";

// The first error of each inner table in a pass, in the order the tables failed.
class TInnerTableErrors {
public:
    void Add(std::int64_t tabID, std::u16string_view text) {
        // A later error of the same table is dropped, so Count is the number of failed tables,
        // which CreateInnerTable compares with its pending list.
        if (std::none_of(FItems.begin(), FItems.end(),
                         [&](const auto& item) { return item.first == tabID; }))
            FItems.emplace_back(tabID, text);
    }
    bool Empty() const { return FItems.empty(); }
    std::size_t Count() const { return FItems.size(); }
    const std::vector<std::pair<std::int64_t, std::u16string>>& Items() const { return FItems; }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::pair<std::int64_t, std::u16string>> FItems;
};

// Creates the view of the current row of dm.cdsHFData (a derived table's use in a report).
void CreateDerivedView(TDM& dm, const TDataPacket& uses) {
    TClientDataSet& use = dm.cdsHFData;
    const std::u16string tabID = use.FieldByName(u"tabID").AsString();
    const std::u16string source = use.FieldByName(u"sOriTabName").AsString();
    LoadQuery(dm, dm.cdsTemp,
              Format(u"Select * from tabDIYTableField Where tabID=%s Order by iOrd", {tabID}));
    // The name may belong to a table or to a view, and each Drop works on one kind only, so both
    // are tried and the failing one is ignored.
    ExecSQLQuietly(dm, u"Drop Table tabDIYTable" + tabID);
    ExecSQLQuietly(dm, u"Drop View tabDIYTable" + tabID);
    try {
        const std::u16string leading =
            u" ID,iOrd, " +
            GetIfElseExpressValue(use.FieldByName(u"tType").AsInteger() == 0, sRecordColumns, u"");
        dm.ExecSQL(BuildViewSQL(dm, source, leading));
    } catch (const Exception& e) {
        // Only a view over another listed DIY table is worth a message.
        dm.cdsTemp.SetData(uses);
        // "tabDIYTable12" gives "12"; the min keeps substr from throwing when source is shorter
        // than the prefix.
        const std::u16string id = source.substr(std::min(source.size(), sTablePrefix.size()));
        for (dm.cdsTemp.First(); !dm.cdsTemp.Eof(); dm.cdsTemp.Next())
            if (dm.cdsTemp.FieldByName(u"tabID").AsString() == id) {
                TDM::ShowDbError(
                    Format(u"建立对应数据表: %s 失败!", {use.FieldByName(u"tabName").AsString()}),
                    e.Message());
                break;
            }
    }
}

// Whether the inner table's rows (dm.cdsHFData, filtered on it) make a union of views.
bool IsUnion(TClientDataSet& rows, std::int64_t tabID) {
    TField* formula = rows.FindField(u"iFormulaID");
    if (!formula)
        return false;
    if (rows.RecordCount() > 1)
        return true;
    // For inner table 7, a single row with iFormulaID 9 makes a union; 0 or 7 does not.
    return formula->AsInteger() >= 1 && formula->AsInteger() != tabID;
}

// One pass over an inner table: each row's code, then the union view over them.
void BuildInnerTable(TDM& dm, std::int64_t tabID, TInnerTableErrors& errors) {
    TClientDataSet& rows = dm.cdsHFData;
    rows.SetFilter(u"iTabID=" + IntToStr(tabID));
    rows.SetFiltered(true);
    rows.First();
    const bool isUnion = IsUnion(rows, tabID);
    for (; !rows.Eof(); rows.Next()) {
        const std::u16string code = DecodeBase64(rows.FieldByName(u"sCode").AsString());
        // In a union each row's code is meant for its own part, numbered iFormulaID, and the
        // number tabID is left for the view over the parts.
        const std::int64_t target = isUnion ? rows.FieldByName(u"iFormulaID").AsInteger() : tabID;
        ExecSQLQuietly(dm, u"Drop Table tabDIYTable" + IntToStr(target));
        ExecSQLQuietly(dm, u"Drop View tabDIYTable" + IntToStr(target));
        try {
            dm.ExecSQL(code);
        } catch (const Exception& e) {
            // The remaining rows still run, so one bad part does not keep the others from being
            // built.
            errors.Add(tabID, e.Message());
        }
    }
    if (!isUnion)
        return;
    std::u16string parts;
    for (rows.First(); !rows.Eof(); rows.Next())
        parts +=
            u" UNION ALL Select * from tabDIYTable" + rows.FieldByName(u"iFormulaID").AsString();
    // Cuts the first " UNION ALL", which is 10 characters long. With parts 8 and 9 the text left
    // is " Select * from tabDIYTable8 UNION ALL Select * from tabDIYTable9".
    parts.erase(0, 10);
    ExecSQLQuietly(dm, Format(u"Drop View tabDIYTable%d", {tabID}));
    try {
        dm.ExecSQL(Format(u"Create View tabDIYTable%d As (%S)", {tabID, parts}));
    } catch (const Exception& e) {
        errors.Add(tabID, e.Message());
    }
}

// One message per inner table that failed, named by its DIY table name where it has one.
void ReportInnerTableErrors(TDM& dm, const TInnerTableErrors& errors) {
    // Needs at least one error, as an empty list would make "in ()", which is not valid SQL.
    std::u16string ids;
    for (const auto& [tabID, text] : errors.Items())
        ids += (ids.empty() ? u"" : u",") + IntToStr(tabID);
    LoadQuery(dm, dm.cdsTemp,
              Format(u"Select tabID,tabName from tabDIYTable Where tabID in (%s)", {ids}));
    for (const auto& [tabID, text] : errors.Items()) {
        std::u16string name = IntToStr(tabID);
        if (dm.cdsTemp.Locate(u"tabID", {TFieldValue(tabID)}))
            name = dm.cdsTemp.FieldByName(u"tabName").AsString();
        TDM::ShowDbError(Format(u"建立内部数据源表: %s 失败!", {name}), text);
    }
}

} // namespace

void CreateDYTable(TDM& dm) {
    LoadQuery(dm, dm.cdsHFData,
              u"select b.bBase,b.tabID,b.sOriTabName,b.tabName,a.tType from tabRepDetailTable "
              u"a,tabDIYTable b where a.dtID=b.tabID");
    const TDataPacket uses = dm.cdsHFData.Data();
    for (dm.cdsHFData.First(); !dm.cdsHFData.Eof(); dm.cdsHFData.Next())
        if (dm.cdsHFData.FieldByName(u"bBase").AsString() == u"0" &&
            !dm.cdsHFData.FieldByName(u"sOriTabName").AsString().empty())
            CreateDerivedView(dm, uses);
}

// Needs cdsTemp to hold the table's field rows, at least one, since the view's number comes from
// the first. leading must end with a comma, because the list's own first comma is cut off. A field
// Amount with FieldID 3 becomes [Amount] F3.
std::u16string BuildViewSQL(TDM& dm, std::u16string_view source, std::u16string_view leading) {
    TClientDataSet& fields = dm.cdsTemp;
    fields.First();
    const std::u16string text = u" Create View tabDIYTable" +
                                fields.FieldByName(u"tabID").AsString() + u" As Select " +
                                std::u16string(leading);
    std::u16string list;
    for (; !fields.Eof(); fields.Next())
        list += u", " + QuotedDbName(fields.FieldByName(u"sOriFieldName").AsString()) + u" F" +
                fields.FieldByName(u"FieldID").AsString();
    list.erase(0, 1);
    return text + list + u" from " + QuotedDbName(source);
}

void CreateInnerTable(TDM& dm) {
    LoadQuery(dm, dm.cdsHFData, u"Select * from tabInnerTableCode");
    // Collected first, because BuildInnerTable filters cdsHFData and moves its current row.
    std::vector<std::int64_t> pending;
    for (dm.cdsHFData.First(); !dm.cdsHFData.Eof(); dm.cdsHFData.Next()) {
        const std::int64_t tabID = dm.cdsHFData.FieldByName(u"iTabID").AsInteger();
        if (std::find(pending.begin(), pending.end(), tabID) == pending.end())
            pending.push_back(tabID);
    }
    TInnerTableErrors errors;
    // Each further pass has fewer tables than the last, so the loop ends. With 5 pending and 2
    // failed, those 2 are tried again; if both fail once more, 2 is not below 2 and they are
    // reported.
    while (!pending.empty()) {
        for (const std::int64_t tabID : pending)
            BuildInnerTable(dm, tabID, errors);
        // Objects made in this pass may be what the failed ones needed: retry while it helps.
        if (!errors.Empty() && errors.Count() < pending.size()) {
            pending.clear();
            for (const auto& item : errors.Items())
                pending.push_back(item.first);
        } else {
            pending.clear();
            if (!errors.Empty())
                ReportInnerTableErrors(dm, errors);
        }
        errors.Clear();
    }
    // BuildInnerTable leaves its filter on, which would hide rows from the next user of cdsHFData.
    dm.cdsHFData.SetFiltered(false);
    dm.cdsHFData.SetFilter(u"");
}

void CreateDataTableIndex_ID(TDM& dm) {
    dm.cdsHFData.SetFiltered(false);
    // The condition picks tables with no source, leaving out those that CreateDYTable would make
    // as views.
    dm.cdsHFData.SetData(GetDIYTableData(dm, u"Where bBase=0 And sOriTabName Is Null", u"tabID"));
    for (dm.cdsHFData.First(); !dm.cdsHFData.Eof(); dm.cdsHFData.Next())
        ExecSQLQuietly(dm, Format(u"Create Index tabDIYTable%0:s_ID on tabDIYTable%0:s(ID)",
                                  {dm.cdsHFData.FieldByName(u"tabID").AsString()}));
}

TDataPacket GetDIYTableData(TDM& dm, std::u16string_view where, std::u16string_view columns) {
    // The text starts with "Select", never with "#", so GetData gives the TDataPacket that
    // std::get needs.
    return std::get<TDataPacket>(
        dm.GetData(Format(u"Select %s from tabDIYTable ", {columns}) + std::u16string(where)));
}

std::u16string GetIfElseExpressValue(bool condition, std::u16string_view sValue1,
                                     std::u16string_view sValue2) {
    return std::u16string(condition ? sValue1 : sValue2);
}

void CreateInnerTables(const TInstallDbSettings& settings) {
    const auto dm = ConnectStepModule(settings);
    CreateInnerTable(*dm);
}

void CreateTableIndexes(const TInstallDbSettings& settings) {
    const auto dm = ConnectStepModule(settings);
    CreateDataTableIndex_ID(*dm);
}
