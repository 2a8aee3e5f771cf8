#pragma once
// The column types of SQL Server as the stand-in engine stores them: each T-SQL type is kept in the
// SQLite schema under a declared type that names it ("VARCHAR(30)", "NVARCHAR_MAX",
// "DECIMAL(18,2)"), from which a query's field definitions are read back.

#include "core/DataPacket.h"
#include "standins/engine/TsqlTokenizer.h"

#include <optional>
#include <string>
#include <vector>

struct TTsqlType {
    std::u16string Name; // upper case, as SQL Server spells it
    int Size = -1;       // -1: none given
    int Scale = -1;
    bool Max = false;
};

// Reads a type at tokens[i] ("varchar(30)", "[nvarchar] (max)", "decimal(18, 2)") and moves
// i past it. Raises "Cannot find data type X." for a type SQL Server does not have.
TTsqlType ParseTsqlType(const std::vector<TToken>& tokens, std::size_t& i);
// The declared type of the SQLite column.
std::u16string DeclaredType(const TTsqlType& type);
// The type named in CAST(... AS type) for SQLite.
std::u16string CastType(const TTsqlType& type);
bool IsCharacterType(const TTsqlType& type);
bool IsIntegerType(const TTsqlType& type);
// The check that refuses a value longer than a char, varchar, nchar, nvarchar or varbinary
// column of a given width: a named CHECK constraint whose failure the engine reports as the
// server's truncation error (TsqlErrors.cpp); empty for other types.
std::u16string WidthCheck(const std::u16string& quotedColumn, const TTsqlType& type);
inline constexpr std::u16string_view WidthCheckName = u"tsql$width";
// The field definition of a column of that declared type; nothing for a type the engine did
// not declare (an expression's column).
std::optional<TFieldDef> FieldFromDeclaredType(std::u16string_view declared);
