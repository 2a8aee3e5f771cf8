#include "standins/complus/ComponentLibrary.h"

#include "core/Errors.h"
#include "core/Streams.h"
#include "platform/port/FileSystem.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::uint16_t cMachineI386 = 0x14C;
constexpr std::uint16_t cMachineAmd64 = 0x8664;
constexpr std::uint16_t cFileDll = 0x2000;
constexpr std::uint32_t cResourceDirectory = 2;
constexpr std::uint32_t cRcData = 10;
constexpr std::uint32_t cHighBit = 0x80000000u;
constexpr std::u16string_view cResourceName = u"COMPONENTS";

constexpr std::array<std::u16string_view, 5> cThreadingModels{u"Apartment", u"Free", u"Main",
                                                              u"Both", u"Neutral"};

// Bounds-checked reads from a portable-executable image.
class TImageReader {
public:
    TImageReader(const TBytes& image, std::u16string_view fileName)
        : FImage(image), FFileName(fileName) {}

    std::uint16_t U16(std::uint64_t offset) const {
        Need(offset, 2);
        return static_cast<std::uint16_t>(FImage[offset] | FImage[offset + 1] << 8);
    }
    std::uint32_t U32(std::uint64_t offset) const {
        return U16(offset) | static_cast<std::uint32_t>(U16(offset + 2)) << 16;
    }
    void Need(std::uint64_t offset, std::uint64_t count) const {
        if (offset > FImage.size() || count > FImage.size() - offset)
            Fail(u"is damaged");
    }
    [[noreturn]] void Fail(std::u16string_view what) const {
        throw Exception(u"The component library " + FFileName + u" " + std::u16string(what));
    }
    const TBytes& Image() const { return FImage; }

private:
    const TBytes& FImage;
    std::u16string FFileName;
};

struct TSection {
    std::uint32_t VirtualAddress, VirtualSize, RawSize, RawOffset;
};

class TPortableExecutable {
public:
    explicit TPortableExecutable(const TImageReader& reader) : R(reader) {
        if (R.Image().size() < 0x40 || R.U16(0) != 0x5A4D)
            R.Fail(u"is not a Windows program file");
        const std::uint32_t pe = R.U32(0x3C);
        if (R.U32(pe) != 0x00004550)
            R.Fail(u"is not a Windows program file");
        Machine = R.U16(pe + 4);
        const std::uint16_t sections = R.U16(pe + 6);
        const std::uint16_t optionalSize = R.U16(pe + 20);
        Characteristics = R.U16(pe + 22);
        const std::uint64_t optional = pe + 24;
        const std::uint16_t magic = R.U16(optional);
        if (magic != 0x10B && magic != 0x20B)
            R.Fail(u"has an unknown optional header");
        const std::uint64_t directories = optional + (magic == 0x10B ? 96 : 112);
        if (R.U32(directories - 4) > cResourceDirectory) {
            ResourceRva = R.U32(directories + 8 * cResourceDirectory);
            ResourceSize = R.U32(directories + 8 * cResourceDirectory + 4);
        }
        const std::uint64_t table = optional + optionalSize;
        for (std::uint16_t i = 0; i < sections; ++i) {
            const std::uint64_t s = table + 40ull * i;
            Sections.push_back({R.U32(s + 12), R.U32(s + 8), R.U32(s + 16), R.U32(s + 20)});
        }
    }

    std::uint64_t Offset(std::uint64_t rva, std::uint64_t count) const {
        for (const auto& s : Sections) {
            const std::uint64_t inSection = rva - s.VirtualAddress;
            if (rva >= s.VirtualAddress && inSection + count <= s.RawSize) {
                R.Need(s.RawOffset + inSection, count);
                return s.RawOffset + inSection;
            }
        }
        R.Fail(u"is damaged");
    }

    // The data of the first language of the named RCDATA resource, or nothing.
    std::optional<std::string_view> RcData(std::u16string_view name) {
        if (ResourceRva == 0 || ResourceSize == 0)
            return std::nullopt;
        Root = Offset(ResourceRva, 16);
        const auto type = FindEntry(Root, [&](std::uint32_t id) { return id == cRcData; });
        if (!type || !(*type & cHighBit))
            return std::nullopt;
        const auto named = FindEntry(Root + (*type & ~cHighBit), [&](std::uint32_t id) {
            return (id & cHighBit) && SameText(EntryName(id), name);
        });
        if (!named || !(*named & cHighBit))
            return std::nullopt;
        const auto language =
            FindEntry(Root + (*named & ~cHighBit), [](std::uint32_t) { return true; });
        if (!language || (*language & cHighBit))
            return std::nullopt;
        const std::uint64_t entry = Root + *language;
        const std::uint32_t size = R.U32(entry + 4);
        const std::uint64_t data = Offset(R.U32(entry), size);
        return std::string_view(reinterpret_cast<const char*>(R.Image().data() + data), size);
    }

    std::uint16_t Machine = 0;
    std::uint16_t Characteristics = 0;

private:
    const TImageReader& R;
    std::vector<TSection> Sections;
    std::uint32_t ResourceRva = 0;
    std::uint32_t ResourceSize = 0;
    std::uint64_t Root = 0;

    // The offset field of the first entry of the directory whose name field matches.
    template <class Match>
    std::optional<std::uint32_t> FindEntry(std::uint64_t directory, Match match) const {
        const std::uint32_t count = R.U16(directory + 12) + R.U16(directory + 14);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t entry = directory + 16 + 8ull * i;
            if (match(R.U32(entry)))
                return R.U32(entry + 4);
        }
        return std::nullopt;
    }
    std::u16string EntryName(std::uint32_t field) const {
        const std::uint64_t at = Root + (field & ~cHighBit);
        const std::uint16_t length = R.U16(at);
        R.Need(at + 2, 2ull * length);
        std::u16string text;
        for (std::uint16_t i = 0; i < length; ++i)
            text += static_cast<char16_t>(R.U16(at + 2 + 2ull * i));
        return text;
    }
};

bool IsClsid(std::u16string_view text) {
    if (text.size() != 38 || text.front() != u'{' || text.back() != u'}')
        return false;
    for (std::size_t i = 1; i < 37; ++i) {
        const char16_t c = text[i];
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        const bool hex =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (dash ? c != u'-' : !hex)
            return false;
    }
    return true;
}

std::vector<std::u16string> Words(std::u16string_view line) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t c : line) {
        if (c > u' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

TLibraryComponent ParseComponentLine(const TImageReader& reader, std::u16string_view line) {
    const auto words = Words(line);
    if (words.size() != 3 || !IsClsid(words[1]))
        reader.Fail(u"lists a component wrongly: " + std::u16string(line));
    const auto model = std::find_if(cThreadingModels.begin(), cThreadingModels.end(),
                                    [&](auto name) { return SameText(name, words[2]); });
    if (model == cThreadingModels.end())
        reader.Fail(u"lists an unknown threading model: " + words[2]);
    return {words[0], UpperCase(words[1]),
            static_cast<std::int32_t>(model - cThreadingModels.begin())};
}

} // namespace

TComponentLibrary ReadComponentLibrary(std::u16string_view fileName) {
    return ParseComponentLibrary(LoadFileBytes(fileName), fileName);
}

TComponentLibrary ParseComponentLibrary(const TBytes& image, std::u16string_view fileName) {
    const TImageReader reader(image, fileName);
    TPortableExecutable pe(reader);
    if (!(pe.Characteristics & cFileDll))
        reader.Fail(u"is not a DLL");
    TComponentLibrary library;
    if (pe.Machine == cMachineI386)
        library.Bitness = 1;
    else if (pe.Machine == cMachineAmd64)
        library.Bitness = 2;
    else
        reader.Fail(u"is built for neither 32-bit nor 64-bit x86 Windows");
    const auto text = pe.RcData(cResourceName);
    if (!text)
        reader.Fail(u"lists no COM+ components (it has no resource COMPONENTS)");
    const std::u16string all = Utf8ToText(*text);
    std::u16string_view rest = all;
    while (!rest.empty()) {
        const auto end = rest.find(u'\n');
        const std::u16string line = Trim(rest.substr(0, end));
        if (!line.empty())
            library.Components.push_back(ParseComponentLine(reader, line));
        if (end == std::u16string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    if (library.Components.empty())
        reader.Fail(u"lists no COM+ components");
    return library;
}
