/*
 * Loads a file and unwraps payload containers until a data packet appears, then parses it and
 * reports how many were unwrapped.
 */
#include "tools/hexkit/PacketFile.h"

#include "core/Errors.h"
#include "foundation/unZipLib.h"
#include "platform/port/FileSystem.h"

namespace {

constexpr int MaxNesting = 4;

} // namespace

TPacketFile ReadPacketFile(const std::u16string& file) {
    TBytes bytes = LoadFileBytes(file);
    int level = 0;
    for (; !IsDataPacket(bytes); ++level) {
        try {
            // The packet check runs first, so four containers still pass; a fifth ends in the same
            // message as a failed unzip.
            if (level == MaxNesting)
                throw Exception(u"");
            bytes = UnZipBytes(bytes);
        } catch (const Exception&) {
            throw Exception(file + u": not a data packet (nor a payload container around one)");
        }
    }
    try {
        return {BytesToDataPacket(bytes), level};
    } catch (const Exception& e) {
        throw Exception(file + u": " + e.Message());
    }
}
