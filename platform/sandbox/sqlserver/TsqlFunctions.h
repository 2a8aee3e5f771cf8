#pragma once
// The T-SQL built-ins that SQLite lacks, registered on each connection under the names the
// translation writes: tsql_add ("+"), tsql_len, tsql_getdate, tsql_charindex, tsql_left,
// tsql_right, tsql_datalength, tsql_version (@@VERSION).

#include <string>

struct sqlite3;

// The version text must outlive the connection.
void RegisterTsqlFunctions(sqlite3* db, const std::u16string& versionText);
