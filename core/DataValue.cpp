#include "core/DataValue.h"

#include "core/Errors.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The number in decimal, zero-padded to the width as printf's "%0*d" pads it (a minus sign
// counts in the width).
void AppendDigits(std::u16string& text, std::int64_t value, int width) {
    if (value < 0) {
        text += u'-';
        --width;
    }
    char16_t digits[20];
    int n = 0;
    for (std::uint64_t v = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
         v != 0 || n == 0; v /= 10)
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
    for (int pad = n; pad < width; ++pad)
        text += u'0';
    while (n > 0)
        text += digits[--n];
}

// In the order of TFieldType, whose values start at 1: entry i names type i + 1. A new type needs
// its name at the matching place.
constexpr std::array<const char16_t*, 8> TypeNames = {
    u"string", u"widestring", u"integer", u"float", u"boolean", u"datetime", u"memo", u"blob"};

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so that a leap day is the last day of its year; January and
    // February belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Taking 399 off a negative year makes the division round
    // down: year -1 gives era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March. The month counts from March = 0, and (153 * month + 2) / 5 gives the
    // days before it: 31 for April, 61 for May. Adding -3 to an unsigned month wraps around to the
    // right result.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01, where the count above starts, to 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. For z = 0 the shifted count is 719468: era 4, doe 135080, yoe 369,
// doy 306 and mp 10, which gives day 1, month 1 and year 369 + 1600 + 1 = 1970.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365; otherwise the last days of a long span would
    // count into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Day 0 of TDateTime as days from 1970-01-01, which is -25569. Encoding subtracts it and decoding
// adds it.
const std::int64_t DelphiEpoch = DaysFromCivil(1899, 12, 30);

[[noreturn]] void NotA(std::u16string_view text, const char16_t* what) {
    throw EConvertError(u"'" + std::u16string(text) + u"' is not a valid " + what);
}

// One character beyond ASCII empties the whole result, which the number parsers treat as an error.
std::string Ascii(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c > 127)
            return {};
        out += static_cast<char>(c);
    }
    return out;
}

std::int64_t TextToInteger(std::u16string_view text) {
    const std::string ascii = Ascii(Trim(text));
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would otherwise reject
    // a good number.
    errno = 0;
    const long long n = ascii.empty() ? 0 : std::strtoll(ascii.c_str(), &end, 10);
    // The empty test must come first: end is still null when strtoll was not called. The test of
    // *end refuses trailing characters, as in "12a".
    if (ascii.empty() || *end != 0 || errno == ERANGE)
        NotA(text, u"integer value");
    return n;
}

double TextToFloat(std::u16string_view text) {
    const std::string ascii = Ascii(Trim(text));
    char* end = nullptr;
    const double n = ascii.empty() ? 0 : std::strtod(ascii.c_str(), &end);
    // strtod also accepts "inf" and "nan" and returns infinity for "1e999"; the isfinite test
    // refuses all three.
    if (ascii.empty() || *end != 0 || !std::isfinite(n))
        NotA(text, u"floating point value");
    return n;
}

bool TextToBoolean(std::u16string_view text) {
    const std::u16string t = Trim(text);
    if (SameText(t, u"true") || t == u"1" || t == u"-1")
        return true;
    if (SameText(t, u"false") || t == u"0")
        return false;
    NotA(text, u"boolean value");
}

std::u16string FloatToText(double value) {
    char buffer[40];
    // Fifteen significant digits print 0.1 as "0.1" rather than 0.10000000000000001. A double that
    // needs more digits does not come back exactly from its text.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return Utf8ToText(buffer);
}

// Reads digits at text[i] into value; at least one digit, at most max.
bool Digits(std::u16string_view text, std::size_t& i, int max, int& value) {
    const std::size_t start = i;
    value = 0;
    // A digit beyond max stays unread at i, for the caller's next check to refuse.
    while (i < text.size() && i - start < static_cast<std::size_t>(max) && text[i] >= u'0' &&
           text[i] <= u'9')
        value = value * 10 + (text[i++] - u'0');
    return i > start;
}

bool IsNumeric(const TFieldValue& value) {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value) ||
           std::holds_alternative<bool>(value) || std::holds_alternative<TDateTime>(value);
}

} // namespace

// The value must be of a kind that IsNumeric accepts; for null, text or a blob the last std::get
// throws std::bad_variant_access.
double AsNumber(const TFieldValue& value) {
    if (auto n = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*n);
    if (auto d = std::get_if<double>(&value))
        return *d;
    if (auto b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    return std::get<TDateTime>(value).Value;
}

std::u16string FieldTypeName(TFieldType type) {
    // A type value of 0 wraps to the greatest size_t, so the one comparison below covers values on
    // both sides of the range.
    const auto index = static_cast<std::size_t>(type) - 1;
    return index < TypeNames.size() ? TypeNames[index] : u"unknown";
}

TFieldType FieldTypeFromName(std::u16string_view name) {
    for (std::size_t i = 0; i < TypeNames.size(); ++i)
        if (SameText(name, TypeNames[i]))
            return static_cast<TFieldType>(i + 1);
    throw Exception(u"Unknown field type '" + std::u16string(name) + u"'");
}

bool IsTextType(TFieldType type) {
    return type == TFieldType::String || type == TFieldType::WideString || type == TFieldType::Memo;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 ||
        millisecond > 999)
        throw EConvertError(u"Invalid argument to date encode");
    int y, m, d;
    const std::int64_t days = DaysFromCivil(year, month, day);
    // Converting back finds days the month does not have: 2023-02-30 comes back as 2 March, and 2
    // differs from 30.
    CivilFromDays(days, y, m, d);
    if (d != day)
        throw EConvertError(u"Invalid argument to date encode");
    const double time =
        (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
    const double whole = static_cast<double>(days - DelphiEpoch);
    // The time always counts away from zero, also before the epoch: 1899-12-29 06:00 is -1.25, not
    // -0.75.
    return {whole >= 0 ? whole + time : whole - time};
}

std::u16string DateTimeToText(TDateTime value) {
    const double whole = std::trunc(value.Value);
    auto ms = static_cast<std::int64_t>(std::llround(std::fabs(value.Value - whole) * 86400000.0));
    std::int64_t days = static_cast<std::int64_t>(whole) + DelphiEpoch;
    if (ms >= 86400000) {
        ms -= 86400000;
        days += whole >= 0 ? 1 : -1;
    }
    int y, m, d;
    CivilFromDays(days, y, m, d);
    // Written digit by digit: every date-time bound to a statement passes here.
    std::u16string text;
    text.reserve(23);
    AppendDigits(text, y, 4);
    text += u'-';
    AppendDigits(text, m, 2);
    text += u'-';
    AppendDigits(text, d, 2);
    if (ms != 0) {
        text += u' ';
        AppendDigits(text, ms / 3600000, 2);
        text += u':';
        AppendDigits(text, ms / 60000 % 60, 2);
        text += u':';
        AppendDigits(text, ms / 1000 % 60, 2);
    }
    if (ms % 1000 != 0) {
        text += u'.';
        AppendDigits(text, ms % 1000, 3);
    }
    return text;
}

TDateTime TextToDateTime(std::u16string_view text) {
    const std::u16string t = Trim(text);
    std::size_t i = 0;
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0, ms = 0;
    auto separator = [&](char16_t a, char16_t b) {
        if (i < t.size() && (t[i] == a || t[i] == b)) {
            ++i;
            return true;
        }
        return false;
    };
    // Each step moves i on only when it succeeds, and && stops at the first failure, so the order
    // of the operands is the grammar.
    bool ok = Digits(t, i, 4, y) && separator(u'-', u'/') && Digits(t, i, 2, m) &&
              separator(u'-', u'/') && Digits(t, i, 2, d);
    if (ok && i < t.size()) {
        ok = (separator(u' ', u'T')) && Digits(t, i, 2, hh) && separator(u':', u':') &&
             Digits(t, i, 2, mm);
        if (ok && separator(u':', u':'))
            ok = Digits(t, i, 2, ss);
        if (ok && separator(u'.', u'.')) {
            const std::size_t start = i;
            ok = Digits(t, i, 3, ms);
            // Scales a short fraction to milliseconds: ".5" reads one digit and is multiplied by
            // 10 twice, giving 500.
            for (std::size_t k = i - start; k < 3; ++k)
                ms *= 10;
        }
        // Anything left over fails, such as a fourth digit of the fraction.
        ok = ok && i == t.size();
    }
    if (!ok)
        NotA(text, u"date and time");
    try {
        return EncodeDateTime(y, m, d, hh, mm, ss, ms);
    } catch (const EConvertError&) {
        // Replaces the encoder's general message with one that quotes the text.
        NotA(text, u"date and time");
    }
}

std::u16string ValueToText(const TFieldValue& value) {
    // Each kind that TFieldValue can hold needs an overload here.
    struct TVisitor {
        std::u16string operator()(std::monostate) const { return {}; }
        std::u16string operator()(std::int64_t n) const { return IntToStr(n); }
        std::u16string operator()(double d) const { return FloatToText(d); }
        std::u16string operator()(bool b) const { return b ? u"True" : u"False"; }
        std::u16string operator()(const std::u16string& s) const { return s; }
        std::u16string operator()(const TBytes& b) const {
            return AnsiToText(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
        }
        std::u16string operator()(TDateTime t) const { return DateTimeToText(t); }
    };
    return std::visit(TVisitor{}, value);
}

bool IsOfFieldType(const TFieldValue& value, TFieldType type) {
    if (IsNull(value))
        return true;
    switch (type) {
    case TFieldType::String:
    case TFieldType::WideString:
    case TFieldType::Memo:
        return std::holds_alternative<std::u16string>(value);
    case TFieldType::Integer:
        return std::holds_alternative<std::int64_t>(value);
    case TFieldType::Float:
        return std::holds_alternative<double>(value);
    case TFieldType::Boolean:
        return std::holds_alternative<bool>(value);
    case TFieldType::DateTime:
        return std::holds_alternative<TDateTime>(value);
    case TFieldType::Blob:
        return std::holds_alternative<TBytes>(value);
    }
    return false;
}

TFieldValue ConvertValue(const TFieldValue& value, TFieldType type) {
    if (IsOfFieldType(value, type))
        return value;
    const auto* text = std::get_if<std::u16string>(&value);
    if (IsTextType(type))
        return text ? value : TFieldValue(ValueToText(value));
    if (text && Trim(*text).empty() && type != TFieldType::Blob)
        return std::monostate{};
    switch (type) {
    case TFieldType::Integer:
        if (text)
            return TextToInteger(*text);
        if (std::holds_alternative<TBytes>(value))
            break;
        return static_cast<std::int64_t>(std::nearbyint(AsNumber(value)));
    case TFieldType::Float:
        if (text)
            return TextToFloat(*text);
        if (std::holds_alternative<TBytes>(value))
            break;
        return AsNumber(value);
    case TFieldType::Boolean:
        if (text)
            return TextToBoolean(*text);
        if (std::holds_alternative<TBytes>(value) || std::holds_alternative<TDateTime>(value))
            break;
        return AsNumber(value) != 0;
    case TFieldType::DateTime:
        if (text)
            return TextToDateTime(*text);
        if (std::holds_alternative<TBytes>(value) || std::holds_alternative<bool>(value))
            break;
        return TDateTime{AsNumber(value)};
    case TFieldType::Blob:
        if (std::holds_alternative<TBytes>(value))
            return value;
        if (text) {
            const std::string ansi = TextToAnsi(*text);
            return TBytes(ansi.begin(), ansi.end());
        }
        break;
    default:
        break;
    }
    throw EConvertError(u"Could not convert '" + ValueToText(value) + u"' to a " +
                        FieldTypeName(type) + u" value");
}

// The order of the arguments matters. The float 1 equals the text "1.0", which is parsed, but the
// text "1.0" does not equal the float 1, whose text is "1".
bool SameValue(const TFieldValue& a, const TFieldValue& b) {
    if (IsNull(a) || IsNull(b))
        return IsNull(a) && IsNull(b);
    if (IsNumeric(a)) {
        if (IsNumeric(b))
            return AsNumber(a) == AsNumber(b);
        // An integer also reads the other side as a float, so the text "2.0" equals 2, where
        // integer parsing would refuse it.
        const TFieldType kind = std::holds_alternative<TDateTime>(a) ? TFieldType::DateTime
                                : std::holds_alternative<bool>(a)    ? TFieldType::Boolean
                                                                     : TFieldType::Float;
        try {
            return AsNumber(a) == AsNumber(ConvertValue(b, kind));
        } catch (const EConvertError&) {
            return false;
        }
    }
    if (std::holds_alternative<TBytes>(a))
        return std::holds_alternative<TBytes>(b) && std::get<TBytes>(a) == std::get<TBytes>(b);
    return std::get<std::u16string>(a) == ValueToText(b);
}
