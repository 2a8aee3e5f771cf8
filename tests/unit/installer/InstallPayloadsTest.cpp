// The manifest loop on real files in a temporary folder, with the program's resources held in
// memory and the machine of fakes.
#include "core/Base64.h"
#include "core/DataPacket.h"
#include "foundation/unZipLib.h"
#include "installer/ComAccountPassword.h"
#include "installer/InstallPipeline.h"
#include "integration/unCOMPlusAdmin.h"
#include "tests/support/PayloadManifest.h"
#include "tests/support/WizardFixture.h"

namespace {

TBytes Bytes(std::string_view text) {
    return TBytes(text.begin(), text.end());
}

// The members are initialised in the order they are declared, and all of them before the
// constructor body runs: the wizard exists first, then its folders are made and sDestDir points it
// at them. A test that makes a new wizard has to set sDestDir again.
class InstallPayloadsTest : public TWizardTest {
protected:
    std::u16string Folder = Temp.Path() + u"PC";
    // The constructor answers CommonAppData with the parent of this path, so this is where the
    // installer is expected to put shared libraries. The folder itself is not created here; a test
    // that wants something in it beforehand must create it.
    std::u16string Shared = Temp.Path() + u"ProgramData\\celldrv";
    std::unique_ptr<TfrmClientInstall> Form = Wizard();

    InstallPayloadsTest() {
        Temp.Files().CreateFolder(Folder);
        Temp.Files().CreateFolder(Temp.Path() + u"ProgramData");
        Shell.Folders[TSpecialFolder::CommonAppData] = Temp.Path() + u"ProgramData\\";
        Form->sDestDir = Folder;
    }

    // The manifest's lines, each payload's resource holding a container of the given bytes.
    void Manifest(const std::vector<std::pair<std::u16string, TBytes>>& payloads,
                  std::u16string_view kinds = {}) {
        // A payload past the end of kinds gets kind 0, so a test of plain files can leave the
        // argument out. With u"22" and two payloads both are of kind 2; with the default empty
        // text each is of kind 0.
        std::vector<TTestPayload> listed;
        for (std::size_t i = 0; i < payloads.size(); ++i)
            listed.push_back({payloads[i].first,
                              i < kinds.size() ? static_cast<char>(kinds[i]) : '0',
                              payloads[i].second});
        AddPayloads(Resources, listed, u"zipfile");
    }
    std::string Read(const std::u16string& path) const {
        const TBytes bytes = LoadFileBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }
    bool Exists(const std::u16string& path) { return Temp.Files().FileExists(path); }
    void Install() { RunInstallPayloads(*Form); }
    // Runs a whole installation and returns the text of its failure. A run that ends without one
    // gives "(no error)", which the failure test rules out before it compares the text.
    std::u16string Error() {
        return ErrorOf([&] { Install(); });
    }
};

TEST_F(InstallPayloadsTest, EveryPayloadIsWrittenUnpackedButTheNavSetsStayPacked) {
    const TBytes menu = Bytes("navigation rows");
    // Guidebook.chm carries no bytes on purpose: an empty payload must still produce a file, of
    // length zero. NavSet1.dat is the one whose container has to reach the disk unexpanded.
    Manifest({{u"SeedData.dat", Bytes("seed")},
              {u"NavSet1.dat", menu},
              {u"Guidebook.chm", {}},
              {u"Deskpad.exe", Bytes("MZ program")}});
    // The branding file lies beside the program and is no line of the manifest. It is still copied
    // into the install folder, but the progress bar counts the four payloads without it.
    WriteBin("PInfo.dat", "branding");
    // A value from an earlier use is planted so that the empty text expected after the run shows
    // that the run cleared it.
    Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"ExcelAgentIcon", u"old");

    Install();

    EXPECT_EQ(Read(Folder + u"\\SeedData.dat"), "seed");
    // Written as stored: the container, which the application expands once to its menu.
    EXPECT_EQ(LoadFileBytes(Folder + u"\\NavSet1.dat"), ZipBytes(menu));
    EXPECT_EQ(Read(Folder + u"\\Guidebook.chm"), "");
    EXPECT_EQ(Read(Folder + u"\\Deskpad.exe"), "MZ program");
    EXPECT_EQ(Read(Folder + u"\\PInfo.dat"), "branding");
    EXPECT_EQ(UserValue(u"ExcelAgentIcon"), u"");
    EXPECT_EQ(Form->pb.Max, 4);
    EXPECT_EQ(Form->pb.Position, 4);
    // The label keeps the last path it was given, so it must name the last line of the manifest
    // and not the branding file copied as well.
    EXPECT_EQ(Form->labCopyFile.Caption, Folder + u"\\Deskpad.exe");
    // No file under a .part name may remain beside the finished ones, neither after success nor,
    // in the tests below, after a failure.
    EXPECT_TRUE(Temp.Files().FindFiles(Folder + u"\\*.part").empty());
    // Nothing was registered: every line was of kind 0.
    EXPECT_TRUE(Shell.Starts.empty());
}

TEST_F(InstallPayloadsTest, SharedDriverFilesLiveInTheSharedFolderAndAreNeverReplacedThere) {
    const TBytes driver = Bytes("driver build 2");
    // Two rules are crossed here. A library already in the shared folder stays as it is, build 1
    // against the build 2 being installed, and a missing one is put there. Separately,
    // celldrv2.dll also keeps a copy in the install folder while zint.dll does not, whether or not
    // the shared copy was there before.
    struct {
        const char16_t* name;
        bool presentBefore;
        bool keptInInstallFolder;
        std::string shared; // what the shared folder holds afterwards
    } cases[] = {
        {u"celldrv2.dll", false, true, "driver build 2"},
        {u"celldrv2.dll", true, true, "driver build 1"},
        {u"zint.dll", false, false, "zint build 2"},
        {u"zint.dll", true, false, "zint build 1"},
    };
    for (const auto& c : cases) {
        const std::u16string name = c.name;
        const bool zint = name == u"zint.dll";
        // Both copies go first because the cases use the same folders: what the first case
        // installs would otherwise make the driver present for a case that needs it absent.
        Temp.Files().RemoveFile(Shared + u"\\" + name);
        Temp.Files().RemoveFile(Folder + u"\\" + name);
        if (c.presentBefore) {
            Temp.Files().CreateFolder(Shared);
            SaveFileBytes(Shared + u"\\" + name, Bytes(zint ? "zint build 1" : "driver build 1"));
        }
        // The driver library is carried as a container inside the container.
        Manifest({{name, zint ? Bytes("zint build 2") : ZipBytes(driver)}});
        Install();
        EXPECT_EQ(Read(Shared + u"\\" + name), c.shared) << TextToUtf8(name);
        EXPECT_EQ(Exists(Folder + u"\\" + name), c.keptInInstallFolder) << TextToUtf8(name);
        if (c.keptInInstallFolder) {
            // The payload is unpacked one layer only for the install folder, which leaves the
            // inner container there. The shared copy checked above has had the second layer
            // expanded too and holds the plain driver bytes.
            EXPECT_EQ(LoadFileBytes(Folder + u"\\" + name), ZipBytes(driver));
        }
    }
}

TEST_F(InstallPayloadsTest, KindOneStartsRegistrationsWithoutWaiting) {
    const std::u16string system = u"C:\\Windows\\system32\\RegSvr32.exe";
    // The program's own registration with /regserver starts only when a 64-bit build meets the
    // spreadsheet flag; the other two rows turn off one condition each. The library's registration
    // through RegSvr32 comes in all three. Parameters are listed with their leading space, just as
    // they are handed to the shell.
    struct {
        bool build64;
        bool excel2013x64;
        std::vector<std::u16string> started; // file and parameters
    } cases[] = {
        {true,
         true,
         {system, u" /s \"" + Folder + u"\\Sheetlink.dll\"", Folder + u"\\Agent.exe",
          u" /regserver"}},
        {true, false, {system, u" /s \"" + Folder + u"\\Sheetlink.dll\""}},
        {false, true, {system, u" /s \"" + Folder + u"\\Sheetlink.dll\""}},
    };
    for (const auto& c : cases) {
        Shell.Starts.clear();
        Start.b64BitBuild = c.build64;
        // A new wizard is made after the build flag is set, so nothing of the previous case's form
        // carries over. It knows no install folder yet, hence the assignment that follows.
        Form = Wizard();
        Form->sDestDir = Folder;
        Form->bIsExcel2013_x64 = c.excel2013x64;
        // The kinds go by position: 1 for Sheetlink.dll and Agent.exe, 3 for Other.dll. No row of
        // the table expects a start for Other.dll.
        Manifest({{u"Sheetlink.dll", Bytes("library")},
                  {u"Agent.exe", Bytes("program")},
                  {u"Other.dll", Bytes("other")}},
                 u"113");
        // Agent.exe can be started in every case, so its absence from the starts in two of them
        // comes from the flags and not from a refusal by the fake shell.
        Shell.Startable = {system, Folder + u"\\Agent.exe"};
        Install();
        std::vector<std::u16string> started;
        for (const auto& start : Shell.Starts) {
            EXPECT_FALSE(start.Waited);
            EXPECT_EQ(start.Verb, u"open");
            started.push_back(start.File);
            started.push_back(start.Parameters);
        }
        EXPECT_EQ(started, c.started);
    }
}

TEST_F(InstallPayloadsTest, KindTwoComponentsShareOneApplicationMadeOncePerRun) {
    Manifest({{u"Hubcore.dll", Bytes("hub")}, {u"Auxserv.dll", Bytes("aux")}}, u"22");
    // The fake catalog must know which components a library offers, under the path the payload
    // will be written to.
    Catalog.AddLibrary(Folder + u"\\Hubcore.dll", {u"Hubcore.Server"});
    Catalog.AddLibrary(Folder + u"\\Auxserv.dll", {u"Auxserv.Server"});
    Catalog.AddAccount(u"installer", u"s3cret");
    // The spaces around name and password are part of the case: the catalog knows the account
    // without them, and the values stored afterwards must be without them as well.
    Form->edCOMUser.Text = u" installer ";
    Form->edCOMUserPW.Text = u" s3cret ";
    // An application of the same name already stands in the catalog. After the run there must
    // still be one, holding both components in the order of the manifest.
    Catalog.AddApplication(sComPlusAppName);

    Install();

    ASSERT_EQ(Catalog.Applications.size(), 1u);
    std::vector<std::u16string> components;
    for (const auto& component : Catalog.Applications[0].Components)
        components.push_back(component.Name);
    EXPECT_EQ(components, (std::vector<std::u16string>{u"Hubcore.Server", u"Auxserv.Server"}));
    EXPECT_EQ(MachineValue(u"COMUser"), u"installer");
    const std::u16string stored = MachineValue(u"COMUserPW");
    // The stored text may hold the password neither as typed nor in plain Base64, yet
    // ReadComAccountPassword must get it back from the registry value.
    EXPECT_EQ(stored.find(u"s3cret"), std::u16string::npos);
    EXPECT_NE(stored, EncodeBase64(u"s3cret"));
    EXPECT_EQ(ReadComAccountPassword(stored), u"s3cret");
}

TEST_F(InstallPayloadsTest, AnEmptyIdentityMakesTheApplicationWithoutAnAccount) {
    Manifest({{u"Hubcore.dll", Bytes("hub")}}, u"2");
    Catalog.AddLibrary(Folder + u"\\Hubcore.dll", {u"Hubcore.Server"});
    // The identity fields were left empty. The application is still made, the stored user is
    // empty, and the stored password must read back as empty instead of failing.
    Install();
    ASSERT_EQ(Catalog.Applications.size(), 1u);
    EXPECT_EQ(MachineValue(u"COMUser"), u"");
    EXPECT_EQ(ReadComAccountPassword(MachineValue(u"COMUserPW")), u"");
}

TEST_F(InstallPayloadsTest, AFailingPayloadEndsTheLoopAndKeepsWhatWasWritten) {
    std::string noise(100000, '\0');
    unsigned seed = 7;
    // Noise that hardly compresses, the same in each run because the seed is fixed. Unsigned
    // arithmetic wraps at 32 bits: seed 7 becomes 3429651764, shifted right by 16 that is 52332,
    // and its low byte 108 is the first character.
    for (char& c : noise)
        c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    // With 100000 bytes of noise inside, the container is far longer than the 5000 bytes the first
    // case keeps, so that case really cuts it short. Compressible content could have fitted into
    // those bytes whole.
    const TBytes whole = ZipBytes(Bytes(noise));
    struct {
        const char* what;
        std::function<void()> spoil; // after the manifest is made
        std::u16string error;        // the start of the error text
        bool inUse = false;          // a folder stands in the kept file's place
    } cases[] = {
        {"a payload cut short",
         [&] {
             // Takes the place of the resource the manifest has just added. The names here and in
             // the next case differ from it in upper and lower case, and the resources are found
             // regardless of that.
             Resources.Add(u"Formularydat", u"ZIPFILE",
                           TBytes(whole.begin(), whole.begin() + 5000));
         },
         u"The payload container"},
        {"a missing payload", [&] { Resources.Remove(u"FormularyDat", u"ZipFile"); },
         u"The program carries no resource Formularydat"},
        {"a file in use",
         [&] {
             // A folder under the file's name cannot be replaced by a file, which stands in for a
             // file that another process holds open.
             Temp.Files().RemoveFile(Folder + u"\\Formulary.dat");
             Temp.Files().CreateFolder(Folder + u"\\Formulary.dat");
         },
         u"File is in use,reboot machines,then reinstall!\r\nCannot replace file " + Folder +
             u"\\Formulary.dat",
         true},
    };
    UseLanguage(u"C");
    for (const auto& c : cases) {
        // Clears the folder a file-in-use case leaves behind; saving the kept file under that name
        // would fail while it stands. The manifest is then made anew, since a case's spoiling
        // changes the resources.
        Temp.Files().RemoveFolder(Folder + u"\\Formulary.dat");
        SaveFileBytes(Folder + u"\\Formulary.dat", Bytes("kept"));
        Manifest({{u"SeedData.dat", Bytes("seed")},
                  {u"Formulary.dat", Bytes("formulas")},
                  {u"Deskpad.exe", Bytes("program")}});
        Temp.Files().RemoveFile(Folder + u"\\Deskpad.exe");
        // Spoiling comes last, after the kept file and the manifest are in place, because it
        // damages one or the other.
        c.spoil();
        const std::u16string error = Error();
        EXPECT_NE(error, u"(no error)") << c.what;
        // Finding the text at position 0 means the error starts with it; what follows is left
        // open.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << TextToUtf8(error);
        // SeedData.dat stands before the failing payload and is kept; Deskpad.exe stands after it
        // and must be missing, which shows that the loop ended there.
        EXPECT_EQ(Read(Folder + u"\\SeedData.dat"), "seed") << c.what;
        EXPECT_FALSE(Exists(Folder + u"\\Deskpad.exe")) << c.what;
        // What stood in the failing payload's place stays as it was.
        EXPECT_TRUE(c.inUse ? Temp.Files().DirectoryExists(Folder + u"\\Formulary.dat")
                            : Read(Folder + u"\\Formulary.dat") == "kept")
            << c.what;
        EXPECT_TRUE(Temp.Files().FindFiles(Folder + u"\\*.part").empty()) << c.what;
    }
}

TEST_F(InstallPayloadsTest, ADriverLibraryThatCannotBeReplacedIsPassedOver) {
    // Something that is no file stands in the library's place, as a library in use does.
    Temp.Files().CreateFolder(Folder + u"\\celldrv2.dll");
    Temp.Files().CreateFolder(Shared);
    SaveFileBytes(Shared + u"\\celldrv2.dll", Bytes("driver build 1"));
    Manifest({{u"celldrv2.dll", ZipBytes(Bytes("driver"))}, {u"Deskpad.exe", Bytes("program")}});
    Install();
    // This payload comes after the driver, so finding it shows that the loop went on. For other
    // files the same obstacle ends the installation.
    EXPECT_EQ(Read(Folder + u"\\Deskpad.exe"), "program");
    EXPECT_EQ(Read(Shared + u"\\celldrv2.dll"), "driver build 1");
    EXPECT_TRUE(Temp.Files().FindFiles(Folder + u"\\*.part").empty());
}

TEST_F(InstallPayloadsTest, TheIconLibraryIsUnpackedIntoTheIconFolderAndDeleted) {
    TDataPacket library;
    library.Fields = {{u"sName", TFieldType::String, 50}, {u"sFile", TFieldType::Blob}};
    // Two names are plain and two lead out of the icon folder: one climbs to the parent, the other
    // is relative to a drive and holds no backslash at all. Each bad row stands before a good one,
    // so the check on two.bmp also shows that a skipped row does not end the unpacking.
    library.Rows = {{std::u16string(u"ok.png"), Bytes("png")},
                    {std::u16string(u"..\\outside.png"), Bytes("escape")},
                    {std::u16string(u"C:evil.bmp"), Bytes("escape")},
                    {std::u16string(u"two.bmp"), Bytes("bmp")}};
    Manifest({{u"GridDoc.ico", DataPacketToBytes(library)}});
    Install();
    EXPECT_EQ(Read(Folder + u"\\Icon\\ok.png"), "png");
    EXPECT_EQ(Read(Folder + u"\\Icon\\two.bmp"), "bmp");
    EXPECT_FALSE(Exists(Folder + u"\\outside.png"));
    // Counting the files catches a refused row that was written under some changed name.
    EXPECT_EQ(Temp.Files().FindFiles(Folder + u"\\Icon\\*.*").size(), 2u);
    EXPECT_FALSE(Exists(Folder + u"\\GridDoc.ico"));
}

TEST_F(InstallPayloadsTest, TheDistributorsContentReplacesTheShippedOneWhenItIsThere) {
    // The second pass names a file that does not exist, and the shipped content must then replace
    // the distributor's copy left by the first pass.
    for (const bool present : {true, false}) {
        Form->ExDBDataFile = present ? u"MyData.dat" : u"Missing.dat";
        if (present)
            WriteBin("MyData.dat", "distributor");
        Manifest({{u"SampleData.dat", Bytes("shipped")}});
        Install();
        EXPECT_EQ(Read(Folder + u"\\SampleData.dat"), present ? "distributor" : "shipped");
    }
}

TEST_F(InstallPayloadsTest, OnlyWindowsServer2003WithServicePack2StopsTheOldBatchService) {
    // The first row is the one that matches. The others differ from it in the service pack, the
    // minor version and build, the major version, or the leading number alone, so no single field
    // is enough for a match.
    struct {
        TOSVersion version;
        bool batchmill;
    } cases[] = {
        {{2, 5, 2, 3790, u"Service Pack 2"}, true},  {{2, 5, 2, 3790, u"Service Pack 1"}, false},
        {{2, 5, 1, 2600, u"Service Pack 2"}, false}, {{2, 6, 1, 7601, u"Service Pack 1"}, false},
        {{1, 5, 2, 3790, u"Service Pack 2"}, false},
    };
    // The old service is registered in all the cases, which leaves the system version as the one
    // thing that decides.
    Registry.Set(TRegRoot::LocalMachine, u"SYSTEM\\ControlSet001\\Services\\WinBatchmill",
                 u"ImagePath", u"Batchmill.exe");
    const std::u16string net = u"C:\\Windows\\system32\\net.exe";
    Shell.Startable = {net, Folder + u"\\Batchmill.exe"};
    for (const auto& c : cases) {
        Shell.Version = c.version;
        Shell.Starts.clear();
        EXPECT_EQ(IsWin2003SP2(), c.batchmill);
        Install();
        std::vector<std::u16string> waited;
        for (const auto& start : Shell.Starts)
            if (start.Waited)
                waited.push_back(start.File + start.Parameters);
        // The order matters to the comparison: the service is stopped before its program is asked
        // to uninstall itself, and both starts are waited for.
        const std::vector<std::u16string> batchmill{net + u" stop WinBatchmill",
                                                    Folder + u"\\Batchmill.exe -UnInstall -silent"};
        EXPECT_EQ(waited, c.batchmill ? batchmill : std::vector<std::u16string>{});
    }
    // Without any version to go by the answer is no, not a failure.
    Shell.Version.reset();
    EXPECT_FALSE(IsWin2003SP2());
}

} // namespace
