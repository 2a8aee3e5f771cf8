// The installed uninstaller, run silently after a whole installation through the real installer,
// removes everything the installation made and nothing else: another spreadsheet add-in's
// settings and the database stay. Run again it finds nothing to remove; and it removes an
// installation that a damaged payload stopped half-way just as cleanly. A service that does not
// stop is reported and stays for a later run, the rest goes.
#include "core/Text.h"
#include "foundation/unReg_File.h"
#include "foundation/unZipLib.h"
#include "integration/unCOMPlusAdmin.h"
#include "platform/port/ComPlusCatalog.h"
#include "platform/port/Database.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/Waiting.h"
#include "tests/support/wine/PendingDeletions.h"
#include "tests/support/wine/RunningProgram.h"
#include "tests/wine-install/InstallMachine.h"
#include "tests/wine-install/win64/DamagedPayload.h"
#include "toolkit/data/DbConnectionString.h"
#include "tools/installreport/SystemLookups.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using namespace std::chrono_literals;

constexpr DWORD UninstallTimeoutMs = 300000;
const std::u16string OptionsKey = u"Software\\Microsoft\\Office\\16.0\\Excel\\Options";
const std::u16string AddInsKey = u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins";
const std::u16string SheetlinkKey = AddInsKey + u"\\Sheetlink.Office_Addin";
const std::u16string OtherAddIn = u"Otherbook.Addin";
const std::u16string OtherOpenCommand = u"\"C:\\Otherbook\\Otherbook.xla\"";
const std::u16string UninstallEntry =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZORVATEK";
const std::u16string BuiltUninstaller = u"uninstaller\\UnInstall_ZORVATEK.exe";

bool KeyThere(HKEY root, const std::u16string& key, REGSAM view = 0) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, W(key), 0, KEY_READ | view, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

bool ValueThere(HKEY root, const std::u16string& key, const std::u16string& name) {
    return RegGetValueW(root, W(key), W(name), RRF_RT_ANY, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

// The names of the OPEN values of the spreadsheet's options that hold text naming that file.
std::vector<std::u16string> OpenValuesNaming(const std::u16string& file) {
    std::vector<std::u16string> names;
    for (const auto& [name, text] : SpreadsheetOpenValues())
        if (UpperCase(text).find(UpperCase(file)) != std::u16string::npos)
            names.push_back(name);
    return names;
}

// Another spreadsheet add-in's settings, there before the installation and put back after the
// test: an OPEN value naming its workbook and its add-in key.
class TOtherAddIn {
public:
    TOtherAddIn()
        : FOptionsThere(KeyThere(HKEY_CURRENT_USER, OptionsKey)),
          FOpen(RegistryText(HKEY_CURRENT_USER, OptionsKey, u"OPEN", 0)) {
        RegSetKeyValueW(HKEY_CURRENT_USER, W(OptionsKey), L"OPEN", REG_SZ, W(OtherOpenCommand),
                        static_cast<DWORD>((OtherOpenCommand.size() + 1) * sizeof(wchar_t)));
        RegSetKeyValueW(HKEY_CURRENT_USER, W(AddInsKey + u"\\" + OtherAddIn), L"LoadBehavior",
                        REG_DWORD, &LoadBehavior, sizeof LoadBehavior);
    }
    ~TOtherAddIn() {
        RegDeleteTreeW(HKEY_CURRENT_USER, W(AddInsKey + u"\\" + OtherAddIn));
        if (!FOptionsThere)
            RegDeleteTreeW(HKEY_CURRENT_USER, W(OptionsKey));
        else if (FOpen)
            RegSetKeyValueW(HKEY_CURRENT_USER, W(OptionsKey), L"OPEN", REG_SZ, W(*FOpen),
                            static_cast<DWORD>((FOpen->size() + 1) * sizeof(wchar_t)));
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, W(OptionsKey), L"OPEN");
    }
    TOtherAddIn(const TOtherAddIn&) = delete;
    TOtherAddIn& operator=(const TOtherAddIn&) = delete;

    void ExpectKept() const {
        EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, OptionsKey, u"OPEN", 0),
                  std::optional<std::u16string>(OtherOpenCommand))
            << "the other add-in's OPEN value";
        DWORD behavior = 0;
        DWORD size = sizeof behavior;
        EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, W(AddInsKey + u"\\" + OtherAddIn),
                               L"LoadBehavior", RRF_RT_REG_DWORD, nullptr, &behavior, &size),
                  ERROR_SUCCESS)
            << "the other add-in's key";
        EXPECT_EQ(behavior, LoadBehavior);
    }

private:
    static constexpr DWORD LoadBehavior = 3;
    bool FOptionsThere;
    std::optional<std::u16string> FOpen;
};

struct TUninstallRun {
    DWORD ExitCode = 99;
    std::string Log;
};

// Runs that uninstaller program silently, keeping the database, and gives its exit code and log;
// the log is kept in the build folder under wizard-pages\uninstall-<name>.log.
TUninstallRun RunUninstaller(TInstallMachine& machine, const std::u16string& program,
                             const std::u16string& name) {
    const std::u16string log = machine.Temp.Path() + u"uninstall-" + name + u".log";
    TUninstallRun run;
    {
        const TRunningProgram uninstaller(u"\"" + program + u"\" /SILENT \"/LOG=" + log + u"\"");
        EXPECT_TRUE(uninstaller.WaitForExit(UninstallTimeoutMs, run.ExitCode))
            << "the uninstaller did not end";
    }
    std::ifstream in(std::filesystem::path(log), std::ios::binary);
    run.Log.assign(std::istreambuf_iterator<char>(in), {});
    const std::u16string logs = BuiltProgramPath(u"wizard-pages\\");
    CreateDirectoryW(W(logs), nullptr);
    CopyFileW(W(log), W(logs + u"uninstall-" + name + u".log"), FALSE);
    return run;
}

bool LogHas(const TUninstallRun& run, const std::string& kind, const std::u16string& text) {
    return UpperCase(Utf8ToText(run.Log)).find(UpperCase(Utf8ToText(" " + kind + " ") + text)) !=
           std::u16string::npos;
}

// The files still under folder are just those given: the ones the system deletes at its next
// start (each in PendingFileRenameOperations) and the ones the installation never made.
void ExpectLeftFiles(const std::u16string& folder, const std::vector<std::u16string>& atRestart,
                     const std::vector<std::u16string>& notMade = {}) {
    std::set<std::u16string> left;
    std::error_code missing;
    for (std::filesystem::recursive_directory_iterator file(std::filesystem::path(folder), missing),
         end;
         file != end; ++file)
        if (file->is_regular_file())
            left.insert(UpperCase(StringReplace(file->path().u16string(), u"/", u"\\")));
    std::set<std::u16string> expected;
    for (const std::u16string& path : atRestart) {
        expected.insert(UpperCase(path));
        EXPECT_TRUE(DeletedAtRestart(path)) << TextToUtf8(path) << " is not deleted at restart";
    }
    for (const std::u16string& path : notMade)
        expected.insert(UpperCase(path));
    EXPECT_EQ(left, expected);
}

// The kind-1 payloads of the build, as the installation registers them from folder.
std::vector<std::u16string> ComServers(const std::u16string& folder) {
    std::vector<std::u16string> servers;
    for (const TManifestLine& line : BuiltManifest())
        if (line.Kind == u"1")
            servers.push_back(folder + u"\\" + line.Name);
    return servers;
}

bool ComPlusApplicationThere() {
    const auto catalog = Port<IComAdmin>().Connect();
    const auto applications = catalog->GetCollection(u"Applications");
    applications->Populate();
    for (int i = 0; i < applications->Count(); ++i)
        if (applications->Item(i)->Name() == sComPlusAppName)
            return true;
    return false;
}

// What the server part of an installation into folder makes on the machine is gone: the
// services, the console and its Run value, the product's values, the COM+ application and the
// entry in the list of programs.
void ExpectServerPartsGone(const std::u16string& folder) {
    for (const std::u16string service : {u"TabveroSvc_ToDo", u"TabveroSvc_Backup"})
        EXPECT_EQ(ServiceFacts(service).first, 0u) << TextToUtf8(service) << " is still there";
    EXPECT_FALSE(ProcessRuns(u"Hostpanel.exe")) << "the console still runs";
    EXPECT_FALSE(ValueThere(HKEY_LOCAL_MACHINE,
                            u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                            u"ExcelHostpanel"));
    for (const char16_t* name : {u"PCPart", u"ALLSetup", u"DB", u"User", u"Password"})
        EXPECT_FALSE(RegistryText(HKEY_LOCAL_MACHINE, std::u16string(sProductKey), name))
            << "HKLM " << TextToUtf8(name);
    EXPECT_FALSE(RegistryText(HKEY_CURRENT_USER, std::u16string(sProductKey), u"PCPart", 0));
    EXPECT_FALSE(ComPlusApplicationThere()) << "the COM+ application is still there";
    // An earlier installation on the test machine may have left an entry of its own.
    EXPECT_NE(RegistryText(HKEY_LOCAL_MACHINE, UninstallEntry, u"InstallLocation"),
              std::optional<std::u16string>(folder))
        << "the entry in the list of programs";
}

std::size_t VersionRows(TInstallMachine& machine, const std::u16string& database) {
    const auto connection = Port<IDatabaseProvider>().NewConnection();
    connection->Open(FormatConnectionString(sSqlDatabaseConnectionText,
                                            {machine.Password, machine.User, database, u"."}));
    return connection->Query(u"SELECT CSMC FROM tabXTCS WHERE CSMC LIKE 'VER%'").Packet.Rows.size();
}

TEST(Uninstall, RemovesTheInstallationButNotAnotherAddInNorTheDatabase) {
    TInstallMachine machine;
    const TOtherAddIn other;
    const std::u16string folder = machine.Temp.Path() + u"Velkor\\PC";
    const std::u16string database = TInstallMachine::NewDatabaseName();
    const std::u16string security = u"Software\\Microsoft\\Office\\14.0\\Excel\\Security";
    const bool depBefore = ValueThere(HKEY_CURRENT_USER, security, u"EnableDEP");
    const bool onLoadBefore =
        ValueThere(HKEY_CURRENT_USER, security + u"\\FileValidation", u"EnableOnLoad");

    ASSERT_EQ(machine.Run(u"", machine.Answers(machine.Temp.Path() + u"Velkor", database),
                          u"before-uninstall"),
              0u)
        << machine.LogText();
    ExpectFullInstallation(machine, folder, database,
                           UnZipBytes(InstalledPayload(std::u16string(DriverLibrary))));
    ASSERT_EQ(OpenValuesNaming(folder + u"\\Calcpack.xla").size(), 1u)
        << "the installation made no OPEN value of its own";
    ASSERT_TRUE(KeyThere(HKEY_CURRENT_USER, SheetlinkKey));
    ASSERT_FALSE(HasFailure()) << "the installation is not whole; nothing to remove it from";

    const std::u16string uninstaller = folder + u"\\UnInstall_ZORVATEK.exe";
    const TUninstallRun run = RunUninstaller(machine, uninstaller, u"installed");
    // The running uninstaller is the one file left, for the next start: expected, so the exit
    // code does not report it.
    EXPECT_EQ(run.ExitCode, 0u) << run.Log;

    ExpectLeftFiles(folder, {uninstaller});
    for (const std::u16string& name : {std::u16string(DriverLibrary), std::u16string(u"zint.dll")})
        EXPECT_FALSE(FileThere(MachineSharedDriverFolder() + u"\\" + name)) << TextToUtf8(name);
    ExpectServerPartsGone(folder);
    EXPECT_FALSE(KeyThere(HKEY_LOCAL_MACHINE, UninstallEntry, ProductView))
        << "the entry in the list of programs";
    const std::vector<std::u16string> servers = ComServers(folder);
    for (const TRegisteredClass& entry : ClassesServedFrom(folder))
        for (const std::u16string& server : servers)
            EXPECT_FALSE(SameText(entry.Server, server) ||
                         SameText(entry.Server, u"\"" + server + u"\""))
                << TextToUtf8(server) << " still serves a class";
    const std::u16string group = SpecialFolder(CSIDL_PROGRAMS) + u"\\Tabvero";
    for (const std::u16string& link :
         {group + u"\\Excel Client.lnk", group + u"\\Report Agent.lnk",
          group + u"\\System Options.lnk", group + u"\\UnInstall Tabvero.lnk",
          group + u"\\TabveroHandBook.lnk",
          SpecialFolder(CSIDL_DESKTOPDIRECTORY) + u"\\Excel Client.lnk",
          SpecialFolder(CSIDL_DESKTOPDIRECTORY) + u"\\Report Agent.lnk"})
        EXPECT_FALSE(FileThere(link)) << TextToUtf8(link);
    // The group goes when empty; other runs on the test machine may have left links in it.
    std::error_code gone;
    const bool groupEmpty = std::filesystem::is_empty(std::filesystem::path(group), gone);
    EXPECT_TRUE(gone || (!groupEmpty && LogHas(run, "KEPT", group + u" is not empty"))) << run.Log;
    EXPECT_TRUE(OpenValuesNaming(folder + u"\\Calcpack.xla").empty())
        << "the installation's OPEN value";
    EXPECT_FALSE(KeyThere(HKEY_CURRENT_USER, SheetlinkKey)) << "the installation's add-in key";
    EXPECT_EQ(ValueThere(HKEY_CURRENT_USER, security, u"EnableDEP"), depBefore);
    EXPECT_EQ(ValueThere(HKEY_CURRENT_USER, security + u"\\FileValidation", u"EnableOnLoad"),
              onLoadBefore);
    other.ExpectKept();
    std::size_t versions = 0;
    ASSERT_NO_THROW(versions = VersionRows(machine, database)) << "the database is gone";
    EXPECT_EQ(versions, 1u);
    EXPECT_NE(run.Log.find("KEPT database"), std::string::npos) << run.Log;

    // Run again from its folder (the installed one may have gone with it), the uninstaller finds
    // no record and nothing to remove; it says so in the default language, the person's choice
    // having gone with the installation.
    CreateDirectoryW(W(machine.Temp.Path() + u"Velkor"), nullptr);
    CreateDirectoryW(W(folder), nullptr);
    const std::u16string again = folder + u"\\UnInstall_again.exe";
    ASSERT_TRUE(CopyFileW(W(BuiltProgramPath(BuiltUninstaller)), W(again), FALSE));
    const TUninstallRun second = RunUninstaller(machine, again, u"again");
    EXPECT_EQ(second.ExitCode, 0u) << second.Log;
    EXPECT_TRUE(LogHas(second, "MESSAGE", u"没有需要卸载的内容。")) << second.Log;
    other.ExpectKept();
    DeleteFileW(W(again));
}

TEST(Uninstall, RemovesAnInstallationADamagedPayloadStopped) {
    TInstallMachine machine;
    const std::u16string folder = machine.Temp.Path() + u"Velkor\\PC";
    DWORD code = 0;
    ASSERT_NO_FATAL_FAILURE(RunDamagedInstaller(machine, u"damaged-before-uninstall", code));
    ASSERT_EQ(code, 6u) << machine.LogText();
    ASSERT_TRUE(FileThere(folder + u"\\Uninstall.dat")) << "the stopped run left no record";
    ASSERT_TRUE(FileThere(MachineSharedDriverFolder() + u"\\" + std::u16string(DriverLibrary)));
    ASSERT_FALSE(FileThere(folder + u"\\UnInstall_ZORVATEK.exe")) << "written after the cut";

    // The uninstaller the stopped run never wrote, put where it reads the record.
    const std::u16string uninstaller = folder + u"\\UnInstall_ZORVATEK.exe";
    ASSERT_TRUE(CopyFileW(W(BuiltProgramPath(BuiltUninstaller)), W(uninstaller), FALSE));
    const TUninstallRun run = RunUninstaller(machine, uninstaller, u"damaged");
    // The record does not name the uninstaller: everything it names is gone at once.
    EXPECT_EQ(run.ExitCode, 0u) << run.Log;

    ExpectLeftFiles(folder, {}, {uninstaller});
    EXPECT_FALSE(FileThere(folder + u"\\Uninstall.dat"));
    EXPECT_EQ(GetFileAttributesW(W(folder + u"\\Icon")), INVALID_FILE_ATTRIBUTES)
        << "the Icon folder";
    EXPECT_FALSE(FileThere(MachineSharedDriverFolder() + u"\\" + std::u16string(DriverLibrary)));
    ExpectServerPartsGone(folder);
    DeleteFileW(W(uninstaller));
}

// The installed server service's program replaced by one that takes no stop control; ended, and
// its service deleted, when the test ends.
class TStubbornService {
public:
    explicit TStubbornService(const std::u16string& folder)
        : FProgram(folder + u"\\" + std::u16string(ProgramName)) {}
    ~TStubbornService() {
        End();
        if (SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT)) {
            if (SC_HANDLE service = OpenServiceW(manager, W(Name), DELETE)) {
                DeleteService(service);
                CloseServiceHandle(service);
            }
            CloseServiceHandle(manager);
        }
    }
    TStubbornService(const TStubbornService&) = delete;
    TStubbornService& operator=(const TStubbornService&) = delete;

    // Stops the service, puts the program in its file's place and starts it again.
    bool Start() const {
        SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
        SC_HANDLE service = manager ? OpenServiceW(manager, W(Name), SERVICE_ALL_ACCESS) : nullptr;
        bool running = false;
        if (service) {
            SERVICE_STATUS status{};
            ControlService(service, SERVICE_CONTROL_STOP, &status);
            WaitUntil([&] { return ServiceFacts(Name).first == SERVICE_STOPPED; }, 30s, 250ms);
            // The stopped program's process may hold its file a moment longer.
            const std::u16string program =
                BuiltProgramPath(u"tests\\wine-install\\test_stubborn_service.exe");
            const bool copied = WaitUntil(
                [&] { return CopyFileW(W(program), W(FProgram), FALSE) != FALSE; }, 10s, 250ms);
            running =
                copied && StartServiceW(service, 0, nullptr) &&
                WaitUntil([&] { return ServiceFacts(Name).first == SERVICE_RUNNING; }, 30s, 250ms);
            CloseServiceHandle(service);
        }
        if (manager)
            CloseServiceHandle(manager);
        return running;
    }

    // Ends the program (the service manager does not see a process ended from outside).
    void End() const {
        if (HANDLE end =
                OpenEventW(EVENT_MODIFY_STATE, FALSE, L"Global\\VelkorStubbornServiceEnd")) {
            SetEvent(end);
            CloseHandle(end);
        }
        WaitUntil([&] { return ServiceFacts(Name).first != SERVICE_RUNNING; }, 30s, 250ms);
    }

    const std::u16string Name = u"TabveroSvc_Backup";
    static constexpr std::u16string_view ProgramName = u"HostpanelSvc_Backup.exe";

private:
    std::u16string FProgram;
};

TEST(Uninstall, ReportsAServiceThatDoesNotStopAndRemovesTheRest) {
    TInstallMachine machine;
    const std::u16string folder = machine.Temp.Path() + u"Velkor\\PC";
    const std::u16string database = TInstallMachine::NewDatabaseName();
    ASSERT_EQ(machine.Run(u"", machine.Answers(machine.Temp.Path() + u"Velkor", database),
                          u"before-stubborn-uninstall"),
              0u)
        << machine.LogText();
    const TStubbornService stubborn(folder);
    ASSERT_TRUE(stubborn.Start()) << "the service does not run the program of the test";

    const TUninstallRun run =
        RunUninstaller(machine, folder + u"\\UnInstall_ZORVATEK.exe", u"stubborn");
    EXPECT_EQ(run.ExitCode, 2u) << run.Log;
    EXPECT_TRUE(LogHas(run, "FAILED", stubborn.Name + u": The service does not stop")) << run.Log;
    EXPECT_EQ(ServiceFacts(stubborn.Name).first, static_cast<DWORD>(SERVICE_RUNNING));
    EXPECT_EQ(ServiceFacts(u"TabveroSvc_ToDo").first, 0u) << "the other service is still there";
    EXPECT_FALSE(ProcessRuns(u"Hostpanel.exe")) << "the console still runs";
    // The running service's program goes at the next start, as the uninstaller does; all the
    // rest is gone already.
    const std::u16string service = folder + u"\\" + std::u16string(TStubbornService::ProgramName);
    ExpectLeftFiles(folder, {service, folder + u"\\UnInstall_ZORVATEK.exe"},
                    {folder + u"\\Uninstall.dat"});
    EXPECT_FALSE(ComPlusApplicationThere());
    EXPECT_FALSE(KeyThere(HKEY_CURRENT_USER, SheetlinkKey));
    // What is left stays recorded, and listed, for a later run.
    const std::u16string recordFile = folder + u"\\Uninstall.dat";
    ASSERT_TRUE(FileThere(recordFile)) << "no record of what is left";
    const TBytes bytes = ReadBytes(recordFile);
    const std::string record(bytes.begin(), bytes.end());
    EXPECT_NE(record.find("service\t" + TextToUtf8(stubborn.Name)), std::string::npos) << record;
    EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, UninstallEntry, u"InstallLocation"),
              std::optional<std::u16string>(folder));

    // Once its program has ended, a second run removes it and the rest.
    stubborn.End();
    ASSERT_NE(ServiceFacts(stubborn.Name).first, static_cast<DWORD>(SERVICE_RUNNING));
    const std::u16string again = folder + u"\\UnInstall_again.exe";
    ASSERT_TRUE(CopyFileW(W(BuiltProgramPath(BuiltUninstaller)), W(again), FALSE));
    const TUninstallRun second = RunUninstaller(machine, again, u"stubborn-again");
    EXPECT_EQ(second.ExitCode, 0u) << second.Log;
    EXPECT_EQ(ServiceFacts(stubborn.Name).first, 0u);
    EXPECT_FALSE(KeyThere(HKEY_LOCAL_MACHINE, UninstallEntry, ProductView));
    ExpectLeftFiles(folder, {service, folder + u"\\UnInstall_ZORVATEK.exe"}, {again});
    DeleteFileW(W(again));
}

} // namespace
