#pragma once
// SQLite's error texts said as SQL Server says them, for the statement that failed.

#include "standins/engine/TsqlTranslator.h"

#include <string>
#include <string_view>

std::u16string ServerMessage(std::u16string_view sqliteMessage, const TSqliteStep& step);
