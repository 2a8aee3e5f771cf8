// Format with any format text and arguments of every kind.

#include "core/Errors.h"
#include "core/Format.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    // The first bytes choose the arguments; the rest is the format text.
    std::int64_t integer;
    std::memcpy(&integer, data + 1, sizeof integer);
    double real;
    std::memcpy(&real, data + 1, sizeof real);
    const std::u16string format = FuzzText(data + 9, size - 9);
    const std::u16string text = format.substr(0, 8);
    try {
        switch (data[0] % 4) {
        case 0:
            Format(format, {});
            break;
        case 1:
            Format(format, {static_cast<long long>(integer), text, real});
            break;
        case 2:
            Format(format, {text, real, static_cast<long long>(integer), text});
            break;
        default:
            Format(format, {real, real, static_cast<long long>(integer)});
            break;
        }
    } catch (const Exception&) {
    }
    return 0;
}
