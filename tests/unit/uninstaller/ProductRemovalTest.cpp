// The removal of an installation from its record: on the fake machine, with the installation's
// files, folders and record as real files in a folder of the test.
#include "uninstaller/ProductRemoval.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/unBranding.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "tests/support/FakeMachine.h"
#include "tests/support/ForwardingFileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr auto HKCU = TRegRoot::CurrentUser;
constexpr auto HKLM = TRegRoot::LocalMachine;
constexpr std::u16string_view Options16 = u"Software\\Microsoft\\Office\\16.0\\Excel\\Options";
constexpr std::u16string_view Security = u"Software\\Microsoft\\Office\\14.0\\Excel\\Security";
constexpr std::u16string_view Validation =
    u"SOFTWARE\\Microsoft\\Office\\14.0\\Excel\\Security\\FileValidation";
constexpr std::u16string_view AddInKey =
    u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin";
constexpr std::u16string_view OtherAddInKey =
    u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Other.Addin";
constexpr std::u16string_view EntryKey =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZORVATEK";
constexpr std::u16string_view RunKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\run";
constexpr std::u16string_view RegSvr32 = u"C:\\Windows\\system32\\RegSvr32.exe";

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

class ProductRemoval : public ::testing::Test, public TFakeMachine {
protected:
    TTempFolder Temp;
    const std::u16string Folder = Temp / u"PC";
    const std::u16string Group = Temp / u"Programs\\Tabvero";
    const std::u16string SharedFolder = Temp / u"celldrv";
    std::vector<std::pair<std::u16string, std::u16string>> Log;
    std::vector<std::pair<std::u16string, std::u16string>> Dropped;

    std::u16string In(std::u16string_view name) const {
        return Folder + u"\\" + std::u16string(name);
    }
    std::u16string Own() const { return In(u"UnInstall_ZORVATEK.exe"); }

    void Make(const std::u16string& file) { SaveFileBytes(file, TBytes{'M', 'Z'}); }

    void SetUp() override { Install(); }

    // An installation as the installer leaves it: its parts on the machine, and its record.
    void Install() {
        ClearLangLoaded();
        for (const auto& folder :
             {Folder, In(u"Icon"), Temp / u"Programs", Group, SharedFolder, Temp / u"Desktop"})
            if (!Temp.Files().DirectoryExists(folder)) {
                ASSERT_TRUE(Temp.Files().CreateFolder(folder));
            }
        for (const auto& file :
             {In(u"Hubcore.dll"), In(u"Sheetlink.dll"), In(u"Icon\\a.png"), Own(),
              SharedFolder + u"\\celldrv2.dll", Group + u"\\UnInstall Tabvero.lnk",
              Temp / u"Desktop\\Excel Client.lnk"})
            Make(file);
        for (const auto service : {u"TabveroSvc_ToDo", u"TabveroSvc_Backup", u"OtherService"})
            if (!Services.Find(service))
                Services.Add(service, ScValue::Running);
        Processes.Start(In(u"Hostpanel.exe"));
        Catalog.AddApplication(u"ZORVATEKServer");
        Catalog.AddApplication(u"OtherServer");
        Shell.Startable.insert(std::u16string(RegSvr32));
        const std::u16string command = u"\"" + Folder + u"\\Calcpack.xla\"";
        Registry.Set(HKCU, Options16, u"OPEN", std::u16string(u"\"C:\\Other\\Tool.xla\""));
        Registry.Set(HKCU, Options16, u"OPEN1", command);
        Registry.Set(HKCU, Security, u"EnableDEP", std::uint32_t{0});
        Registry.Set(HKCU, Validation, u"EnableOnLoad", std::uint32_t{0});
        Registry.Set(HKCU, AddInKey, u"LoadBehavior", std::uint32_t{3});
        Registry.Set(HKCU, OtherAddInKey, u"LoadBehavior", std::uint32_t{3});
        Registry.Set(HKLM, u"SoftWare\\Velkor", u"PCPart", Folder);
        Registry.Set(HKLM, u"SoftWare\\Velkor", u"LauncherSetting", std::u16string(u"kept"));
        Registry.Set(HKCU, u"SoftWare\\Velkor", u"CurLang", std::u16string(u"C"));
        Registry.Set(HKLM, RunKey, u"ExcelHostpanel", In(u"Hostpanel.exe") + u" -h");
        Registry.Set(HKLM, RunKey, u"OtherProgram", std::u16string(u"other.exe"));
        Registry.Set(HKLM, EntryKey, u"DisplayName", std::u16string(u"Tabvero"));
        // Where the machine says the product is and which database it uses, and the folders
        // that hold its shared drivers and shortcuts.
        Registry.Set(HKLM, EntryKey, u"InstallLocation", Folder);
        Registry.Set(HKLM, u"SoftWare\\Velkor", u"DBSvr", std::u16string(u"(local)"));
        Registry.Set(HKLM, u"SoftWare\\Velkor", u"DB", std::u16string(u"ZORVATEK"));
        Shell.Folders[TSpecialFolder::CommonAppData] = Temp.Path();
        Shell.Folders[TSpecialFolder::Programs] = Temp / u"Programs";
        Shell.Folders[TSpecialFolder::Desktop] = Temp / u"Desktop\\";

        RecordInstall(
            Folder,
            {
                {TRecordKind::Folder, {Folder}},
                {TRecordKind::RegValue, {u"HKLM", u"SoftWare\\Velkor", u"PCPart"}},
                {TRecordKind::RegValue, {u"HKCU", u"SoftWare\\Velkor", u"CurLang"}},
                {TRecordKind::RegValue, {u"HKLM", u"SoftWare\\Velkor", u"COMUser"}},
                {TRecordKind::Service, {u"TabveroSvc_ToDo"}},
                {TRecordKind::Service, {u"TabveroSvc_Backup"}},
                {TRecordKind::Process, {u"HOSTPANEL.EXE"}},
                {TRecordKind::RegValue, {u"HKLM", std::u16string(RunKey), u"ExcelHostpanel"}},
                {TRecordKind::File, {In(u"Hubcore.dll")}},
                {TRecordKind::ComPlusApp, {u"ZORVATEKServer"}},
                {TRecordKind::Folder, {SharedFolder}},
                {TRecordKind::File, {SharedFolder + u"\\celldrv2.dll"}},
                {TRecordKind::File, {In(u"Sheetlink.dll")}},
                {TRecordKind::ComServer, {In(u"Sheetlink.dll")}},
                {TRecordKind::Folder, {In(u"Icon")}},
                {TRecordKind::File, {In(u"Icon\\a.png")}},
                {TRecordKind::File, {In(u"GridDoc.ico")}}, // deleted by the installer itself
                {TRecordKind::File, {Own()}},
                {TRecordKind::Database, {u"(local)", u"ZORVATEK"}},
                {TRecordKind::AddInValue, {std::u16string(Security), u"EnableDEP"}},
                {TRecordKind::AddInKey, {std::u16string(AddInKey)}},
                {TRecordKind::ExcelOpen, {std::u16string(Options16), u"OPEN1"}},
                {TRecordKind::ProgramGroup, {Group}},
                {TRecordKind::Shortcut, {Group + u"\\UnInstall Tabvero.lnk"}},
                {TRecordKind::Shortcut, {Temp / u"Desktop\\Excel Client.lnk"}},
                {TRecordKind::UninstallEntry, {std::u16string(EntryKey)}},
            });
    }

    TRemovalOptions Options() {
        TRemovalOptions options;
        options.InstallFolder = Folder;
        options.OwnProgram = Own();
        options.DropDatabase = [this](const std::u16string& server, const std::u16string& name) {
            Dropped.emplace_back(server, name);
        };
        options.Log = [this](std::u16string_view kind, std::u16string_view text) {
            Log.emplace_back(kind, text);
        };
        return options;
    }

    TRemovalResult Remove(bool dropDatabase = false) {
        TRemovalOptions options = Options();
        options.bDropDatabase = dropDatabase;
        return RemoveInstallation(ReadInstallRecord(InstallRecordPath(Folder)), options);
    }

    // Where the log first says this, or the log's length.
    std::size_t LogIndex(std::u16string_view kind, std::u16string_view text) const {
        return std::find(Log.begin(), Log.end(),
                         std::pair{std::u16string(kind), std::u16string(text)}) -
               Log.begin();
    }

    bool Exists(const std::u16string& path) {
        return Temp.Files().FileExists(path) || Temp.Files().DirectoryExists(path);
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

TEST_F(ProductRemoval, TheUninstallerAsksDropsOnRequestAndFindsNothingTheSecondTime) {
    struct TCase {
        const char* Name;
        std::vector<std::u16string> Params;
        std::vector<int> Answers;
        int Exit;
        std::size_t Boxes;
        bool Removed;
        bool DatabaseDropped;
    };
    const std::vector<TCase> cases = {
        {"asked, database kept", {}, {idYes, idNo}, ueRemoved, 3, true, false},
        {"asked, database dropped", {}, {idYes, idYes}, ueRemoved, 3, true, true},
        {"declined", {}, {idNo}, ueNotRun, 1, false, false},
        {"silent keeps the database", {u"/SILENT"}, {}, ueRemoved, 0, true, false},
        {"silent drops on request", {u"/silent", u"/DROPDATABASE"}, {}, ueRemoved, 0, true, true},
        {"wrong switch", {u"/SILENT", u"/QUIET"}, {}, ueNotRun, 0, false, false},
        {"a log switch without a file", {u"/SILENT", u"/LOG"}, {}, ueNotRun, 0, false, false},
        {"a log switch with an empty name", {u"/SILENT", u"/log="}, {}, ueNotRun, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Install();
        Boxes.Clear();
        Dropped.clear();
        for (const int answer : c.Answers)
            Boxes.Answer(answer);
        EXPECT_EQ(RunUninstall(ParseUninstallSwitches(c.Params), Options()), c.Exit);
        EXPECT_EQ(Boxes.Shown().size(), c.Boxes);
        EXPECT_EQ(Exists(In(u"Hubcore.dll")), !c.Removed);
        EXPECT_EQ(Dropped.size(), c.DatabaseDropped ? 1u : 0u);
        if (c.DatabaseDropped) {
            EXPECT_EQ(Dropped[0],
                      (std::pair<std::u16string, std::u16string>{u"(local)", u"ZORVATEK"}));
        }
        if (c.Boxes >= 2) {
            EXPECT_EQ(Boxes.Shown()[1].Flags, mbYesNo | mbIconWarning | mbDefButton2);
        }
        if (!c.Removed)
            continue;
        // Nothing is left the second time, in a run with windows and in a silent one.
        Boxes.Clear();
        EXPECT_EQ(RunUninstall(ParseUninstallSwitches({}), Options()), ueRemoved);
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Shown()[0].Text, u"Nothing is left to remove.");
        EXPECT_EQ(RunUninstall(ParseUninstallSwitches({u"/SILENT"}), Options()), ueRemoved);
        EXPECT_EQ(Boxes.Shown().size(), 1u);
    }
}

TEST_F(ProductRemoval, TheQuestionsAreInThePersonsLanguage) {
    for (const auto& [flag, confirm, database] :
         {std::tuple{u"A", u"确定要从计算机中卸载 Tabvero 吗？", u"是否同时删除数据库 ZORVATEK？"},
          std::tuple{u"B", u"確定要從電腦中卸載 Tabvero 嗎？", u"是否同時刪除資料庫 ZORVATEK？"},
          std::tuple{u"C", u"Do you want to remove Tabvero from this computer?",
                     u"Delete the database ZORVATEK as well?"}}) {
        Registry.Set(HKCU, u"SoftWare\\Velkor", u"CurLang", std::u16string(flag));
        ClearLangLoaded();
        Boxes.Clear();
        Boxes.Answer(idYes);
        Boxes.Answer(idNo);
        EXPECT_EQ(RunUninstall({}, Options()), ueRemoved);
        ASSERT_GE(Boxes.Shown().size(), 2u);
        EXPECT_EQ(Boxes.Shown()[0].Text, confirm);
        EXPECT_EQ(Boxes.Shown()[0].Title, u"Tabvero");
        EXPECT_TRUE(Boxes.Shown()[1].Text.starts_with(database));
        Install();
    }
}

TEST_F(ProductRemoval, WithoutItsEntryTheUninstallerGoesByTheBrandedName) {
    EXPECT_EQ(RunUninstall(ParseUninstallSwitches({u"/SILENT"}), Options()), ueRemoved);
    Temp.Files().CreateFolder(Folder);
    SaveFileBytes(In(u"PInfo.dat"), MakeBrandingFile({{u"a12", u"青岚表格"}}, {}));
    Boxes.Clear();
    EXPECT_EQ(RunUninstall({}, Options()), ueRemoved);
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Title, u"青岚表格");
}

TEST_F(ProductRemoval, ADamagedRecordRemovesNothing) {
    SaveFileBytes(InstallRecordPath(Folder), TBytes{'V', 'e', 'l', 'k', 'o', 'r'});
    EXPECT_EQ(RunUninstall(ParseUninstallSwitches({}), Options()), ueNotRun);
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_NE(Boxes.Shown()[0].Text.find(u"no install record"), std::u16string::npos);
    EXPECT_TRUE(Exists(In(u"Hubcore.dll")));
    EXPECT_EQ(Services.Names().size(), 3u);
}

TEST(UninstallSwitches, AreReadAsTheInstallersAre) {
    const auto silent = ParseUninstallSwitches({u"/silent", u"/Log=C:\\u.log", u"/DropDatabase"});
    EXPECT_TRUE(silent.bSilent);
    EXPECT_TRUE(silent.bDropDatabase);
    EXPECT_EQ(silent.LogFile, u"C:\\u.log");
    EXPECT_EQ(silent.Error, u"");
    // The uninstaller takes no install kind: every parameter is a switch.
    const std::pair<std::vector<std::u16string>, std::u16string> wrong[] = {
        {{u"/SILENT", u"/SILENT"}, u"The switch /SILENT is given twice"},
        {{u"/LOG"}, u"The switch /LOG= needs a file name"},
        {{u"/LOG="}, u"The switch /LOG= needs a file name"},
        {{u"/QUIET"}, u"Unknown switch /QUIET (known: /SILENT, /LOG=file, /DROPDATABASE)"},
        {{u"SILENT"}, u"Unknown switch SILENT (known: /SILENT, /LOG=file, /DROPDATABASE)"},
    };
    for (const auto& [params, error] : wrong)
        EXPECT_EQ(ParseUninstallSwitches(params).Error, error) << TextToUtf8(params[0]);
    // A wrong switch still leaves the log and the silence asked for, so the run says why it
    // stopped there and asks nothing.
    const auto quiet = ParseUninstallSwitches({u"/QUIET", u"/SILENT", u"/LOG=C:\\u.log"});
    EXPECT_TRUE(quiet.bSilent);
    EXPECT_EQ(quiet.LogFile, u"C:\\u.log");
    EXPECT_NE(quiet.Error, u"");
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

TEST_F(ProductRemoval, EntriesOfOtherProgramsAreRefusedAndLeftAlone) {
    const std::u16string victim = Temp / u"Other\\victim.dll";
    const auto fileStays = [&] { return Exists(victim); };
    struct TCase {
        const char* Name;
        TRecordEntry Entry;
        std::function<bool()> Untouched;
    };
    const std::u16string outside = Temp / u"Other";
    const std::vector<TCase> cases = {
        {"a file up and out of the folder",
         {TRecordKind::File, {In(u"..\\Other\\victim.dll")}},
         fileStays},
        {"a file outside", {TRecordKind::File, {victim}}, fileStays},
        {"a file on another drive", {TRecordKind::File, {u"C:\\Windows\\system32\\a.dll"}}, {}},
        {"forward slashes", {TRecordKind::File, {Folder + u"/../Other/victim.dll"}}, fileStays},
        {"a network path", {TRecordKind::File, {u"\\\\server\\share\\PC\\Hubcore.dll"}}, {}},
        {"the device namespace", {TRecordKind::File, {u"\\\\?\\" + victim}}, fileStays},
        {"the device path", {TRecordKind::File, {u"\\\\.\\" + victim}}, fileStays},
        {"a relative path", {TRecordKind::File, {u"Other\\victim.dll"}}, {}},
        {"a second stream", {TRecordKind::File, {In(u"Hubcore.dll:evil")}}, {}},
        {"an empty name", {TRecordKind::File, {Folder + u"\\\\Icon\\a.png"}}, {}},
        {"a name ending in a dot", {TRecordKind::File, {In(u"Icon.\\a.png")}}, {}},
        {"a folder outside",
         {TRecordKind::Folder, {Temp / u"Empty"}},
         [&] { return Exists(Temp / u"Empty"); }},
        {"a COM server outside",
         {TRecordKind::ComServer, {victim}},
         [&] { return Shell.Starts.size() == 1; }},
        {"a COM server in the shared folder",
         {TRecordKind::ComServer, {SharedFolder + u"\\celldrv2.dll"}},
         [&] { return Shell.Starts.size() == 1; }},
        {"another program's file in the shared folder",
         {TRecordKind::File, {SharedFolder + u"\\other.dll"}},
         [&] { return Exists(SharedFolder + u"\\other.dll"); }},
        {"a library of another driver's name in the shared folder",
         {TRecordKind::File, {SharedFolder + u"\\celldrv9.dll"}},
         [&] { return Exists(SharedFolder + u"\\celldrv9.dll"); }},
        {"a shared driver below the shared folder",
         {TRecordKind::File, {SharedFolder + u"\\x\\celldrv9.dll"}},
         {}},
        {"the person's file on the desktop",
         {TRecordKind::Shortcut, {Temp / u"Desktop\\mine.docx"}},
         [&] { return Exists(Temp / u"Desktop\\mine.docx"); }},
        {"a shortcut outside the start menu and desktops",
         {TRecordKind::Shortcut, {Temp / u"Other\\a.lnk"}},
         [&] { return Exists(Temp / u"Other\\a.lnk"); }},
        {"the start menu's own folder as the group",
         {TRecordKind::ProgramGroup, {Temp / u"Programs"}},
         [&] { return Exists(Temp / u"Programs"); }},
        {"a file through a link in the folder",
         {TRecordKind::File, {In(u"Link\\victim.dll")}},
         fileStays},
        {"a link in the folder",
         {TRecordKind::Folder, {In(u"Link")}},
         [&] { return Exists(In(u"Link")); }},
        {"a COM server through a link",
         {TRecordKind::ComServer, {In(u"Link\\victim.dll")}},
         [&] { return Shell.Starts.size() == 1; }},
        {"another product's service",
         {TRecordKind::Service, {u"OtherService"}},
         [&] { return Services.Find(u"OtherService") != nullptr; }},
        {"another program",
         {TRecordKind::Process, {u"EXPLORER.EXE"}},
         [&] { return Processes.Running.size() == 1; }},
        {"another COM+ application",
         {TRecordKind::ComPlusApp, {u"OtherServer"}},
         [&] {
             return std::any_of(Catalog.Applications.begin(), Catalog.Applications.end(),
                                [](const auto& app) { return app.Name == u"OtherServer"; });
         }},
        {"another program's Run value",
         {TRecordKind::RegValue, {u"HKLM", std::u16string(RunKey), u"OtherProgram"}},
         [&] { return Registry.Get(HKLM, RunKey, u"OtherProgram").has_value(); }},
        {"a machine key of another program",
         {TRecordKind::RegValue, {u"HKLM", u"SOFTWARE\\Policies\\Other", u"Setting"}},
         [&] { return Registry.Get(HKLM, u"SOFTWARE\\Policies\\Other", u"Setting").has_value(); }},
        {"a value of the product key the installation never writes",
         {TRecordKind::RegValue, {u"HKLM", u"SoftWare\\Velkor", u"LauncherSetting"}},
         [&] { return Registry.Get(HKLM, u"SoftWare\\Velkor", u"LauncherSetting").has_value(); }},
        {"a user value named as a machine one",
         {TRecordKind::RegValue, {u"HKLM", u"SoftWare\\Velkor", u"CurLang"}},
         {}},
        {"a spreadsheet option that is no start-up entry",
         {TRecordKind::ExcelOpen, {std::u16string(Options16), u"Zoom"}},
         [&] { return Registry.Get(HKCU, Options16, u"Zoom").has_value(); }},
        {"a start-up entry of another program's key",
         {TRecordKind::ExcelOpen, {u"Software\\Microsoft\\Office\\16.0\\Word\\Options", u"OPEN"}},
         [&] {
             return Registry.Get(HKCU, u"Software\\Microsoft\\Office\\16.0\\Word\\Options", u"OPEN")
                 .has_value();
         }},
        {"a security value the add-in never changes",
         {TRecordKind::AddInValue, {std::u16string(Security), u"VBAWarnings"}},
         [&] { return Registry.Get(HKCU, Security, u"VBAWarnings").has_value(); }},
        {"another add-in's key",
         {TRecordKind::AddInKey, {std::u16string(OtherAddInKey)}},
         [&] { return Registry.HasKey(HKCU, OtherAddInKey); }},
        {"another program's entry",
         {TRecordKind::UninstallEntry,
          {u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other"}},
         [&] {
             return Registry.HasKey(
                 HKLM, u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other");
         }},
        {"a database on another server",
         {TRecordKind::Database, {u"evil.example", u"ZORVATEK"}},
         {}},
        {"another database on the server", {TRecordKind::Database, {u"(local)", u"master"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Install();
        Log.clear();
        Dropped.clear();
        Shell.Starts.clear();
        Processes.Running.clear();
        Processes.Start(In(u"Hostpanel.exe"));
        Processes.Start(u"C:\\Windows\\EXPLORER.EXE");
        for (const auto& folder : {outside, Temp / u"Empty"})
            if (!Exists(folder)) {
                ASSERT_TRUE(Temp.Files().CreateFolder(folder));
            }
        for (const auto& file :
             {victim, SharedFolder + u"\\other.dll", SharedFolder + u"\\celldrv9.dll",
              Temp / u"Desktop\\mine.docx", Temp / u"Other\\a.lnk"})
            Make(file);
        std::error_code noLinks;
        if (!std::filesystem::is_symlink(Temp.HostPath() / "PC" / "Link"))
            std::filesystem::create_directory_symlink(Temp.HostPath() / "Other",
                                                      Temp.HostPath() / "PC" / "Link", noLinks);
        // A system that makes no links here has none to be refused.
        if (noLinks && c.Entry.Fields[0].find(u"\\Link") != std::u16string::npos)
            continue;
        Registry.Set(HKLM, u"SOFTWARE\\Policies\\Other", u"Setting", std::uint32_t{1});
        Registry.Set(HKCU, Options16, u"Zoom", std::uint32_t{100});
        Registry.Set(HKCU, u"Software\\Microsoft\\Office\\16.0\\Word\\Options", u"OPEN",
                     std::u16string(u"x"));
        Registry.Set(HKCU, Security, u"VBAWarnings", std::uint32_t{1});
        Registry.Set(HKLM, u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other",
                     u"DisplayName", std::u16string(u"Other"));
        RecordInstall(Folder, {c.Entry});

        const TRemovalResult result = Remove(true);
        EXPECT_EQ(result.ExitCode(), ueLeft);
        ASSERT_EQ(result.Refused.size(), 1u);
        const std::u16string described = result.Refused[0];
        EXPECT_TRUE(std::any_of(Log.begin(), Log.end(), [&](const auto& line) {
            return line.first == u"REFUSED" && line.second.starts_with(described + u": ");
        }));
        EXPECT_TRUE(result.Failed.empty());
        if (c.Untouched) {
            EXPECT_TRUE(c.Untouched());
        }
        EXPECT_TRUE(fileStays());
        // The installation's own parts go, its database on its own server only.
        EXPECT_FALSE(Exists(In(u"Hubcore.dll")));
        EXPECT_FALSE(Registry.HasKey(HKLM, EntryKey));
        EXPECT_EQ(Dropped, (std::vector<std::pair<std::u16string, std::u16string>>{
                               {u"(local)", u"ZORVATEK"}}));
        // The refused entry is not kept for another run.
        EXPECT_FALSE(Exists(InstallRecordPath(Folder)));
        std::filesystem::remove(Temp.HostPath() / "PC" / "Link");
    }
}

TEST_F(ProductRemoval, ARefusedDatabaseIsNotAskedAbout) {
    RecordInstall(Folder, {{TRecordKind::Database, {u"evil.example", u"Other"}}});
    Boxes.Answer(idYes);
    Boxes.Answer(idYes);
    EXPECT_EQ(RunUninstall({}, Options()), ueLeft);
    // The question, one about the product's database, and the report.
    ASSERT_EQ(Boxes.Shown().size(), 3u);
    EXPECT_TRUE(Boxes.Shown()[1].Text.starts_with(u"Delete the database ZORVATEK"));
    EXPECT_NE(Boxes.Shown()[2].Text.find(u"These entries of the install record are not this "
                                         u"product's and were left alone:\r\n"
                                         u"evil.example\\Other"),
              std::u16string::npos);
    EXPECT_EQ(Dropped,
              (std::vector<std::pair<std::u16string, std::u16string>>{{u"(local)", u"ZORVATEK"}}));
}

TEST_F(ProductRemoval, TheRecordIsTrustedOnlyInTheProductsFolderThatOnlyAdministratorsChange) {
    TFolderRules others = TFakeAccessControl::AdministratorsOnly();
    others.Rules.push_back({u"S-1-5-32-545", 0x001301BF, true, true, true, false});
    TFolderRules anyone = TFakeAccessControl::AdministratorsOnly();
    anyone.Rules.push_back({u"S-1-5-32-545", rightsFullControl, true, true, true, false});
    // The folder that holds the install folder: a drive root natively ("T:\\").
    std::u16string Above = Folder.substr(0, Folder.find_last_of(u'\\'));
    if (Above.size() == 2)
        Above += u"\\";
    struct TCase {
        const char* Name;
        std::function<void()> Arrange;
        int Exit;
        std::u16string Message; // the start of the first box, empty: the question
    };
    const std::vector<TCase> cases = {
        {"the entry names this folder", [] {}, ueRemoved, {}},
        {"the entry names it in other letters",
         [&] { Registry.Set(HKLM, EntryKey, u"InstallLocation", UpperCase(Folder) + u"\\"); },
         ueRemoved,
         {}},
        {"the entry names another folder",
         [&] { Registry.Set(HKLM, EntryKey, u"InstallLocation", Temp / u"Other"); }, ueNotRun,
         u"The folder " + Folder + u" is not where this product is installed"},
        {"the entry names a folder inside",
         [&] { Registry.Set(HKLM, EntryKey, u"InstallLocation", In(u"Icon")); }, ueNotRun,
         u"The folder " + Folder + u" is not where this product is installed"},
        {"no entry, the product key names this folder",
         [&] { RegDeleteKeyIfExists(HKLM, EntryKey); },
         ueRemoved,
         {}},
        {"no entry, the product key names another folder",
         [&] {
             RegDeleteKeyIfExists(HKLM, EntryKey);
             Registry.Set(HKLM, u"SoftWare\\Velkor", u"PCPart", Temp / u"Other");
         },
         ueNotRun, u"The folder " + Folder + u" is not where this product is installed"},
        {"nothing says where the product is",
         [&] {
             RegDeleteKeyIfExists(HKLM, EntryKey);
             RegDeleteKeyIfExists(HKLM, u"SoftWare\\Velkor");
         },
         ueNotRun, u"The folder " + Folder + u" is not where this product is installed"},
        {"others can change the folder", [&] { AccessControl.Set(Folder, others); }, ueNotRun,
         u"Others than administrators can change the folder " + Folder},
        {"others can rename a folder on the way", [&] { AccessControl.Set(Above, anyone); },
         ueNotRun, u"Others than administrators can change the folder " + Above},
        {"a volume without rules",
         [&] {
             AccessControl.Set(Folder, others);
             AccessControl.Keeps = false;
         },
         ueRemoved,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Install();
        AccessControl.Ruled.clear();
        AccessControl.Keeps = true;
        Log.clear();
        // Answers a refused run leaves unused go with its boxes.
        TScriptedMessageBoxes boxes;
        TPortBinding<IMessageBoxes> boxesBinding(boxes);
        boxes.Answer(idYes);
        boxes.Answer(idNo);
        c.Arrange();
        EXPECT_EQ(RunUninstall({}, Options()), c.Exit);
        ASSERT_FALSE(boxes.Shown().empty());
        if (c.Message.empty()) {
            EXPECT_EQ(boxes.Shown()[0].Flags, mbYesNo | mbIconQuestion);
        } else {
            EXPECT_TRUE(boxes.Shown()[0].Text.starts_with(c.Message))
                << TextToUtf8(boxes.Shown()[0].Text);
            EXPECT_EQ(boxes.Shown().size(), 1u);
        }
        const bool removed = c.Exit == ueRemoved;
        EXPECT_EQ(Exists(In(u"Hubcore.dll")), !removed);
        EXPECT_EQ(Services.Find(u"TabveroSvc_ToDo") == nullptr, removed);
        EXPECT_EQ(Exists(InstallRecordPath(Folder)), !removed);
        const bool warned = std::any_of(Log.begin(), Log.end(), [&](const auto& line) {
            return line.first == u"WARNING" && line.second.find(Folder) != std::u16string::npos;
        });
        EXPECT_EQ(warned, !AccessControl.Keeps);
    }
}

TEST_F(ProductRemoval, TheRefusalIsToldInThePersonsLanguage) {
    Registry.Set(HKLM, EntryKey, u"InstallLocation", Temp / u"Other");
    for (const auto& [flag, text] :
         {std::pair{u"A", u"文件夹 " + Folder + u" 不是本产品的安装位置，未删除任何内容。"},
          std::pair{u"B", u"資料夾 " + Folder + u" 不是本產品的安裝位置，未刪除任何內容。"}}) {
        Registry.Set(HKCU, u"SoftWare\\Velkor", u"CurLang", std::u16string(flag));
        ClearLangLoaded();
        Boxes.Clear();
        EXPECT_EQ(RunUninstall({}, Options()), ueNotRun);
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Shown()[0].Text, text);
    }
}
