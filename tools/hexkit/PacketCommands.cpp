// packet dump and packet make: data packets as text and back.

#include "foundation/unZipLib.h"
#include "platform/port/FileSystem.h"
#include "tools/hexkit/Command.h"
#include "tools/hexkit/OutputFile.h"
#include "tools/hexkit/PacketFile.h"
#include "tools/hexkit/PacketText.h"

#include <algorithm>

namespace {

// The folder part of a Windows-style or host path, with its separator.
std::u16string FolderOf(const std::u16string& file) {
    // The last separator of either kind counts, so "data\sub/p.txt" gives "data\sub/". A bare name
    // gives an empty folder, and names joined to it stay relative to the current directory.
    const std::size_t slash = file.find_last_of(u"\\/");
    return slash == std::u16string::npos ? std::u16string() : file.substr(0, slash + 1);
}

int Packet(const TArgs& given, std::ostream& out) {
    TArgs args = given;
    if (args.empty())
        throw EUsage(u"expected dump or make");
    const std::u16string action = args[0];
    args.erase(args.begin());
    if (action == u"dump") {
        ExpectArgs(args, 1);
        out << PacketToText(ReadPacketFile(args[0]).Packet);
        return 0;
    }
    if (action != u"make")
        throw EUsage(u"unknown action " + action + u" (dump or make)");
    // The switch may stand anywhere after make; it is taken out here so that the count below sees
    // just TEXT and OUT.
    const bool zip = std::find(args.begin(), args.end(), u"--zip") != args.end();
    args.erase(std::remove(args.begin(), args.end(), u"--zip"), args.end());
    ExpectArgs(args, 2);
    RefuseInputAsOutput(args[1], {args[0]});
    const TBytes text = LoadFileBytes(args[0]);
    const std::u16string folder = FolderOf(args[0]);
    TDataPacket packet;
    try {
        packet = PacketFromText(
            std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
            [&](std::u16string_view name) {
                // A "file:" name is joined to the folder of the text file, so a text and its blob
                // files can be moved together.
                const std::u16string file = folder + std::u16string(name);
                // These files become known only while the text is parsed, so each is compared with
                // the output here, before it is loaded and well before the output is written.
                RefuseInputAsOutput(args[1], {file});
                return LoadFileBytes(file);
            });
    } catch (const Exception& e) {
        // The parser knows line numbers but not the file, so the name of the text file is put in
        // front.
        throw Exception(args[0] + u": " + e.Message());
    }
    // The packet is complete in memory before the output is touched, so a fault in the text leaves
    // an earlier output as it was.
    TBytes bytes = DataPacketToBytes(packet);
    if (zip)
        bytes = ZipBytes(bytes);
    WriteOutputFile(args[1], bytes);
    out << "made a data packet of " << packet.Fields.size() << " fields and " << packet.Rows.size()
        << " rows (" << bytes.size() << " bytes" << (zip ? ", in a payload container" : "")
        << ")\n";
    return 0;
}

const TCommandRegistration packetCommand(
    {"packet", "hexkit packet dump FILE\nhexkit packet make [--zip] TEXT OUT",
     "dump: prints the fields and rows of a data packet (also inside payload containers) as "
     "text; make: writes a data packet from that text form (see docs/formats.md), with --zip "
     "inside a payload container",
     Packet});

} // namespace
