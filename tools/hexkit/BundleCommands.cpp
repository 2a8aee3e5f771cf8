// bundle create and bundle extract: file bundles, the plain entry-after-entry format in which the
// installer receives a folder of content files.

#include "core/Text.h"
#include "foundation/unFileAndDir.h"
#include "platform/port/FileSystem.h"
#include "tools/hexkit/Command.h"
#include "tools/hexkit/OutputFile.h"

#include <limits>
#include <set>

namespace {

std::u16string BaseName(std::u16string_view path) {
    const std::size_t cut = path.find_last_of(u"\\/:");
    return std::u16string(cut == std::u16string_view::npos ? path : path.substr(cut + 1));
}

void PutLe32(TStream& out, std::uint64_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    out.Write(bytes, sizeof bytes);
}

// The entry name of a file: its name without folder, in the ANSI code page, as the installer
// reads it back.
std::string EntryName(const std::u16string& file) {
    const std::u16string what = file + u": the name";
    const std::string ansi = ExactAnsi(BaseName(file), what);
    if (ansi.empty())
        throw Exception(what + u" is empty");
    if (ansi.size() > BUNDLE_MAX_NAME_LENGTH)
        throw Exception(file + u": the name is longer than " + IntToStr(BUNDLE_MAX_NAME_LENGTH) +
                        u" bytes");
    return ansi;
}

void PutEntry(TStream& bundle, const std::u16string& file) {
    const std::string name = EntryName(file);
    auto source = Port<IFileSystem>().OpenRead(file);
    if (source->Size() > std::numeric_limits<std::uint32_t>::max())
        throw Exception(file + u": larger than a bundle entry can hold");
    PutLe32(bundle, name.size());
    bundle.Write(name.data(), name.size());
    PutLe32(bundle, static_cast<std::uint64_t>(source->Size()));
    bundle.CopyFrom(*source, source->Size());
}

// The bundle is made whole in memory and written once: a file that cannot be read leaves an
// earlier bundle of that name as it was.
int Create(const TArgs& args, std::ostream& out) {
    if (args.size() < 2)
        throw EUsage(u"expected the bundle and at least one file");
    std::set<std::u16string> names;
    for (std::size_t i = 1; i < args.size(); ++i)
        if (!names.insert(UpperCase(BaseName(args[i]))).second)
            throw EUsage(u"two files are named " + BaseName(args[i]));
    for (std::size_t i = 1; i < args.size(); ++i)
        if (SamePath(args[0], args[i]))
            throw Exception(args[i] + u": the bundle being written cannot be one of its files");
    TMemoryStream bundle;
    for (std::size_t i = 1; i < args.size(); ++i)
        PutEntry(bundle, args[i]);
    WriteOutputFile(args[0], bundle.Bytes());
    out << "bundled " << args.size() - 1 << " file(s) into " << bundle.Size() << " bytes\n";
    return 0;
}

int Extract(const TArgs& args, std::ostream& out) {
    ExpectArgs(args, 2);
    const std::u16string folder = IncludeTrailingPathDelimiter(args[1]);
    // Unpacking empties the folder first: never point it at a folder that holds anything.
    if (!Port<IFileSystem>().FindFiles(folder + u"*").empty())
        throw Exception(args[1] + u": the folder is not empty");
    try {
        UnpackBundle(args[0], folder);
    } catch (const EAbort&) {
        throw Exception(args[0] + u": an entry has an empty name");
    } catch (const Exception& e) {
        throw Exception(args[0] + u": " + e.Message());
    }
    const auto entries = Port<IFileSystem>().FindFiles(folder + u"*");
    for (const auto& entry : entries)
        out << Utf8(entry.Name) << "\n";
    out << "extracted " << entries.size() << " file(s)\n";
    return 0;
}

int Bundle(const TArgs& given, std::ostream& out) {
    if (given.empty())
        throw EUsage(u"expected create or extract");
    const TArgs args(given.begin() + 1, given.end());
    if (given[0] == u"create")
        return Create(args, out);
    if (given[0] == u"extract")
        return Extract(args, out);
    throw EUsage(u"unknown bundle command " + given[0]);
}

const TCommandRegistration bundleCommand(
    {"bundle", "hexkit bundle create OUT FILE...\n  hexkit bundle extract BUNDLE FOLDER",
     "writes the files into the file bundle OUT, each under its name without folder (ANSI code "
     "page, at most 256 bytes); or writes every entry of BUNDLE into FOLDER, which must be new "
     "or empty",
     Bundle});

} // namespace
