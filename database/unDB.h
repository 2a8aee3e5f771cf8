#pragma once
// The data module through which all database work goes. A step creates its own module,
// connects, works and frees it; nothing is shared between modules but the database and the
// registry.

#include "platform/port/Database.h"
#include "toolkit/data/ClientDataSet.h"
#include "toolkit/data/DataSetProvider.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

// What GetData returns: a data packet, or the packed persisted rows of a "#" query.
using TGetDataResult = std::variant<TDataPacket, TBytes>;

class TDM {
public:
    // Needs the database provider port bound; the module keeps its connection closed.
    TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // Language code of the connected database: "A" after a connection to SQL Server.
    std::u16string sDBLang;
    // Install folder without trailing backslash, set by steps that read payload files.
    std::u16string sDestDir;

    // The connection, with the command time-out of every command and query on it.
    std::unique_ptr<IDbConnection> ADOConnection1;
    // Batches and parameterised commands; colon markers in its text become parameters.
    std::unique_ptr<IDbCommand> ADOCommand;
    // Fetches queries on the connection and writes client datasets' changes back.
    TDataSetProvider DataSetProvider1;
    // Fed by the provider, written back through it.
    TClientDataSet cdsHFData;
    TClientDataSet cdsGetData;
    // Loaded from files, streams or data packets.
    TClientDataSet cdsDBFile;
    TClientDataSet cdsTemp;
    // Queries whose changes are cached and sent in one batch: client datasets on the provider.
    TClientDataSet qryPub;
    TClientDataSet qryPub_temp;

    // Connects to the server without a database. Never raises; on failure shows the
    // connection message when bShowErr.
    bool ConnectToSvr(std::u16string_view sSvr, std::u16string_view sUser,
                      std::u16string_view sPassword, bool bShowErr, bool bNeedUnEncrypt);
    // Connects to one database and tells whether it exists and is reachable; without bHold the
    // connection is closed again at once. With bSaveReg the database name is saved as "DB"
    // (a failed write gives false). Never raises, never shows a message.
    bool ConnectToDB(std::u16string_view sSvr, std::u16string_view sDB, std::u16string_view sUser,
                     std::u16string_view sPassword, bool bHold, bool bSaveReg, bool bNeedUnEncrypt,
                     bool bIsMySQL);
    void UnConnectToDB();
    // Opens the connection again, as the last ConnectToSvr or ConnectToDB opened it, when it has
    // been closed since; nothing happens while it is open.
    void ReconnectIfClosed();
    // Runs the text (one batch, possibly several statements) once; result sets are discarded.
    void ExecSQL(std::u16string_view sSQL);
    // The query's rows as a data packet; a text starting with "#" (read as a blank) gives its
    // persisted rows packed in a payload container without tag.
    TGetDataResult GetData(std::u16string_view sSQL);
    // Creates the database, its files in the folder when one is given (one trailing backslash
    // dropped), else at the server's default place.
    void CreateDB(std::u16string_view sDBName, std::u16string_view _sDir);
    // Drops the database, ending every other connection to it first.
    void DropDB(std::u16string_view sDBName);
    // "SQL" and the server's version after "SERVER" in its first line, or empty.
    std::u16string GetSQLVer();
    // The rows of a query in the persisted-recordset form.
    static TBytes RecordsetToBytes(const TQueryResult& query);
    // Information box with the text as body and the caption as title.
    static void ShowDbError(std::u16string_view text, std::u16string_view caption);

private:
    // The connection string of the last connection made, kept as the connection keeps it.
    std::u16string FConnectionString;
    void OpenConnection(std::u16string connectionString);
};

// The name as a quoted identifier of the server: "[" + name with "]" doubled + "]".
std::u16string QuotedDbName(std::u16string_view name);
// The text as a string literal of the server: in single quotes, each one inside doubled.
std::u16string QuotedDbString(std::u16string_view text);
