/*
 * Opens a SQLite connection with a time limit and runs compiled statements on it. Exec sets the
 * deadline, compiles the text and steps it to the end; code that steps a TSqliteStatement itself
 * has to call StartDeadline first, or the deadline of an earlier run still counts. During a step
 * SQLite calls Progress, which compares the clock with FDeadline. Error reads a failure from the
 * connection, so it must be called before the next call there.
 */
#include "standins/engine/Sqlite.h"

#include <cstdlib>
#include <sqlite3.h>

namespace {

std::u16string Text16(const void* text) {
    return text ? std::u16string(static_cast<const char16_t*>(text)) : std::u16string();
}

} // namespace

TSqliteDatabase::TSqliteDatabase(const std::filesystem::path& file, bool create) {
    // SQLite's count of the memory it uses would take a lock at every allocation; nothing here
    // reads it. Only possible before SQLite's first use in the process, ignored after it.
    static const int noMemoryStatus = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)noMemoryStatus;
    // A connection is used from one thread at a time (the engine's rule), so SQLite need not
    // lock it on every call.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const std::string name = reinterpret_cast<const char*>(file.u8string().c_str());
    if (sqlite3_open_v2(name.c_str(), &FDb, flags, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. SQLite may hand
        // out a handle even when opening fails, and the destructor does not run after a throw
        // here, so the handle is closed on the spot.
        const std::u16string message = FDb ? Text16(sqlite3_errmsg16(FDb)) : u"out of memory";
        sqlite3_close(FDb);
        FDb = nullptr;
        throw Exception(u"Cannot open the database file '" + file.u16string() + u"': " + message);
    }
    // Plain result codes let Error recognise a timeout by comparing with SQLITE_INTERRUPT.
    sqlite3_extended_result_codes(FDb, 0);
    // A double-quoted name is always a name, never a string: a misspelt column must fail.
    sqlite3_db_config(FDb, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(FDb, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_progress_handler(FDb, 1000, &TSqliteDatabase::Progress, this);
    SetTimeout(FTimeout);
}

TSqliteDatabase::~TSqliteDatabase() {
    sqlite3_close_v2(FDb);
}

Exception TSqliteDatabase::Error() const {
    if (sqlite3_errcode(FDb) == SQLITE_INTERRUPT)
        return Exception(u"Query timeout expired");
    return Exception(Text16(sqlite3_errmsg16(FDb)));
}

void TSqliteDatabase::Exec(std::u16string_view sql) {
    StartDeadline();
    TSqliteStatement statement(*this, sql);
    while (statement.Step()) {
    }
}

void TSqliteDatabase::UseWriteAheadLog() {
    Exec(u"PRAGMA journal_mode = WAL");
}

std::int64_t TSqliteDatabase::Changes() const {
    return sqlite3_changes64(FDb);
}

bool TSqliteDatabase::InTransaction() const {
    return sqlite3_get_autocommit(FDb) == 0;
}

void TSqliteDatabase::SetTimeout(int seconds) {
    FTimeout = seconds;
    // With zero or less a locked file fails at once, and Progress stops no statement.
    sqlite3_busy_timeout(FDb, seconds > 0 ? seconds * 1000 : 0);
}

void TSqliteDatabase::StartDeadline() {
    FDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(FTimeout);
}

int TSqliteDatabase::Progress(void* self) {
    const auto* db = static_cast<TSqliteDatabase*>(self);
    // A result other than 0 makes SQLite abandon the running step with SQLITE_INTERRUPT.
    return db->FTimeout > 0 && std::chrono::steady_clock::now() > db->FDeadline ? 1 : 0;
}

TSqliteStatement::TSqliteStatement(TSqliteDatabase& db, std::u16string_view sql) : FDb(db) {
    // The view need not end in a zero, but the length -1 below makes SQLite read up to one.
    const std::u16string text(sql);
    if (sqlite3_prepare16_v2(db.Handle(), text.c_str(), -1, &FStmt, nullptr) != SQLITE_OK)
        db.Fail();
    // Blank text or a lone comment compiles without an error but yields no statement.
    if (!FStmt)
        throw Exception(u"Empty statement");
    for (int p = 1; p <= sqlite3_bind_parameter_count(FStmt); ++p) {
        const char* name = sqlite3_bind_parameter_name(FStmt, p);
        // "?3" gives index 2 wherever it stands; a nameless "?" that is the second parameter gives
        // 1.
        FValueIndexes.push_back(name ? std::strtoul(name + 1, nullptr, 10) - 1 : p - 1);
    }
    FTextBuffers.resize(FValueIndexes.size());
}

TSqliteStatement::~TSqliteStatement() {
    sqlite3_finalize(FStmt);
}

bool TSqliteStatement::Step() {
    const int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Taken before the reset, which is itself a call on the connection.
    const Exception error = FDb.Error();
    sqlite3_reset(FStmt);
    throw error;
}

void TSqliteStatement::Reset() {
    sqlite3_reset(FStmt);
}

int TSqliteStatement::ColumnCount() const {
    return sqlite3_column_count(FStmt);
}

int TSqliteStatement::ParameterCount() const {
    return sqlite3_bind_parameter_count(FStmt);
}

std::u16string SqliteVersion() {
    const char* version = sqlite3_libversion();
    return std::u16string(version, version + std::char_traits<char>::length(version));
}
