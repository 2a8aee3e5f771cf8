/*
 * Builds a PE image in memory, field by field at fixed offsets: DOS and PE headers, one section
 * header, and a section at file offset 0x200 holding a three-level resource tree and its text.
 * TImageWriter grows the buffer as fields are set, so bytes nobody writes stay zero and fields can
 * be set in any order.
 */
#include "tests/support/ComponentLibraryImage.h"

namespace {

class TImageWriter {
public:
    void U16(std::size_t at, std::uint32_t value) {
        Grow(at + 2);
        FBytes[at] = static_cast<std::uint8_t>(value);
        FBytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    void U32(std::size_t at, std::uint32_t value) {
        U16(at, value & 0xFFFF);
        U16(at + 2, value >> 16);
    }
    void Raw(std::size_t at, std::string_view bytes) {
        Grow(at + bytes.size());
        std::copy(bytes.begin(), bytes.end(), FBytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    void Grow(std::size_t size) {
        if (FBytes.size() < size)
            FBytes.resize(size);
    }
    TBytes Take() { return std::move(FBytes); }

private:
    TBytes FBytes;
};

} // namespace

TBytes MakeComponentLibraryImage(std::string_view resourceText, std::uint16_t machine,
                                 std::u16string_view resourceName) {
    constexpr std::size_t pe = 0x40, sectionRaw = 0x200;
    constexpr std::uint32_t sectionRva = 0x1000;
    // 64-bit images have a longer optional header, which moves the data directories and the
    // section header.
    const bool wide = machine == 0x8664;
    const std::size_t optional = pe + 24;
    const std::size_t optionalSize = wide ? 240 : 224;
    TImageWriter w;
    w.U16(0, 0x5A4D);
    w.U32(0x3C, pe);
    w.U32(pe, 0x00004550);
    w.U16(pe + 4, machine);
    w.U16(pe + 6, 1);
    w.U16(pe + 20, static_cast<std::uint32_t>(optionalSize));
    w.U16(pe + 22, 0x2002); // DLL, executable
    w.U16(optional, wide ? 0x20B : 0x10B);
    const std::size_t directories = optional + (wide ? 112 : 96);
    w.U32(directories - 4, 16);

    // Resource tree: type RCDATA → the named entry → one language → the data.
    const std::size_t r = sectionRaw;
    // Offsets count from the section start. A directory is 16 bytes plus 8 for its one entry, so
    // they follow at 0x18, 0x30 and 0x48; the 16-byte data entry ends at 0x58.
    const std::size_t typeDir = 0x18, nameDir = 0x30, dataEntry = 0x48, name = 0x58;
    // Rounds up to 8 bytes: a 10-character name ends at 110, so the text starts at 112 (0x70).
    const std::size_t data = (name + 2 + 2 * resourceName.size() + 7) & ~std::size_t{7};
    w.U16(r + 14, 1);
    w.U32(r + 16, 10);
    // The high bit marks an offset to a subdirectory or a name string; without it the value is an
    // id or a data entry.
    w.U32(r + 20, 0x80000000u | typeDir);
    w.U16(r + typeDir + 12, 1);
    w.U32(r + typeDir + 16, 0x80000000u | name);
    w.U32(r + typeDir + 20, 0x80000000u | nameDir);
    w.U16(r + nameDir + 14, 1);
    w.U32(r + nameDir + 16, 0x409);
    w.U32(r + nameDir + 20, dataEntry);
    // Unlike the tree's offsets this is an address in the loaded image, 0x1070 for a 10-character
    // name.
    w.U32(r + dataEntry, sectionRva + static_cast<std::uint32_t>(data));
    w.U32(r + dataEntry + 4, static_cast<std::uint32_t>(resourceText.size()));
    w.U16(r + name, static_cast<std::uint32_t>(resourceName.size()));
    for (std::size_t i = 0; i < resourceName.size(); ++i)
        w.U16(r + name + 2 + 2 * i, resourceName[i]);
    w.Raw(r + data, resourceText);
    // Rounds the section up to whole 512-byte blocks; Grow then pads the file to match the size
    // the header states.
    const std::size_t size = (data + resourceText.size() + 0x1FF) & ~std::size_t{0x1FF};
    w.Grow(r + size);

    // Directory entries are 8 bytes each, so 16 bytes in is the third, the resource directory.
    w.U32(directories + 16, sectionRva);
    w.U32(directories + 20, static_cast<std::uint32_t>(size));
    const std::size_t section = optional + optionalSize;
    w.Raw(section, ".rsrc");
    w.U32(section + 8, static_cast<std::uint32_t>(size));
    w.U32(section + 12, sectionRva);
    w.U32(section + 16, static_cast<std::uint32_t>(size));
    w.U32(section + 20, sectionRaw);
    return w.Take();
}
