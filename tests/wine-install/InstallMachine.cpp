#include "tests/wine-install/InstallMachine.h"

#include "core/DataPacket.h"
#include "foundation/unBranding.h"
#include "foundation/unReg_File.h"
#include "foundation/unStoredPassword.h"
#include "foundation/unZipLib.h"
#include "integration/unCOMPlusAdmin.h"
#include "integration/unServerSteps.h"
#include "platform/port/ComPlusCatalog.h"
#include "platform/port/Database.h"
#include "platform/port/ShellLinks.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/common/StandinLocations.h"
#include "standins/spreadsheet/SpreadsheetStandinFiles.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/HostFiles.h"
#include "tests/support/Waiting.h"
#include "tests/support/wine/RunningProgram.h"
#include "tests/support/wine/StandinPrograms.h"
#include "toolkit/data/DbConnectionString.h"
#include "tools/installreport/SystemLookups.h"

#include <objbase.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>

namespace {

// A silent install under the emulated 32-bit Wine takes minutes; a hung one is ended.
constexpr DWORD InstallTimeoutMs = 900000;
// RegSvr32 and the services are started, not waited for, by the installer.
constexpr DWORD SettleTimeoutMs = 60000;
// The constructor saves the ExcelHostpanel value under this key and ExpectServerPrograms reads it,
// so both have to use the same path.
const std::u16string RunKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

#ifdef _WIN64
constexpr const char* SpreadsheetSettings = "[Excel.Application]\r\nVersion=16.0\r\nBitness=64\r\n";
#else
constexpr const char* SpreadsheetSettings = "[Excel.Application]\r\nVersion=16.0\r\nBitness=32\r\n";
#endif

// Asked every 250 ms.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
    return WaitUntil(condition, std::chrono::milliseconds(timeoutMs),
                     std::chrono::milliseconds(250));
}

// Saving, replacing and restoring the settings go through this one path, so that they touch the
// same file.
std::u16string SpreadsheetSettingsPath() {
    return (StandinLocation(L"Spreadsheets", L"DataFolder") / cSpreadsheetSettingsFile).u16string();
}

// A login of the test's own on the stand-in's default server ".", whose service the session
// starts.
void ProvisionDefaultServerLogin(std::u16string_view user, std::u16string_view password) {
    SetServiceRunning(u"MSSQLSERVER", true);
    ProvisionStandinLogin(u".", user, password);
}

// Compares without regard to case by raising both sides, as paths on Windows may differ in case.
// An empty part is found in any text.
bool Contains(std::u16string_view text, std::u16string_view part) {
    return UpperCase(text).find(UpperCase(part)) != std::u16string::npos;
}

} // namespace

std::u16string SpecialFolder(int csidl) {
    // SHGetFolderPathW takes no buffer length and expects room for MAX_PATH characters.
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)))
        throw Exception(u"no special folder " + IntToStr(csidl));
    return FromW(path);
}

bool ProcessRuns(std::u16string_view exeName) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        const std::u16string file = FromW(entry.szExeFile);
        // Keeps what follows the last backslash or colon, so "C:\x\Hostpanel.exe" is compared as
        // "Hostpanel.exe". Without a separator find_last_of gives npos, and npos + 1 wraps to 0,
        // which keeps the whole name.
        found = SameText(file.substr(file.find_last_of(u"\\:") + 1), exeName);
    }
    CloseHandle(snapshot);
    return found;
}

// The service's state (0 when it is not installed) and its program's command line.
std::pair<DWORD, std::u16string> ServiceFacts(const std::u16string& name) {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    SC_HANDLE service =
        manager ? OpenServiceW(manager, W(name), SERVICE_QUERY_STATUS | SERVICE_QUERY_CONFIG)
                : nullptr;
    // No real service state is 0 (SERVICE_STOPPED is 1), so 0 can stand for a service that is not
    // installed.
    std::pair<DWORD, std::u16string> facts{0, u""};
    if (service) {
        SERVICE_STATUS status{};
        if (QueryServiceStatus(service, &status))
            facts.first = status.dwCurrentState;
        // QueryServiceConfigW puts the structure at the front of the buffer and its strings behind
        // it, hence a byte buffer with the structure's alignment. 8192 bytes is the most the call
        // ever needs.
        alignas(QUERY_SERVICE_CONFIGW) BYTE buffer[8192];
        DWORD needed = 0;
        auto* config = reinterpret_cast<QUERY_SERVICE_CONFIGW*>(buffer);
        // The path name points into the local buffer, so it is turned into a string of its own
        // before the buffer goes out of scope.
        if (QueryServiceConfigW(service, config, sizeof buffer, &needed))
            facts.second = FromW(config->lpBinaryPathName);
        CloseServiceHandle(service);
    }
    if (manager)
        CloseServiceHandle(manager);
    return facts;
}

std::u16string SpreadsheetOptionsKey() {
    return u"Software\\Microsoft\\Office\\16.0\\Excel\\Options";
}

std::vector<std::pair<std::u16string, std::u16string>> SpreadsheetOpenValues() {
    std::vector<std::pair<std::u16string, std::u16string>> values;
    HKEY options = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, W(SpreadsheetOptionsKey()), 0, KEY_READ, &options) !=
        ERROR_SUCCESS)
        return values;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumValueW(options, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const std::u16string found = FromW(name);
        if (UpperCase(found).starts_with(u"OPEN"))
            values.emplace_back(found,
                                RegistryText(HKEY_CURRENT_USER, SpreadsheetOptionsKey(), found, 0)
                                    .value_or(u"(not a text)"));
    }
    RegCloseKey(options);
    std::sort(values.begin(), values.end(),
              [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
    return values;
}

// Reads the manifest from the build's output, not from the installer, and keeps its order, which
// ExpectComRegistrations relies on.
std::vector<TManifestLine> BuiltManifest() {
    const std::optional<std::string> text =
        ReadHostFile(std::filesystem::path(BuiltProgramPath(u"payloads\\store\\InstallFile.ini")));
    if (!text)
        throw Exception(u"the build's manifest payloads\\store\\InstallFile.ini is missing");
    std::vector<TManifestLine> lines;
    std::size_t start = 0;
    while (start < text->size()) {
        // The last line may lack its line break and then runs to the end of the text. For
        // "a.dll=1\r\nb.dll=2" the first end is 7 and the next start 9; the second end is 16, the
        // size, and start becomes 18, which ends the loop.
        std::size_t end = text->find("\r\n", start);
        if (end == std::string::npos)
            end = text->size();
        const std::u16string line = Utf8ToText(text->substr(start, end - start));
        const std::size_t equals = line.find(u'=');
        // Lines without an equals sign, such as section headers and blank lines, are passed over.
        // The split is at the first sign, so later ones stay in Kind.
        if (equals != std::u16string::npos)
            lines.push_back({line.substr(0, equals), line.substr(equals + 1)});
        start = end + 2;
    }
    return lines;
}

// Unlike ReadHostFile this throws when the file cannot be opened, so checks that should report a
// missing file test FileThere first.
TBytes ReadBytes(const std::u16string& path) {
    const std::optional<std::string> bytes = ReadHostFile(std::filesystem::path(path));
    if (!bytes)
        throw Exception(u"cannot read " + path);
    return TBytes(bytes->begin(), bytes->end());
}

void WriteBytes(const std::u16string& path, const TBytes& bytes) {
    WriteHostFile(std::filesystem::path(path), std::string(bytes.begin(), bytes.end()));
}

bool FileThere(const std::u16string& path) {
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so it is compared on
    // its own. A folder of that name does not count as a file.
    const DWORD attributes = GetFileAttributesW(W(path));
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TBytes InstalledPayload(const std::u16string& name) {
    // A nested copy takes precedence over the stored one, whatever the payload's name is.
    const std::u16string nested = BuiltProgramPath(u"payloads\\store\\installed\\" + name);
    if (FileThere(nested))
        return ReadBytes(nested);
    const TBytes stored = ReadBytes(BuiltProgramPath(u"payloads\\store\\stored\\" + name));
    // Only the stored form is unpacked here, and a name containing NAVSET, in either case, is
    // returned as it was stored.
    return Contains(name, u"NAVSET") ? stored : UnZipBytes(stored);
}

std::u16string MachineSharedDriverFolder() {
    return SpecialFolder(CSIDL_COMMON_APPDATA) + u"\\celldrv";
}

std::optional<std::u16string> RegistryText(HKEY root, const std::u16string& key,
                                           const std::u16string& name, REGSAM view) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, W(key), 0, KEY_READ | view, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    wchar_t text[2048] = {};
    // The size is in bytes and leaves one character spare: 4096 - 2 = 4094 bytes, or 2047
    // characters. A longer value makes the call fail and is reported as nothing, just like a
    // missing one.
    DWORD size = sizeof text - sizeof(wchar_t);
    const LSTATUS status =
        RegGetValueW(opened, nullptr, W(name), RRF_RT_REG_SZ, nullptr, text, &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return FromW(text);
}

TInstallMachine::TInstallMachine()
    : Password(RandomPassword()),
      Installer(Temp.Path() + u"download\\" + std::u16string(InstallerName) + u".exe"),
      Branding(Temp.Path() + u"download\\PInfo.dat"), FLog(Temp.Path() + u"hexamoor.log") {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // First, so that a machine without the stand-ins is left as it was.
    ProvisionDefaultServerLogin(User, Password);
    const std::u16string product(sProductKey);
    for (const char16_t* name :
         {u"PCPart", u"ALLSetup", u"COMUser", u"COMUserPW", u"DBSvr", u"User", u"Password", u"DB"})
        Remember(HKEY_LOCAL_MACHINE, product, name);
    for (const char16_t* name :
         {u"CurLang", u"PCPart", u"OnlyRunInIE", u"AlignToCenter", u"DeskpadCaption",
          u"ExcelAgentCaption", u"ExcelAgentIcon", u"ShowLoginWhenOpenExcel"})
        Remember(HKEY_CURRENT_USER, product, name);
    Remember(HKEY_LOCAL_MACHINE, RunKey, u"ExcelHostpanel");
    // Server programs an earlier test left running may hold the shared driver library.
    RemoveOldServer();
    WaitFor(
        [] {
            return !ProcessRuns(u"Hostpanel.exe") && !ProcessRuns(u"HostpanelSvc_ToDo.exe") &&
                   !ProcessRuns(u"HostpanelSvc_Backup.exe");
        },
        20000);
    // The shared driver folder starts without the files an install puts there.
    for (const std::u16string& name :
         {std::u16string(DriverLibrary), std::u16string(u"zint.dll")}) {
        const std::u16string path = MachineSharedDriverFolder() + u"\\" + name;
        FSharedDrivers[path] =
            FileThere(path) ? std::optional<TBytes>(ReadBytes(path)) : std::nullopt;
        DeleteFileW(W(path));
    }
    FSpreadsheets = ReadHostFile(std::filesystem::path(SpreadsheetSettingsPath()));
    WriteHostFile(std::filesystem::path(SpreadsheetSettingsPath()), SpreadsheetSettings);
    RegSvr32(u"/s", StandinLocation(L"Spreadsheets", L"Library").u16string());
    // The spreadsheet starts without workbooks to open; what it had is put back afterwards.
    FOpenValues = SpreadsheetOpenValues();
    for (const auto& [name, text] : FOpenValues)
        RegDeleteKeyValueW(HKEY_CURRENT_USER, W(SpreadsheetOptionsKey()), W(name));

    std::filesystem::create_directories(Temp.HostPath() / "download");
    CopyFileW(W(BuiltProgramPath(u"installer\\" + std::u16string(InstallerName) + u".exe")),
              W(Installer), FALSE);
    WriteBytes(Branding,
               MakeBrandingFile(
                   {{u"a13", u"Velkor Software"}, {u"a16", u"Velkor"}, {u"a17", u"Velkor"}}, {}));
}

TInstallMachine::~TInstallMachine() {
    // The server programs and services run from the install folder, which goes with the test.
    RemoveOldServer();
    WaitFor(
        [] {
            return !ProcessRuns(u"Hostpanel.exe") && !ProcessRuns(u"HostpanelSvc_ToDo.exe") &&
                   !ProcessRuns(u"HostpanelSvc_Backup.exe");
        },
        20000);
    std::set<std::u16string> libraries;
    for (const TRegisteredClass& entry :
         ClassesServedFrom(ExcludeTrailingPathDelimiter(Temp.Path())))
        libraries.insert(entry.Server);
    for (const std::u16string& library : libraries) {
        try {
            RegSvr32(u"/u /s", library);
        } catch (const std::exception&) {
            // A library the test cut short cannot unregister itself; its keys stay.
        }
    }
    try {
        RemoveComPlusApp(sComPlusAppName);
    } catch (const std::exception&) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(SpecialFolder(CSIDL_PROGRAMS) + u"\\Tabvero"),
                                ignored);
    for (const char16_t* link : {u"\\Excel Client.lnk", u"\\Report Agent.lnk"})
        DeleteFileW(W(SpecialFolder(CSIDL_DESKTOPDIRECTORY) + link));
    for (const auto& [path, bytes] : FSharedDrivers) {
        // A destructor must not throw: a library still held by a program stays as it is.
        try {
            if (bytes)
                WriteBytes(path, *bytes);
            else
                DeleteFileW(W(path));
        } catch (const std::exception&) {
        }
    }
    for (const TSavedValue& saved : FSaved) {
        if (saved.Value)
            RegSetKeyValueW(saved.Root, W(saved.Key), W(saved.Name), REG_SZ, W(*saved.Value),
                            static_cast<DWORD>((saved.Value->size() + 1) * sizeof(wchar_t)));
        else
            RegDeleteKeyValueW(saved.Root, W(saved.Key), W(saved.Name));
    }
    for (const auto& [name, text] : SpreadsheetOpenValues())
        RegDeleteKeyValueW(HKEY_CURRENT_USER, W(SpreadsheetOptionsKey()), W(name));
    for (const auto& [name, text] : FOpenValues)
        RegSetKeyValueW(HKEY_CURRENT_USER, W(SpreadsheetOptionsKey()), W(name), REG_SZ, W(text),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    if (FSpreadsheets)
        WriteHostFile(std::filesystem::path(SpreadsheetSettingsPath()), *FSpreadsheets);
    else
        DeleteFileW(W(SpreadsheetSettingsPath()));
    RegSvr32(u"/s", StandinLocation(L"Spreadsheets", L"Library").u16string());
    CoUninitialize();
}

void TInstallMachine::Remember(HKEY root, const std::u16string& key, const std::u16string& name) {
    // View 0 is the default view of this process, the one the destructor's calls write to, so a
    // value returns to the place it was read from.
    FSaved.push_back({root, key, name, RegistryText(root, key, name, 0)});
}

std::u16string TInstallMachine::NewDatabaseName() {
    std::random_device random;
    // The remainder is taken before the conversion, so the number lies between 0 and 999999 and
    // never turns negative as an int.
    return u"INSTALL" + IntToStr(static_cast<int>(random() % 1000000));
}

// The login and the server "." are those that ProvisionStandinLogin set up, so the installer can
// connect with them. The text is UTF-8, because Run writes it to the answers file unchanged.
std::string TInstallMachine::Answers(const std::u16string& folder,
                                     const std::u16string& database) const {
    return "[Wizard]\r\nLanguage=English\r\nFolder=" + TextToUtf8(folder) +
           "\r\nServer=.\r\nUser=" + TextToUtf8(User) + "\r\nPassword=\"" + TextToUtf8(Password) +
           "\"\r\nDatabase=" + TextToUtf8(database) +
           "\r\nDemoData=no\r\n[Answers]\r\nagreement=accept\r\nfolder.create=yes\r\n"
           "database.recreate=no\r\n";
}

DWORD TInstallMachine::Run(const std::u16string& kind, const std::string& answers,
                           const std::u16string& name, const std::u16string& program) {
    const std::u16string answersFile = Temp.Path() + u"answers.ini";
    WriteHostFile(std::filesystem::path(answersFile), answers);
    // Removes the log of an earlier run on the same machine, which LogText and the copy below
    // would otherwise take for this run's.
    DeleteFileW(W(FLog));
    // The quotes enclose each whole option, so a path with spaces stays one argument. The kind is
    // passed without quotes.
    const TRunningProgram run(u"\"" + (program.empty() ? Installer : program) + u"\" " + kind +
                              u" /SILENT \"/ANSWERS=" + answersFile + u"\" \"/LOG=" + FLog + u"\"");
    // A start value other than 0, so that a run that gives no exit code is not taken for a
    // success.
    DWORD exitCode = 99;
    EXPECT_TRUE(run.WaitForExit(InstallTimeoutMs, exitCode)) << "the install did not end";
    const std::u16string logs = BuiltProgramPath(u"wizard-pages\\");
    // Fails harmlessly when the folder is already there from an earlier run.
    CreateDirectoryW(W(logs), nullptr);
    // The copy outlives the temporary folder. A run named "full" of the 64-bit build is kept as
    // Hexamoor_x64-install-full.log, replacing the one before it.
    CopyFileW(W(FLog), W(logs + std::u16string(InstallerName) + u"-install-" + name + u".log"),
              FALSE);
    return exitCode;
}

std::string TInstallMachine::Report(const std::u16string& folder, DWORD& exitCode) const {
    const std::u16string output = Temp.Path() + u"report.txt";
    // The handle has to be inheritable, and CreateProcessW has to be told to pass handles on;
    // without either, the child could not write its output into the file.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE file = CreateFileW(W(output), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = file;
    std::u16string command =
        u"\"" + BuiltProgramPath(u"tools\\installreport.exe") + u"\" \"" + folder + u"\"";
    // The child receives a copy of the environment when it is created, so the password is set just
    // before and removed straight after. It appears neither on the command line nor in later child
    // processes.
    SetEnvironmentVariableW(L"INSTALLREPORT_DB_PASSWORD", W(Password));
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line it is given, so it gets the string's own
    // modifiable buffer.
    const BOOL started =
        CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(command.data()), nullptr, nullptr, TRUE,
                       0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableW(L"INSTALLREPORT_DB_PASSWORD", nullptr);
    // The child holds its own inherited handle, so closing this one does not cut off its output.
    CloseHandle(file);
    exitCode = 99;
    if (!started)
        return "(installreport did not start)";
    // If the tool still runs after two minutes, the exit code read next is STILL_ACTIVE (259), and
    // the text is what has been written so far.
    WaitForSingleObject(process.hProcess, 120000);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ReadHostFile(std::filesystem::path(output)).value_or("");
}

void TInstallMachine::CreateDatabase(const std::u16string& database) const {
    const auto connection = Port<IDatabaseProvider>().NewConnection();
    connection->Open(FormatConnectionString(sSqlServerConnectionText, {Password, User, u"."}));
    const auto command = connection->NewCommand();
    // The name goes into the statement without quoting, so it has to be a plain identifier, like
    // those NewDatabaseName makes.
    command->SetCommandText(u"CREATE DATABASE " + database);
    command->Execute();
}

std::string TInstallMachine::LogText() const {
    // A missing log gives a readable text instead of an exception, so the result can be put
    // straight into a failure message.
    return ReadHostFile(std::filesystem::path(FLog)).value_or("(no log)");
}

namespace {

// The database steps rename the content files they have read, and delete the change script.
const std::pair<std::u16string_view, std::u16string_view> ReadContentFiles[] = {
    {u"SampleData.dat", u"func1.xdll"},
    {u"SeedData.dat", u"func2.xdll"},
    {u"Formulary.dat", u"func3.xdll"},
    {u"DbRoutines.sql", u""}};

void ExpectPayloads(TInstallMachine& machine, const std::u16string& folder,
                    const TBytes& driverBytes) {
    const std::u16string shared = MachineSharedDriverFolder();
    for (const TManifestLine& line : BuiltManifest()) {
        SCOPED_TRACE(TextToUtf8(line.Name));
        std::u16string target = folder + u"\\" + line.Name;
        const std::u16string upper = UpperCase(line.Name);
        if (upper == u"ZINT.DLL") {
            EXPECT_FALSE(FileThere(target)) << "zint.dll stays in the install folder";
            EXPECT_TRUE(FileThere(shared + u"\\zint.dll") &&
                        ReadBytes(shared + u"\\zint.dll") == InstalledPayload(line.Name))
                << "zint.dll is not in the shared driver folder";
            continue;
        }
        if (upper == u"GRIDDOC.ICO") {
            EXPECT_FALSE(FileThere(target)) << "the icon library stays after its pictures";
            const TDataPacket pictures = BytesToDataPacket(InstalledPayload(line.Name));
            const int nameField = FindFieldIndex(pictures.Fields, u"sName");
            const int fileField = FindFieldIndex(pictures.Fields, u"sFile");
            EXPECT_FALSE(pictures.Rows.empty());
            for (const TDataRow& row : pictures.Rows) {
                const std::u16string picture =
                    folder + u"\\Icon\\" + std::get<std::u16string>(row.at(nameField));
                EXPECT_TRUE(FileThere(picture) &&
                            ReadBytes(picture) == std::get<TBytes>(row.at(fileField)))
                    << TextToUtf8(picture);
            }
            continue;
        }
        for (const auto& [name, renamed] : ReadContentFiles)
            if (line.Name == name) {
                EXPECT_FALSE(FileThere(target)) << "the content file was left as it came";
                target = renamed.empty() ? u"" : folder + u"\\" + std::u16string(renamed);
            }
        if (target.empty())
            continue;
        if (!FileThere(target)) {
            ADD_FAILURE() << TextToUtf8(target) << " is missing";
            continue;
        }
        EXPECT_TRUE(ReadBytes(target) == InstalledPayload(line.Name))
            << TextToUtf8(target) << " does not hold the build's bytes";
        if (upper.starts_with(u"NAVSET")) {
            // The application expands a NavSet once and reads the menu's data packet.
            try {
                const TDataPacket menu = BytesToDataPacket(UnZipBytes(ReadBytes(target)));
                EXPECT_GE(FindFieldIndex(menu.Fields, u"sCaption"), 0);
            } catch (const std::exception& error) {
                ADD_FAILURE() << "one expansion of the NavSet is no data packet: " << error.what();
            }
        }
        if (line.Name == DriverLibrary) {
            EXPECT_TRUE(FileThere(shared + u"\\" + line.Name) &&
                        ReadBytes(shared + u"\\" + line.Name) == driverBytes)
                << "the shared driver library is not the one expected";
        }
    }
    EXPECT_TRUE(ReadBytes(folder + u"\\PInfo.dat") == ReadBytes(machine.Branding));
    EXPECT_TRUE(FileThere(folder + u"\\License.txt"));
}

void ExpectRegistry(TInstallMachine& machine, const std::u16string& folder,
                    const std::u16string& database) {
    const std::u16string product(sProductKey);
    struct TCase {
        HKEY Root;
        const char16_t* Name;
        std::u16string Value;
    };
    // An empty Value still demands that the registry value exists: COMUser must be there and hold
    // no text, and a missing one fails.
    const TCase cases[] = {
        {HKEY_LOCAL_MACHINE, u"PCPart", folder},
        {HKEY_LOCAL_MACHINE, u"DBSvr", u"."},
        {HKEY_LOCAL_MACHINE, u"User", machine.User},
        {HKEY_LOCAL_MACHINE, u"DB", database},
        {HKEY_LOCAL_MACHINE, u"COMUser", u""},
        {HKEY_LOCAL_MACHINE, u"COMUserPW", u""},
        {HKEY_CURRENT_USER, u"PCPart", folder},
        {HKEY_CURRENT_USER, u"CurLang", u"C"},
        {HKEY_CURRENT_USER, u"OnlyRunInIE", u"0"},
        {HKEY_CURRENT_USER, u"DeskpadCaption", u"Excel Client"},
        {HKEY_CURRENT_USER, u"ExcelAgentCaption", u"Report Agent"},
        {HKEY_CURRENT_USER, u"ExcelAgentIcon", u""},
    };
    for (const TCase& c : cases) {
        // HKLM is read in this build's own view, while the HKCU values are read in the default
        // view.
        const REGSAM view = c.Root == HKEY_LOCAL_MACHINE ? ProductView : 0;
        const std::optional<std::u16string> value = RegistryText(c.Root, product, c.Name, view);
        EXPECT_TRUE(value && SameText(*value, c.Value))
            << TextToUtf8(c.Name) << " is " << (value ? TextToUtf8(*value) : "missing");
    }
    const std::optional<std::u16string> stored =
        RegistryText(HKEY_LOCAL_MACHINE, product, u"Password");
    // Ends only this function, so that the stored text is not read when there is none;
    // ExpectFullInstallation carries on with its next part.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->find(machine.Password), std::u16string::npos) << "the password in the clear";
    // Checks the other direction too: the stored form must not show the password, yet must turn
    // back into it.
    EXPECT_EQ(ReadStoredPassword(*stored), machine.Password);
    // The values belong to this build's view of HKLM only; a 32-bit system has one view.
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    // Two views exist for a 64-bit process and for a 32-bit one on a 64-bit system. Elsewhere both
    // flags read the same value, and the comparison below would fail on a correct install.
    if (sizeof(void*) == 8 || wow64) {
        EXPECT_NE(RegistryText(HKEY_LOCAL_MACHINE, product, u"PCPart", OtherView),
                  std::optional<std::u16string>(folder))
            << "HKLM PCPart in the other registry view";
    }
}

void ExpectServerPrograms(const std::u16string& folder) {
    for (const std::u16string& service :
         {std::u16string(u"TabveroSvc_ToDo"), std::u16string(u"TabveroSvc_Backup")}) {
        SCOPED_TRACE(TextToUtf8(service));
        // The installer starts the services without waiting, so their state is polled for up to a
        // minute. The failure message asks again and shows the state at that moment.
        EXPECT_TRUE(WaitFor([&] { return ServiceFacts(service).first == SERVICE_RUNNING; },
                            SettleTimeoutMs))
            << "state " << ServiceFacts(service).first;
        // Drops the 7 letters of "Tabvero", so "TabveroSvc_ToDo" leaves "Svc_ToDo" and the program
        // expected is HostpanelSvc_ToDo.exe.
        const std::u16string program = folder + u"\\Hostpanel" + service.substr(7) + u".exe";
        EXPECT_TRUE(Contains(ServiceFacts(service).second, program))
            << TextToUtf8(ServiceFacts(service).second);
    }
    EXPECT_TRUE(WaitFor([] { return ProcessRuns(u"Hostpanel.exe"); }, SettleTimeoutMs))
        << "the server console does not run";
    const std::optional<std::u16string> run =
        RegistryText(HKEY_LOCAL_MACHINE, RunKey, u"ExcelHostpanel");
    ASSERT_TRUE(run.has_value()) << "the console is not in the Run key";
    // The value must name the console in this install folder and end with the switch " -h"; quotes
    // around the path do not matter.
    EXPECT_TRUE(Contains(*run, folder + u"\\Hostpanel.exe") && EndsStr(u" -h", *run))
        << TextToUtf8(*run);
}

void ExpectShortcuts(const std::u16string& folder) {
    const std::u16string group = SpecialFolder(CSIDL_PROGRAMS) + u"\\Tabvero\\";
    const std::u16string desktop = SpecialFolder(CSIDL_DESKTOPDIRECTORY) + u"\\";
    const std::pair<std::u16string, const char16_t*> links[] = {
        {group + u"Excel Client.lnk", u"Deskpad.exe"},
        {desktop + u"Excel Client.lnk", u"Deskpad.exe"},
        {group + u"Report Agent.lnk", u"ZORVATEKAgent.exe"},
        {desktop + u"Report Agent.lnk", u"ZORVATEKAgent.exe"},
        {group + u"System Options.lnk", u"Hostpanel.exe"},
        {group + u"UnInstall Tabvero.lnk", u"UnInstall_ZORVATEK.exe"},
        {group + u"TabveroHandBook.lnk", u"Guidebook.chm"},
    };
    for (const auto& [link, target] : links) {
        SCOPED_TRACE(TextToUtf8(link));
        // The first missing link ends this function, so the links after it in the list are not
        // checked in that run.
        ASSERT_TRUE(FileThere(link)) << "no link";
        TShellLink read;
        ASSERT_NO_THROW(read = Port<IShellLinks>().Read(link));
        EXPECT_TRUE(SameText(read.Target, folder + u"\\" + target)) << TextToUtf8(read.Target);
        // The working folder is accepted with or without its trailing backslash.
        EXPECT_TRUE(SameText(read.WorkingFolder, folder + u"\\") ||
                    SameText(read.WorkingFolder, folder))
            << TextToUtf8(read.WorkingFolder);
        EXPECT_EQ(read.Arguments, u"");
    }
}

void ExpectComRegistrations(const std::u16string& folder) {
    // Libraries of kind 1 must be registered as ordinary COM servers, those of kind 2 as
    // components of the COM+ application. The second list is raised to upper case because it is
    // later compared exactly.
    std::vector<std::u16string> kind1, kind2;
    for (const TManifestLine& line : BuiltManifest()) {
        if (line.Kind == u"1")
            kind1.push_back(folder + u"\\" + line.Name);
        if (line.Kind == u"2")
            kind2.push_back(UpperCase(folder + u"\\" + line.Name));
    }
    // Reads the registrations afresh on each call, as the waiting below needs, and accepts a
    // server path with or without quotes.
    const auto registered = [&](const std::u16string& library) {
        for (const TRegisteredClass& entry : ClassesServedFrom(folder))
            if (SameText(entry.Server, library) || SameText(entry.Server, u"\"" + library + u"\""))
                return true;
        return false;
    };
    for (const std::u16string& library : kind1)
        EXPECT_TRUE(WaitFor([&] { return registered(library); }, SettleTimeoutMs))
            << "no class of " << TextToUtf8(library);

    const auto catalog = Port<IComAdmin>().Connect();
    const auto applications = catalog->GetCollection(u"Applications");
    // A catalog collection holds no items until it is populated, so Count would otherwise give 0.
    applications->Populate();
    int found = 0;
    for (int i = 0; i < applications->Count(); ++i) {
        const auto application = applications->Item(i);
        if (application->Name() != sComPlusAppName)
            continue;
        ++found;
        const auto components = applications->GetCollection(u"Components", application->Key());
        components->Populate();
        std::vector<std::u16string> libraries;
        for (int c = 0; c < components->Count(); ++c) {
            const std::u16string library =
                UpperCase(std::get<std::u16string>(components->Item(c)->Value(u"DLL")));
            // A library with several classes appears once per component. Only its first appearance
            // is kept, which leaves the order of the catalog intact.
            if (std::find(libraries.begin(), libraries.end(), library) == libraries.end())
                libraries.push_back(library);
        }
        // The vectors must agree in order as well as content: a missing library, an extra one or
        // another sequence than the manifest's fails.
        EXPECT_EQ(libraries, kind2) << "the components of the COM+ application";
    }
    // Counting the matches also catches a second application of the same name, which a repeated
    // install could leave behind.
    EXPECT_EQ(found, 1) << "COM+ applications named " << TextToUtf8(sComPlusAppName);
}

std::optional<DWORD> RegistryNumber(HKEY root, const std::u16string& key, const wchar_t* name) {
    DWORD number = 0;
    DWORD size = sizeof number;
    if (RegGetValueW(root, W(key), name, RRF_RT_REG_DWORD, nullptr, &number, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return number;
}

// The spreadsheet opens the installed workbook at start, and the add-in key's name is the ProgID
// of a class that the installed Sheetlink.dll serves, as the spreadsheet program resolves it.
void ExpectSpreadsheetAddIn(const std::u16string& folder) {
    const std::u16string command = u"\"" + folder + u"\\Calcpack.xla\"";
    int naming = 0;
    for (const auto& [name, text] : SpreadsheetOpenValues())
        if (text.find(u"Calcpack.xla") != std::u16string::npos) {
            ++naming;
            EXPECT_EQ(TextToUtf8(text), TextToUtf8(command)) << TextToUtf8(name);
        }
    EXPECT_EQ(naming, 1) << "OPEN values naming Calcpack.xla in "
                         << TextToUtf8(SpreadsheetOptionsKey());

    const std::u16string addInKey(SheetlinkAddInKey);
    EXPECT_EQ(RegistryNumber(HKEY_CURRENT_USER, addInKey, L"LoadBehavior"), 3u);
    EXPECT_EQ(RegistryNumber(HKEY_CURRENT_USER, addInKey, L"CommandLineSafe"), 0u);
    const std::optional<std::u16string> name =
        RegistryText(HKEY_CURRENT_USER, addInKey, u"FriendlyName", 0);
    EXPECT_TRUE(name && !name->empty()) << "the add-in has no name";
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, addInKey, u"Description", 0), name);

    const std::u16string progId = addInKey.substr(addInKey.rfind(u'\\') + 1);
    const std::u16string library = folder + u"\\Sheetlink.dll";
    const auto served = [&] {
        CLSID clsid;
        wchar_t text[40];
        if (FAILED(CLSIDFromProgID(W(progId), &clsid)) || !StringFromGUID2(clsid, text, 40))
            return false;
        for (const TRegisteredClass& entry : ClassesServedFrom(folder))
            if (SameText(entry.Clsid, FromW(text)))
                return SameText(entry.Server, library) ||
                       SameText(entry.Server, u"\"" + library + u"\"");
        return false;
    };
    EXPECT_TRUE(WaitFor(served, SettleTimeoutMs))
        << TextToUtf8(progId) << " is no class of " << TextToUtf8(library);
}

void ExpectDatabase(TInstallMachine& machine, const std::u16string& database) {
    const auto connection = Port<IDatabaseProvider>().NewConnection();
    connection->Open(FormatConnectionString(sSqlDatabaseConnectionText,
                                            {machine.Password, machine.User, database, u"."}));
    const TQueryResult versions =
        connection->Query(u"SELECT CSMC FROM tabXTCS WHERE CSMC LIKE 'VER%'");
    // Stops before the row is indexed when there is none, and also rejects a database that holds
    // more than one version entry.
    ASSERT_EQ(versions.Packet.Rows.size(), 1u);
    EXPECT_EQ(ValueToText(versions.Packet.Rows[0].at(0)), u"VER5.8");
    const TQueryResult keys = connection->Query(u"SELECT COUNT(*) FROM tabXTCS");
    // A lower bound only, so that seed content may grow without a change here.
    EXPECT_GE(std::stoi(TextToUtf8(ValueToText(keys.Packet.Rows.at(0).at(0)))), 40)
        << "the seed content is not in the database";
}

} // namespace

void ExpectFullInstallation(TInstallMachine& machine, const std::u16string& folder,
                            const std::u16string& database, const TBytes& driverBytes) {
    {
        SCOPED_TRACE("payloads");
        ExpectPayloads(machine, folder, driverBytes);
    }
    {
        SCOPED_TRACE("registry");
        ExpectRegistry(machine, folder, database);
    }
    {
        SCOPED_TRACE("services and console");
        ExpectServerPrograms(folder);
    }
    {
        SCOPED_TRACE("shortcuts");
        ExpectShortcuts(folder);
    }
    {
        SCOPED_TRACE("COM and COM+");
        ExpectComRegistrations(folder);
    }
    {
        SCOPED_TRACE("spreadsheet add-in");
        ExpectSpreadsheetAddIn(folder);
    }
    {
        SCOPED_TRACE("database");
        ExpectDatabase(machine, database);
    }
}
