/*
 * Adds three date functions to a SQLite connection. Each first returns null if an argument is
 * null, then has ToMoment turn its date arguments into a day number and milliseconds, and does
 * whole-number arithmetic on these. CivilFromDays and DaysFromCivil lead to calendar fields and
 * back where years or months matter. Helpers that can fail return false; ToMoment has then already
 * set the SQL error, whereas after Boundaries the caller sets it. The date part arrives as text
 * and must be the full lower-case name.
 */
#include "standins/engine/TsqlFunctions.h"

#include "core/DataValue.h"
#include "core/Errors.h"
#include "core/Text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sqlite3.h>

// DATEDIFF, DATEADD and DATEPART (and YEAR, MONTH, DAY) on the date-times the stand-in engine
// stores as text "YYYY-MM-DD HH:MM:SS.fff"; a number stands for days since 1900-01-01, as on the
// server. Weeks begin on Sunday (SET DATEFIRST 7, the server's default for us_english).

namespace {

// Ms counts forward from midnight even before 1970: 1969-12-31 18:00 is Day -1 and Ms 64800000.
struct TMoment {
    std::int64_t Day = 0; // days since 1970-01-01
    std::int64_t Ms = 0;  // milliseconds since midnight
};

struct TCivil {
    std::int64_t Year;
    int Month, Day;
};

// Howard Hinnant's conversions between the proleptic Gregorian calendar and a day count.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so that a leap day is the last day of its year; January and
    // February belong to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306
    // and doe 135080; 4 * 146097 + 135080 is 719468, so the result is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

TCivil CivilFromDays(std::int64_t z) {
    z += 719468;
    // The inverse of DaysFromCivil. An era is 400 years or 146097 days; the shift for negative z
    // makes the division round down.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month 0 is March here, so 10 and 11 are January and February, and the year goes up by one
    // for them on return.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {era * 400 + yoe + (m <= 2), m, d};
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division rounds toward zero; this rounds down, so FloorDiv(-1, 7) is -1 and not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

const std::int64_t MsPerDay = 86400000;
// Numbers passed to SQL count from 1900-01-01, the values of TextToDateTime from two days earlier,
// so each source has its own base: -25567 and -25569.
const std::int64_t Day1900 = DaysFromCivil(1900, 1, 1);
const std::int64_t Day1899 = DaysFromCivil(1899, 12, 30);

std::u16string Text(sqlite3_value* value) {
    // The text must be fetched before its length, as the fetch may convert the value to UTF-16.
    // The length is in bytes, two for each unit.
    const void* text = sqlite3_value_text16(value);
    return text ? std::u16string(static_cast<const char16_t*>(text),
                                 static_cast<std::size_t>(sqlite3_value_bytes16(value)) / 2)
                : std::u16string();
}

void Fail(sqlite3_context* context, const std::u16string& text) {
    sqlite3_result_error16(context, text.data(), static_cast<int>(text.size() * 2));
}

// On false the error is already set in the context and the caller just returns. Null has to be
// ruled out beforehand, since it would be parsed as empty text.
bool ToMoment(sqlite3_value* value, sqlite3_context* context, TMoment& m) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const double days = sqlite3_value_double(value);
        // The negated comparison rejects NaN too, and the limit keeps the cast below within range.
        if (!(std::fabs(days) < 3000000)) {
            Fail(context, u"Arithmetic overflow error converting expression to data type "
                          u"datetime.");
            return false;
        }
        // Rounding down keeps the time of day positive: -0.25 becomes day -1 with a fraction of
        // 0.75, which is 1899-12-31 18:00.
        const auto whole = static_cast<std::int64_t>(std::floor(days));
        m = {Day1900 + whole, std::llround((days - std::floor(days)) * MsPerDay)};
        return true;
    }
    std::u16string text = Trim(Text(value));
    // '20240131' and '20240131 10:00' as the server reads them.
    if (text.size() >= 8 && text.find_first_not_of(u"0123456789") >= 8 &&
        (text.size() == 8 || text[8] == u' '))
        text = text.substr(0, 4) + u"-" + text.substr(4, 2) + u"-" + text.substr(6);
    try {
        const double v = TextToDateTime(text).Value;
        const auto whole = static_cast<std::int64_t>(std::floor(v));
        m = {Day1899 + whole, std::llround((v - std::floor(v)) * MsPerDay)};
        // Rounding a time just before midnight can give a full 86400000 milliseconds, which is the
        // next day at 0.
        if (m.Ms >= MsPerDay) {
            ++m.Day;
            m.Ms -= MsPerDay;
        }
        return true;
    } catch (const EConvertError&) {
        Fail(context, u"Conversion failed when converting date and/or time from character string.");
        return false;
    }
}

void ResultMoment(sqlite3_context* context, const TMoment& m) {
    const TCivil c = CivilFromDays(m.Day);
    char buffer[64];
    // Ms 37845006 is written as 10:30:45.006.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d",
                  static_cast<int>(c.Year), c.Month, c.Day, static_cast<int>(m.Ms / 3600000),
                  static_cast<int>(m.Ms / 60000 % 60), static_cast<int>(m.Ms / 1000 % 60),
                  static_cast<int>(m.Ms % 1000));
    const std::u16string text = Utf8ToText(buffer);
    // SQLITE_TRANSIENT makes SQLite copy the text, which is gone when this function returns.
    sqlite3_result_text16(context, text.data(), static_cast<int>(text.size() * 2),
                          SQLITE_TRANSIENT);
}

bool AnyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

std::u16string Part(sqlite3_value* value) {
    return Text(value);
}

// Sunday-based weeks: 1970-01-04 was a Sunday.
std::int64_t WeekIndex(std::int64_t day) {
    // Day 3 has index 0 and day 2 has -1, so the division must round down.
    return FloorDiv(day - 3, 7);
}

// The count of the part's boundaries from the epoch to the moment.
bool Boundaries(const std::u16string& part, const TMoment& m, std::int64_t& n) {
    // The numbers have meaning only as differences. As whole units are counted, 2023-12-31 and
    // 2024-01-01 are one year apart, and 10:59 and 11:01 one hour. For dayofyear and weekday a
    // boundary is simply a new day.
    const TCivil c = CivilFromDays(m.Day);
    if (part == u"year")
        n = c.Year;
    else if (part == u"quarter")
        n = c.Year * 4 + (c.Month - 1) / 3;
    else if (part == u"month")
        n = c.Year * 12 + c.Month - 1;
    else if (part == u"day" || part == u"dayofyear" || part == u"weekday")
        n = m.Day;
    else if (part == u"week")
        n = WeekIndex(m.Day);
    else if (part == u"hour")
        n = m.Day * 24 + m.Ms / 3600000;
    else if (part == u"minute")
        n = m.Day * 1440 + m.Ms / 60000;
    else if (part == u"second")
        n = m.Day * 86400 + m.Ms / 1000;
    else if (part == u"millisecond")
        n = m.Day * MsPerDay + m.Ms;
    else
        return false;
    return true;
}

void DateDiff(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    TMoment a, b;
    if (!ToMoment(argv[1], context, a) || !ToMoment(argv[2], context, b))
        return;
    std::int64_t x = 0, y = 0;
    const std::u16string part = Part(argv[0]);
    if (!Boundaries(part, a, x) || !Boundaries(part, b, y)) {
        Fail(context, u"'" + part + u"' is not a recognized datediff option.");
        return;
    }
    // End minus start, so the result is negative when the second date is the earlier one.
    const std::int64_t diff = y - x;
    // The result must fit a 32-bit integer; in milliseconds that is a little under 25 days.
    if (diff > INT32_MAX || diff < INT32_MIN) {
        Fail(context, u"The datediff function resulted in an overflow. The number of dateparts "
                      u"separating two date/time instances is too large. Try to use datediff "
                      u"with a less precise datepart.");
        return;
    }
    sqlite3_result_int64(context, diff);
}

void DateAdd(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    TMoment m;
    if (!ToMoment(argv[2], context, m))
        return;
    const std::u16string part = Part(argv[0]);
    const double count = sqlite3_value_double(argv[1]);
    if (!(std::fabs(count) <= INT32_MAX)) {
        Fail(context, u"Arithmetic overflow error converting expression to data type int.");
        return;
    }
    // Drops the fraction toward zero: 1.9 adds 1 and -1.9 takes away 1. The range was checked on
    // the double, before the cast.
    const auto n = static_cast<std::int64_t>(count);
    auto months = [&](std::int64_t count) {
        // Moves by whole months and keeps the time. 2024-01-31 plus one month has index 24289,
        // which is year 2024 and month 2; that month has 29 days, so the day becomes 29. FloorDiv
        // lets a step back from January land in December of the year before.
        const TCivil c = CivilFromDays(m.Day);
        const std::int64_t index = c.Year * 12 + c.Month - 1 + count;
        const std::int64_t year = FloorDiv(index, 12);
        const int month = static_cast<int>(index - year * 12 + 1);
        const int last = static_cast<int>(
            DaysFromCivil(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) -
            DaysFromCivil(year, month, 1));
        m.Day = DaysFromCivil(year, month, c.Day < last ? c.Day : last);
    };
    std::int64_t ms = 0;
    if (part == u"year")
        months(n * 12);
    else if (part == u"quarter")
        months(n * 3);
    else if (part == u"month")
        months(n);
    else if (part == u"day" || part == u"dayofyear" || part == u"weekday")
        m.Day += n;
    else if (part == u"week")
        m.Day += n * 7;
    else if (part == u"hour")
        ms = n * 3600000;
    else if (part == u"minute")
        ms = n * 60000;
    else if (part == u"second")
        ms = n * 1000;
    else if (part == u"millisecond")
        ms = n;
    else {
        Fail(context, u"'" + part + u"' is not a recognized dateadd option.");
        return;
    }
    // Carries surplus time into the day, in both directions: 23:00 plus 2 hours is 01:00 a day
    // later, and 01:00 minus 2 hours is -3600000, which becomes 23:00 a day earlier.
    const std::int64_t total = m.Ms + ms;
    m.Day += FloorDiv(total, MsPerDay);
    m.Ms = total - FloorDiv(total, MsPerDay) * MsPerDay;
    const TCivil c = CivilFromDays(m.Day);
    // The years a SQL Server datetime can hold.
    if (c.Year < 1753 || c.Year > 9999) {
        Fail(context, u"Adding a value to a 'datetime' column caused an overflow.");
        return;
    }
    ResultMoment(context, m);
}

void DatePart(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    TMoment m;
    if (!ToMoment(argv[1], context, m))
        return;
    const std::u16string part = Part(argv[0]);
    const TCivil c = CivilFromDays(m.Day);
    const std::int64_t jan1 = DaysFromCivil(c.Year, 1, 1);
    std::int64_t n = 0;
    // The week with 1 January is week 1 and the next Sunday starts week 2: 2024-01-01 is in week
    // 1, 2024-01-07 in week 2. The weekday is the distance from the Sunday that starts the week,
    // plus 1: day 3 gives 1 for Sunday, day 2 gives 7 for Saturday.
    if (part == u"year")
        n = c.Year;
    else if (part == u"quarter")
        n = (c.Month - 1) / 3 + 1;
    else if (part == u"month")
        n = c.Month;
    else if (part == u"day")
        n = c.Day;
    else if (part == u"dayofyear")
        n = m.Day - jan1 + 1;
    else if (part == u"week")
        n = WeekIndex(m.Day) - WeekIndex(jan1) + 1;
    else if (part == u"weekday")
        n = m.Day - (WeekIndex(m.Day) * 7 + 3) + 1;
    else if (part == u"hour")
        n = m.Ms / 3600000;
    else if (part == u"minute")
        n = m.Ms / 60000 % 60;
    else if (part == u"second")
        n = m.Ms / 1000 % 60;
    else if (part == u"millisecond")
        n = m.Ms % 1000;
    else {
        Fail(context, u"'" + part + u"' is not a recognized datepart option.");
        return;
    }
    sqlite3_result_int64(context, n);
}

} // namespace

void RegisterTsqlDateFunctions(sqlite3* db) {
    // SQLITE_DETERMINISTIC permits use in indexes and lets SQLite reuse a result for equal
    // arguments; SQLITE_INNOCUOUS permits calls from views, triggers and CHECK constraints under
    // stricter schema settings as well. The argument counts below are enforced by SQLite, so the
    // functions can index argv without a check.
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "tsql_datediff", 3, flags, nullptr, DateDiff, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "tsql_dateadd", 3, flags, nullptr, DateAdd, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "tsql_datepart", 2, flags, nullptr, DatePart, nullptr, nullptr,
                               nullptr);
}
