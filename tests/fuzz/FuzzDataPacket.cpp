// Data packets: whatever is read writes back to bytes that read the same again.

#include "core/DataPacket.h"
#include "core/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TDataPacket packet;
    try {
        packet = BytesToDataPacket(FuzzBytes(data, size));
    } catch (const Exception&) {
        return 0;
    }
    const TBytes written = DataPacketToBytes(packet);
    if (DataPacketToBytes(BytesToDataPacket(written)) != written)
        __builtin_trap();
    return 0;
}
