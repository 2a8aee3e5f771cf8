#pragma once
// A thin owner of SQLite connections and statements; SQLite's errors become Exceptions with
// its message text.

#include "core/Errors.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class TSqliteStatement;

class TSqliteDatabase {
public:
    // Opens (and creates, when allowed) the database file.
    TSqliteDatabase(const std::filesystem::path& file, bool create);
    ~TSqliteDatabase();
    TSqliteDatabase(const TSqliteDatabase&) = delete;
    TSqliteDatabase& operator=(const TSqliteDatabase&) = delete;

    sqlite3* Handle() const { return FDb; }
    // Runs statements without results.
    void Exec(std::u16string_view sql);
    // Keeps the file's changes in a write-ahead log (`<file>-wal`, with `<file>-shm`) instead of
    // a rollback journal; the mode stays with the file.
    void UseWriteAheadLog();
    std::int64_t Changes() const;
    bool InTransaction() const;
    // Statements that run past the deadline stop with "Query timeout expired"; the same span
    // is waited at most for another connection's lock.
    void SetTimeout(int seconds);
    void StartDeadline();
    // The error of the last failed call, with SQLite's text.
    Exception Error() const;
    [[noreturn]] void Fail() const { throw Error(); }

private:
    sqlite3* FDb = nullptr;
    int FTimeout = 30;
    std::chrono::steady_clock::time_point FDeadline;
    static int Progress(void* self);
};

class TSqliteStatement {
public:
    TSqliteStatement(TSqliteDatabase& db, std::u16string_view sql);
    ~TSqliteStatement();
    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    sqlite3_stmt* Handle() const { return FStmt; }
    TSqliteDatabase& Database() const { return FDb; }
    // Advances to the next row; false when done. Raises the error of a failed step.
    bool Step();
    // Back to its start, ready to run again once every parameter is bound anew.
    void Reset();
    int ColumnCount() const;
    int ParameterCount() const;
    // For each parameter, from the first, the index of the value it takes: n - 1 for one named
    // ?n, its own position otherwise.
    const std::vector<std::size_t>& ValueIndexes() const { return FValueIndexes; }
    // The statement's own buffer for the text of a parameter (from 0), kept until it is bound
    // again: a text converted for binding needs no copy by SQLite.
    std::string& TextBuffer(std::size_t parameter) { return FTextBuffers[parameter]; }

private:
    TSqliteDatabase& FDb;
    sqlite3_stmt* FStmt = nullptr;
    std::vector<std::size_t> FValueIndexes;
    std::vector<std::string> FTextBuffers;
};

std::u16string SqliteVersion();
