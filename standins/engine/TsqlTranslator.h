#pragma once
// Turns a T-SQL batch into what the stand-in engine runs: SQLite statements for the data
// and schema statements, and server actions for the database-level ones. A form the engine
// cannot carry out raises an error that names it.

#include <string>
#include <string_view>
#include <vector>

enum class TStatementKind {
    Sqlite,         // SQLite statements, in one savepoint when several
    Use,            // Database
    CreateDatabase, // Database, DataFile, LogFile (empty: the server's default place)
    AlterDatabase,  // Database, Online, RollbackImmediate
    DropDatabase,   // Databases
    AlterColumn,    // Table, Change: carried out on the table's schema (SqlStandinSchemaChanges.h)
    DropColumns,    // Table, Columns: likewise
    BeginTransaction,
    CommitTransaction,
    RollbackTransaction,
};

// How a failing SQLite step reports itself in SQL Server's words.
enum class TStepContext {
    Plain,
    DropTable,
    DropView,
    DropIndex,
    DropConstraint,
    CreateIndex,
    AlterView,
    AddColumn
};

struct TSqliteStep {
    std::u16string Sql;
    TStepContext Context = TStepContext::Plain;
    std::u16string Object; // the table, view or index ("t.i") the step works on
    std::u16string Table;  // the table of an index or column
};

// The new definition of a column in ALTER TABLE ... ALTER COLUMN.
struct TColumnChange {
    std::u16string Column;
    std::u16string Type;     // the declared type ("VARCHAR(30)")
    std::u16string TypeName; // as SQL Server spells it ("VARCHAR")
    int Size = -1;           // -1: none given
    bool Max = false;
    bool NotNull = false;
    std::u16string Collation;  // " COLLATE NOCASE" for the character types, else empty
    std::u16string WidthCheck; // the check of the declared width (TsqlColumnDefinitions.cpp)
};

struct TTsqlStatement {
    TStatementKind Kind = TStatementKind::Sqlite;
    std::vector<TSqliteStep> Steps;
    bool ReturnsRows = false;
    std::u16string Database;
    std::vector<std::u16string> Databases;
    std::u16string DataFile;
    std::u16string LogFile;
    bool Online = true;
    bool RollbackImmediate = false;
    std::u16string Table;
    std::vector<std::u16string> Columns;
    TColumnChange Change;
};

// Raises the error of the first statement that cannot be translated.
std::vector<TTsqlStatement> TranslateBatch(std::u16string_view sql);

// "The sandbox engine does not support FORM."
[[noreturn]] void Unsupported(std::u16string_view form);
