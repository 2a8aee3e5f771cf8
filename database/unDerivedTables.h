#pragma once
// The views the application derives from its table definitions: the column-renaming views of
// derived DIY tables, the inner data-source tables (views, or unions of views, whose SQL is
// stored in tabInnerTableCode), and the ID index of every physical data table. Each works on
// the connection of the module it is given and goes on past the errors of single objects.

#include "database/unDB.h"
#include "database/unInstallSteps.h"

#include <string>
#include <string_view>

// The record columns of a report, as the leading columns of a view that carries them.
inline constexpr std::u16string_view sRecordColumns =
    u"RepID,FillDate,ModifyDate,DeptID,OperID,sDesc,bIsFinish,bLocked,bCanViewWhenNoFinished,"
    u"OperID2,dUpdate2, ";

// Drops and recreates the view of every derived data table used in a report; a failed view
// whose source is a listed DIY table is reported ("建立对应数据表: %s 失败!").
void CreateDYTable(TDM& dm);
// The text of one column-renaming view over the source from the field rows in dm.cdsTemp.
std::u16string BuildViewSQL(TDM& dm, std::u16string_view source, std::u16string_view leading);
// Builds every inner data-source table, passing again over the failed ones while each pass
// fails fewer; then one message per table that still fails ("建立内部数据源表: %s 失败!").
void CreateInnerTable(TDM& dm);
// An index on ID for every physical data table; every error is ignored.
void CreateDataTableIndex_ID(TDM& dm);
// The rows of "Select <columns> from tabDIYTable <where>" as a data packet.
TDataPacket GetDIYTableData(TDM& dm, std::u16string_view where, std::u16string_view columns);
std::u16string GetIfElseExpressValue(bool condition, std::u16string_view sValue1,
                                     std::u16string_view sValue2);

// Install steps of the database work order, each on a module of its own.
void CreateInnerTables(const TInstallDbSettings& settings);
void CreateTableIndexes(const TInstallDbSettings& settings);
