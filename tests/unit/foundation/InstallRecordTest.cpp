// The install record: written and read back through real files, damaged or oversized records
// refused with a reason, entries kept once.
#include "foundation/InstallRecord.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/ProductParts.h"
#include "foundation/unReg_File.h"
#include "tests/fakes/FakeRegistry.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Fifteen entries of fourteen kinds, File twice so that a name beyond ASCII goes through the UTF-8
// text as well. The kinds differ in their number of fields: one for a Folder, two for an
// ExcelOpen, three for a RegValue, in the order root, key, name.
TInstallRecord Sample() {
    TInstallRecord record;
    record.Add({TRecordKind::Folder, {u"C:\\Velkor\\PC"}});
    record.Add({TRecordKind::File, {u"C:\\Velkor\\PC\\Hubcore.dll"}});
    record.Add({TRecordKind::File, {u"C:\\Velkor\\PC\\Icon\\图标.png"}});
    record.Add({TRecordKind::ComServer, {u"C:\\Velkor\\PC\\Sheetlink.dll"}});
    record.Add({TRecordKind::ComPlusApp, {u"ZORVATEKServer"}});
    record.Add({TRecordKind::Service, {u"TabveroSvc_ToDo"}});
    record.Add({TRecordKind::Process, {u"HOSTPANEL.EXE"}});
    record.Add({TRecordKind::RegValue, {u"HKLM", u"SoftWare\\Velkor", u"PCPart"}});
    record.Add(
        {TRecordKind::ExcelOpen, {u"Software\\Microsoft\\Office\\16.0\\Excel\\Options", u"OPEN2"}});
    record.Add({TRecordKind::AddInValue,
                {u"Software\\Microsoft\\Office\\14.0\\Excel\\Security", u"EnableDEP"}});
    record.Add({TRecordKind::AddInKey,
                {u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin"}});
    record.Add({TRecordKind::Shortcut, {u"C:\\Start\\Tabvero\\UnInstall Tabvero.lnk"}});
    record.Add({TRecordKind::ProgramGroup, {u"C:\\Start\\Tabvero"}});
    record.Add({TRecordKind::Database, {u"(local)", u"ZORVATEK"}});
    record.Add({TRecordKind::UninstallEntry,
                {u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZORVATEK"}});
    return record;
}

// Returns the refusal's message, or the marker (read) if the bytes were accepted; no expected
// reason occurs in that marker, so a damaged record that parses makes its case fail.
std::u16string ParseError(std::string_view bytes) {
    try {
        TInstallRecord::Parse(bytes);
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(read)";
}

} // namespace

TEST(InstallRecord, EveryKindSurvivesAFileRoundTrip) {
    TTempFolder temp;
    const TInstallRecord record = Sample();
    WriteInstallRecord(temp / u"Uninstall.dat", record);
    // Only the record is left: no part file beside it.
    EXPECT_EQ(temp.Files().FindFiles(temp / u"*").size(), 1u);
    const TInstallRecord read = ReadInstallRecord(temp / u"Uninstall.dat");
    // The comparison covers the order of the entries too, not just their presence.
    EXPECT_EQ(read.Entries(), record.Entries());
    EXPECT_EQ(read.Entries().size(), 15u);
    // Lines of UTF-8 text after a header, one tab-separated entry each.
    const std::string text = record.Text();
    EXPECT_TRUE(text.starts_with("VelkorInstallRecord 1\r\nfolder\tC:\\Velkor\\PC\r\n"));
    EXPECT_NE(text.find("regvalue\tHKLM\tSoftWare\\Velkor\tPCPart\r\n"), std::string::npos);
}

TEST(InstallRecord, AnEntryIsKeptOnceWhateverItsLetterCase) {
    // Add answers false for a repeat and keeps the entry it already has. The comparison is within
    // one kind: the same path as a Shortcut is an entry of its own, so three calls leave two
    // entries.
    TInstallRecord record;
    EXPECT_TRUE(record.Add({TRecordKind::File, {u"C:\\PC\\a.dll"}}));
    EXPECT_FALSE(record.Add({TRecordKind::File, {u"c:\\pc\\A.DLL"}}));
    EXPECT_TRUE(record.Add({TRecordKind::Shortcut, {u"C:\\PC\\a.dll"}}));
    EXPECT_EQ(record.Entries().size(), 2u);
}

TEST(InstallRecord, EntriesThatCouldNotBeReadBackAreRefusedWhenAdded) {
    TInstallRecord record;
    // Each entry breaks the line format in one way: no field, an empty one, a tab that would split
    // the field in two, a line break that would start a new line, two fields where RegValue has
    // three, and a root other than HKCU and HKLM.
    const std::vector<TRecordEntry> wrong = {
        {TRecordKind::File, {}},
        {TRecordKind::File, {u""}},
        {TRecordKind::File, {u"a\tb"}},
        {TRecordKind::File, {u"a\r\nb"}},
        {TRecordKind::RegValue, {u"HKLM", u"key"}},
        {TRecordKind::RegValue, {u"HKCR", u"key", u"name"}},
    };
    for (const auto& entry : wrong)
        EXPECT_THROW(record.Add(entry), Exception) << entry.Fields.size();
    // A refused entry must leave the record as it was.
    EXPECT_TRUE(record.Entries().empty());
}

TEST(InstallRecord, DamagedRecordsAreRefusedWithTheReason) {
    struct TCase {
        std::string Bytes;
        std::u16string Reason;
    };
    const std::vector<TCase> cases = {
        {"", u"no install record"},
        {"MZ\x90\x00", u"no install record"},
        {"VelkorInstallRecord 2\r\n", u"no install record"},
        {"VelkorInstallRecord 1\r\nfile\r\n", u"line 2 has 0 fields instead of 1"},
        {"VelkorInstallRecord 1\r\nfile\ta\tb\r\n", u"line 2 has 2 fields instead of 1"},
        {"VelkorInstallRecord 1\r\nfile\ta\r\nwipe\tC:\\\r\n", u"line 3 has an unknown kind"},
        {"VelkorInstallRecord 1\r\n\r\nfile\ta\r\n", u"line 2 has an unknown kind"},
        {"VelkorInstallRecord 1\r\nfile\t\r\n", u"line 2 has an empty field"},
        {"VelkorInstallRecord 1\r\nregvalue\tHKCR\tk\tn\r\n", u"other than HKCU and HKLM"},
        {"VelkorInstallRecord 1\r\nfile\tC:\\\xED\xA0\x80\r\n", u"line 2 is not UTF-8 text"},
        {"VelkorInstallRecord 1\r\nfile\tC:\\\xC0\x80\r\n", u"line 2 is not UTF-8 text"},
        {"VelkorInstallRecord 1\r\nfile\t" + std::string(5000, 'a') + "\r\n",
         u"line 2 is longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        const std::u16string error = ParseError(c.Bytes);
        EXPECT_NE(error.find(c.Reason), std::u16string::npos) << TextToUtf8(error);
    }
    // Without a final line break the last line still counts.
    EXPECT_EQ(TInstallRecord::Parse("VelkorInstallRecord 1\nfile\ta").Entries().size(), 1u);
}

TEST(InstallRecord, OversizedRecordsAndTooManyEntriesAreRefused) {
    std::string many(sInstallRecordHeader);
    many += "\r\n";
    // Running up to and including the limit writes one entry more than allowed; the index keeps
    // the paths distinct, so none is dropped as a repeat.
    for (std::size_t i = 0; i <= InstallRecordMaxEntries; ++i)
        many += "file\tC:\\" + std::to_string(i) + "\r\n";
    EXPECT_NE(ParseError(many).find(u"one entry too many"), std::u16string::npos);

    TTempFolder temp;
    // One byte over the limit. The content has no header either, so the expected reason shows that
    // the size is checked before the text is parsed.
    const std::string large(InstallRecordMaxSize + 1, '\n');
    SaveFileBytes(temp / u"Uninstall.dat", TBytes(large.begin(), large.end()));
    try {
        ReadInstallRecord(temp / u"Uninstall.dat");
        // Without this line a read that succeeds would pass unnoticed.
        ADD_FAILURE() << "an oversized record was read";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"larger than"), std::u16string::npos);
        EXPECT_NE(e.Message().find(temp / u"Uninstall.dat"), std::u16string::npos);
    }
    EXPECT_THROW(ReadInstallRecord(temp / u"Missing.dat"), Exception);
}

TEST(InstallRecord, RecordingAddsToTheFolderRecordAndStartsADamagedOneAnew) {
    TTempFolder temp;
    const std::u16string folder = temp / u"PC";
    // No folder yet: nothing is installed, nothing recorded.
    RecordInstall(folder, TRecordKind::File, {folder + u"\\a.dll"});
    EXPECT_FALSE(temp.Files().DirectoryExists(folder));

    ASSERT_TRUE(temp.Files().CreateFolder(folder));
    RecordInstall(folder, TRecordKind::Folder, {folder});
    RecordInstall(folder, {{TRecordKind::File, {folder + u"\\a.dll"}},
                           {TRecordKind::File, {folder + u"\\b.dll"}}});
    // Differs from the recorded a.dll in letter case alone, so it adds nothing: one folder and two
    // files make three.
    RecordInstall(folder, TRecordKind::File, {folder + u"\\A.DLL"});
    EXPECT_EQ(ReadInstallRecord(InstallRecordPath(folder)).Entries().size(), 3u);

    // Bytes without the header make the record unreadable; the next call does not raise an error
    // but starts over, and the three earlier entries are gone.
    SaveFileBytes(InstallRecordPath(folder), TBytes{'x', 'y'});
    RecordInstall(folder, TRecordKind::Service, {u"TabveroSvc_ToDo"});
    EXPECT_EQ(ReadInstallRecord(InstallRecordPath(folder)).Entries(),
              (std::vector<TRecordEntry>{{TRecordKind::Service, {u"TabveroSvc_ToDo"}}}));
}

TEST(InstallRecord, ARunAddsOnlyToTheRecordOfTheProductsEarlierInstallationInThatFolder) {
    constexpr auto HKLM = TRegRoot::LocalMachine;
    TTempFolder temp;
    const std::u16string folder = temp / u"PC";
    ASSERT_TRUE(temp.Files().CreateFolder(folder));
    const TRecordEntry earlier{TRecordKind::File, {folder + u"\\old.dll"}};
    const TRecordEntry planted{TRecordKind::File, {u"C:\\Windows\\system32\\kernel32.dll"}};
    const TRecordEntry now{TRecordKind::Folder, {folder}};
    struct TCase {
        const char* Name;
        std::u16string Location; // the entry's install location, or none
        std::u16string PCPart;   // the machine's product key value, or none
        bool Kept;
    };
    // The uninstall entry's location decides first, compared without regard to letter case or a
    // final backslash. The product key counts when there is no such location, so the third case is
    // not kept although its key names the folder. With neither, the record found is dropped.
    const TCase cases[] = {
        {"the entry names this folder", folder, u"", true},
        {"in other letters, with a backslash", UpperCase(folder) + u"\\", u"", true},
        {"the entry names another folder", temp / u"Other", folder, false},
        {"the entry names a folder inside", folder + u"\\Icon", u"", false},
        {"no entry, the product key names this folder", u"", folder, true},
        {"no entry, the product key names another folder", u"", temp / u"Other", false},
        {"nothing says where the product is", u"", u"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new registry for each case keeps the values of one from deciding the next; the folder
        // is shared, and its record is overwritten each time.
        TFakeRegistry registry;
        TPortBinding<IRegistry> binding(registry);
        if (!c.Location.empty())
            RegWriteStr(HKLM, sUninstallEntryKey, u"InstallLocation", c.Location);
        if (!c.PCPart.empty())
            RegWriteStr(HKLM, sProductKey, u"PCPart", c.PCPart);
        TInstallRecord found;
        found.Add(c.Kept ? earlier : planted);
        WriteInstallRecord(InstallRecordPath(folder), found);

        // StartInstallRecord has to run first: it settles whether the record found in the folder
        // stays, while RecordInstall by itself adds to a readable one, as the test above shows.
        StartInstallRecord(folder);
        RecordInstall(folder, {now});
        const std::vector<TRecordEntry> expected =
            c.Kept ? std::vector<TRecordEntry>{earlier, now} : std::vector<TRecordEntry>{now};
        EXPECT_EQ(ReadInstallRecord(InstallRecordPath(folder)).Entries(), expected);
    }
}

TEST(InstallRecord, ARunInAFolderWithoutARecordStartsNone) {
    TTempFolder temp;
    TFakeRegistry registry;
    TPortBinding<IRegistry> binding(registry);
    const std::u16string folder = temp / u"PC";
    StartInstallRecord(folder);
    EXPECT_FALSE(temp.Files().DirectoryExists(folder));
    ASSERT_TRUE(temp.Files().CreateFolder(folder));
    // The folder exists this time, yet no empty record file appears: it takes a recorded entry to
    // create one.
    StartInstallRecord(folder);
    EXPECT_FALSE(temp.Files().FileExists(InstallRecordPath(folder)));
}
