/*
 * Sets up a complete installation before each test, beside entries of other programs, so a test
 * can see both what goes and what stays. SetUp calls Install, which makes the files and the fakes'
 * entries and then writes the install record. Remove reads that record back from disk and passes
 * it with Options to RemoveInstallation. The outcome is read from the fakes, the test's folder,
 * Log and Dropped.
 */
#pragma once
// An installation as the installer leaves it, for the tests of its removal: its parts on the
// machine of fakes, with its files, folders and record as real files in a folder of the test,
// and the removal's options with a log the test reads.

#include "foundation/InstallRecord.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "tests/support/FakeMachine.h"
#include "tests/support/SpreadsheetKeys.h"
#include "tests/support/TempFolder.h"
#include "uninstaller/ProductRemoval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

class TRemovalTest : public ::testing::Test, public TFakeMachine {
protected:
    static constexpr auto HKCU = TRegRoot::CurrentUser;
    static constexpr auto HKLM = TRegRoot::LocalMachine;
    // Another program's add-in: it is set up by Install but is not in the record.
    static constexpr std::u16string_view OtherAddInKey =
        u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Other.Addin";
    static constexpr std::u16string_view EntryKey =
        u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZORVATEK";
    static constexpr std::u16string_view RunKey =
        u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\run";
    static constexpr std::u16string_view RegSvr32 = u"C:\\Windows\\system32\\RegSvr32.exe";

    // Declared before the paths below, which are built from it as the members initialise in order.
    TTempFolder Temp;
    const std::u16string Folder = Temp / u"PC";
    const std::u16string Group = Temp / u"Programs\\Tabvero";
    const std::u16string SharedFolder = Temp / u"celldrv";
    // Kind and text of each log call, in the order of the calls.
    std::vector<std::pair<std::u16string, std::u16string>> Log;
    // Server and name of each database the removal asked to drop; nothing is really dropped.
    std::vector<std::pair<std::u16string, std::u16string>> Dropped;

    std::u16string In(std::u16string_view name) const {
        return Folder + u"\\" + std::u16string(name);
    }
    std::u16string Own() const { return In(u"UnInstall_ZORVATEK.exe"); }

    // Two bytes are enough, as the tests need the file to exist and not to run.
    void Make(const std::u16string& file) { SaveFileBytes(file, TBytes{'M', 'Z'}); }

    void SetUp() override { Install(); }

    // An installation as the installer leaves it: its parts on the machine, and its record.
    void Install() {
        // The cached language outlives a test, so it is cleared before CurLang is set below.
        ClearLangLoaded();
        // Parents come before their children, Folder before Icon and Programs before Group.
        // Folders already there are skipped, as are services further down, so Install can run
        // again within a test.
        for (const auto& folder :
             {Folder, In(u"Icon"), Temp / u"Programs", Group, SharedFolder, Temp / u"Desktop"})
            if (!Temp.Files().DirectoryExists(folder)) {
                // A failure here leaves Install at once, and GoogleTest then skips the test body
                // because SetUp failed.
                ASSERT_TRUE(Temp.Files().CreateFolder(folder));
            }
        for (const auto& file :
             {In(u"Hubcore.dll"), In(u"Sheetlink.dll"), In(u"Icon\\a.png"), Own(),
              SharedFolder + u"\\celldrv2.dll", Group + u"\\UnInstall Tabvero.lnk",
              Temp / u"Desktop\\Excel Client.lnk"})
            Make(file);
        // OtherService is not in the record.
        for (const auto service : {u"TabveroSvc_ToDo", u"TabveroSvc_Backup", u"OtherService"})
            if (!Services.Find(service))
                Services.Add(service, ScValue::Running);
        // The record names this process as HOSTPANEL.EXE, so finding it takes a comparison that
        // ignores case.
        Processes.Start(In(u"Hostpanel.exe"));
        Catalog.AddApplication(u"ZORVATEKServer");
        Catalog.AddApplication(u"OtherServer");
        Shell.Startable.insert(std::u16string(RegSvr32));
        const std::u16string command = u"\"" + Folder + u"\\Calcpack.xla\"";
        // The other program holds OPEN and the product OPEN1. The record names OPEN1 alone, so the
        // two must be told apart by value name.
        Registry.Set(HKCU, Options16, u"OPEN", std::u16string(u"\"C:\\Other\\Tool.xla\""));
        Registry.Set(HKCU, Options16, u"OPEN1", command);
        // EnableDEP has an entry in the record; EnableOnLoad has none.
        Registry.Set(HKCU, Security, u"EnableDEP", std::uint32_t{0});
        Registry.Set(HKCU, Validation, u"EnableOnLoad", std::uint32_t{0});
        Registry.Set(HKCU, AddInKey, u"LoadBehavior", std::uint32_t{3});
        Registry.Set(HKCU, OtherAddInKey, u"LoadBehavior", std::uint32_t{3});
        Registry.Set(HKLM, u"SoftWare\\Velkor", u"PCPart", Folder);
        // Shares its key with the recorded PCPart but is not recorded itself, so deleting the
        // whole key would lose it.
        Registry.Set(HKLM, u"SoftWare\\Velkor", u"LauncherSetting", std::u16string(u"kept"));
        Registry.Set(HKCU, u"SoftWare\\Velkor", u"CurLang", std::u16string(u"C"));
        Registry.Set(HKLM, RunKey, u"ExcelHostpanel", In(u"Hostpanel.exe") + u" -h");
        Registry.Set(HKLM, RunKey, u"OtherProgram", std::u16string(u"other.exe"));
        Registry.Set(HKLM, EntryKey, u"DisplayName", std::u16string(u"Tabvero"));
        // Where the machine says the product is and which database it uses, and the folders
        // that hold its shared drivers and shortcuts.
        Registry.Set(HKLM, EntryKey, u"InstallLocation", Folder);
        // The same server and database as in the record's Database entry.
        Registry.Set(HKLM, u"SoftWare\\Velkor", u"DBSvr", std::u16string(u"(local)"));
        Registry.Set(HKLM, u"SoftWare\\Velkor", u"DB", std::u16string(u"ZORVATEK"));
        // SharedFolder lies directly under this folder.
        Shell.Folders[TSpecialFolder::CommonAppData] = Temp.Path();
        Shell.Folders[TSpecialFolder::Programs] = Temp / u"Programs";
        // Ends with a backslash while Programs does not, so code that joins a name to these
        // folders meets both forms.
        Shell.Folders[TSpecialFolder::Desktop] = Temp / u"Desktop\\";

        // The record also lists things that are not there: COMUser is never set above and
        // GridDoc.ico is never made, so the removal has to cope with entries that have nothing
        // behind them.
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

    // The callbacks capture this fixture, so the options must not outlive it. Dropping the
    // database keeps its default setting here; Remove sets it.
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

    // The record is read anew on each call, so a test can change the file or the machine between
    // Install and this.
    TRemovalResult Remove(bool dropDatabase = false) {
        TRemovalOptions options = Options();
        options.bDropDatabase = dropDatabase;
        return RemoveInstallation(ReadInstallRecord(InstallRecordPath(Folder)), options);
    }

    // Where the log first says this, or the log's length.
    std::size_t LogIndex(std::u16string_view kind, std::u16string_view text) const {
        // Both kind and text must match exactly. With five entries, a match on the third gives 2
        // and no match gives 5, so an absent entry looks later than any present one when two
        // positions are compared.
        return std::find(Log.begin(), Log.end(),
                         std::pair{std::u16string(kind), std::u16string(text)}) -
               Log.begin();
    }

    // True for a file or a folder, so one check serves either kind of path.
    bool Exists(const std::u16string& path) {
        return Temp.Files().FileExists(path) || Temp.Files().DirectoryExists(path);
    }
};
