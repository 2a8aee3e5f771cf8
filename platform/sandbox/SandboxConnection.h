#pragma once
// A connection to a sandbox server: the login checked, one current database (an SQLite file)
// at a time, batches translated from T-SQL and run statement by statement.

#include "platform/port/Database.h"
#include "platform/sandbox/Sqlite.h"
#include "platform/sandbox/TsqlTranslator.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class TSandboxEngine;
class TSandboxServer;
struct TDatabaseEntry;
class TSandboxConnection;

// A translated batch with its SQLite statements, compiled when first run on the connection's
// current database and again after the database changed.
class TSandboxBatch {
public:
    TSandboxBatch(TSandboxConnection& connection, std::vector<TTsqlStatement> statements);
    ~TSandboxBatch();
    TSandboxBatch(const TSandboxBatch&) = delete;
    TSandboxBatch& operator=(const TSandboxBatch&) = delete;

private:
    friend class TSandboxConnection;
    struct TCompiled {
        std::uint64_t Generation = 0;
        std::vector<std::unique_ptr<TSqliteStatement>> Steps;
    };
    TSandboxConnection& FConnection;
    std::vector<TTsqlStatement> FStatements;
    std::vector<TCompiled> FCompiled;
};

class TSandboxConnection : public IDbConnection {
public:
    explicit TSandboxConnection(TSandboxEngine& engine);
    ~TSandboxConnection() override;

    void Open(std::u16string_view connectionString) override;
    void Close() override;
    bool Connected() const override { return FServer != nullptr; }
    void SetCommandTimeout(int seconds) override;
    std::unique_ptr<IDbCommand> NewCommand() override;
    TQueryResult Query(std::u16string_view text) override;
    void BeginTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;
    bool InTransaction() const override;

    bool ServerIs(const TSandboxServer& server) const { return FServer == &server; }
    const std::u16string& DatabaseName() const { return FDatabase; }
    // Ends the connection from outside (another connection took its database offline with
    // ROLLBACK IMMEDIATE): its transaction is rolled back and its later calls fail.
    void Terminate();

    std::unique_ptr<TSandboxBatch> Prepare(std::u16string_view sql);
    // Runs the batch with the parameter values; the rows of its first result set go to rows
    // when given. Returns the rows affected by its data statements, -1 when none ran.
    std::int64_t Run(TSandboxBatch& batch, const std::vector<TFieldValue>& values,
                     TQueryResult* rows);

private:
    friend class TSandboxBatch;
    TSandboxEngine& FEngine;
    TSandboxServer* FServer = nullptr;
    std::u16string FDatabase;
    std::unique_ptr<TSqliteDatabase> FDb;
    int FTimeout = DB_DEFAULT_COMMAND_TIMEOUT;
    bool FBroken = false;
    std::uint64_t FGeneration = 1;
    std::set<TSandboxBatch*> FBatches;

    TSqliteDatabase& Db();
    TSandboxServer& Server();
    void Release();
    void OpenDatabase(const TDatabaseEntry& entry);
    void RunSqlite(TSandboxBatch& batch, std::size_t index, const std::vector<TFieldValue>& values,
                   TQueryResult* rows, std::int64_t& affected);
    void UseDatabase(const std::u16string& name);
    void CreateDatabase(const TTsqlStatement& statement);
    void AlterDatabase(const TTsqlStatement& statement);
    void DropDatabase(const std::u16string& name);
    void Transaction(TStatementKind kind);
};
