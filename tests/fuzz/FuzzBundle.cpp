// File bundles, extracted into a folder of their own: nothing may land outside it.

#include "core/Errors.h"
#include "foundation/unFileAndDir.h"
#include "tests/fuzz/FuzzSupport.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bundle = FuzzFile("input.bundle", data, size);
    const auto target = FuzzFolder() / "out";
    try {
        UnpackBundle(PortPath(bundle), PortPath(target) + u"/");
    } catch (const Exception&) {
    }
    for (const auto& entry : std::filesystem::directory_iterator(FuzzFolder()))
        if (entry.path() != bundle && entry.path() != target)
            __builtin_trap(); // written outside the target folder
    std::filesystem::remove_all(target);
    return 0;
}
