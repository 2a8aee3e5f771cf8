#include "standins/engine/SqlStandinConnection.h"

#include "core/Text.h"
#include "platform/port/FileSystem.h"
#include "standins/engine/SqlStandinCommand.h"
#include "standins/engine/SqlStandinEngine.h"
#include "standins/engine/SqlStandinFiles.h"
#include "standins/engine/SqlStandinSchemaChanges.h"
#include "standins/engine/SqlStandinValues.h"
#include "standins/engine/TsqlErrors.h"
#include "standins/engine/TsqlFunctions.h"
#include "toolkit/data/DbConnectionString.h"

namespace {

// A database file's folder that does not exist, worded as the server words it.
[[noreturn]] void LookupFailed(const std::u16string& shown) {
    throw Exception(u"Directory lookup for the file \"" + shown +
                    u"\" failed with the operating system error 3(The system cannot find the "
                    u"path specified.).");
}

const std::u16string ClosedText = u"Operation is not allowed when the object is closed.";
const std::u16string BrokenText = u"[DBNETLIB][ConnectionWrite (send()).]General network error. "
                                  u"Check your network documentation.";

bool IsDataStatement(std::u16string_view sql) {
    return StartsText(u"INSERT", sql) || StartsText(u"UPDATE", sql) || StartsText(u"DELETE", sql);
}

std::u16string Shown(const std::u16string& written, const std::filesystem::path& host) {
    return written.empty() ? host.u16string() : written;
}

} // namespace

// --- batches ------------------------------------------------------------------------------

TSqlStandinBatch::TSqlStandinBatch(TSqlStandinConnection& connection,
                                   std::vector<TTsqlStatement> statements)
    : FConnection(connection), FStatements(std::move(statements)), FCompiled(FStatements.size()) {
    FConnection.FBatches.insert(this);
}

TSqlStandinBatch::~TSqlStandinBatch() {
    FCompiled.clear();
    FConnection.FBatches.erase(this);
}

// --- opening and closing ------------------------------------------------------------------

TSqlStandinConnection::TSqlStandinConnection(TSqlStandinEngine& engine) : FEngine(engine) {}

TSqlStandinConnection::~TSqlStandinConnection() {
    Close();
}

void TSqlStandinConnection::Open(std::u16string_view connectionString) {
    Close();
    const TConnectionValues values = ParseConnectionString(connectionString);
    const std::u16string provider = ConnectionValue(values, {u"Provider"});
    if (StartsText(u"MSDASQL", provider))
        throw Exception(u"[Microsoft][ODBC Driver Manager] Data source name not found and no "
                        u"default driver specified");
    if (!SameText(provider, u"SQLOLEDB") && !SameText(provider, u"SQLOLEDB.1"))
        throw Exception(u"Provider cannot be found. It may not be properly installed.");
    const std::u16string integrated = ConnectionValue(values, {u"Integrated Security"});
    if (!integrated.empty() && !SameText(integrated, u"false") && !SameText(integrated, u"no"))
        Unsupported(u"Windows authentication (Integrated Security)");
    TSqlStandinServer& server =
        FEngine.Server(ConnectionValue(values, {u"Data Source", u"Server", u"Address"}));
    const std::u16string user = ConnectionValue(values, {u"User ID", u"UID"});
    if (!server.CheckLogin(user, ConnectionValue(values, {u"Password", u"PWD"})))
        throw Exception(u"Login failed for user '" + user + u"'.");
    std::u16string catalog = ConnectionValue(values, {u"Initial Catalog", u"Database"});
    if (catalog.empty())
        catalog = sMasterDatabase;
    const auto entry = server.FindDatabase(catalog);
    if (!entry || !entry->Online)
        throw Exception(u"Cannot open database \"" + catalog +
                        u"\" requested by the login. The login failed.");
    FServer = &server;
    try {
        OpenDatabase(*entry);
    } catch (...) {
        FServer = nullptr;
        throw;
    }
    FEngine.Attach(*this);
}

// Finalizes every compiled statement and closes the database file, rolling back.
void TSqlStandinConnection::Release() {
    for (TSqlStandinBatch* batch : FBatches) {
        batch->FCompiled.clear();
        batch->FCompiled.resize(batch->FStatements.size());
    }
    ++FGeneration;
    if (FDb && FDb->InTransaction())
        FDb->Exec(u"ROLLBACK");
    FDb.reset();
}

void TSqlStandinConnection::Close() {
    Release();
    FServer = nullptr;
    FDatabase.clear();
    FBroken = false;
    FEngine.Detach(*this);
}

void TSqlStandinConnection::Terminate() {
    Release();
    FBroken = true;
    FEngine.Detach(*this);
}

void TSqlStandinConnection::OpenDatabase(const TDatabaseEntry& entry) {
    if (!Port<IFileSystem>().FileAttributes(PortPath(entry.DataFile)))
        throw Exception(u"Database '" + entry.Name + u"' cannot be opened: its file '" +
                        entry.DataFile.u16string() + u"' is missing.");
    Release();
    FDb = std::make_unique<TSqliteDatabase>(entry.DataFile, false);
    RegisterTsqlFunctions(FDb->Handle(), FEngine.VersionText());
    FDb->Exec(u"PRAGMA foreign_keys = ON");
    // With the write-ahead log a commit is appended to the log and the log is synced to disk at
    // its checkpoints, not at every commit: a committed transaction survives the end or crash of
    // any process and is seen by every later connection; only a crash of the machine itself may
    // lose the last commits before a checkpoint, never the database's consistency.
    FDb->Exec(u"PRAGMA synchronous = NORMAL");
    FDb->SetTimeout(FTimeout);
    FDatabase = entry.Name;
}

TSqliteDatabase& TSqlStandinConnection::Db() {
    if (FBroken)
        throw Exception(BrokenText);
    if (!FDb)
        throw Exception(ClosedText);
    return *FDb;
}

TSqlStandinServer& TSqlStandinConnection::Server() {
    Db();
    return *FServer;
}

void TSqlStandinConnection::SetCommandTimeout(int seconds) {
    FTimeout = seconds;
    if (FDb)
        FDb->SetTimeout(seconds);
}

// --- commands and queries -----------------------------------------------------------------

std::unique_ptr<IDbCommand> TSqlStandinConnection::NewCommand() {
    return std::make_unique<TSqlStandinCommand>(*this);
}

std::unique_ptr<TSqlStandinBatch> TSqlStandinConnection::Prepare(std::u16string_view sql) {
    Db();
    return std::make_unique<TSqlStandinBatch>(*this, TranslateBatch(sql));
}

TQueryResult TSqlStandinConnection::Query(std::u16string_view text) {
    auto batch = Prepare(text);
    TQueryResult rows;
    bool found = false;
    for (const auto& statement : batch->FStatements)
        found = found || statement.ReturnsRows;
    if (!found)
        throw Exception(ClosedText);
    Run(*batch, {}, &rows);
    return rows;
}

std::int64_t TSqlStandinConnection::Run(TSqlStandinBatch& batch,
                                        const std::vector<TFieldValue>& values,
                                        TQueryResult* rows) {
    std::int64_t affected = -1;
    for (std::size_t k = 0; k < batch.FStatements.size(); ++k) {
        Db();
        const TTsqlStatement& statement = batch.FStatements[k];
        switch (statement.Kind) {
        case TStatementKind::Sqlite:
            RunSqlite(batch, k, values, statement.ReturnsRows ? rows : nullptr, affected);
            if (statement.ReturnsRows)
                rows = nullptr;
            break;
        case TStatementKind::Use:
            UseDatabase(statement.Database);
            break;
        case TStatementKind::CreateDatabase:
            CreateDatabase(statement);
            break;
        case TStatementKind::AlterDatabase:
            AlterDatabase(statement);
            break;
        case TStatementKind::AlterColumn:
            Db().StartDeadline();
            AlterColumn(Db(), statement.Table, statement.Change);
            ++FGeneration;
            break;
        case TStatementKind::DropColumns:
            Db().StartDeadline();
            DropColumns(Db(), statement.Table, statement.Columns);
            ++FGeneration;
            break;
        case TStatementKind::DropDatabase:
            for (const auto& name : statement.Databases)
                DropDatabase(name);
            break;
        default:
            Transaction(statement.Kind);
            break;
        }
    }
    return affected;
}

void TSqlStandinConnection::RunSqlite(TSqlStandinBatch& batch, std::size_t index,
                                      const std::vector<TFieldValue>& values, TQueryResult* rows,
                                      std::int64_t& affected) {
    TSqliteDatabase& db = Db();
    const auto& steps = batch.FStatements[index].Steps;
    auto& compiled = batch.FCompiled[index];
    const bool several = steps.size() > 1;
    if (several)
        db.Exec(u"SAVEPOINT tsql_statement");
    try {
        if (compiled.Generation != FGeneration)
            compiled = {FGeneration, {}};
        for (std::size_t s = 0; s < steps.size(); ++s) {
            try {
                // The time-out runs from the command's start: preparing is part of it.
                db.StartDeadline();
                if (compiled.Steps.size() <= s)
                    compiled.Steps.push_back(std::make_unique<TSqliteStatement>(db, steps[s].Sql));
                TSqliteStatement& statement = *compiled.Steps[s];
                BindParameters(statement, values);
                try {
                    if (rows) {
                        *rows = ReadResult(statement);
                    } else {
                        while (statement.Step()) {
                        }
                    }
                } catch (...) {
                    statement.Reset();
                    throw;
                }
                statement.Reset();
            } catch (const Exception& e) {
                throw Exception(ServerMessage(e.Message(), steps[s]));
            }
            if (IsDataStatement(steps[s].Sql))
                affected = std::max<std::int64_t>(affected, 0) + db.Changes();
        }
    } catch (...) {
        if (several && FDb) {
            FDb->Exec(u"ROLLBACK TO tsql_statement");
            FDb->Exec(u"RELEASE tsql_statement");
        }
        throw;
    }
    if (several)
        db.Exec(u"RELEASE tsql_statement");
}

// --- transactions -------------------------------------------------------------------------

void TSqlStandinConnection::BeginTrans() {
    Transaction(TStatementKind::BeginTransaction);
}
void TSqlStandinConnection::CommitTrans() {
    Transaction(TStatementKind::CommitTransaction);
}
void TSqlStandinConnection::RollbackTrans() {
    Transaction(TStatementKind::RollbackTransaction);
}
bool TSqlStandinConnection::InTransaction() const {
    return FDb && !FBroken && FDb->InTransaction();
}

void TSqlStandinConnection::Transaction(TStatementKind kind) {
    TSqliteDatabase& db = Db();
    if (kind == TStatementKind::BeginTransaction) {
        if (db.InTransaction())
            Unsupported(u"nested transactions");
        db.Exec(u"BEGIN");
        return;
    }
    const bool commit = kind == TStatementKind::CommitTransaction;
    if (!db.InTransaction())
        throw Exception(std::u16string(commit ? u"The COMMIT" : u"The ROLLBACK") +
                        u" TRANSACTION request has no corresponding BEGIN TRANSACTION.");
    db.Exec(commit ? u"COMMIT" : u"ROLLBACK");
}

// --- databases ----------------------------------------------------------------------------

void TSqlStandinConnection::UseDatabase(const std::u16string& name) {
    const auto entry = Server().FindDatabase(name);
    if (!entry)
        throw Exception(u"Database '" + name +
                        u"' does not exist. Make sure that the name is entered correctly.");
    if (!entry->Online)
        throw Exception(u"Database '" + entry->Name + u"' cannot be opened because it is offline.");
    if (Db().InTransaction())
        Unsupported(u"USE inside a transaction");
    OpenDatabase(*entry);
}

void TSqlStandinConnection::CreateDatabase(const TTsqlStatement& statement) {
    TSqlStandinServer& server = Server();
    const std::u16string& name = statement.Database;
    if (server.FindDatabase(name))
        throw Exception(u"Database '" + name +
                        u"' already exists. Choose a different database name.");
    const std::filesystem::path data = statement.DataFile.empty()
                                           ? server.DefaultDataFile(name)
                                           : FEngine.HostPath(statement.DataFile);
    const std::filesystem::path log =
        statement.LogFile.empty()
            ? data.parent_path() / std::filesystem::path(data.stem().u16string() + u"_log.ldf")
            : FEngine.HostPath(statement.LogFile);
    IFileSystem& files = Port<IFileSystem>();
    const std::pair<std::u16string, std::filesystem::path> placed[] = {
        {Shown(statement.DataFile, data), data}, {Shown(statement.LogFile, log), log}};
    for (const auto& [shown, host] : placed) {
        if (files.FileAttributes(PortPath(host)))
            throw Exception(u"Cannot create file '" + shown +
                            u"' because it already exists. Change the file path or the file "
                            u"name, and retry the operation.");
        if (!files.DirectoryExists(PortPath(host.parent_path())))
            LookupFailed(shown);
    }
    {
        TSqliteDatabase file(data, true);
        file.Exec(u"PRAGMA user_version = 1");
        file.UseWriteAheadLog();
    }
    try {
        files.Create(PortPath(log))->Close();
    } catch (const Exception&) {
        files.RemoveFile(PortPath(data));
        throw Exception(u"Cannot create file '" + Shown(statement.LogFile, log) + u"'.");
    }
    server.AddDatabase({name, data, log, true});
}

void TSqlStandinConnection::AlterDatabase(const TTsqlStatement& statement) {
    TSqlStandinServer& server = Server();
    const auto entry = server.FindDatabase(statement.Database);
    if (!entry)
        throw Exception(u"User does not have permission to alter database '" + statement.Database +
                        u"', the database does not exist, or the database is not in a state "
                        u"that allows access checks.");
    if (statement.Online) {
        server.SetOnline(entry->Name, true);
        return;
    }
    if (SameText(entry->Name, sMasterDatabase))
        throw Exception(u"Option 'OFFLINE' cannot be set in database 'master'.");
    if (SameText(FDatabase, entry->Name))
        throw Exception(u"Database '" + entry->Name +
                        u"' is the current database of this connection; change to another "
                        u"database (Use master) before taking it offline.");
    const auto others = FEngine.ConnectionsUsing(server, entry->Name, this);
    if (!others.empty() && !statement.RollbackImmediate)
        throw Exception(u"ALTER DATABASE failed because a lock could not be placed on database '" +
                        entry->Name + u"'. Try again later.");
    for (TSqlStandinConnection* other : others)
        other->Terminate();
    server.SetOnline(entry->Name, false);
}

void TSqlStandinConnection::DropDatabase(const std::u16string& name) {
    TSqlStandinServer& server = Server();
    const auto entry = server.FindDatabase(name);
    if (!entry)
        throw Exception(u"Cannot drop the database '" + name +
                        u"', because it does not exist or you do not have permission.");
    if (SameText(entry->Name, sMasterDatabase))
        throw Exception(u"Cannot drop the database 'master' because it is a system database.");
    if (!FEngine.ConnectionsUsing(server, entry->Name, nullptr).empty())
        throw Exception(u"Cannot drop database \"" + entry->Name +
                        u"\" because it is currently in use.");
    // As SQL Server does, the files of an offline database stay where they are. SQLite's files
    // beside the data file (its write-ahead log and index, or the rollback journal of a file
    // made before the log was used) remain only when a process ended with the database open.
    if (entry->Online) {
        IFileSystem& files = Port<IFileSystem>();
        for (const auto& file : {entry->DataFile, entry->LogFile,
                                 std::filesystem::path(entry->DataFile.u16string() + u"-journal"),
                                 std::filesystem::path(entry->DataFile.u16string() + u"-wal"),
                                 std::filesystem::path(entry->DataFile.u16string() + u"-shm")}) {
            if (files.FileAttributes(PortPath(file)) && !files.RemoveFile(PortPath(file)))
                throw Exception(u"Cannot drop database \"" + entry->Name + u"\": the file '" +
                                file.u16string() + u"' cannot be deleted.");
        }
    }
    server.RemoveDatabase(entry->Name);
}
