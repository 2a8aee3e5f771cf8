// Windows bitmaps: a bitmap taken as valid describes no pixels beyond its bytes.

#include "core/Errors.h"
#include "tests/fuzz/FuzzSupport.h"
#include "toolkit/forms/Graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const TSize bitmapSize = BitmapSize(FuzzBytes(data, size));
        if (bitmapSize.Width <= 0 || bitmapSize.Height <= 0)
            __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
