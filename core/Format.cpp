/*
 * Expands a format string of literal text and % specifiers against a list of typed arguments. Run
 * copies the literals and passes each specifier through ParseSpec and then Convert, both of which
 * draw arguments through NextArg. They share the position FNext, so the order of the calls decides
 * which argument goes where: those for "*" in width and precision come first, then the value
 * itself. A malformed specifier, a missing argument or one of the wrong kind raises EConvertError,
 * and no partial text is returned.
 */
#include "core/Format.h"

#include "core/Errors.h"
#include "core/Text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The greatest argument index, width or precision a format may give: a larger one is not a
// message's and would make one text take any amount of memory.
constexpr int MaxFormatNumber = 4096;

struct TSpecifier {
    bool LeftAlign = false;
    // In Width and Precision, -1 means not given.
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
            // A "%" that ends the format moves i past the end, and ParseSpec then raises the
            // error.
            if (++i < FFormat.size() && FFormat[i] == u'%') {
                out += u'%';
                continue;
            }
            // ParseSpec leaves i on the type letter, and the loop's own step moves past it.
            out += Convert(ParseSpec(i));
        }
        return out;
    }

private:
    std::u16string_view FFormat;
    std::vector<TFormatArg> FArgs;
    size_t FNext = 0;

    // Reads digits at i; returns -1 when there are none.
    int Digits(size_t& i) {
        int n = -1;
        for (; i < FFormat.size() && FFormat[i] >= u'0' && FFormat[i] <= u'9'; ++i) {
            n = (n < 0 ? 0 : n * 10) + (FFormat[i] - u'0');
            // Checked after every digit, so n is at most 4096 before the next multiplication and
            // cannot overflow.
            if (n > MaxFormatNumber)
                Invalid(FFormat);
        }
        return n;
    }

    // Reads digits or "*" (the next argument) at i; returns -1 when there are none.
    int Number(size_t& i) {
        if (i < FFormat.size() && FFormat[i] == u'*') {
            ++i;
            const auto* n = NextArg().Integer();
            if (!n || *n > MaxFormatNumber)
                Invalid(FFormat);
            // A negative argument counts as no width or precision at all.
            return *n < 0 ? -1 : static_cast<int>(*n);
        }
        return Digits(i);
    }

    // The reference points into FArgs, which does not change after construction, so it stays valid
    // while later arguments are taken.
    const TFormatArg& NextArg() {
        if (FNext >= FArgs.size())
            Missing(FFormat);
        return FArgs[FNext++];
    }

    // Reads [index:][-][width][.precision]type, with i at the first character after the "%".
    TSpecifier ParseSpec(size_t& i) {
        TSpecifier specifier;
        // Leading digits may be an index or a width, and only a ":" after them tells which.
        // "%1:5d" keeps index 1, while "%5d" goes back to mark and reads 5 again as the width.
        size_t mark = i;
        // An index is digits only: a "*" there is a width, and its argument is taken once.
        const int index = Digits(i);
        if (i < FFormat.size() && FFormat[i] == u':') {
            if (index < 0)
                Invalid(FFormat);
            // Later specifiers carry on from here: "%1:s %s" uses arguments 1 and 2, counted from
            // 0.
            FNext = static_cast<size_t>(index);
            ++i;
        } else {
            i = mark;
        }
        if (i < FFormat.size() && FFormat[i] == u'-') {
            specifier.LeftAlign = true;
            ++i;
        }
        specifier.Width = Number(i);
        if (i < FFormat.size() && FFormat[i] == u'.') {
            ++i;
            specifier.Precision = Number(i);
        }
        if (i >= FFormat.size())
            Invalid(FFormat);
        specifier.Type = UpperCase(std::u16string(1, FFormat[i]))[0];
        return specifier;
    }

    std::u16string Convert(const TSpecifier& specifier) {
        // Must run after ParseSpec, which has already taken the arguments for any "*".
        const TFormatArg& arg = NextArg();
        std::u16string body;
        switch (specifier.Type) {
        case u'S':
            if (!arg.Text())
                Invalid(FFormat);
            body = *arg.Text();
            // For text the precision is a greatest length: "%.3s" turns "abcdef" into "abc".
            if (specifier.Precision >= 0 && body.size() > static_cast<size_t>(specifier.Precision))
                body.resize(specifier.Precision);
            break;
        case u'D':
        case u'U':
        case u'X':
            body = Integer(specifier, arg);
            break;
        case u'F':
        case u'E':
        case u'G':
            body = Float(specifier, arg);
            break;
        default:
            Invalid(FFormat);
        }
        // The width only pads; a longer body is never cut.
        if (specifier.Width > 0 && body.size() < static_cast<size_t>(specifier.Width)) {
            const std::u16string pad(specifier.Width - body.size(), u' ');
            body = specifier.LeftAlign ? body + pad : pad + body;
        }
        return body;
    }

    std::u16string Integer(const TSpecifier& specifier, const TFormatArg& arg) {
        const auto* n = arg.Integer();
        if (!n)
            Invalid(FFormat);
        std::int64_t value = *n;
        // Keeps the low 32 bits, so -1 becomes 4294967295 and no sign is left to write.
        if (specifier.Type == u'U')
            value = static_cast<std::uint32_t>(value);
        char buffer[32];
        // The magnitude in unsigned arithmetic: the most negative value has no positive twin.
        const std::uint64_t magnitude =
            value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        // Hexadecimal also shows the low 32 bits only: -1 gives FFFFFFFF.
        if (specifier.Type == u'X')
            std::snprintf(buffer, sizeof buffer, "%llX",
                          static_cast<unsigned long long>(static_cast<std::uint32_t>(value)));
        else
            std::snprintf(buffer, sizeof buffer, "%llu",
                          static_cast<unsigned long long>(magnitude));
        std::string digits = buffer;
        // For whole numbers the precision is the least number of digits. The sign goes on after
        // the zeros and is not counted: "%.4d" of -7 gives "-0007".
        if (specifier.Precision > 0 && digits.size() < static_cast<size_t>(specifier.Precision))
            digits.insert(0, specifier.Precision - digits.size(), '0');
        if (value < 0 && specifier.Type == u'D')
            digits.insert(0, 1, '-');
        return Utf8ToText(digits);
    }

    std::u16string Float(const TSpecifier& specifier, const TFormatArg& arg) {
        double value = 0;
        if (const auto* f = arg.Float())
            value = *f;
        else
            Invalid(FFormat);
        // Without a precision, F writes 2 decimals and the other two forms use 15.
        const int precision =
            specifier.Precision >= 0 ? specifier.Precision : (specifier.Type == u'F' ? 2 : 15);
        const char* form = specifier.Type == u'F'   ? "%.*f"
                           : specifier.Type == u'E' ? "%.*E"
                                                    : "%.*G";
        // As long as the number needs: a great value with many decimals is longer than any
        // fixed buffer.
        std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, form, precision, value)),
                         ' ');
        // The count includes the closing null, which lands on the terminator the string already
        // keeps after its last character.
        std::snprintf(text.data(), text.size() + 1, form, precision, value);
        return Utf8ToText(text);
    }
};

} // namespace

std::u16string Format(std::u16string_view format, std::initializer_list<TFormatArg> args) {
    return TFormatter(format, args).Run();
}
