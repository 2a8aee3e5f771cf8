// content build and content dump: the shipped content files from their readable sources, and
// what those files hold.
//
// build writes each file as it lies in the install folder: SeedData.dat, SampleData.dat and
// Formulary.dat one payload container around their data packet (what the database import
// expands), DbRoutines.sql the bare UTF-16 script. The installer's resource is one more
// container around each file, made when the payloads are embedded, as for every payload.

#include "core/Errors.h"
#include "foundation/unZipLib.h"
#include "platform/port/FileSystem.h"
#include "platform/port/Port.h"
#include "tools/hexkit/Command.h"
#include "tools/hexkit/ContentSource.h"
#include "tools/hexkit/OutputFile.h"
#include "tools/hexkit/PacketFile.h"
#include "tools/hexkit/PacketText.h"

namespace {

std::u16string InFolder(const std::u16string& folder, const std::u16string& name) {
    // An empty folder leaves the name as it is, where adding a separator would turn it into a path
    // from the root. "src" and "src/" both give "src/a.txt" for "a.txt".
    if (folder.empty() || folder.back() == u'/' || folder.back() == u'\\')
        return folder + name;
    return folder + u"/" + name;
}

// The master packet of a content file: one row per line of its table list.
TDataPacket MasterPacket(const std::u16string& source, const std::u16string& listFile) {
    TDataPacket master;
    // The order of these fields is a contract: the rows below are filled by position, and
    // IsMasterPacket, TableRows and DumpTable read columns 0, 1 and 2 by index.
    master.Fields = {{u"tabName", TFieldType::WideString, 100, false},
                     {u"CreateTableSQL", TFieldType::Memo, 0, false},
                     {u"BackupData", TFieldType::Blob, 0, false}};
    const std::u16string list = InFolder(source, listFile);
    for (const auto& line : ReadListFile(list, 3)) {
        const std::u16string& name = line.Fields[0];
        // The upper limit is the width given to tabName above; change both together.
        if (name.empty() || name.size() > 100)
            throw Exception(list + u":" + IntToStr(line.Number) +
                            u": a table name has 1 to 100 characters");
        // Each table's row file becomes a whole data packet of its own, stored as the blob of its
        // master row. It gets no container here: ShippedFile wraps the finished master once.
        // TableRows is the reverse step.
        master.Rows.push_back({name, ReadTableDefinition(InFolder(source, line.Fields[1])),
                               DataPacketToBytes(ReadRowFile(InFolder(source, line.Fields[2])))});
    }
    return master;
}

TBytes Utf16Bytes(std::u16string_view text) {
    // The byte-order mark FF FE, then each unit with its low byte first: "A" (0x0041) becomes 41
    // 00. IsUtf16Script recognises a script by this mark.
    TBytes bytes{0xFF, 0xFE};
    bytes.reserve(2 + text.size() * 2);
    for (char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}

std::u16string Utf16Text(const TBytes& bytes) {
    std::u16string text;
    // Starts behind the two bytes of the mark, so the caller tests IsUtf16Script first. FF FE 41
    // 00 gives "A"; a single byte left over at the end is not read.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    return text;
}

bool IsUtf16Script(const TBytes& bytes) {
    return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
}

// The batches as the installer splits the script: line breaks and tabs become blanks, each
// "<go>" ends a batch.
std::size_t BatchCount(std::u16string_view script) {
    // The script's own line breaks must go before "<go>" is turned into CR LF; otherwise every
    // line would count as a batch.
    std::u16string text = StringReplace(script, u"\r\n", u" ");
    // Trim drops the break left by a closing "<go>", so it does not open another batch. "A<go>",
    // CR LF, "B<go>", CR LF becomes "A", CR LF, " B" after trimming: one break, two batches.
    text = Trim(StringReplace(StringReplace(text, u"\t", u" "), u"<go>", u"\r\n"));
    if (text.empty())
        return 0;
    // Breaks now stand between batches, so the count is one more than the breaks found.
    std::size_t count = 1;
    for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos;
         at = text.find(u"\r\n", at + 2))
        ++count;
    return count;
}

// One shipped file from its source; summary tells what it holds.
TBytes ShippedFile(const std::u16string& source, const TSourceLine& line, std::string& summary) {
    const std::u16string& kind = line.Fields[1];
    const std::u16string& from = line.Fields[2];
    // Kinds are compared exactly, including case. The two packet kinds leave here in one
    // container; a script is returned without any.
    if (kind == u"master") {
        const TDataPacket master = MasterPacket(source, from);
        summary = std::to_string(master.Rows.size()) + " tables";
        return ZipBytes(DataPacketToBytes(master));
    }
    if (kind == u"packet") {
        const TDataPacket packet = ReadRowFile(InFolder(source, from));
        summary = std::to_string(packet.Rows.size()) + " rows";
        return ZipBytes(DataPacketToBytes(packet));
    }
    if (kind == u"script") {
        // WithCrLf can add a CR to every LF without doubling one, because ReadSourceText refuses a
        // source that holds a CR. BatchCount then finds the CR LF pairs it looks for.
        const std::u16string script = WithCrLf(ReadSourceText(InFolder(source, from)));
        summary = std::to_string(BatchCount(script)) + " batches";
        return Utf16Bytes(script);
    }
    throw Exception(u"shipped.list:" + IntToStr(line.Number) + u": unknown kind '" + kind +
                    u"' (master, packet or script)");
}

int Build(const TArgs& args, std::ostream& out) {
    ExpectArgs(args, 2);
    const std::u16string& source = args[0];
    const std::u16string& target = args[1];
    auto& files = Port<IFileSystem>();
    // The shipped files would replace sources that later files are made from.
    if (SamePath(source, target))
        throw Exception(target + u": the output folder cannot be the source folder");
    if (!files.DirectoryExists(target) && !files.CreateFolder(target))
        throw Exception(target + u": the folder cannot be created");
    // The whole list is read and its field counts checked before the first file is written. Later
    // errors stop the loop where it stands: files of earlier lines are already in the target
    // folder and stay there.
    for (const auto& line : ReadListFile(InFolder(source, u"shipped.list"), 3)) {
        const std::u16string& name = line.Fields[0];
        // A separator or a drive colon in the name would lead InFolder to a path that is not
        // directly in the target folder.
        if (name.empty() || name.find_first_of(u"/\\:") != std::u16string::npos)
            throw Exception(u"shipped.list:" + IntToStr(line.Number) +
                            u": a shipped file is named without a folder");
        std::string summary;
        // The bytes are complete before the output is written, so a source error leaves an earlier
        // file of that name as it was.
        const TBytes bytes = ShippedFile(source, line, summary);
        WriteOutputFile(InFolder(target, name), bytes);
        out << Utf8(name) << ": " << summary << ", " << bytes.size() << " bytes\n";
    }
    return 0;
}

// Tests the positions as well as the names, since the readers below index the rows. Further
// columns behind these three do not matter.
bool IsMasterPacket(const TDataPacket& packet) {
    return FindFieldIndex(packet.Fields, u"tabName") == 0 &&
           FindFieldIndex(packet.Fields, u"CreateTableSQL") == 1 &&
           FindFieldIndex(packet.Fields, u"BackupData") == 2;
}

std::string Wrapping(int containers) {
    return std::to_string(containers) + " payload container" + (containers == 1 ? "" : "s");
}

// The rows of one table of a master packet.
TDataPacket TableRows(const TDataRow& row) {
    // Gives a null pointer when the value is null or of another type, so a table without its
    // packet is reported by name instead of failing in the decoder.
    const auto* bytes = std::get_if<TBytes>(&row[2]);
    if (!bytes)
        throw Exception(ValueToText(row[0]) + u": no BackupData packet");
    return BytesToDataPacket(*bytes);
}

void ListTables(const TDataPacket& master, std::ostream& out) {
    out << "table\tcolumns\trows\n";
    for (const auto& row : master.Rows) {
        // Column and row counts are not stored in the master, so each table's packet is decoded in
        // full just to count them.
        const TDataPacket rows = TableRows(row);
        out << Utf8(ValueToText(row[0])) << "\t" << rows.Fields.size() << "\t" << rows.Rows.size()
            << "\n";
    }
}

// The table's definition as comment lines, then its rows in the packet text form.
void DumpTable(const TDataPacket& master, const std::u16string& table, std::ostream& out) {
    for (const auto& row : master.Rows) {
        if (!SameText(ValueToText(row[0]), table))
            continue;
        // Every line of the definition must begin with "# " to stay apart from the rows that
        // follow. The definition's lines are joined with CR LF, so "CREATE TABLE T (", CR LF, "Id
        // int)" prints as "# CREATE TABLE T (" and "# Id int)".
        std::u16string definition = StringReplace(ValueToText(row[1]), u"\r\n", u"\n# ");
        out << "# " << Utf8(definition) << "\n" << PacketToText(TableRows(row));
        return;
    }
    throw Exception(u"no table named " + table);
}

int Dump(const TArgs& args, std::ostream& out) {
    // Two arguments are FILE and TABLE; for every other count ExpectArgs lets exactly one through
    // and raises the usage error for the rest.
    if (args.size() != 2)
        ExpectArgs(args, 1);
    const std::u16string& file = args[0];
    const TBytes bytes = LoadFileBytes(file);
    // Scripts are sorted out first, because they are bare text and have no packet for
    // ReadPacketFile to read.
    if (IsUtf16Script(bytes)) {
        const std::u16string script = Utf16Text(bytes);
        if (args.size() == 2)
            throw EUsage(u"a change script has no tables");
        out << Utf8(file) << ": change script (UTF-16), " << script.size() << " characters, "
            << BatchCount(script) << " batches\n";
        return 0;
    }
    const TPacketFile packet = ReadPacketFile(file);
    // From here the file is a packet. Only a master packet has tables to list or pick from, so a
    // TABLE argument is wrong use for a single one.
    if (!IsMasterPacket(packet.Packet)) {
        if (args.size() == 2)
            throw EUsage(u"a single data packet has no tables (see hexkit packet dump)");
        out << Utf8(file) << ": data packet in " << Wrapping(packet.Containers) << ", "
            << packet.Packet.Fields.size() << " columns, " << packet.Packet.Rows.size()
            << " rows\n";
        return 0;
    }
    if (args.size() == 2) {
        DumpTable(packet.Packet, args[1], out);
        return 0;
    }
    out << Utf8(file) << ": master data packet in " << Wrapping(packet.Containers) << ", "
        << packet.Packet.Rows.size() << " tables\n";
    ListTables(packet.Packet, out);
    return 0;
}

int Content(const TArgs& given, std::ostream& out) {
    TArgs args = given;
    if (args.empty())
        throw EUsage(u"expected build or dump");
    const std::u16string action = args[0];
    // Drops the action so that Build and Dump count and index their own arguments from 0.
    args.erase(args.begin());
    if (action == u"build")
        return Build(args, out);
    if (action == u"dump")
        return Dump(args, out);
    throw EUsage(u"unknown action " + action + u" (build or dump)");
}

const TCommandRegistration contentCommand(
    {"content", "hexkit content build SOURCE-DIR OUT-DIR\nhexkit content dump FILE [TABLE]",
     "build: makes SeedData.dat, SampleData.dat, Formulary.dat and DbRoutines.sql from the "
     "readable sources in SOURCE-DIR (payloads/content, listed by its shipped.list) in the form "
     "they have in the install folder: the .dat files one payload container around their data "
     "packet (the installer's resource wraps each once more), the script UTF-16 LE with a "
     "byte-order mark and CR LF; dump: lists a content file's tables with their column and row "
     "counts, or the definition and rows of one TABLE; of a change script its batch count",
     Content});

} // namespace
