#pragma once
// The two ways the database steps use their module besides plain ExecSQL: statements whose
// failure is expected and harmless (the object is missing, or exists already), and query
// results loaded into a client dataset.

#include "database/unDB.h"

#include <string_view>

// Runs the statement and ignores its error.
void ExecSQLQuietly(TDM& dm, std::u16string_view sSQL);
// Switches the dataset's filter off and loads the query's rows into it (GetData).
void LoadQuery(TDM& dm, TClientDataSet& dataSet, std::u16string_view sSQL);
