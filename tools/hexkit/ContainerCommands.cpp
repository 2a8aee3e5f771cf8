// pack, unpack and inspect: payload containers.

#include "foundation/unZipLib.h"
#include "platform/port/FileSystem.h"
#include "tools/hexkit/Command.h"
#include "tools/hexkit/OutputFile.h"

#include <cstdio>

namespace {

// Errors about a file carry its name.
template <class F> auto WithFile(const std::u16string& file, F&& action) {
    try {
        return action();
    } catch (const Exception& e) {
        // UnZipStream and the file layer may already have put the name into the message; such an
        // error passes on unchanged, so the name is not printed twice.
        if (e.Message().find(file) != std::u16string::npos)
            throw;
        throw Exception(file + u": " + e.Message());
    }
}

int Pack(const TArgs& given, std::ostream& out) {
    TArgs args = given;
    std::u16string tag;
    // Whether the option was given is kept apart from its text. The tag passed to ZipStream
    // depends on this flag alone, and nullopt is what asks for an untagged container.
    const bool tagged = TakeOption(args, u"--tag", tag);
    ExpectArgs(args, 2);
    RefuseInputAsOutput(args[1], {args[0]});
    // Converted before any output is written, so a tag outside the code page fails without
    // touching OUT. ansiTag must outlive the ZipStream call, which gets only a view of it.
    const std::string ansiTag = ExactAnsi(tag, u"the tag \"" + tag + u"\"");
    const auto source = Port<IFileSystem>().OpenRead(args[0]);
    std::int64_t packed = 0;
    WriteOutputStream(args[1], [&](TStream& target) {
        ZipStream(*source, target,
                  tagged ? std::optional<std::string_view>(ansiTag) : std::nullopt);
        // Taken inside the callback, because the target stream is only at hand there; the summary
        // is printed after WriteOutputStream has returned.
        packed = target.Position();
    });
    out << "packed " << source->Size() << " bytes into " << packed << " bytes\n";
    return 0;
}

int Unpack(const TArgs& args, std::ostream& out) {
    ExpectArgs(args, 2);
    RefuseInputAsOutput(args[1], {args[0]});
    // The data goes straight into the output file: memory holds the chunk buffers alone.
    const auto container = Port<IFileSystem>().OpenRead(args[0]);
    WriteOutputStream(args[1], [&](TStream& target) {
        WithFile(args[0], [&] { UnZipStream(*container, target, ZIP_MAX_FILE_DATA_SIZE); });
    });
    if (!sZipTag.empty())
        out << "tag: " << Utf8(sZipTag) << "\n";
    return 0;
}

std::string Hex(const TBytes& bytes, std::size_t count) {
    std::string text;
    // Room for the longest cell: a blank, two digits and the terminating zero. The bytes 0A FF
    // give "0a ff", since only the first cell goes without the blank.
    char cell[4];
    for (std::size_t i = 0; i < std::min(count, bytes.size()); ++i) {
        std::snprintf(cell, sizeof cell, i ? " %02x" : "%02x", bytes[i]);
        text += cell;
    }
    return text;
}

// Takes what is written and keeps nothing: a nested container is checked without holding
// its data.
class TDiscardStream : public TStream {
public:
    // Position and Size stay 0 whatever is written, so this suits only a target that nobody asks
    // for its data or length afterwards.
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void*, std::size_t) override {}
    std::int64_t Position() const override { return 0; }
    void SetPosition(std::int64_t) override {}
    std::int64_t Size() const override { return 0; }
    void SetSize(std::int64_t) override {}
};

// The answer comes from a full trial unpacking, not from a look at the header: an Exception from
// UnZipStream means no. Other kinds of exception are not caught and end the command.
bool IsContainer(const TBytes& bytes) {
    try {
        TMemoryStream source(bytes);
        TDiscardStream nowhere;
        UnZipStream(source, nowhere);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

int Inspect(const TArgs& args, std::ostream& out) {
    ExpectArgs(args, 1);
    // Unlike Unpack, this keeps the file and its unpacked data in memory, as both the nested check
    // and the first bytes need the data afterwards.
    const TBytes file = LoadFileBytes(args[0]);
    TMemoryStream source(file);
    TMemoryStream unpacked;
    const TContainerHeader header =
        WithFile(args[0], [&] { return UnZipStream(source, unpacked); });
    const TBytes& data = unpacked.Bytes();
    out << "file: " << Utf8(args[0]) << "\n"
        << "container-bytes: " << file.size() << "\n"
        << "marker: " << header.Marker << "\n"
        << "size: " << header.Size << "\n"
        << "tagged: " << (header.Tagged ? "yes" : "no") << "\n";
    // The marker is compared with UntaggedMarker only for an untagged container, where it is
    // expected to follow from the size; for a tagged one the tag is printed instead.
    if (header.Tagged)
        out << "tag: " << Utf8(header.Tag) << "\n";
    else
        out << "marker-matches-size: "
            << (header.Marker == UntaggedMarker(header.Size) ? "yes" : "no") << "\n";
    // The check looks one level down: it tells whether the unpacked data is a container, not how
    // many more lie inside.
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
