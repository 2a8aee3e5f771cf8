#pragma once
// A database server reached with an OLE DB connection string: batches of statements, commands
// with colon-prefixed parameters prepared once and run per row, queries returned as data
// packets, transactions. Errors raise an Exception carrying the server's message text.

#include "core/DataPacket.h"
#include "platform/port/Port.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Seconds a command or query may run; the data module sets this on its connections.
inline constexpr int DB_COMMAND_TIMEOUT = 3600;
// Seconds a command may run when the connection's owner sets nothing.
inline constexpr int DB_DEFAULT_COMMAND_TIMEOUT = 30;

// Where a query's column comes from, so that changed rows can be written back to it.
struct TColumnOrigin {
    std::u16string Table;  // empty for a computed column
    std::u16string Column; // the column's name in that table
    bool Key = false;      // part of the table's primary key
};

struct TQueryResult {
    TDataPacket Packet;
    std::vector<TColumnOrigin> Origins; // one per field of the packet
};

struct TDbParameter {
    std::u16string Name;
    TFieldType DataType = TFieldType::WideString;
    TFieldValue Value; // converted to DataType when the command runs
};

// A command on one connection; it must not outlive the connection.
class IDbCommand {
public:
    virtual ~IDbCommand() = default;
    // Sets the text. Each colon-prefixed marker (":name") outside literals, quoted names and
    // comments becomes one parameter, in order of appearance, with the type WideString.
    virtual void SetCommandText(std::u16string_view text) = 0;
    virtual std::vector<TDbParameter>& Parameters() = 0;
    // Prepares the text once for the runs that follow; a later SetCommandText undoes it.
    virtual void Prepare() = 0;
    // Runs the text (one batch, which may hold several statements) with the parameters'
    // values; result sets are discarded. Returns the rows affected, -1 when unknown.
    virtual std::int64_t Execute() = 0;
};

class IDbConnection {
public:
    virtual ~IDbConnection() = default;
    // Closes the connection if open, then opens it with the connection string.
    virtual void Open(std::u16string_view connectionString) = 0;
    // Closes the connection (rolling back an open transaction); nothing happens when closed.
    virtual void Close() = 0;
    virtual bool Connected() const = 0;
    // Seconds each later command and query may run.
    virtual void SetCommandTimeout(int seconds) = 0;
    virtual std::unique_ptr<IDbCommand> NewCommand() = 0;
    // Runs the text (no parameter markers) and returns the rows of its first result set.
    virtual TQueryResult Query(std::u16string_view text) = 0;
    virtual void BeginTrans() = 0;
    virtual void CommitTrans() = 0;
    virtual void RollbackTrans() = 0;
    virtual bool InTransaction() const = 0;
};

// The database layer bound for the program: real ADO, or the stand-in engine.
class IDatabaseProvider {
public:
    virtual ~IDatabaseProvider() = default;
    virtual std::unique_ptr<IDbConnection> NewConnection() = 0;
};
