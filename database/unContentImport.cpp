#include "database/unContentImport.h"

#include "database/unDerivedTables.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unLanguage.h"
#include "foundation/unMsgDialog.h"
#include "foundation/unZipLib.h"
#include "platform/port/FileSystem.h"

#include <utility>
#include <vector>

namespace {

// A table of the folder form whose rows could not be written, with the error.
using TFailedTables = std::vector<std::pair<std::u16string, std::u16string>>;

// The table is left empty by its rolled-back transaction; the user learns which ones.
void ReportFailedTables(const TFailedTables& failed) {
    if (failed.empty())
        return;
    std::u16string list;
    for (const auto& [table, error] : failed) {
        list += u"\r\n";
        list += table;
        list += u": ";
        list += error;
    }
    HintBox(u"以下数据表的数据未能导入，数据表已留空：" + list,
            u"以下資料表的資料未能導入，資料表已留空：" + list,
            u"The rows of these tables could not be imported, the tables were left empty:" + list);
}

std::u16string SelectAllFrom(std::u16string_view table) {
    std::u16string text(u"Select * from ");
    text += table;
    return text;
}

// Appends to target a row of the values, which are those of source's fields, by field index;
// with textAsText the value of a text field (but memo) goes in as its text.
void AppendConverted(const std::vector<TFieldDef>& source, TDataRow values, TClientDataSet& target,
                     bool textAsText) {
    TDataRow row(target.FieldCount());
    for (std::size_t i = 0; i < values.size(); ++i) {
        TFieldValue& value = values[i];
        if (IsNull(value))
            continue;
        if (i >= row.size())
            throw Exception(u"Field index out of range");
        const TFieldType type = source[i].DataType;
        if (textAsText && IsTextType(type) && type != TFieldType::Memo &&
            !std::holds_alternative<std::u16string>(value))
            row[i] = ValueToText(value);
        else
            row[i] = std::move(value);
    }
    target.AppendRecord(std::move(row));
}

// Copies the current row of source into a row appended to target, field by field index.
void AppendRowCopy(TClientDataSet& source, TClientDataSet& target, bool textAsText) {
    TDataRow values;
    for (int i = 0; i < source.FieldCount(); ++i)
        values.push_back(source.Fields(i).Value());
    AppendConverted(source.FieldDefs(), std::move(values), target, textAsText);
}

// Packet form: the table's rows from the BackupData packet, written in one apply.
void WritePacketRows(TDM& dm, std::u16string_view table, const TBytes& backupData) {
    dm.cdsHFData.Close();
    dm.cdsHFData.CommandText = SelectAllFrom(table);
    dm.cdsHFData.Open();
    TDataPacket packet = BytesToDataPacket(backupData);
    for (TDataRow& row : packet.Rows)
        AppendConverted(packet.Fields, std::move(row), dm.cdsHFData, true);
    dm.cdsHFData.ApplyUpdates();
}

// Folder form: the table's persisted rows from its file in the temp folder.
void ImportFolderRows(TDM& dm, const std::u16string& tempFolder, TFailedTables& failed) {
    const std::u16string table = dm.cdsDBFile.FieldByName(u"tabName").AsString();
    // An exception raised here is not collected in failed: it reaches ImportTables and ends the
    // import, unlike an error while writing the rows.
    const TBytes packedRows = LoadFileBytes(tempFolder + table);
    const bool image = dm.cdsDBFile.FieldByName(u"IsIMAGE").AsString() == u"1";
    // The mark carries the write mode to ImportTableRows: "###T1" for a table flagged IsIMAGE,
    // "##T1" for another.
    std::u16string marked(image ? u"###" : u"##");
    marked += table;
    const std::u16string error = ImportTableRows(dm, packedRows, marked);
    if (!error.empty())
        failed.emplace_back(table, error);
}

void ImportTables(TDM& dm, bool folderForm, const std::u16string& tempFolder) {
    TFailedTables failed;
    try {
        for (dm.cdsDBFile.First(); !dm.cdsDBFile.Eof(); dm.cdsDBFile.Next()) {
            // The table has to exist before its rows are written, so its own SQL runs first.
            dm.ExecSQL(dm.cdsDBFile.FieldByName(u"CreateTableSQL").AsString());
            dm.ReconnectIfClosed();
            if (folderForm)
                ImportFolderRows(dm, tempFolder, failed);
            else
                WritePacketRows(dm, dm.cdsDBFile.FieldByName(u"tabName").AsString(),
                                dm.cdsDBFile.FieldByName(u"BackupData").AsBytes());
        }
    } catch (const Exception&) {
        // Reported before the error goes on, as the names gathered so far would otherwise be lost.
        ReportFailedTables(failed);
        throw;
    }
    ReportFailedTables(failed);
}

// Loads the folder form's master packet; false when the file is no bundle holding one.
bool LoadFolderForm(TDM& dm, const std::u16string& file, const std::u16string& tempFolder) {
    try {
        // An exception here or in loading the list counts as "not this form", and HFData then
        // tries the packet form on the same file.
        UnpackBundle(file, tempFolder);
        dm.cdsDBFile.LoadFromFile(tempFolder + u"MAINTABLE");
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void RemoveFileQuietly(std::u16string_view file) {
    Port<IFileSystem>().RemoveFile(file);
}

} // namespace

void HFData(TDM& dm, bool bDemo, std::u16string_view /*sLangFlag*/) {
    std::u16string file = dm.sDestDir + (bDemo ? u"\\SampleData.dat" : u"\\SeedData.dat");
    const std::size_t doubled = file.find(u"\\\\");
    if (doubled != std::u16string::npos)
        file.erase(doubled, 1);
    // Only the demonstration data can come in folder form; an empty name tells the code below that
    // there is no folder to delete.
    const std::u16string tempFolder = bDemo ? dm.sDestDir + u"\\tempBak\\" : u"";
    const std::u16string unpacked = file + u"A";
    try {
        const bool folderForm = bDemo && LoadFolderForm(dm, file, tempFolder);
        if (!folderForm) {
            // Packet form: the file is unzipped beside itself under its name plus "A", as in
            // "SeedData.datA", and the table list is loaded from there.
            UnZipFile(file, unpacked);
            dm.cdsDBFile.LoadFromFile(unpacked);
        }
        ImportTables(dm, folderForm, tempFolder);
        CreateDYTable(dm);
        if (!tempFolder.empty())
            DeleteFolder(tempFolder);
    } catch (...) {
        // Runs in folder form too, where that file was not made, so removing a missing file must
        // be harmless.
        RemoveFileQuietly(unpacked);
        throw;
    }
    RemoveFileQuietly(unpacked);
}

std::u16string ImportTableRows(TDM& dm, const TBytes& packedRows, std::u16string_view markedName) {
    std::u16string result;
    // Outside the try, so a failure to begin goes to the caller as an exception; later errors come
    // back as the returned text, which is empty on success.
    dm.ADOConnection1->BeginTrans();
    try {
        // The third character decides: "###T1" has "#" there, and 3 characters are cut off; "##T1"
        // has "T", and 2 are cut off. Both leave "T1".
        const bool image = markedName.size() > 2 && markedName[2] == u'#';
        WriteTableRows(dm, packedRows, image ? TWriteRowsMode::ByQuery : TWriteRowsMode::ByCommand,
                       markedName.substr(image ? 3 : 2));
        dm.ADOConnection1->CommitTrans();
    } catch (const Exception& e) {
        result = e.Message();
        // The error may come from the commit itself, so the rollback is made only while a
        // transaction is still open.
        if (dm.ADOConnection1->InTransaction())
            dm.ADOConnection1->RollbackTrans();
    }
    return result;
}

void WriteTableRows(TDM& dm, const TBytes& packedRows, TWriteRowsMode mode,
                    std::u16string_view table) {
    dm.qryPub.Close();
    // Both writers below take their rows from qryPub. The placeholder, a row with -1 in both ID
    // and iOrd, is deleted from this loaded copy first so that it does not reach the table.
    dm.qryPub.SetData(BytesToDataPacket(UnZipBytes(packedRows)));
    // A table without these columns has no placeholder row.
    if (dm.qryPub.FindField(u"ID") && dm.qryPub.FindField(u"iOrd") &&
        dm.qryPub.Locate(u"ID;iOrd", {std::int64_t{-1}, std::int64_t{-1}}))
        dm.qryPub.Delete();
    if (mode == TWriteRowsMode::ByCommand)
        InsertRowsByCommand(dm, table);
    else
        AppendRowsByQuery(dm, table);
}

void InsertRowsByCommand(TDM& dm, std::u16string_view table) {
    TClientDataSet& rows = dm.qryPub;
    std::u16string names;
    std::u16string markers;
    // Builds the column list and the named markers side by side: fields ID and Name give
    // "(ID,Name) Values(:ID,:Name)".
    for (int i = 0; i < rows.FieldCount(); ++i) {
        if (i) {
            names += u",";
            markers += u",";
        }
        names += rows.FieldDefs()[i].Name;
        markers += u":";
        markers += rows.FieldDefs()[i].Name;
    }
    rows.First();
    std::u16string text(u"Insert Into ");
    text += table;
    dm.ADOCommand->SetCommandText(text + u"(" + names + u") Values(" + markers + u")");
    std::vector<TDbParameter>& parameters = dm.ADOCommand->Parameters();
    // Parameters are matched to fields by position, which relies on the command listing them in
    // the order of the markers. The types are set before Prepare, and ConvertValue uses them for
    // each row.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i].DataType = rows.FieldDefs()[i].DataType;
    dm.ADOCommand->Prepare();
    for (; !rows.Eof(); rows.Next()) {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            try {
                parameters[i].Value =
                    ConvertValue(rows.Fields(static_cast<int>(i)).Value(), parameters[i].DataType);
            } catch (const Exception&) {
                // A value that cannot be converted does not end the loop: the parameter takes this
                // date text instead, and Execute decides whether the row is accepted.
                parameters[i].Value = std::u16string(u"1900-01-01");
            }
        }
        // An error here leaves the function; under ImportTableRows it undoes the rows of this
        // table inserted so far.
        dm.ADOCommand->Execute();
    }
    rows.Close();
}

void AppendRowsByQuery(TDM& dm, std::u16string_view table) {
    TClientDataSet& target = dm.qryPub_temp;
    target.Close();
    // "top 0" brings the columns without any rows, so target holds just what is appended below.
    target.CommandText = u"select top 0 * from ";
    target.CommandText += table;
    target.Open();
    TClientDataSet& rows = dm.qryPub;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        target.Append();
        // Columns are matched by index here as well, so the table must have them in the order of
        // the packed rows.
        for (int j = 0; j < rows.FieldCount(); ++j) {
            if (rows.Fields(j).IsNull())
                continue;
            try {
                target.Fields(j).SetValue(rows.Fields(j).Value());
            } catch (const Exception&) {
                // The field stays unset, as a value it cannot take is left out.
            }
        }
        target.Post();
    }
    // The rows go out together after the loop; an error here is not caught as the single field
    // errors above are.
    target.ApplyUpdates();
}

void UpgradeData(TDM& dm) {
    // An upgrade replaces the contents of tabFunctions and leaves the other tables' rows alone.
    ImportFunctionData(dm);
}

void ImportFunctionData(TDM& dm) {
    const std::u16string file = dm.sDestDir + u"\\Formulary.dat";
    const std::u16string unpacked = file + u"A";
    try {
        UnZipFile(file, unpacked);
        dm.cdsDBFile.LoadFromFile(unpacked);
        // Begun after the file is loaded, so an unreadable file leaves the table untouched. Delete
        // and refill share the transaction, so a failure in between brings the old rows back.
        dm.ADOConnection1->BeginTrans();
        dm.ExecSQL(u"Delete from tabFunctions");
        dm.cdsHFData.Close();
        dm.cdsHFData.CommandText = u"Select * from tabFunctions";
        dm.cdsHFData.Open();
        for (dm.cdsDBFile.First(); !dm.cdsDBFile.Eof(); dm.cdsDBFile.Next())
            AppendRowCopy(dm.cdsDBFile, dm.cdsHFData, false);
        dm.cdsHFData.ApplyUpdates();
        dm.ADOConnection1->CommitTrans();
    } catch (const Exception& e) {
        if (dm.ADOConnection1->InTransaction())
            dm.ADOConnection1->RollbackTrans();
        RemoveFileQuietly(unpacked);
        // The original message is kept, followed by advice to install again under another database
        // name.
        throw Exception(e.Message() + u"\r\n" + u"请重新安装，并更改数据库名字，" + u"\r\n" +
                        u"例如,如果原来的名字是 ZORVATEKDB，那么可以改成 ZORVATEKDB2 !");
    }
    RemoveFileQuietly(unpacked);
}

void ImportInitialData(const TInstallDbSettings& settings) {
    // Skips just the import; the files below are renamed either way.
    if (!settings.bNoInputData) {
        if (settings.ShowStatus)
            settings.ShowStatus(
                LangText(u"正在导入数据...", u"正在導入資料...", u"Importing data ..."));
        const auto dm = ConnectStepModule(settings);
        HFData(*dm, settings.bImportDemoData, settings.sLangFlag);
        // Comes after HFData, so that log rows brought in by the import are cleared too.
        dm->ExecSQL(u"Delete from tabLog");
        dm->ExecSQL(u"Delete from tabLoginInfo");
    }
    IFileSystem& files = Port<IFileSystem>();
    const std::u16string& dir = settings.sDestDir;
    // Files left from an earlier run are removed first to free the names for the moves.
    files.RemoveFile(dir + u"\\func1.xdll");
    files.RemoveFile(dir + u"\\func2.xdll");
    // From here on HFData no longer finds its data under the names it looks for, so the import
    // must be over by now.
    files.MoveFileTo(dir + u"\\SampleData.dat", dir + u"\\func1.xdll");
    files.MoveFileTo(dir + u"\\SeedData.dat", dir + u"\\func2.xdll");
}
