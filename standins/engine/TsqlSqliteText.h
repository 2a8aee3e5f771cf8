#pragma once
// The pieces of SQLite text that the translation writes: quoted names, string literals and
// collations.

#include "standins/engine/TsqlTokenizer.h"

#include <string>
#include <string_view>

// "name" with each double quote inside doubled.
std::u16string Quote(std::u16string_view name);
// 'text' with each single quote inside doubled.
std::u16string SqlString(std::u16string_view text);
// SQLite's collation for a T-SQL collation name: those that tell case apart keep SQLite's
// binary comparison, the others ignore case.
std::u16string Collation(const TToken& name);
