/*
 * Builds a text from a format string and a list of typed arguments, where a specifier reads as
 * percent, optional index and colon, optional minus, width, point and precision, then a type
 * letter. Run copies plain text and hands each specifier to ParseSpec, whose result Convert turns
 * into text. They share FNext, the number of the argument to use next, which an index resets and
 * each fetch moves on. A malformed specifier, an unsuitable argument or a missing one ends the
 * call with EConvertError.
 */
#include "foundation/Format.h"

#include "foundation/Errors.h"
#include "foundation/Text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// In Width and Precision, -1 means not given, which differs from 0: "%.0f" asks for no decimals,
// while "%f" takes the default.
struct TSpec {
    bool LeftAlign = false;
    int Width = -1;
    int Precision = -1;
    char16_t Type = 0;
};

[[noreturn]] void Invalid(std::u16string_view format) {
    throw EConvertError(u"Format '" + std::u16string(format) +
                        u"' invalid or incompatible with argument");
}

[[noreturn]] void Missing(std::u16string_view format) {
    throw EConvertError(u"No argument for format '" + std::u16string(format) + u"'");
}

class TFormatter {
public:
    TFormatter(std::u16string_view format, std::initializer_list<TFormatArg> args)
        : FFormat(format), FArgs(args) {}

    std::u16string Run() {
        std::u16string out;
        for (size_t i = 0; i < FFormat.size(); ++i) {
            if (FFormat[i] != u'%') {
                out += FFormat[i];
                continue;
            }
            // A doubled percent sign gives one. A single one at the end of the text leaves i at
            // the end, and ParseSpec rejects it.
            if (++i < FFormat.size() && FFormat[i] == u'%') {
                out += u'%';
                continue;
            }
            // ParseSpec leaves i on the type letter, and the loop's own increment then steps past
            // it.
            out += Convert(ParseSpec(i));
        }
        return out;
    }

private:
    std::u16string_view FFormat;
    std::vector<TFormatArg> FArgs;
    size_t FNext = 0;

    // Reads digits or "*" at i; returns -1 when there are none.
    int Number(size_t& i) {
        if (i < FFormat.size() && FFormat[i] == u'*') {
            ++i;
            const auto* n = NextArg().Integer();
            if (!n)
                Invalid(FFormat);
            return static_cast<int>(*n);
        }
        // Starting at -1 tells "no digits" from a written 0; "120" runs through 1, 12 and 120.
        int n = -1;
        for (; i < FFormat.size() && FFormat[i] >= u'0' && FFormat[i] <= u'9'; ++i)
            n = (n < 0 ? 0 : n * 10) + (FFormat[i] - u'0');
        return n;
    }

    const TFormatArg& NextArg() {
        // An index beyond the list is caught here too, as ParseSpec stores it in FNext unchecked.
        if (FNext >= FArgs.size())
            Missing(FFormat);
        return FArgs[FNext++];
    }

    TSpec ParseSpec(size_t& i) {
        TSpec spec;
        // Leading digits may be an index or a width, and only a following colon tells which. In
        // "%5d" there is none, so reading goes back to the mark and takes 5 as the width.
        size_t mark = i;
        const int index = Number(i);
        if (i < FFormat.size() && FFormat[i] == u':') {
            if (index < 0)
                Invalid(FFormat);
            // Later specifiers without an index go on from here: "%1:s %s" uses arguments 1 and 2.
            FNext = static_cast<size_t>(index);
            ++i;
        } else {
            i = mark;
        }
        if (i < FFormat.size() && FFormat[i] == u'-') {
            spec.LeftAlign = true;
            ++i;
        }
        spec.Width = Number(i);
        if (i < FFormat.size() && FFormat[i] == u'.') {
            ++i;
            spec.Precision = Number(i);
        }
        if (i >= FFormat.size())
            Invalid(FFormat);
        // The letter is upper-cased, so "%d" and "%D" are the same to Convert.
        spec.Type = UpperCase(std::u16string(1, FFormat[i]))[0];
        return spec;
    }

    std::u16string Convert(const TSpec& spec) {
        const TFormatArg& arg = NextArg();
        std::u16string body;
        switch (spec.Type) {
        case u'S':
            if (!arg.Text())
                Invalid(FFormat);
            body = *arg.Text();
            // For text the precision is a maximum length: "%.3s" turns "abcdef" into "abc".
            if (spec.Precision >= 0 && body.size() > static_cast<size_t>(spec.Precision))
                body.resize(spec.Precision);
            break;
        case u'D':
        case u'U':
        case u'X':
            body = Integer(spec, arg);
            break;
        case u'F':
        case u'E':
        case u'G':
            body = Float(spec, arg);
            break;
        default:
            Invalid(FFormat);
        }
        // Width is a minimum, so a longer body is never cut. For 42, "%5d" puts three spaces
        // before it and "%-5d" three after it.
        if (spec.Width > 0 && body.size() < static_cast<size_t>(spec.Width)) {
            const std::u16string pad(spec.Width - body.size(), u' ');
            body = spec.LeftAlign ? body + pad : pad + body;
        }
        return body;
    }

    std::u16string Integer(const TSpec& spec, const TFormatArg& arg) {
        const auto* n = arg.Integer();
        if (!n)
            Invalid(FFormat);
        std::int64_t value = *n;
        // A negative value is read as an unsigned 32-bit number here, so -1 gives 4294967295.
        if (spec.Type == u'U')
            value = static_cast<std::uint32_t>(value);
        char buffer[32];
        if (spec.Type == u'X')
            std::snprintf(buffer, sizeof buffer, "%llX",
                          static_cast<unsigned long long>(static_cast<std::uint32_t>(value)));
        else
            std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(std::llabs(value)));
        std::string digits = buffer;
        // Precision is the least number of digits, and the sign is added after the zeros so that
        // it does not count: "%.4d" turns -42 into "-0042".
        if (spec.Precision > 0 && digits.size() < static_cast<size_t>(spec.Precision))
            digits.insert(0, spec.Precision - digits.size(), '0');
        if (value < 0 && spec.Type == u'D')
            digits.insert(0, 1, '-');
        return Utf8ToText(digits);
    }

    std::u16string Float(const TSpec& spec, const TFormatArg& arg) {
        double value = 0;
        if (const auto* f = arg.Float())
            value = *f;
        else
            Invalid(FFormat);
        // Without a precision, F gets 2 decimals, so 3.14159 gives "3.14"; E and G get 15.
        const int precision = spec.Precision >= 0 ? spec.Precision : (spec.Type == u'F' ? 2 : 15);
        const char* form = spec.Type == u'F' ? "%.*f" : spec.Type == u'E' ? "%.*E" : "%.*G";
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, form, precision, value);
        return Utf8ToText(buffer);
    }
};

} // namespace

std::u16string Format(std::u16string_view format, std::initializer_list<TFormatArg> args) {
    return TFormatter(format, args).Run();
}
