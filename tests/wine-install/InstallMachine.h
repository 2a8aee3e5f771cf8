#pragma once
// Whole unattended installations through this build's real installer on the Wine machine of the
// test session and its stand-ins: the installer copied with a branding file into a download
// folder of its own, a database login of the test's own, the spreadsheet program of the build's
// bitness, and everything an installation leaves on the machine put back or removed afterwards.
// The checks of what a full installation must make are here too, so that each test runs them
// after its own installations.

#include "core/Text.h"
#include "tests/support/TempFolder.h"

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN64
inline constexpr std::u16string_view InstallerName = u"Hexamoor_x64";
inline constexpr std::u16string_view DriverLibrary = u"celldrv2.dll";
inline constexpr REGSAM ProductView = KEY_WOW64_64KEY;
inline constexpr REGSAM OtherView = KEY_WOW64_32KEY;
#else
inline constexpr std::u16string_view InstallerName = u"Hexamoor_x32";
inline constexpr std::u16string_view DriverLibrary = u"celldrv1.dll";
inline constexpr REGSAM ProductView = KEY_WOW64_32KEY;
inline constexpr REGSAM OtherView = KEY_WOW64_64KEY;
#endif

struct TManifestLine {
    std::u16string Name;
    std::u16string Kind;
};

// The manifest this build embeds in its installer, in order.
std::vector<TManifestLine> BuiltManifest();
// A payload's bytes as the installer writes them into the install folder: NavSets as stored,
// the payloads installed in container form as the build nested them, the others unpacked.
TBytes InstalledPayload(const std::u16string& name);
TBytes ReadBytes(const std::u16string& path);
void WriteBytes(const std::u16string& path, const TBytes& bytes);
bool FileThere(const std::u16string& path);

// The shared driver folder: all users' application data + "\celldrv".
std::u16string MachineSharedDriverFolder();

// A folder of the system's (CSIDL_...) for the test's user.
std::u16string SpecialFolder(int csidl);
// Whether a process of that executable name runs.
bool ProcessRuns(std::u16string_view exeName);
// The service's state (0 when it is not installed) and its program's command line.
std::pair<DWORD, std::u16string> ServiceFacts(const std::u16string& name);

// The spreadsheet add-in's key (HKCU), whose name is the ProgID of the add-in's class.
inline constexpr std::u16string_view SheetlinkAddInKey =
    u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin";
// The options key (HKCU) of the spreadsheet version that the machine's stand-in installs, where an
// installation lists the add-in workbook among those opened at start.
std::u16string SpreadsheetOptionsKey();
// The start-up entries of that key (OPEN, OPEN1...): name and text, in name order.
std::vector<std::pair<std::u16string, std::u16string>> SpreadsheetOpenValues();

// A REG_SZ value of HKLM or HKCU in the registry view given, or nothing.
std::optional<std::u16string> RegistryText(HKEY root, const std::u16string& key,
                                           const std::u16string& name, REGSAM view = ProductView);

// The machine of one test: made ready when constructed, put back when destroyed.
class TInstallMachine {
public:
    TInstallMachine();
    ~TInstallMachine();
    TInstallMachine(const TInstallMachine&) = delete;
    TInstallMachine& operator=(const TInstallMachine&) = delete;

    TTempFolder Temp;
    const std::u16string User = u"velkor_install";
    const std::u16string Password;
    // The installer's copy in the download folder, and the branding file beside it.
    const std::u16string Installer;
    const std::u16string Branding;

    // A database name no earlier run has used.
    static std::u16string NewDatabaseName();
    // The answers of a full install into folder (the "\PC" rule adds its subfolder), keeping an
    // existing database of that name.
    std::string Answers(const std::u16string& folder, const std::u16string& database) const;
    // Runs the installer copy (or another program in its place) with the install kind and the
    // answers, silently, and gives its exit code; the log is kept in the build folder under
    // wizard-pages\<installer>-install-<name>.log.
    DWORD Run(const std::u16string& kind, const std::string& answers, const std::u16string& name,
              const std::u16string& program = {});
    std::string LogText() const;
    // What installreport prints about the installation in folder, the database password given
    // it in its environment; its exit code in exitCode.
    std::string Report(const std::u16string& folder, DWORD& exitCode) const;
    // An empty database of that name on the server, made with the test's login.
    void CreateDatabase(const std::u16string& database) const;

private:
    std::u16string FLog;
    std::map<std::u16string, std::optional<TBytes>> FSharedDrivers;
    std::optional<std::string> FSpreadsheets;
    std::vector<std::pair<std::u16string, std::u16string>> FOpenValues;
    struct TSavedValue {
        HKEY Root;
        std::u16string Key, Name;
        std::optional<std::u16string> Value;
    };
    std::vector<TSavedValue> FSaved;
    void Remember(HKEY root, const std::u16string& key, const std::u16string& name);
};

// Every check of a finished full installation into folder with the database of that name. The
// driver library of the shared folder is expected to hold driverBytes.
void ExpectFullInstallation(TInstallMachine& machine, const std::u16string& folder,
                            const std::u16string& database, const TBytes& driverBytes);
