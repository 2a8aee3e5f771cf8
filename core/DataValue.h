#pragma once
// The values that data packets, client datasets and database commands carry: one value of one
// of the field types, or null.

#include "core/Text.h"

#include <cstdint>
#include <string>
#include <variant>

enum class TFieldType : std::uint8_t {
    String = 1, // text of a narrow (varchar/char) column
    WideString, // text of a wide (nvarchar/nchar) column
    Integer,    // 64-bit signed
    Float,      // double; decimal and money columns too
    Boolean,
    DateTime,
    Memo, // long text (text, ntext, varchar(max))
    Blob, // bytes (image, varbinary)
};

// Days since 1899-12-30, the fraction being the time of day.
struct TDateTime {
    double Value = 0;
    bool operator==(const TDateTime&) const = default;
};

using TFieldValue =
    std::variant<std::monostate, std::int64_t, double, bool, std::u16string, TBytes, TDateTime>;

inline bool IsNull(const TFieldValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

std::u16string FieldTypeName(TFieldType type);
// "string", "widestring", ... as FieldTypeName writes them; raises an error otherwise.
TFieldType FieldTypeFromName(std::u16string_view name);
bool IsTextType(TFieldType type);

TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);
// "YYYY-MM-DD HH:MM:SS.fff" (the time left out when it is midnight, milliseconds when zero).
std::u16string DateTimeToText(TDateTime value);
// "YYYY-MM-DD", "YYYY/MM/DD", optionally followed by " HH:MM[:SS[.fff]]"; raises
// EConvertError otherwise.
TDateTime TextToDateTime(std::u16string_view text);

// The value as text: decimal numbers, "True"/"False", DateTimeToText, blob bytes in the ANSI
// code page; null gives the empty text.
std::u16string ValueToText(const TFieldValue& value);
// The number an integer, float, Boolean (1 or 0) or date-time (its day count) stands for.
double AsNumber(const TFieldValue& value);
// The value converted to what a field of the type holds. Text is parsed (an empty text gives
// null for every type but the text types); numbers, Booleans and date-times convert among
// themselves. A value that does not convert raises EConvertError.
TFieldValue ConvertValue(const TFieldValue& value, TFieldType type);
// Whether the value is null or already of the kind a field of the type holds, so that
// ConvertValue gives it back as it is.
bool IsOfFieldType(const TFieldValue& value, TFieldType type);
// Equality of two values after converting b to the kind of a; text compares exactly.
bool SameValue(const TFieldValue& a, const TFieldValue& b);
