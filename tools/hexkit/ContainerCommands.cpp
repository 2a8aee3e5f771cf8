// pack, unpack and inspect: payload containers.

#include "core/Zlib.h"
#include "foundation/unZipLib.h"
#include "platform/port/FileSystem.h"
#include "tools/hexkit/Command.h"

#include <cstdio>

namespace {

// Errors about a file carry its name.
template <class F> auto WithFile(const std::u16string& file, F&& action) {
    try {
        return action();
    } catch (const Exception& e) {
        if (e.Message().find(file) != std::u16string::npos)
            throw;
        throw Exception(file + u": " + e.Message());
    }
}

int Pack(const TArgs& given, std::ostream& out) {
    TArgs args = given;
    std::u16string tag;
    const bool tagged = TakeOption(args, u"--tag", tag);
    ExpectArgs(args, 2);
    TMemoryStream source(LoadFileBytes(args[0]));
    TMemoryStream target;
    const std::string ansiTag = ExactAnsi(tag, u"the tag \"" + tag + u"\"");
    ZipStream(source, target, tagged ? std::optional<std::string_view>(ansiTag) : std::nullopt);
    SaveFileBytes(args[1], target.Bytes());
    out << "packed " << source.Size() << " bytes into " << target.Size() << " bytes\n";
    return 0;
}

int Unpack(const TArgs& args, std::ostream& out) {
    ExpectArgs(args, 2);
    WithFile(args[0], [&] { UnZipFile(args[0], args[1]); });
    if (!sZipTag.empty())
        out << "tag: " << Utf8(sZipTag) << "\n";
    return 0;
}

std::string Hex(const TBytes& bytes, std::size_t count) {
    std::string text;
    char cell[4];
    for (std::size_t i = 0; i < std::min(count, bytes.size()); ++i) {
        std::snprintf(cell, sizeof cell, i ? " %02x" : "%02x", bytes[i]);
        text += cell;
    }
    return text;
}

bool IsContainer(const TBytes& bytes) {
    try {
        UnZipBytes(bytes);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

int Inspect(const TArgs& args, std::ostream& out) {
    ExpectArgs(args, 1);
    const TBytes file = LoadFileBytes(args[0]);
    const auto [header, data] = WithFile(args[0], [&] {
        TMemoryStream source(file);
        TZlibReader reader(source);
        TContainerHeader header = ReadContainerHeader(reader);
        return std::pair{header, UnZipBytes(file)};
    });
    out << "file: " << Utf8(args[0]) << "\n"
        << "container-bytes: " << file.size() << "\n"
        << "marker: " << header.Marker << "\n"
        << "size: " << header.Size << "\n"
        << "tagged: " << (header.Tagged ? "yes" : "no") << "\n";
    if (header.Tagged)
        out << "tag: " << Utf8(header.Tag) << "\n";
    else
        out << "marker-matches-size: "
            << (header.Marker == UntaggedMarker(header.Size) ? "yes" : "no") << "\n";
    out << "nested-container: " << (IsContainer(data) ? "yes" : "no") << "\n"
        << "first-bytes: " << Hex(data, 16) << "\n";
    return 0;
}

const TCommandRegistration packCommand({"pack", "hexkit pack [--tag TEXT] IN OUT",
                                        "wraps the file IN into a payload container OUT", Pack});
const TCommandRegistration unpackCommand({"unpack", "hexkit unpack IN OUT",
                                          "writes the data of the payload container IN to OUT",
                                          Unpack});
const TCommandRegistration inspectCommand(
    {"inspect", "hexkit inspect FILE",
     "prints a payload container's header, whether its data is itself a container and its "
     "first bytes",
     Inspect});

} // namespace
