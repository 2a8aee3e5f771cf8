#pragma once
// Values between the port and SQLite: parameters bound to a statement, rows read into a data
// packet whose fields follow the columns' declared SQL Server types.

#include "platform/port/Database.h"
#include "standins/engine/Sqlite.h"

#include <vector>

// Binds each "?N" of the statement to value N-1; a marker without a value raises an error.
// Bytes are bound where they are, not copied: the values must stay as they are until the
// statement is reset. Texts go through the statement's own buffers.
void BindParameters(TSqliteStatement& statement, const std::vector<TFieldValue>& values);
// Steps the statement to its end and returns its rows with their fields and origins.
TQueryResult ReadResult(TSqliteStatement& statement);
