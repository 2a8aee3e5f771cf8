// What an installation records as it goes, and that its removal from that record leaves
// nothing of it behind: the manifest loop, the add-in settings and the product's entry on the
// machine of fakes, with real files in a temporary folder.
#include "installer/InstallRecording.h"
#include "foundation/InstallRecord.h"
#include "foundation/unReg_File.h"
#include "foundation/unZipLib.h"
#include "installer/InstallPipeline.h"
#include "integration/unCOMPlusAdmin.h"
#include "tests/support/PayloadManifest.h"
#include "tests/support/SpreadsheetKeys.h"
#include "tests/support/WizardFixture.h"
#include "uninstaller/ProductRemoval.h"

namespace {

TBytes Bytes(std::string_view text) {
    return TBytes(text.begin(), text.end());
}

constexpr auto HKCU = TRegRoot::CurrentUser;
constexpr auto HKLM = TRegRoot::LocalMachine;

// The payloads are chosen so that one run touches each sort of thing the loop records: plain
// files, a shared driver, icons, a registered library and a component. Tests that run a single
// stage use the same machine but leave the payloads alone.
class InstallRecording : public TWizardTest {
protected:
    std::u16string Folder = Temp.Path() + u"PC";
    std::u16string Shared = Temp.Path() + u"ProgramData\\celldrv";
    std::unique_ptr<TfrmClientInstall> Form = Wizard();

    InstallRecording() {
        Temp.Files().CreateFolder(Folder);
        Temp.Files().CreateFolder(Temp.Path() + u"ProgramData");
        Shell.Folders[TSpecialFolder::CommonAppData] = Temp.Path() + u"ProgramData\\";
        // RegSvr32 is the one program the fake shell will start, enough for the library of kind 1.
        Shell.Startable = {u"C:\\Windows\\system32\\RegSvr32.exe"};
        Form->sDestDir = Folder;
        // One icon with a plain name and one whose name climbs out of the icon folder. The second
        // must appear neither on disk nor in the record.
        TDataPacket icons;
        icons.Fields = {{u"sName", TFieldType::String, 50}, {u"sFile", TFieldType::Blob}};
        icons.Rows = {{std::u16string(u"ok.png"), Bytes("png")},
                      {std::u16string(u"..\\outside.png"), Bytes("escape")}};
        // The order of this list is the order of the file entries the first test expects. The
        // branding file written below is in no manifest line and comes after them.
        AddPayloads(Resources, {
                                   {u"celldrv2.dll", '0', ZipBytes(Bytes("driver"))},
                                   {u"Hubcore.dll", '2', Bytes("hub")},
                                   {u"GridDoc.ico", '0', DataPacketToBytes(icons)},
                                   {u"Sheetlink.dll", '1', Bytes("library")},
                                   {u"zint.dll", '0', Bytes("zint")},
                                   {u"UnInstall_ZORVATEK.exe", '0', Bytes("MZ")},
                               });
        WriteBin("PInfo.dat", "branding");
        Catalog.AddLibrary(Folder + u"\\Hubcore.dll", {u"Hubcore.Relay"});
    }

    // Names the install folder and leaves each other option at its default.
    TRemovalOptions Removal() const {
        TRemovalOptions options;
        options.InstallFolder = Folder;
        return options;
    }

    // Keeps the order of the record, so a comparison with the result also checks the order in
    // which the files were recorded. A file entry has its path in the first field.
    std::vector<std::u16string> FilesOf(const TInstallRecord& record) const {
        std::vector<std::u16string> files;
        for (const auto& entry : record.Of(TRecordKind::File))
            files.push_back(entry.Fields[0]);
        return files;
    }
};

} // namespace

TEST_F(InstallRecording, ThePayloadLoopRecordsWhatItWritesPlacesAndRegisters) {
    RunInstallPayloads(*Form);
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(Folder));
    // Files are recorded when written even if the installation itself deletes them later:
    // GridDoc.ico after its icons are unpacked, and zint.dll, which stays in the shared folder
    // alone. A driver gives two entries, one for each folder.
    EXPECT_EQ(FilesOf(record), (std::vector<std::u16string>{
                                   Folder + u"\\celldrv2.dll",
                                   Shared + u"\\celldrv2.dll",
                                   Folder + u"\\Hubcore.dll",
                                   Folder + u"\\GridDoc.ico",
                                   Folder + u"\\Icon\\ok.png",
                                   Folder + u"\\Sheetlink.dll",
                                   Folder + u"\\zint.dll",
                                   Shared + u"\\zint.dll",
                                   Folder + u"\\UnInstall_ZORVATEK.exe",
                                   Folder + u"\\PInfo.dat",
                               }));
    EXPECT_TRUE(record.Contains({TRecordKind::Folder, {Shared}}));
    EXPECT_TRUE(record.Contains({TRecordKind::Folder, {Folder + u"\\Icon"}}));
    EXPECT_TRUE(record.Contains({TRecordKind::ComServer, {Folder + u"\\Sheetlink.dll"}}));
    EXPECT_TRUE(record.Contains({TRecordKind::ComPlusApp, {std::u16string(sComPlusAppName)}}));
    // Ten files, two folders, one registered library and one application make 14. The count
    // catches an entry too many, such as one for the icon that was refused.
    EXPECT_EQ(record.Entries().size(), 14u);
}

TEST_F(InstallRecording, ADriverFoundInTheSharedFolderIsNotTheInstallations) {
    Temp.Files().CreateFolder(Shared);
    // The folder has no rules of its own set on the fake, and the copy found is kept. The next
    // test sets another owner on it, and there the copy is replaced.
    SaveFileBytes(Shared + u"\\celldrv2.dll", Bytes("another program's driver"));
    RunInstallPayloads(*Form);
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(Folder));
    EXPECT_FALSE(record.Contains({TRecordKind::File, {Shared + u"\\celldrv2.dll"}}));
    // Removal works from the record, so what is not listed there has to survive it.
    RemoveInstallation(record, Removal());
    EXPECT_TRUE(Temp.Files().FileExists(Shared + u"\\celldrv2.dll"));
}

// Another user made the shared folder first and put a library of that name in it: the folder
// becomes the administrators' own and the library found there is not the one loaded.
TEST_F(InstallRecording, ADriverFoundInASharedFolderOthersCouldChangeIsReplaced) {
    Temp.Files().CreateFolder(Shared);
    SaveFileBytes(Shared + u"\\celldrv2.dll", Bytes("planted"));
    SaveFileBytes(Shared + u"\\zint.dll", Bytes("planted"));
    // The rules are those of an administrators' folder with just the owner changed. The owner
    // alone must therefore be enough for the folder to be taken over.
    TFolderRules userOwned = TFakeAccessControl::AdministratorsOnly();
    userOwned.Owner = u"S-1-5-21-1004336348-1177238915-682003330-1001";
    AccessControl.Set(Shared, userOwned);

    RunInstallPayloads(*Form);
    // Two libraries go into this folder, but it is taken over once.
    EXPECT_EQ(AccessControl.TakenOver, std::vector<std::u16string>{Shared});
    EXPECT_EQ(LoadFileBytes(Shared + u"\\celldrv2.dll"), Bytes("driver"));
    EXPECT_EQ(LoadFileBytes(Shared + u"\\zint.dll"), Bytes("zint"));
    // They stay another program's to remove.
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(Folder));
    // The contents are now the installation's, but the file was there before it, so no entry may
    // lead the removal to delete it.
    EXPECT_FALSE(record.Contains({TRecordKind::File, {Shared + u"\\celldrv2.dll"}}));
}

TEST_F(InstallRecording, OnlyTheAddInSettingsTheInstallationMadeAreRecorded) {
    // OPEN is already taken by another add-in, so the installation has to use the next free name,
    // OPEN1. EnableOnLoad is likewise set beforehand and must not be recorded as the
    // installation's own.
    Registry.Set(HKCU, Options16, u"OPEN", std::u16string(u"\"C:\\Other\\Tool.xla\""));
    Registry.Set(HKCU, Validation, u"EnableOnLoad", std::uint32_t{1});
    Form->sClientName_Ribbon = u"Ribbon";
    TInstallRun run(*Form);
    // Runs this one stage by its name, without the payload loop, so the record holds the entries
    // of this stage and nothing else.
    RunInstallStage(run, u"SpreadsheetAddIns");
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(Folder));
    // Comparing the whole list also proves what is missing from it: neither OPEN nor EnableOnLoad,
    // both set before the run, has an entry.
    EXPECT_EQ(record.Entries(),
              (std::vector<TRecordEntry>{
                  {TRecordKind::AddInValue, {std::u16string(Security), u"EnableDEP"}},
                  {TRecordKind::AddInKey, {std::u16string(AddInKey)}},
                  {TRecordKind::ExcelOpen, {std::u16string(Options16), u"OPEN1"}},
              }));
    EXPECT_EQ(RegReadStr(HKCU, Options16, u"OPEN1"), u"\"" + Folder + u"\\Calcpack.xla\"");

    RemoveInstallation(record, Removal());
    // The other program's OPEN remains under its own name while OPEN1 is gone. The value that was
    // set before the run stays too, and the two things the installation made disappear.
    EXPECT_EQ(Registry.Names(HKCU, Options16), std::vector<std::u16string>{u"OPEN"});
    EXPECT_TRUE(Registry.Get(HKCU, Validation, u"EnableOnLoad"));
    EXPECT_FALSE(Registry.Get(HKCU, Security, u"EnableDEP"));
    EXPECT_FALSE(Registry.HasKey(HKCU, AddInKey));
}

TEST_F(InstallRecording, AnInstallationAndItsEntryAreRemovedWithoutATrace) {
    Branding({{u"a12", u"Velkor Pro"}, {u"a13", u"Velkor Ltd"}});
    Form->OEMMsg = u"Velkor Pro";
    // The payload loop does not record the install folder itself, as the 14 entries of the first
    // test show. Without this entry the removal would have no record of the folder, which must be
    // gone at the end. It comes first, before anything is put into the folder.
    RecordInstall(Folder, TRecordKind::Folder, {Folder});
    RecordInstall(Folder, ProductParts(Folder));
    RunInstallPayloads(*Form);
    WriteUninstallEntry(TInstallRun(*Form));
    const std::u16string entry(sUninstallEntryKey);
    EXPECT_EQ(RegReadStr(HKLM, entry, u"DisplayName"), u"Velkor Pro");
    EXPECT_EQ(RegReadStr(HKLM, entry, u"Publisher"), u"Velkor Ltd");
    EXPECT_EQ(RegReadStr(HKLM, entry, u"InstallLocation"), Folder);
    // The build's version and the uninstaller's icon.
    EXPECT_EQ(RegReadStr(HKLM, entry, u"DisplayVersion"), u"" VELKOR_PRODUCT_VERSION);
    EXPECT_EQ(RegReadStr(HKLM, entry, u"DisplayIcon"), Folder + u"\\UnInstall_ZORVATEK.exe");
    EXPECT_EQ(RegReadStr(HKLM, entry, u"UninstallString"),
              u"\"" + Folder + u"\\UnInstall_ZORVATEK.exe\"");
    // The same quoted path as UninstallString with the silent switch behind the closing quote;
    // inside the quotes it would become part of the file name.
    EXPECT_EQ(RegReadStr(HKLM, entry, u"QuietUninstallString"),
              u"\"" + Folder + u"\\UnInstall_ZORVATEK.exe\" /SILENT");
    EXPECT_EQ(Registry.Get(HKLM, entry, u"NoModify"), TFakeRegistry::TValue(std::uint32_t{1}));
    EXPECT_EQ(Registry.Get(HKLM, entry, u"NoRepair"), TFakeRegistry::TValue(std::uint32_t{1}));
    // Kilobytes of the files written, rounded up.
    EXPECT_EQ(Registry.Get(HKLM, entry, u"EstimatedSize"), TFakeRegistry::TValue(std::uint32_t{1}));
    // Shows that the product's key is there before the removal, so the check at the end is about
    // something that existed.
    EXPECT_TRUE(RegKeyExists(HKLM, u"SoftWare\\Velkor"));

    // The record is read in full before the removal starts, as an argument of the call, because
    // the folder it belongs to is deleted along the way.
    const TRemovalResult result =
        RemoveInstallation(ReadInstallRecord(InstallRecordPath(Folder)), Removal());
    EXPECT_EQ(result.ExitCode(), ueRemoved);
    EXPECT_FALSE(Temp.Files().DirectoryExists(Folder));
    // The shared folder goes as well, since this run made it and recorded it. Files of another
    // program found there would have stayed.
    EXPECT_FALSE(Temp.Files().DirectoryExists(Shared));
    EXPECT_FALSE(RegKeyExists(HKLM, entry));
    EXPECT_TRUE(Catalog.Applications.empty());
    EXPECT_EQ(Registry.Names(HKLM, u"SoftWare\\Velkor"), std::vector<std::u16string>{});
}

TEST_F(InstallRecording, TheShortcutStepRecordsEachLinkAndTheGroup) {
    UseLanguage(u"C");
    TInstallRun run(*Form);
    RunInstallStage(run, u"CreateClientShortcuts");
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(Folder));
    const std::u16string group = Shell.Folders[TSpecialFolder::Programs] + u"\\Tabvero";
    EXPECT_EQ(record.Of(TRecordKind::ProgramGroup),
              (std::vector<TRecordEntry>{{TRecordKind::ProgramGroup, {group}}}));
    const auto shortcuts = record.Of(TRecordKind::Shortcut);
    // Must hold before the loop, which uses one index for both lists. The loop then checks that
    // the links were recorded in the order they were saved.
    ASSERT_EQ(shortcuts.size(), ShellLinks.Links.size());
    for (std::size_t i = 0; i < shortcuts.size(); ++i)
        EXPECT_EQ(shortcuts[i].Fields[0], ShellLinks.Links[i].first);
    EXPECT_EQ(shortcuts[5].Fields[0], group + u"\\UnInstall Tabvero.lnk");

    // The links and the group are removed through the record of this stage alone; no payload was
    // installed.
    RemoveInstallation(record, Removal());
    EXPECT_FALSE(Temp.Files().DirectoryExists(group));
}

// Every link is recorded before the first is saved: a step that fails half-way (here at the
// first desktop link, its folder gone) leaves all it meant to make removable.
TEST_F(InstallRecording, TheShortcutStepRecordsItsLinksBeforeSavingAny) {
    UseLanguage(u"C");
    // Done after the wizard is made and before the stage runs. This call deletes the folder only
    // if it is empty, which it is before any link is saved.
    std::filesystem::remove(Temp.HostPath() / "Desktop");
    TInstallRun run(*Form);
    EXPECT_THROW(RunInstallStage(run, u"CreateClientShortcuts"), Exception);
    // One link was saved before the failure, yet the record lists seven. Recording each link just
    // after saving it would leave one, and would miss the desktop link whose saving failed.
    EXPECT_EQ(ShellLinks.Links.size(), 1u);
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(Folder));
    EXPECT_EQ(record.Of(TRecordKind::Shortcut).size(), 7u);
    EXPECT_TRUE(
        record.Contains({TRecordKind::Shortcut, {Temp.Path() + u"Desktop\\Excel Client.lnk"}}));
}
