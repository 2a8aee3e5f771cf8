/*
 * Supplies the SQL functions that translated statements call, as SQLite callbacks that imitate SQL
 * Server's behavior. RegisterTsqlFunctions attaches them to a connection, which must happen before
 * a statement using them is prepared. SQLite then calls each with its arguments, and the callback
 * leaves a value, NULL or an error in the context. Most text passes through as UTF-16; Width alone
 * is registered for UTF-8. The date functions are added by a separate call at the end.
 */
#include "standins/engine/TsqlFunctions.h"

#include "core/DataValue.h"
#include "core/Errors.h"
#include "core/Text.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <sqlite3.h>

namespace {

// The text must be fetched before its size, because fetching may convert the value, and the size
// then refers to that form. Bytes are halved to get UTF-16 units. A NULL comes out as an empty
// text, so callers that must tell them apart check for NULL first.
std::u16string Text(sqlite3_value* value) {
    const void* text = sqlite3_value_text16(value);
    return text ? std::u16string(static_cast<const char16_t*>(text),
                                 static_cast<std::size_t>(sqlite3_value_bytes16(value)) / 2)
                : std::u16string();
}

void ResultText(sqlite3_context* context, const std::u16string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once; callers pass temporaries that are gone
    // after the call.
    sqlite3_result_text16(context, text.data(), static_cast<int>(text.size() * 2),
                          SQLITE_TRANSIENT);
}

void ResultError(sqlite3_context* context, const std::u16string& text) {
    sqlite3_result_error16(context, text.data(), static_cast<int>(text.size() * 2));
}

bool AnyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// A text taking part in arithmetic becomes a number, as SQL Server converts it.
bool ToNumber(sqlite3_value* value, sqlite3_context* context, double& number, bool& integer) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        number = sqlite3_value_double(value);
        integer = type == SQLITE_INTEGER;
        return true;
    }
    const std::u16string text = Trim(Text(value));
    try {
        const TFieldValue converted = ConvertValue(text, TFieldType::Float);
        number = IsNull(converted) ? 0 : std::get<double>(converted);
        // The spelling decides the kind: "12" counts as an integer, "1.5" and "1e3" do not. The
        // caller uses this to choose the type of its result.
        integer = text.find_first_of(u".eE") == std::u16string::npos;
        return true;
    } catch (const EConvertError&) {
        ResultError(context, u"Conversion failed when converting the varchar value '" + text +
                                 u"' to data type int.");
        return false;
    }
}

void Add(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // NULL on either side gives NULL, and this must be settled before the types are compared.
    if (AnyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const int a = sqlite3_value_type(argv[0]), b = sqlite3_value_type(argv[1]);
    if (a == SQLITE_TEXT && b == SQLITE_TEXT) {
        ResultText(context, Text(argv[0]) + Text(argv[1]));
        return;
    }
    if (a == SQLITE_BLOB && b == SQLITE_BLOB) {
        std::string joined(static_cast<const char*>(sqlite3_value_blob(argv[0])),
                           static_cast<std::size_t>(sqlite3_value_bytes(argv[0])));
        joined.append(static_cast<const char*>(sqlite3_value_blob(argv[1])),
                      static_cast<std::size_t>(sqlite3_value_bytes(argv[1])));
        sqlite3_result_blob(context, joined.data(), static_cast<int>(joined.size()),
                            SQLITE_TRANSIENT);
        return;
    }
    // Any other mix is arithmetic: '5' + 1 gives the integer 6, and '1.5' + 1 gives 2.5. Two texts
    // never get here, so '5' + '1' stays '51'.
    double x = 0, y = 0;
    bool xi = false, yi = false;
    if (!ToNumber(argv[0], context, x, xi) || !ToNumber(argv[1], context, y, yi))
        return;
    if (xi && yi)
        sqlite3_result_int64(context,
                             static_cast<sqlite3_int64>(x) + static_cast<sqlite3_int64>(y));
    else
        sqlite3_result_double(context, x + y);
}

void Len(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    std::u16string text = Text(argv[0]);
    // Only trailing blanks are left out: "ab  " has length 2, and so has " a".
    while (!text.empty() && text.back() == u' ')
        text.pop_back();
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(text.size()));
}

void DataLength(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        sqlite3_result_null(context);
    else
        sqlite3_result_int64(context, sqlite3_value_bytes(argv[0]));
}

void GetDate(sqlite3_context* context, int, sqlite3_value**) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    // localtime returns a pointer to shared storage that a later call may overwrite, so the fields
    // are copied right away.
    const std::tm local = *std::localtime(&seconds);
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms.count()));
    ResultText(context, Utf8ToText(buffer));
}

// CHARINDEX(find, text[, start]): 1-based position ignoring letter case, 0 when absent.
void CharIndex(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const std::u16string find = UpperCase(Text(argv[0]));
    const std::u16string text = UpperCase(Text(argv[1]));
    const sqlite3_int64 start =
        argc > 2 ? std::max<sqlite3_int64>(sqlite3_value_int64(argv[2]), 1) : 1;
    // An empty search text is never found. A start beyond the text also gives 0; one exactly after
    // the last character passes this test and simply finds nothing.
    if (find.empty() || static_cast<std::size_t>(start - 1) > text.size()) {
        sqlite3_result_int64(context, 0);
        return;
    }
    // Offsets count from 0 and results from 1. Looking for B in "abcb" with start 3 searches from
    // offset 2, hits at 3 and returns 4. The position is relative to the whole text, not to the
    // start.
    const std::size_t hit = text.find(find, static_cast<std::size_t>(start - 1));
    sqlite3_result_int64(context,
                         hit == std::u16string::npos ? 0 : static_cast<sqlite3_int64>(hit) + 1);
}

void LeftOrRight(sqlite3_context* context, sqlite3_value** argv, bool left) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const std::u16string text = Text(argv[0]);
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) {
        ResultError(context, u"Invalid length parameter passed to the " +
                                 std::u16string(left ? u"left" : u"right") + u" function.");
        return;
    }
    // Limiting the count to the text's size keeps the subtraction for the right side from going
    // below zero: RIGHT('abc', 5) returns the whole 'abc'.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), text.size());
    ResultText(context, left ? text.substr(0, count) : text.substr(text.size() - count));
}

void Left(sqlite3_context* context, int, sqlite3_value** argv) {
    LeftOrRight(context, argv, true);
}

void Right(sqlite3_context* context, int, sqlite3_value** argv) {
    LeftOrRight(context, argv, false);
}

// TSQL_WIDTH(value, kind): what the value takes of a column's declared width, trailing blanks
// not counted (the server drops them silently): kind 0 counts UTF-16 units (nchar, nvarchar),
// 1 the bytes of the text in the ANSI code page (char, varchar), 2 the bytes (varbinary).
// It checks every text written, so it reads the text as SQLite keeps it (UTF-8) and converts
// only a non-ASCII text for kind 1.
void Width(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const sqlite3_int64 kind = sqlite3_value_int64(argv[1]);
    // Binary values return before the trimming below, so their trailing blanks count.
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB || kind == 2) {
        sqlite3_result_int64(context, sqlite3_value_bytes(argv[0]));
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // As in Text, the size is asked for after the text, so that it is the size in UTF-8.
    std::string_view text(bytes ? bytes : "", bytes ? sqlite3_value_bytes(argv[0]) : 0);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    sqlite3_int64 units = 0;
    bool ascii = true;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        ascii = ascii && b < 0x80;
        // A lead byte starts a character; one of four bytes needs two UTF-16 units.
        if ((b & 0xC0) != 0x80)
            units += b >= 0xF0 ? 2 : 1;
    }
    // ASCII text takes one byte per character in the ANSI code page, so its size is the answer
    // without a conversion.
    if (kind == 1)
        units =
            static_cast<sqlite3_int64>(ascii ? text.size() : TextToAnsi(Utf8ToText(text)).size());
    sqlite3_result_int64(context, units);
}

void Version(sqlite3_context* context, int, sqlite3_value**) {
    // The user data is the pointer given at registration, and the string is read anew on each
    // call.
    ResultText(context, *static_cast<const std::u16string*>(sqlite3_user_data(context)));
}

void Register(sqlite3* db, const char* name, int args, bool deterministic,
              void (*function)(sqlite3_context*, int, sqlite3_value**), void* data = nullptr) {
    sqlite3_create_function_v2(db, name, args,
                               SQLITE_UTF16 |
                                   (deterministic ? SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS : 0),
                               data, function, nullptr, nullptr, nullptr);
}

} // namespace

// Only the address of versionText is kept, so the string must outlive every use of tsql_version on
// this connection.
void RegisterTsqlFunctions(sqlite3* db, const std::u16string& versionText) {
    Register(db, "tsql_add", 2, true, Add);
    Register(db, "tsql_len", 1, true, Len);
    Register(db, "tsql_datalength", 1, true, DataLength);
    Register(db, "tsql_getdate", 0, false, GetDate);
    // SQLite tells functions apart by name and argument count, so the optional start needs a
    // second registration of the same callback.
    Register(db, "tsql_charindex", 2, true, CharIndex);
    Register(db, "tsql_charindex", 3, true, CharIndex);
    Register(db, "tsql_left", 2, true, Left);
    Register(db, "tsql_right", 2, true, Right);
    Register(db, "tsql_version", 0, true, Version, const_cast<std::u16string*>(&versionText));
    // Register always asks for UTF-16, so tsql_width is registered directly to receive UTF-8, the
    // form Width reads.
    sqlite3_create_function_v2(db, "tsql_width", 2,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               Width, nullptr, nullptr, nullptr);
    RegisterTsqlDateFunctions(db);
}
