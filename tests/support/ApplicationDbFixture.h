/*
 * Creates the application's tables when the fixture is constructed, so a derived test starts with
 * them in place and adds only the rows it needs. Set-up and the row helper both send their SQL
 * through Run, which executes it on the one connection held in Db. Step is filled with matching
 * connection settings but is not used to open anything here.
 */
#pragma once
// A kept application database on the sandbox engine: the definition and record tables the
// derived views and the upgrades read, empty, and two physical DIY tables (1: record rows of
// report 1, 2: rows of report 2) to fill per test.

#include "core/Base64.h"
#include "core/Format.h"
#include "database/unInstallSteps.h"
#include "tests/support/DataModuleFixture.h"

#include <initializer_list>

class TApplicationDbTest : public TDataModuleTest {
protected:
    // Initialised before the constructor body runs, which the Create Table statements there depend
    // on.
    std::unique_ptr<IDbConnection> Db = NewDatabase();
    TInstallDbSettings Step;

    TApplicationDbTest() {
        Step.sDBSvr = u".";
        Step.sDBName = u"ZORVATEKDB";
        Step.sUser = User;
        Step.sPassword = Password;
        // The statements run one by one, and no table refers to another, so their order is free.
        // No definition rows are inserted: tabDIYTable1 and tabDIYTable2 exist physically, but
        // tabDIYTable does not list them until a test does so.
        for (const auto sql : {
                 u"Create Table tabDIYTable (tabID int, tabName nvarchar(100), bBase int, "
                 u"sOriTabName nvarchar(100))",
                 u"Create Table tabDIYTableField (tabID int, fieldID int, sOriFieldName "
                 u"nvarchar(50), iOrd int)",
                 u"Create Table tabRepDetailTable (RepID int, dtID int, tType char(1))",
                 u"Create Table tabInnerTableCode (iTabID int, sCode text, iFormulaID int)",
                 u"Create Table tabXTCS (CSMC varchar(50), CSZ varchar(50), SM varchar(100))",
                 u"Create Table tabRepData (DataID int, RepID int, FillDate datetime, ModifyDate "
                 u"datetime, DeptID int, OperID int, sDesc varchar(100), bIsFinish char(1), "
                 u"bLocked char(1), bCanViewWhenNoFinished char(1), OperID2 int, dUpdate2 "
                 u"datetime)",
                 u"Create Table tabFlowPostS (DataID int)",
                 u"Create Table tabReport (RepID int)",
                 u"Create Table tabFormula (FormulaID int PRIMARY KEY, RepID int, FormulaType int, "
                 u"sWhereSQL varchar(1000), sOther varchar(100))",
                 u"Create Table tabFillRule (FormulaID int, TabID int, SrcFieldSQL varchar(1000))",
                 u"Create Table tabDIYTable1 (ID int, iOrd int, F1 varchar(20), F2 int)",
                 u"Create Table tabDIYTable2 (ID int, iOrd int, F1 varchar(20), F2 int)",
             })
            Run(sql);
    }

    void Run(std::u16string_view sql) { Exec(*Db, sql); }
    // Joins the names in result order with commas and no spaces: fields ID and iOrd give
    // "ID,iOrd", and a result without fields gives an empty text.
    std::u16string FieldNames(std::u16string_view sql) {
        std::u16string text;
        for (const auto& field : Rows(sql).Fields)
            text += (text.empty() ? u"" : u",") + field.Name;
        return text;
    }
    // A row of tabInnerTableCode with its code in the stored form.
    void InnerCode(int iTabID, std::u16string_view code, int iFormulaID) {
        // The insert names no columns, so the values must keep the order of the Create Table
        // above. Base64 contains no apostrophe, so code with quotes in it needs no doubling inside
        // the literal.
        Run(u"Insert Into tabInnerTableCode Values(" + IntToStr(iTabID) + u", '" +
            EncodeBase64(code) + u"', " + IntToStr(iFormulaID) + u")");
    }
};
