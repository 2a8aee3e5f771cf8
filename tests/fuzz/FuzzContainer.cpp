// Payload containers and containers inside them, unwrapped as far as the readers go.

#include "core/Errors.h"
#include "foundation/unZipLib.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int MaxNesting = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBytes bytes = FuzzBytes(data, size);
    try {
        for (int level = 0; level < MaxNesting; ++level) {
            TMemoryStream source(bytes);
            TMemoryStream target;
            const TContainerHeader header = UnZipStream(source, target, FuzzMaxContainerData);
            if (target.Size() != header.Size)
                __builtin_trap(); // a container read whole gives exactly its declared size
            bytes = target.TakeBytes();
        }
    } catch (const Exception&) {
    }
    return 0;
}
