// The in-process COM server of the spreadsheet programs' stand-in: "Excel.Application" and
// "Ket.Application", registered only for the programs that its settings file installs. The
// objects answer what the programs' probes read (Version, Excel's ProductCode) and Quit, and
// record when they are started, told to quit and released. An installed Excel has the options
// key of its version, as the real program keeps it for its user.

#include "payloads/comserver/ComRegistration.h"
#include "standins/common/AutomationObject.h"
#include "standins/common/StandinComServer.h"
#include "standins/common/StandinLocations.h"
#include "standins/spreadsheet/SpreadsheetStandinFiles.h"

#include <olectl.h>

#include <filesystem>
#include <string>

namespace {

std::filesystem::path DataFolder() {
    return std::filesystem::path(ComModulePath()).parent_path() / L"SpreadsheetData";
}

// A missing file, section or key gives an empty string, which the callers take as "not set"; text
// beyond 255 characters is cut off. The path is given with its folder because a bare file name
// would be looked up in the Windows directory.
std::wstring Setting(const wchar_t* progId, const wchar_t* name) {
    wchar_t value[256];
    GetPrivateProfileStringW(progId, name, L"", value, 256,
                             (DataFolder() / cSpreadsheetSettingsFile).c_str());
    return value;
}

bool Installed(const wchar_t* progId) {
    return !Setting(progId, L"Version").empty();
}

// Appends one line, creating the log on first use but not its folder. When the file cannot be
// opened, the event is dropped quietly and the application object carries on.
void Record(const std::wstring& event) {
    const HANDLE file =
        CreateFileW((DataFolder() / cSpreadsheetEventsFile).c_str(), FILE_APPEND_DATA,
                    FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    // Narrowing character by character keeps the text only for ASCII, which the ProgIDs and the
    // fixed words after them are.
    const std::string line(event.begin(), event.end());
    DWORD written = 0;
    WriteFile(file, (line + "\n").data(), static_cast<DWORD>(line.size() + 1), &written, nullptr);
    CloseHandle(file);
}

// Office's product code of the version: its 21st character is 0 for 32-bit builds and 1 for
// 64-bit ones.
std::wstring ProductCode(const std::wstring& version, const std::wstring& bitness) {
    // Version "16.0" with bitness "64" gives major "16" and the code
    // {90160000-0011-0000-1000-0000000FF1CE}; "9.0" is padded to "09" so that the code keeps its
    // length. A bitness other than "64", even an empty one, counts as 32-bit.
    std::wstring major = version.substr(0, version.find(L'.'));
    if (major.size() < 2)
        major.insert(0, 2 - major.size(), L'0');
    return L"{90" + major + L"0000-0011-0000-" + (bitness == L"64" ? L"1" : L"0") +
           L"000-0000000FF1CE}";
}

class TSpreadsheetApplication : public TAutomationObject {
public:
    explicit TSpreadsheetApplication(const wchar_t* progId) : FProgID(progId) {
        const std::wstring version = Setting(progId, L"Version");
        Record(FProgID + L" started");
        // The handler holds a copy of the text read at creation, so a later change of the settings
        // file shows only in new objects.
        Property(u"Version", [version](const TAutomationArgs&, VARIANT& r) {
            SetText(r, std::u16string(version.begin(), version.end()));
        });
        if (FProgID == L"Excel.Application") {
            std::wstring code = Setting(progId, L"ProductCode");
            if (code.empty())
                code = ProductCode(version, Setting(progId, L"Bitness"));
            Property(u"ProductCode", [code](const TAutomationArgs&, VARIANT& r) {
                SetText(r, std::u16string(code.begin(), code.end()));
            });
        }
        // Quit only writes its line; the object lives on until its destructor logs the release.
        Method(u"Quit", 0, 0,
               [this](const TAutomationArgs&, VARIANT&) { Record(FProgID + L" Quit"); });
    }
    ~TSpreadsheetApplication() override { Record(FProgID + L" released"); }

protected:
    std::u16string Source() const override {
        return std::u16string(FProgID.begin(), FProgID.end());
    }

private:
    std::wstring FProgID;
};

// Excel keeps its user's options in the key "Options" of its version's key under HKEY_CURRENT_USER,
// among them the workbooks that add-ins have it open at start (OPEN, OPEN1...). The key is made
// when missing and keeps what it holds, as over a reinstall of the program.
HRESULT KeepExcelOptions() {
    const std::wstring version = Setting(L"Excel.Application", L"Version");
    const std::wstring key = L"Software\\Microsoft\\Office\\" +
                             version.substr(0, version.find(L'.')) + L".0\\Excel\\Options";
    HKEY handle = nullptr;
    const LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_READ,
                                           nullptr, &handle, nullptr);
    if (status != ERROR_SUCCESS)
        return SELFREG_E_CLASS;
    RegCloseKey(handle);
    return S_OK;
}

IDispatch* NewExcel() {
    return new TSpreadsheetApplication(L"Excel.Application");
}
IDispatch* NewKet() {
    return new TSpreadsheetApplication(L"Ket.Application");
}

const TStandinClass cClasses[] = {
    {L"Excel.Application", L"{F6ED4A22-831D-4F36-B708-D95D27D578F8}",
     L"Spreadsheet stand-in Excel application", NewExcel},
    {L"Ket.Application", L"{FE2EFE75-E14D-4565-9A6D-8A75FCB1303D}",
     L"Spreadsheet stand-in Ket application", NewKet},
};

void Install() {
    std::filesystem::create_directories(DataFolder());
    SetStandinLocation(L"Spreadsheets", L"DataFolder", DataFolder());
    SetStandinLocation(L"Spreadsheets", L"Library", ComModulePath());
}

// Each program's class is registered while its settings file installs the program, and
// unregistered otherwise.
HRESULT RegisterInstalled(TStandinClasses classes) {
    HRESULT result = S_OK;
    for (unsigned i = 0; i < classes.Count; ++i) {
        const TStandinClasses one{&classes.Classes[i], 1};
        const HRESULT hr = Installed(classes.Classes[i].ProgID) ? RegisterStandinClasses(one)
                                                                : UnregisterStandinClasses(one);
        if (FAILED(hr))
            result = hr;
    }
    if (Installed(L"Excel.Application") && FAILED(KeepExcelOptions()))
        result = SELFREG_E_CLASS;
    return result;
}

void Uninstall() {
    RemoveStandinLocations(L"Spreadsheets");
}

} // namespace

const TStandinServer cStandinServer{
    {cClasses, sizeof cClasses / sizeof cClasses[0]}, Install, RegisterInstalled, Uninstall};
