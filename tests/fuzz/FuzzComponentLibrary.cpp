// The component libraries the COM+ stand-in reads: DLL images and their type information.

#include "core/Errors.h"
#include "standins/complus/ComponentLibrary.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ParseComponentLibrary(FuzzBytes(data, size), u"Fuzz.dll");
    } catch (const Exception&) {
    }
    return 0;
}
