/*
 * Keeps the list of what an installation made and turns it into lines of tab-separated text and
 * back. Parse and Add both hold an entry to the rules in Problem, and KeyOf decides when two
 * entries are the same. The state between calls lives in the file, not in memory: each
 * RecordInstall reads the record, adds to it and writes it back if something was new.
 * StartInstallRecord has to come before the RecordInstall calls of a run, since these add to
 * whatever readable record they find.
 */
#include "foundation/InstallRecord.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/PartFile.h"
#include "foundation/ProductParts.h"
#include "platform/port/FileSystem.h"

#include <algorithm>
#include <array>

namespace {

// Ties a kind to the word that stands for it in the file and to the number of fields its entries
// must have.
struct TKindName {
    TRecordKind Kind;
    std::string_view Name;
    std::size_t Fields;
};

// The words are part of the file format: after changing one, an existing record that uses it is
// refused for an unknown kind of entry. A new TRecordKind value needs a row here, because NameOf
// relies on finding one.
constexpr std::array<TKindName, 14> KindNames = {{
    {TRecordKind::File, "file", 1},
    {TRecordKind::Folder, "folder", 1},
    {TRecordKind::ComServer, "comserver", 1},
    {TRecordKind::ComPlusApp, "complus", 1},
    {TRecordKind::Service, "service", 1},
    {TRecordKind::Process, "process", 1},
    {TRecordKind::RegValue, "regvalue", 3},
    {TRecordKind::ExcelOpen, "excelopen", 2},
    {TRecordKind::AddInValue, "addinvalue", 2},
    {TRecordKind::AddInKey, "addinkey", 1},
    {TRecordKind::Shortcut, "shortcut", 1},
    {TRecordKind::ProgramGroup, "group", 1},
    {TRecordKind::Database, "database", 2},
    {TRecordKind::UninstallEntry, "uninstallentry", 1},
}};

const TKindName& NameOf(TRecordKind kind) {
    return *std::find_if(KindNames.begin(), KindNames.end(),
                         [kind](const TKindName& k) { return k.Kind == kind; });
}

[[noreturn]] void Damaged(std::size_t line, std::u16string_view why) {
    throw Exception(u"The install record is damaged: line " + IntToStr(static_cast<int>(line)) +
                    u" " + std::u16string(why));
}

// Checks an entry as the reader and the writer both demand it; the reason, or empty.
std::u16string Problem(const TRecordEntry& entry) {
    // The count is checked first so that the registry test below can read Fields[0]: a regvalue
    // entry that gets there has its three fields.
    if (entry.Fields.size() != NameOf(entry.Kind).Fields)
        return u"has " + IntToStr(static_cast<int>(entry.Fields.size())) + u" fields instead of " +
               IntToStr(static_cast<int>(NameOf(entry.Kind).Fields));
    // A tab parts the fields and a line break ends the entry, so a field holding one would be read
    // back as several fields or entries.
    for (const auto& field : entry.Fields)
        if (field.empty() || field.find_first_of(u"\t\r\n") != std::u16string::npos)
            return u"has an empty field or one with a tab or line break";
    // The root is compared exactly, so "hkcu" is refused although KeyOf ignores letter case.
    if (entry.Kind == TRecordKind::RegValue && entry.Fields[0] != u"HKCU" &&
        entry.Fields[0] != u"HKLM")
        return u"names a registry root other than HKCU and HKLM";
    return {};
}

// The kind comes first as one character, so a file and a folder of the same path stay two entries.
// Each field follows behind a tab, which a valid field cannot hold: the fields "a", "bc" and "ab",
// "c" therefore give different keys.
std::u16string KeyOf(const TRecordEntry& entry) {
    std::u16string key(1, static_cast<char16_t>(entry.Kind));
    for (const auto& field : entry.Fields)
        key += u"\t" + UpperCase(field);
    return key;
}

// The parts are views into the text and last only as long as it does. There is at least one part,
// even for an empty text, so callers may read the first without a check. A separator at the end
// gives an empty last part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

TInstallRecord TInstallRecord::Parse(std::string_view bytes) {
    if (bytes.size() > InstallRecordMaxSize)
        throw Exception(u"The install record is damaged: it is larger than " +
                        IntToStr(static_cast<std::int64_t>(InstallRecordMaxSize)) + u" bytes");
    // Empty input gives one empty line, which is kept and then fails the header check.
    std::vector<std::string_view> lines = Split(bytes, '\n');
    // The text ends with a line break; a last line without one is taken as well.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    TInstallRecord record;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Text ends its lines with "\r\n" and the split was at "\n" only, so the "\r" is still
        // there. Lines ending in "\n" alone are read as well.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > InstallRecordMaxLine)
            Damaged(i + 1, u"is longer than " +
                               IntToStr(static_cast<std::int64_t>(InstallRecordMaxLine)) +
                               u" bytes");
        if (i == 0) {
            if (line != sInstallRecordHeader)
                throw Exception(u"The file is no install record of this product");
            continue;
        }
        // This counts the entries kept, not the lines read. Once the record is full, one more line
        // is refused even if it repeats an entry.
        if (record.FEntries.size() == InstallRecordMaxEntries)
            Damaged(i + 1, u"is one entry too many");
        const std::vector<std::string_view> parts = Split(line, '\t');
        const auto kind = std::find_if(KindNames.begin(), KindNames.end(),
                                       [&](const TKindName& k) { return k.Name == parts[0]; });
        if (kind == KindNames.end())
            Damaged(i + 1, u"has an unknown kind of entry");
        TRecordEntry entry{kind->Kind, {}};
        for (std::size_t p = 1; p < parts.size(); ++p) {
            entry.Fields.push_back(Utf8ToText(parts[p]));
            // Written by this program, a record holds well-formed UTF-8 only.
            if (TextToUtf8(entry.Fields.back()) != parts[p])
                Damaged(i + 1, u"is not UTF-8 text");
        }
        // Add makes the same check, but only here is the line number known. A line with just the
        // word "file" is reported as having 0 fields instead of 1.
        if (const std::u16string problem = Problem(entry); !problem.empty())
            Damaged(i + 1, problem);
        // The result is not needed: a line that repeats an earlier entry is dropped without an
        // error.
        record.Add(std::move(entry));
    }
    return record;
}

// An entry becomes its kind's word and its fields, each behind a tab. A record without entries is
// the header line alone, which Parse reads back as an empty record.
std::string TInstallRecord::Text() const {
    std::string text(sInstallRecordHeader);
    text += "\r\n";
    for (const auto& entry : FEntries) {
        text += NameOf(entry.Kind).Name;
        for (const auto& field : entry.Fields)
            text += "\t" + TextToUtf8(field);
        text += "\r\n";
    }
    return text;
}

bool TInstallRecord::Add(TRecordEntry entry) {
    if (const std::u16string problem = Problem(entry); !problem.empty())
        throw Exception(u"An install record entry " + problem);
    // The key is made while the entry still holds its fields; further down it is moved into the
    // list.
    std::u16string key = KeyOf(entry);
    // Looked up before the limit is tested, so adding a known entry to a full record returns false
    // instead of raising an error.
    if (FKeys.contains(key))
        return false;
    if (FEntries.size() == InstallRecordMaxEntries)
        throw Exception(u"The install record is full");
    // Both containers change together: FEntries keeps the order of recording, and FKeys answers
    // whether an entry is there.
    FKeys.insert(std::move(key));
    FEntries.push_back(std::move(entry));
    return true;
}

// Returns copies in the order of recording, so changing them leaves the record as it is.
std::vector<TRecordEntry> TInstallRecord::Of(TRecordKind kind) const {
    std::vector<TRecordEntry> found;
    std::copy_if(FEntries.begin(), FEntries.end(), std::back_inserter(found),
                 [kind](const TRecordEntry& e) { return e.Kind == kind; });
    return found;
}

// Compares by key and so ignores letter case, unlike the == of TRecordEntry, which compares the
// fields exactly.
bool TInstallRecord::Contains(const TRecordEntry& entry) const {
    return FKeys.contains(KeyOf(entry));
}

std::u16string InstallRecordPath(std::u16string_view installFolder) {
    return IncludeTrailingPathDelimiter(installFolder) + std::u16string(sInstallRecordFileName);
}

TInstallRecord ReadInstallRecord(std::u16string_view path) {
    auto file = Port<IFileSystem>().OpenRead(path);
    // The size is tested before the buffer is made, so an oversized file costs no memory. Parse
    // tests it again for bytes that come from elsewhere.
    if (file->Size() > static_cast<std::int64_t>(InstallRecordMaxSize))
        throw Exception(u"The install record " + std::u16string(path) + u" is larger than " +
                        IntToStr(static_cast<std::int64_t>(InstallRecordMaxSize)) + u" bytes");
    std::string bytes(AddressableSize(file->Size()), '\0');
    file->ReadBuffer(bytes.data(), bytes.size());
    try {
        return TInstallRecord::Parse(bytes);
    } catch (const Exception& e) {
        throw Exception(std::u16string(path) + u": " + e.Message());
    }
}

void WriteInstallRecord(std::u16string_view path, const TInstallRecord& record) {
    const std::string text = record.Text();
    try {
        SaveWholeFile(path, TBytes(text.begin(), text.end()));
    } catch (const Exception& e) {
        throw Exception(u"Cannot write the install record " + std::u16string(path) + u": " +
                        e.Message());
    }
}

void StartInstallRecord(std::u16string_view installFolder) {
    auto& files = Port<IFileSystem>();
    const std::u16string path = InstallRecordPath(installFolder);
    // Without a record there is nothing to judge or replace; the first RecordInstall creates the
    // file.
    if (!files.DirectoryExists(installFolder) || !files.FileExists(path))
        return;
    // A record left by anything else (another program, a copy of another installation) would
    // have the uninstaller remove what this installation never made.
    if (!SameText(ExcludeTrailingPathDelimiter(RecordedInstallLocation()),
                  ExcludeTrailingPathDelimiter(installFolder)))
        WriteInstallRecord(path, TInstallRecord());
}

void RecordInstall(std::u16string_view installFolder, const std::vector<TRecordEntry>& entries) {
    // The wizard makes the install folder before anything is installed into it.
    if (!Port<IFileSystem>().DirectoryExists(installFolder))
        return;
    const std::u16string path = InstallRecordPath(installFolder);
    // Stays empty when there is no file. It also stays empty when reading fails, because the
    // assignment happens only after the whole file has been parsed.
    TInstallRecord record;
    if (Port<IFileSystem>().FileExists(path)) {
        try {
            record = ReadInstallRecord(path);
        } catch (const Exception&) {
            // What it held can no longer be trusted; from here on it holds what this run makes.
        }
    }
    bool added = false;
    // Add stands on the left so that it runs for every entry. With "added" first, the entries
    // after the first new one would be skipped.
    for (const auto& entry : entries)
        added = record.Add(entry) || added;
    // The second test writes a file with the header alone when there was none and no entry was
    // given.
    if (added || !Port<IFileSystem>().FileExists(path))
        WriteInstallRecord(path, record);
}

// Takes the fields of a single entry and passes it on as a list of one, so each call reads the
// record and may write it.
void RecordInstall(std::u16string_view installFolder, TRecordKind kind,
                   std::initializer_list<std::u16string_view> fields) {
    TRecordEntry entry{kind, {}};
    for (const auto field : fields)
        entry.Fields.emplace_back(field);
    RecordInstall(installFolder, {entry});
}
