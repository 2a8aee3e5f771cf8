// Base64: any text decodes without fault, and any bytes come back from their encoding.

#include "core/Base64.h"
#include "core/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DecodeBase64Bytes(bytes);
    if (DecodeBase64Bytes(EncodeBase64Bytes(bytes)) != bytes)
        __builtin_trap();
    try {
        DecodeBase64(FuzzText(data, size));
    } catch (const Exception&) {
    }
    return 0;
}
