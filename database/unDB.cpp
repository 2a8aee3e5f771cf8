/*
 * Gives the installer's steps one object for database work: it opens and closes the connection,
 * runs statements and fetches rows. Both connect methods go through OpenConnection, which
 * remembers the connection string so that ReconnectIfClosed can use it again. Statements go
 * through ExecSQL and the shared command, queries through GetData, which either fills cdsGetData
 * or packs the rows. The connect methods turn errors into a false result; the other methods let
 * them pass to the caller.
 */
#include "database/unDB.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/unLanguage.h"
#include "foundation/unMsgDialog.h"
#include "foundation/unReg_File.h"
#include "foundation/unStoredPassword.h"
#include "foundation/unZipLib.h"
#include "toolkit/data/DbConnectionString.h"

namespace {

// The file clause of Create DataBase: the logical data file name as an identifier, the log
// file name and both paths as literals.
constexpr std::u16string_view sFileClause =
    u" ON\r\n  ( NAME = %0:s,\r\n    FILENAME = %1:s)\r\n"
    u"  LOG ON\r\n  ( NAME = %2:s,\r\n    FILENAME = %3:s )";

// Called inside the try blocks of both connect methods, so an error while reading a stored
// password gives false instead of an exception.
std::u16string PasswordOf(std::u16string_view sPassword, bool bNeedUnEncrypt) {
    return bNeedUnEncrypt ? ReadStoredPassword(sPassword) : std::u16string(sPassword);
}

// The text of any error, for the operations that never raise.
std::u16string ErrorText(const std::exception& error) {
    // The project's own Exception carries UTF-16 text; the what() text of other errors is taken as
    // UTF-8.
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->Message() : Utf8ToText(error.what());
}

} // namespace

std::u16string QuotedDbName(std::u16string_view name) {
    // Doubling keeps a "]" in the name from ending the identifier early: a]b becomes [a]]b].
    return u"[" + StringReplace(name, u"]", u"]]") + u"]";
}

std::u16string QuotedDbString(std::u16string_view text) {
    return u"'" + StringReplace(text, u"'", u"''") + u"'";
}

TDM::TDM()
    : ADOConnection1(Port<IDatabaseProvider>().NewConnection()),
      ADOCommand(ADOConnection1->NewCommand()), DataSetProvider1(*ADOConnection1) {
    ADOConnection1->SetCommandTimeout(DB_COMMAND_TIMEOUT);
    // cdsTemp gets no provider, as its rows come in through SetData.
    for (TClientDataSet* cds : {&cdsHFData, &cdsGetData, &qryPub, &qryPub_temp})
        cds->SetProvider(&DataSetProvider1);
}

bool TDM::ConnectToSvr(std::u16string_view sSvr, std::u16string_view sUser,
                       std::u16string_view sPassword, bool bShowErr, bool bNeedUnEncrypt) {
    try {
        const std::u16string password = PasswordOf(sPassword, bNeedUnEncrypt);
        ADOConnection1->Close();
        OpenConnection(FormatConnectionString(sSqlServerConnectionText, {password, sUser, sSvr}));
        return true;
    } catch (const std::exception& e) {
        if (bShowErr) {
            const std::u16string error = ErrorText(e);
            const std::u16string prefix = GetLangFlag() == u"B" ? u"资料库" : u"数据库";
            const std::u16string hint =
                error.find(u"SA") != std::u16string::npos ? u"\r\n请输入正确的用户密码！" : u"";
            ShowDbError(prefix + u"连接失败！" + hint, error);
        }
        return false;
    }
}

bool TDM::ConnectToDB(std::u16string_view sSvr, std::u16string_view sDB, std::u16string_view sUser,
                      std::u16string_view sPassword, bool bHold, bool bSaveReg, bool bNeedUnEncrypt,
                      bool bIsMySQL) {
    try {
        const std::u16string password = PasswordOf(sPassword, bNeedUnEncrypt);
        ADOConnection1->Close();
        // The MySQL form takes only sSvr; sDB, user and password do not enter its connection
        // string.
        OpenConnection(bIsMySQL ? FormatConnectionString(sOdbcConnectionText, {sSvr})
                                : FormatConnectionString(sSqlDatabaseConnectionText,
                                                         {password, sUser, sDB, sSvr}));
        if (!bHold)
            ADOConnection1->Close();
        if (bSaveReg)
            RegWriteStr(TRegRoot::LocalMachine, u"SoftWare\\Velkor\\", u"DB", sDB);
        if (!bIsMySQL)
            sDBLang = u"A";
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TDM::UnConnectToDB() {
    ADOConnection1->Close();
}

void TDM::OpenConnection(std::u16string connectionString) {
    // Stored before Open, so even after a failed attempt ReconnectIfClosed uses this newest
    // string.
    FConnectionString = std::move(connectionString);
    ADOConnection1->Open(FConnectionString);
}

void TDM::ReconnectIfClosed() {
    if (ADOConnection1->Connected())
        return;
    if (FConnectionString.empty())
        throw Exception(u"Operation is not allowed when the object is closed.");
    ADOConnection1->Open(FConnectionString);
}

void TDM::ExecSQL(std::u16string_view sSQL) {
    ADOCommand->SetCommandText(sSQL);
    ADOCommand->Execute();
}

TGetDataResult TDM::GetData(std::u16string_view sSQL) {
    // The marker is swapped for a blank and the rows come back as TBytes, so a caller that asks
    // std::get for a TDataPacket must not pass a "#" text.
    if (sSQL.starts_with(u'#')) {
        const std::u16string text = u" " + std::u16string(sSQL.substr(1));
        return ZipBytes(RecordsetToBytes(ADOConnection1->Query(text)));
    }
    cdsGetData.Close();
    cdsGetData.CommandText = std::u16string(sSQL);
    cdsGetData.Open();
    return cdsGetData.Data();
}

void TDM::CreateDB(std::u16string_view sDBName, std::u16string_view _sDir) {
    std::u16string dir = Trim(_sDir);
    std::u16string fileClause;
    if (!dir.empty()) {
        // "D:\Data\" loses its last backslash, so a database Shop gets D:\Data\Shop.mdf and
        // D:\Data\Shop_log.ldf.
        if (dir.ends_with(u'\\'))
            dir.pop_back();
        const std::u16string name(sDBName);
        fileClause = Format(sFileClause, {QuotedDbName(name + u"_dat"),
                                          QuotedDbString(dir + u"\\" + name + u".mdf"),
                                          QuotedDbString(name + u"_log"),
                                          QuotedDbString(dir + u"\\" + name + u"_log.ldf")});
    }
    ExecSQL(u"Use master");
    ExecSQL(u"Create DataBase " + QuotedDbName(sDBName) + fileClause);
}

void TDM::DropDB(std::u16string_view sDBName) {
    const std::u16string name = QuotedDbName(sDBName);
    // A database cannot be dropped while this connection uses it.
    ExecSQL(u"Use master");
    ExecSQL(u"Alter Database " + name + u" Set OffLine With Rollback Immediate ");
    // Back online before the drop, because SQL Server leaves the files of an offline database on
    // disk when it is dropped.
    ExecSQL(u"Alter Database " + name + u" Set OnLine With Rollback Immediate ");
    ExecSQL(u"Drop DataBase " + name);
}

std::u16string TDM::GetSQLVer() {
    cdsTemp.SetData(std::get<TDataPacket>(GetData(u"Select @@Version")));
    cdsTemp.First();
    std::u16string text = UpperCase(cdsTemp.Fields(0).AsString());
    // "SERVER" and what comes before it go (the first five characters when it is missing).
    const std::size_t p = text.find(u"SERVER");
    // In "MICROSOFT SQL SERVER 2019" the word is found at 14, so 14 + 1 + 5 = 20 characters go and
    // the result is "SQL2019". The min keeps a shorter text within its length.
    text.erase(0, std::min(text.size(), (p == std::u16string::npos ? 0 : p + 1) + 5));
    return u"SQL" + Trim(text.substr(0, text.find(u'\n')));
}

TBytes TDM::RecordsetToBytes(const TQueryResult& query) {
    return DataPacketToBytes(query.Packet);
}

void TDM::ShowDbError(std::u16string_view text, std::u16string_view caption) {
    HintBox(text, {}, {}, true, caption);
}
