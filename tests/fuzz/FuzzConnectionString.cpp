// Connection strings: any text parses or is refused, and a value quoted into a connection text
// reads back as the one value it was, never adding keys of its own.

#include "core/Errors.h"
#include "tests/fuzz/FuzzSupport.h"
#include "toolkit/data/DbConnectionString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = FuzzText(data, size);
    try {
        const TConnectionValues values = ParseConnectionString(text);
        ConnectionValue(values, {u"Data Source", u"Server"});
    } catch (const Exception&) {
    }
    const std::u16string value = Trim(text);
    const TConnectionValues quoted = ParseConnectionString(
        FormatConnectionString(sSqlServerConnectionText, {value, u"sa", u"."}));
    if (quoted.size() != 5 || ConnectionValue(quoted, {u"Password"}) != value)
        __builtin_trap();
    return 0;
}
