#pragma once
// A connection to a server of the stand-in engine: the login checked, one current database (an
// SQLite file) at a time, batches translated from T-SQL and run statement by statement.

#include "platform/port/Database.h"
#include "standins/engine/Sqlite.h"
#include "standins/engine/TsqlTranslator.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class TSqlStandinEngine;
class TSqlStandinServer;
struct TDatabaseEntry;
class TSqlStandinConnection;

// A translated batch with its SQLite statements, compiled when first run on the connection's
// current database and again after the database changed.
class TSqlStandinBatch {
public:
    TSqlStandinBatch(TSqlStandinConnection& connection, std::vector<TTsqlStatement> statements);
    ~TSqlStandinBatch();
    TSqlStandinBatch(const TSqlStandinBatch&) = delete;
    TSqlStandinBatch& operator=(const TSqlStandinBatch&) = delete;

private:
    friend class TSqlStandinConnection;
    struct TCompiled {
        std::uint64_t Generation = 0;
        std::vector<std::unique_ptr<TSqliteStatement>> Steps;
    };
    TSqlStandinConnection& FConnection;
    std::vector<TTsqlStatement> FStatements;
    std::vector<TCompiled> FCompiled;
};

class TSqlStandinConnection : public IDbConnection {
public:
    explicit TSqlStandinConnection(TSqlStandinEngine& engine);
    ~TSqlStandinConnection() override;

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

    bool ServerIs(const TSqlStandinServer& server) const { return FServer == &server; }
    const std::u16string& DatabaseName() const { return FDatabase; }
    // Ends the connection from outside (another connection took its database offline with
    // ROLLBACK IMMEDIATE): its transaction is rolled back and its later calls fail.
    void Terminate();

    std::unique_ptr<TSqlStandinBatch> Prepare(std::u16string_view sql);
    // Runs the batch with the parameter values; the rows of its first result set go to rows
    // when given. Returns the rows affected by its data statements, -1 when none ran.
    std::int64_t Run(TSqlStandinBatch& batch, const std::vector<TFieldValue>& values,
                     TQueryResult* rows);

private:
    friend class TSqlStandinBatch;
    TSqlStandinEngine& FEngine;
    TSqlStandinServer* FServer = nullptr;
    std::u16string FDatabase;
    std::unique_ptr<TSqliteDatabase> FDb;
    int FTimeout = DB_DEFAULT_COMMAND_TIMEOUT;
    bool FBroken = false;
    std::uint64_t FGeneration = 1;
    std::set<TSqlStandinBatch*> FBatches;

    TSqliteDatabase& Db();
    TSqlStandinServer& Server();
    void Release();
    void OpenDatabase(const TDatabaseEntry& entry);
    void RunSqlite(TSqlStandinBatch& batch, std::size_t index,
                   const std::vector<TFieldValue>& values, TQueryResult* rows,
                   std::int64_t& affected);
    void UseDatabase(const std::u16string& name);
    void CreateDatabase(const TTsqlStatement& statement);
    void AlterDatabase(const TTsqlStatement& statement);
    void DropDatabase(const std::u16string& name);
    void Transaction(TStatementKind kind);
};
