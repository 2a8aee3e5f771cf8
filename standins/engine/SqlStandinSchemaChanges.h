#pragma once
// ALTER TABLE ... ALTER COLUMN and ALTER TABLE ... DROP COLUMN, which need the table's schema as
// it stands: each runs in a savepoint of its own and leaves nothing behind when it fails.
//
// ALTER COLUMN rewrites the column's definition in the table's CREATE TABLE text, the way
// SQLite's documentation describes for changes that leave the stored rows readable (the
// column's new type only changes how values are stored from now on), and then stores every
// value of the column again, so that it takes the new type and meets the new NOT NULL and
// width: indexes, triggers, constraints, defaults and the views on the table stay as they were.

#include "standins/engine/Sqlite.h"
#include "standins/engine/TsqlTranslator.h"

void AlterColumn(TSqliteDatabase& db, const std::u16string& table, const TColumnChange& change);
void DropColumns(TSqliteDatabase& db, const std::u16string& table,
                 const std::vector<std::u16string>& columns);
