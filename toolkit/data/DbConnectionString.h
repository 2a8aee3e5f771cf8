#pragma once
// OLE DB connection strings: "Key=Value;Key=Value". Values are quoted by the OLE DB rules where
// they need it, so that a password holding ";", "=" or quotes stays one value and cannot add
// keys of its own.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

// The connection texts of the data module; each %s takes one value, in the order given.
// Arguments: password, user, server.
inline constexpr std::u16string_view sSqlServerConnectionText =
    u"Provider=SQLOLEDB.1;Password=%s;Persist Security Info=True;User ID=%s;Data Source=%s";
// Arguments: password, user, database, server.
inline constexpr std::u16string_view sSqlDatabaseConnectionText =
    u"Provider=SQLOLEDB.1;Password=%s;Persist Security Info=True;User ID=%s;Initial "
    u"Catalog=%s;Data Source=%s";
// Argument: ODBC data source name.
inline constexpr std::u16string_view sOdbcConnectionText =
    u"Provider=MSDASQL.1;Persist Security Info=False;Data Source=%s";

// The value as it can stand after "Key=", without blanks at its ends: unchanged when it is
// plain, else in double quotes with each double quote doubled.
std::u16string QuoteConnectionValue(std::u16string_view value);
// The text with each "%s" replaced, in order, by the next value quoted.
std::u16string FormatConnectionString(std::u16string_view text,
                                      std::initializer_list<std::u16string_view> values);

// Keys in upper case → values, unquoted. Raises an error naming the fault of a malformed text.
using TConnectionValues = std::map<std::u16string, std::u16string>;
TConnectionValues ParseConnectionString(std::u16string_view text);
// The value of the first of the keys (any letter case) that the text has, or empty.
std::u16string ConnectionValue(const TConnectionValues& values,
                               std::initializer_list<std::u16string_view> keys);
