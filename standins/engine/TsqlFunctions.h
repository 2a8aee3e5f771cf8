#pragma once
// The T-SQL built-ins that SQLite lacks, registered on each connection under the names the
// translation writes: tsql_add ("+"), tsql_len, tsql_getdate, tsql_charindex, tsql_left,
// tsql_right, tsql_datalength, tsql_version (@@VERSION), tsql_width (what a value takes of a
// column's declared width, for the width checks of TsqlColumnDefinitions.cpp) and the date
// functions tsql_datediff, tsql_dateadd, tsql_datepart (TsqlDateFunctions.cpp).

#include <string>

struct sqlite3;

// The version text must outlive the connection.
void RegisterTsqlFunctions(sqlite3* db, const std::u16string& versionText);
void RegisterTsqlDateFunctions(sqlite3* db);
