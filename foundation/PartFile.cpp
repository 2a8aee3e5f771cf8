/*
 * Fills a new file with a random name beside the target and swaps it in once it is complete.
 * WriteWholeFile keeps a fixed order: create, fill, close, replace. When a step after the creation
 * fails, it removes the part file and raises the error. SaveWholeFile is the short way for content
 * already in memory.
 */
#include "foundation/PartFile.h"

#include "platform/port/FileSystem.h"

#include <cstdint>
#include <random>

namespace {

// Drawn from the system's random source, which no other program can predict.
std::u16string RandomHex() {
    static std::random_device source;
    std::u16string hex;
    // Each draw gives 32 bits, taken four at a time as eight digits, so two draws make the
    // sixteen.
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

void WriteWholeFile(std::u16string_view target, const std::function<void(TStream&)>& write) {
    auto& files = Port<IFileSystem>();
    TPartFile part;
    try {
        part = CreatePartFile(target);
    } catch (const Exception& e) {
        // No part file exists yet, so there is nothing to remove.
        throw EPartFileError(e.Message());
    }
    try {
        write(*part.Stream);
        try {
            // Closed explicitly, with its own handler, so that an error in closing is raised as
            // EPartFileError while the errors of write keep their type.
            part.Stream->Close();
        } catch (const Exception& e) {
            throw EPartFileError(e.Message());
        }
    } catch (const Exception&) {
        // Closed before it is removed.
        part.Stream.reset();
        files.RemoveFile(part.Name);
        throw;
    }
    // The stream is let go before the swap, so that this program's own open file does not stand in
    // its way.
    part.Stream.reset();
    if (!files.ReplaceFileWith(target, part.Name)) {
        files.RemoveFile(part.Name);
        throw EPartFileError(u"Cannot replace file " + std::u16string(target));
    }
}

void SaveWholeFile(std::u16string_view target, const TBytes& bytes) {
    WriteWholeFile(target, [&](TStream& file) { file.Write(bytes.data(), bytes.size()); });
}
