// The removal of an installation from its record, step by step: on the fake machine, with the
// installation's files, folders and record as real files in a folder of the test.
#include "uninstaller/ProductRemoval.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "tests/support/ForwardingFileSystem.h"
#include "tests/support/RemovalFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using ProductRemoval = TRemovalTest;

namespace {

// A catalog that cannot be reached (no COM+ service).
class TUnreachableCatalog : public IComAdmin {
public:
    std::unique_ptr<IComAdminCatalog> Connect() override {
        throw Exception(u"The COM+ catalog cannot be reached");
    }
};

// The test's folder, where some files are in use: their removal is refused as the system
// refuses it, and their removal at restart is noted (or refused as well).
class TFilesInUse : public TForwardingFileSystem {
public:
    TFilesInUse(IFileSystem& files, std::vector<std::u16string> inUse)
        : TForwardingFileSystem(files), FInUse(std::move(inUse)) {}
    bool RestartRefused = false;
    std::vector<std::u16string> AtRestart;

    bool RemoveFile(std::u16string_view path) override {
        return !InUse(path) && FFiles.RemoveFile(path);
    }
    bool FileInUse(std::u16string_view path) override {
        return InUse(path) || FFiles.FileInUse(path);
    }
    bool RemoveAtRestart(std::u16string_view path) override {
        if (RestartRefused)
            return false;
        AtRestart.emplace_back(path);
        return true;
    }

private:
    std::vector<std::u16string> FInUse;
    bool InUse(std::u16string_view path) const {
        return std::find(FInUse.begin(), FInUse.end(), path) != FInUse.end();
    }
};

} // namespace

TEST_F(ProductRemoval, EverythingRecordedGoesInItsOrderAndNothingElse) {
    bool libraryThereWhenUnregistered = false;
    Shell.WhileWaiting = [&] { libraryThereWhenUnregistered = Exists(In(u"Sheetlink.dll")); };
    const TRemovalResult result = Remove();
    EXPECT_EQ(result.ExitCode(), ueRemoved);
    EXPECT_TRUE(result.Failed.empty());

    // Services, console and its Run value; others stay.
    EXPECT_EQ(Services.Names(), std::vector<std::u16string>{u"OtherService"});
    EXPECT_TRUE(Processes.Running.empty());
    EXPECT_FALSE(Registry.Get(HKLM, RunKey, u"ExcelHostpanel"));
    EXPECT_TRUE(Registry.Get(HKLM, RunKey, u"OtherProgram"));
    // The COM+ application.
    ASSERT_EQ(Catalog.Applications.size(), 1u);
    EXPECT_EQ(Catalog.Applications[0].Name, u"OtherServer");
    // The COM server, unregistered while its file was still there, and waited for.
    ASSERT_EQ(Shell.Starts.size(), 1u);
    EXPECT_EQ(Shell.Starts[0].File, RegSvr32);
    EXPECT_EQ(Shell.Starts[0].Parameters, u" /u /s \"" + In(u"Sheetlink.dll") + u"\"");
    EXPECT_TRUE(Shell.Starts[0].Waited);
    EXPECT_TRUE(libraryThereWhenUnregistered);
    // The add-in settings the installation made, and only those.
    EXPECT_FALSE(Registry.Get(HKCU, Options16, u"OPEN1"));
    EXPECT_TRUE(Registry.Get(HKCU, Options16, u"OPEN"));
    EXPECT_FALSE(Registry.Get(HKCU, Security, u"EnableDEP"));
    EXPECT_TRUE(Registry.Get(HKCU, Validation, u"EnableOnLoad"));
    EXPECT_FALSE(Registry.HasKey(HKCU, AddInKey));
    EXPECT_TRUE(Registry.HasKey(HKCU, OtherAddInKey));
    // Product values it wrote, not the others; the entry in the list of programs.
    EXPECT_FALSE(Registry.Get(HKLM, u"SoftWare\\Velkor", u"PCPart"));
    EXPECT_FALSE(Registry.Get(HKCU, u"SoftWare\\Velkor", u"CurLang"));
    EXPECT_TRUE(Registry.Get(HKLM, u"SoftWare\\Velkor", u"LauncherSetting"));
    EXPECT_FALSE(Registry.HasKey(HKLM, EntryKey));
    // Files, shortcuts, the group, the folders and the record.
    for (const auto& path : {Folder, Group, SharedFolder, Temp / u"Desktop\\Excel Client.lnk"})
        EXPECT_FALSE(Exists(path)) << TextToUtf8(path);
    EXPECT_TRUE(Exists(Temp / u"Programs"));
    EXPECT_TRUE(Dropped.empty());
    EXPECT_LT(LogIndex(u"KEPT", u"database (local)\\ZORVATEK"), Log.size());

    // In order: services, COM+, unregistration, add-ins, shortcuts, files, values, folders,
    // the entry.
    const std::vector<std::pair<std::u16string, std::u16string>> order = {
        {u"REMOVED", u"TabveroSvc_ToDo"},
        {u"REMOVED", u"closed HOSTPANEL.EXE"},
        {u"REMOVED", u"HKLM\\" + std::u16string(RunKey) + u"\\ExcelHostpanel"},
        {u"REMOVED", u"ZORVATEKServer"},
        {u"STEP", u"Unregistering " + In(u"Sheetlink.dll")},
        {u"REMOVED", std::u16string(Options16) + u"\\OPEN1"},
        {u"REMOVED", std::u16string(AddInKey)},
        {u"REMOVED", Group + u"\\UnInstall Tabvero.lnk"},
        {u"REMOVED", Group},
        {u"REMOVED", In(u"Hubcore.dll")},
        {u"REMOVED", u"HKLM\\SoftWare\\Velkor\\PCPart"},
        {u"REMOVED", In(u"Icon")},
        {u"REMOVED", Folder},
        {u"REMOVED", std::u16string(EntryKey)},
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t at = LogIndex(order[i].first, order[i].second);
        EXPECT_LT(at, Log.size()) << TextToUtf8(order[i].second);
        if (i > 0) {
            EXPECT_LT(LogIndex(order[i - 1].first, order[i - 1].second), at)
                << TextToUtf8(order[i].second);
        }
    }
}

// The system may keep a person's desktop elsewhere through a link (Wine does): the shortcuts
// in it are still the product's, while a link below it would not be.
TEST_F(ProductRemoval, ADesktopTheSystemKeepsElsewhereThroughALinkLosesItsShortcuts) {
    namespace fs = std::filesystem;
    fs::rename(Temp.HostPath() / "Desktop", Temp.HostPath() / "Profile-Desktop");
    std::error_code error;
    fs::create_directory_symlink(Temp.HostPath() / "Profile-Desktop", Temp.HostPath() / "Desktop",
                                 error);
    if (error)
        GTEST_SKIP() << "this system cannot make links: " << error.message();
    const TRemovalResult result = Remove();
    EXPECT_EQ(result.ExitCode(), ueRemoved);
    EXPECT_FALSE(fs::exists(Temp.HostPath() / "Profile-Desktop" / "Excel Client.lnk"));
    EXPECT_TRUE(fs::is_directory(Temp.HostPath() / "Profile-Desktop"));
}

TEST_F(ProductRemoval, AnOpenEntryThatNowNamesAnotherWorkbookStays) {
    Registry.Set(HKCU, Options16, u"OPEN1", std::u16string(u"\"C:\\Other\\Later.xla\""));
    EXPECT_EQ(Remove().ExitCode(), ueRemoved);
    EXPECT_EQ(Registry.Get(HKCU, Options16, u"OPEN1"),
              TFakeRegistry::TValue(std::u16string(u"\"C:\\Other\\Later.xla\"")));
}

TEST_F(ProductRemoval, AFailedActionIsReportedTheRestGoesAndASecondRunFinishes) {
    TUnreachableCatalog unreachable;
    {
        TPortBinding<IComAdmin> binding(unreachable);
        const TRemovalResult result = Remove();
        EXPECT_EQ(result.ExitCode(), ueLeft);
        EXPECT_EQ(result.Failed, std::vector<std::u16string>{u"ZORVATEKServer"});
    }
    // Everything after the failure went; the record keeps what is left, with the entry.
    EXPECT_FALSE(Exists(In(u"Hubcore.dll")));
    EXPECT_FALSE(Exists(Group));
    EXPECT_FALSE(Registry.HasKey(HKCU, AddInKey));
    EXPECT_TRUE(Registry.HasKey(HKLM, EntryKey));
    EXPECT_EQ(
        ReadInstallRecord(InstallRecordPath(Folder)).Entries(),
        (std::vector<TRecordEntry>{{TRecordKind::ComPlusApp, {u"ZORVATEKServer"}},
                                   {TRecordKind::Folder, {Folder}},
                                   {TRecordKind::UninstallEntry, {std::u16string(EntryKey)}}}));
    EXPECT_EQ(Catalog.Applications.size(), 2u);

    EXPECT_EQ(Remove().ExitCode(), ueRemoved);
    EXPECT_EQ(Catalog.Applications.size(), 1u);
    EXPECT_FALSE(Registry.HasKey(HKLM, EntryKey));
    EXPECT_FALSE(Exists(Folder));
}

TEST_F(ProductRemoval, AServiceThatDoesNotStopStaysRecordedAndTheRestGoes) {
    Services.Find(u"TabveroSvc_Backup")->StopError = 1052; // ERROR_INVALID_SERVICE_CONTROL
    const TRemovalResult result = Remove();
    EXPECT_EQ(result.ExitCode(), ueLeft);
    EXPECT_EQ(result.Failed, std::vector<std::u16string>{u"TabveroSvc_Backup"});
    EXPECT_LT(LogIndex(u"FAILED", u"TabveroSvc_Backup: The service does not stop (error 1052)"),
              Log.size());
    EXPECT_EQ(LogIndex(u"REMOVED", u"TabveroSvc_Backup"), Log.size());
    EXPECT_EQ(Services.Names(),
              (std::vector<std::u16string>{u"TabveroSvc_Backup", u"OtherService"}));
    EXPECT_EQ(Services.Find(u"TabveroSvc_Backup")->State, ScValue::Running);
    EXPECT_FALSE(Exists(In(u"Hubcore.dll")));
    EXPECT_EQ(
        ReadInstallRecord(InstallRecordPath(Folder)).Entries(),
        (std::vector<TRecordEntry>{{TRecordKind::Service, {u"TabveroSvc_Backup"}},
                                   {TRecordKind::Folder, {Folder}},
                                   {TRecordKind::UninstallEntry, {std::u16string(EntryKey)}}}));

    // Stopped by other means, it goes with the next run.
    Services.Find(u"TabveroSvc_Backup")->StopError = 0;
    EXPECT_EQ(Remove().ExitCode(), ueRemoved);
    EXPECT_EQ(Services.Names(), std::vector<std::u16string>{u"OtherService"});
    EXPECT_FALSE(Exists(Folder));
}

TEST_F(ProductRemoval, AStoppedServiceGoesAndOneNeverMadeIsNoError) {
    std::uint32_t error = 0;
    Services.OpenManager(ScValue::ManagerAllAccess, error)
        ->OpenByName(u"TabveroSvc_ToDo", ScValue::ServiceAllAccess, error)
        ->Delete();
    Services.Find(u"TabveroSvc_Backup")->State = ScValue::Stopped;
    EXPECT_EQ(Remove().ExitCode(), ueRemoved);
    EXPECT_EQ(LogIndex(u"REMOVED", u"TabveroSvc_ToDo"), Log.size()) << "never made";
    EXPECT_LT(LogIndex(u"REMOVED", u"TabveroSvc_Backup"), Log.size());
    EXPECT_EQ(Services.Names(), std::vector<std::u16string>{u"OtherService"});
}

TEST_F(ProductRemoval, FilesInUseGoAtRestartAndTheFolderAfterThem) {
    TFilesInUse files(Temp.Files(), {In(u"Hubcore.dll"), Own()});
    TPortBinding<IFileSystem> binding(files);
    const TRemovalResult result = Remove();
    // The running uninstaller's own removal at restart is expected, not reported.
    EXPECT_EQ(result.AtRestart, std::vector<std::u16string>{In(u"Hubcore.dll")});
    EXPECT_EQ(result.ExitCode(), ueRemovedAtRestart);
    EXPECT_EQ(files.AtRestart, (std::vector<std::u16string>{In(u"Hubcore.dll"), Own(), Folder}));
    EXPECT_FALSE(Exists(In(u"Icon")));
    EXPECT_FALSE(Exists(InstallRecordPath(Folder)));
    EXPECT_FALSE(Registry.HasKey(HKLM, EntryKey));
}

TEST_F(ProductRemoval, AFileThatCannotGoEvenAtRestartIsLeftAndKeptInTheRecord) {
    TFilesInUse files(Temp.Files(), {In(u"Hubcore.dll")});
    files.RestartRefused = true;
    TPortBinding<IFileSystem> binding(files);
    const TRemovalResult result = Remove();
    EXPECT_EQ(result.ExitCode(), ueLeft);
    EXPECT_EQ(result.Failed, std::vector<std::u16string>{In(u"Hubcore.dll")});
    EXPECT_TRUE(Exists(In(u"Hubcore.dll")));
    EXPECT_EQ(ReadInstallRecord(InstallRecordPath(Folder)).Of(TRecordKind::File),
              (std::vector<TRecordEntry>{{TRecordKind::File, {In(u"Hubcore.dll")}}}));
}

TEST_F(ProductRemoval, AFolderWithThePersonsFilesStays) {
    Make(In(u"Icon\\mine.png"));
    EXPECT_EQ(Remove().ExitCode(), ueRemoved);
    EXPECT_TRUE(Exists(In(u"Icon\\mine.png")));
    EXPECT_FALSE(Exists(In(u"Icon\\a.png")));
    EXPECT_LT(LogIndex(u"KEPT", In(u"Icon") + u" is not empty and stays"), Log.size());
}

TEST_F(ProductRemoval, AFileNotInUseThatCannotGoIsReportedNotLeftToTheRestart) {
    // A read-only file: its deletion is refused though no program holds it.
    const auto host = Temp.HostPath() / "PC" / "Hubcore.dll";
    std::filesystem::permissions(host, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    TFilesInUse files(Temp.Files(), {});
    TPortBinding<IFileSystem> binding(files);
    const TRemovalResult result = Remove();
    std::filesystem::permissions(host, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(result.ExitCode(), ueLeft);
    EXPECT_EQ(result.Failed, std::vector<std::u16string>{In(u"Hubcore.dll")});
    EXPECT_TRUE(result.AtRestart.empty());
    EXPECT_TRUE(files.AtRestart.empty());
    EXPECT_TRUE(Exists(In(u"Hubcore.dll")));
    EXPECT_EQ(ReadInstallRecord(InstallRecordPath(Folder)).Of(TRecordKind::File),
              (std::vector<TRecordEntry>{{TRecordKind::File, {In(u"Hubcore.dll")}}}));
}
