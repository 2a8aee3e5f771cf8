#include "foundation/PartFile.h"

#include "core/Errors.h"
#include "platform/port/FileSystem.h"

#include <cstdint>
#include <random>

namespace {

// Drawn from the system's random source, which no other program can predict.
std::u16string RandomHex() {
    static std::random_device source;
    std::u16string hex;
    while (hex.size() < 16) {
        std::uint32_t bits = source();
        for (int i = 0; i < 8; ++i, bits >>= 4)
            hex += u"0123456789abcdef"[bits & 0xF];
    }
    return hex;
}

} // namespace

TPartFile CreatePartFile(std::u16string_view target) {
    const std::u16string name = std::u16string(target) + u"." + RandomHex() + u".part";
    return {name, Port<IFileSystem>().CreateNew(name)};
}

void SaveWholeFile(std::u16string_view target, const TBytes& bytes) {
    auto& files = Port<IFileSystem>();
    TPartFile part = CreatePartFile(target);
    try {
        part.Stream->Write(bytes.data(), bytes.size());
        part.Stream->Close();
    } catch (const Exception&) {
        part.Stream.reset();
        files.RemoveFile(part.Name);
        throw;
    }
    part.Stream.reset();
    if (!files.ReplaceFileWith(target, part.Name)) {
        files.RemoveFile(part.Name);
        throw Exception(u"Cannot replace file " + std::u16string(target));
    }
}
