#pragma once
// Formatted texts in the notation the messages are written in: "%s", "%d", "%0:s", "%1:s",
// "%S", "%%", with optional "-", width and ".precision" ("%.2d", "%-8s", "%5.1f", "%x").

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

class TFormatArg {
public:
    TFormatArg(int value) : FValue(std::int64_t{value}) {}
    TFormatArg(unsigned value) : FValue(std::int64_t{value}) {}
    TFormatArg(long value) : FValue(std::int64_t{value}) {}
    TFormatArg(long long value) : FValue(std::int64_t{value}) {}
    TFormatArg(double value) : FValue(value) {}
    TFormatArg(const char16_t* value) : FValue(std::u16string(value)) {}
    TFormatArg(std::u16string_view value) : FValue(std::u16string(value)) {}
    TFormatArg(const std::u16string& value) : FValue(value) {}

    const std::int64_t* Integer() const { return std::get_if<std::int64_t>(&FValue); }
    const double* Float() const { return std::get_if<double>(&FValue); }
    const std::u16string* Text() const { return std::get_if<std::u16string>(&FValue); }

private:
    std::variant<std::int64_t, double, std::u16string> FValue;
};

// Raises EConvertError for a malformed format, a missing argument or an argument of the
// wrong kind, naming the format.
std::u16string Format(std::u16string_view format, std::initializer_list<TFormatArg> args);
