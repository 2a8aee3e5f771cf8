// The real Lanmore.exe on a medium folder of its own, as a download or a disc leaves it, driven
// through its windows by window messages from this process as a user drives it: the main window
// and the check window in each language (kept as PNG files in
// build/<preset>/launcher-windows/ for the people who look at the run), the database line on
// the stand-in SQL Server service and the stand-in engine setup, the spreadsheet line on the
// spreadsheet programs' stand-in, the start of the matching installer build (a test installer
// that records its runs) and the launcher's wait on it, and a damaged or missing branding file.
#include "core/Text.h"
#include "foundation/unBranding.h"
#include "foundation/unReg_File.h"
#include "integration/unServerSteps.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/common/StandinLocations.h"
#include "standins/spreadsheet/SpreadsheetStandinFiles.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/wine/RunningProgram.h"
#include "tests/support/wine/SavedValues.h"
#include "tests/support/wine/ScreenCapture.h"
#include "tests/support/wine/StandinPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace {

constexpr DWORD WindowTimeout = 60000;
constexpr std::uint32_t TickBgr = 0x00A000;  // the check window's green tick
constexpr std::uint32_t CrossBgr = 0xD20000; // and its red cross

// Asked every 100 ms.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
    return WaitUntil(condition, std::chrono::milliseconds(timeoutMs),
                     std::chrono::milliseconds(100));
}

std::u16string WindowText(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return FromW(text);
}

struct TTopSearch {
    const wchar_t* Class;
    std::u16string Title;
    HWND Found = nullptr;
};

BOOL CALLBACK MatchTop(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TTopSearch*>(data);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) && lstrcmpiW(name, search->Class) == 0 &&
        WindowText(window) == search->Title) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

// A shown top-level window of the class and title, or nullptr.
HWND TopWindow(const wchar_t* windowClass, const std::u16string& title) {
    TTopSearch search{windowClass, title};
    EnumWindows(MatchTop, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND WaitForTopWindow(const wchar_t* windowClass, const std::u16string& title,
                      DWORD timeoutMs = WindowTimeout) {
    HWND found = nullptr;
    WaitFor([&] { return (found = TopWindow(windowClass, title)) != nullptr; }, timeoutMs);
    return found;
}

// A message box of the title: its text, and the button the user takes.
HWND WaitForBox(const std::u16string& title) {
    return WaitForTopWindow(L"#32770", title);
}
std::u16string BoxText(HWND box) {
    wchar_t text[2048] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 2048);
    return FromW(text);
}
void Answer(HWND box, int button) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

// The visible buttons (push buttons and options) of the form with that caption.
std::vector<HWND> ButtonsCaptioned(HWND form, std::u16string_view caption) {
    std::vector<HWND> found;
    for (HWND button : VisibleChildren(form, L"Button"))
        if (WindowText(button) == caption)
            found.push_back(button);
    return found;
}

// The user's click, as the button's parent hears of it.
void Click(HWND button) {
    PostMessageW(GetParent(button), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(button)), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

int PixelsOf(const TPixels& picture, std::uint32_t bgr) {
    int count = 0;
    for (const std::uint32_t pixel : picture.Bgra)
        count += (pixel & 0xFFFFFF) == bgr ? 1 : 0;
    return count;
}

// A banner of the launcher's size: a blue band over a light ground.
TBytes BannerBitmap() {
    constexpr int width = 585, height = 69, rowSize = (width * 3 + 3) / 4 * 4;
    TBytes bitmap{'B', 'M'};
    const auto put = [&](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bitmap.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    put(54 + rowSize * height, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(rowSize * height, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 8);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const bool band = y >= 20 && y < 50;
            bitmap.insert(bitmap.end(), band ? std::initializer_list<std::uint8_t>{160, 90, 30}
                                             : std::initializer_list<std::uint8_t>{250, 245, 240});
        }
        bitmap.resize(bitmap.size() + (rowSize - width * 3), 0);
    }
    return bitmap;
}

// A value of the product key under HKEY_CURRENT_USER, set for the test and put back afterwards.
class TSavedUserValue {
public:
    TSavedUserValue(const wchar_t* name, std::optional<std::u16string> value) : FName(name) {
        DWORD size = sizeof FValue;
        FHad = RegGetValueW(HKEY_CURRENT_USER, W(std::u16string(sProductKey)), FName, RRF_RT_REG_SZ,
                            nullptr, FValue, &size) == ERROR_SUCCESS;
        Set(value);
    }
    ~TSavedUserValue() { Set(FHad ? std::optional<std::u16string>(FromW(FValue)) : std::nullopt); }
    TSavedUserValue(const TSavedUserValue&) = delete;
    TSavedUserValue& operator=(const TSavedUserValue&) = delete;

private:
    const wchar_t* FName;
    wchar_t FValue[1024] = {};
    bool FHad = false;
    void Set(const std::optional<std::u16string>& value) {
        const std::u16string key(sProductKey);
        if (value)
            RegSetKeyValueW(HKEY_CURRENT_USER, W(key), FName, REG_SZ, W(*value),
                            static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, W(key), FName);
    }
};

// The spreadsheet programs the machine has, through the stand-in's settings file; the file is
// put back afterwards.
class TSpreadsheets {
public:
    TSpreadsheets()
        : FData(StandinLocation(L"Spreadsheets", L"DataFolder")),
          FLibrary(StandinLocation(L"Spreadsheets", L"Library").u16string()),
          FOriginal(ReadHostFile(Settings())) {}
    ~TSpreadsheets() {
        if (FOriginal)
            WriteHostFile(Settings(), *FOriginal);
        else
            std::filesystem::remove(Settings());
        RegSvr32(u"/s", FLibrary);
    }
    TSpreadsheets(const TSpreadsheets&) = delete;
    TSpreadsheets& operator=(const TSpreadsheets&) = delete;

    void Install(const std::string& settings) {
        WriteHostFile(Settings(), settings);
        RegSvr32(u"/s", FLibrary);
    }

private:
    std::filesystem::path FData;
    std::u16string FLibrary;
    std::optional<std::string> FOriginal;
    std::filesystem::path Settings() const { return FData / cSpreadsheetSettingsFile; }
};

const std::string Excel32 = "[Excel.Application]\r\nVersion=16.0\r\nBitness=32\r\n";
const std::string Excel64 = "[Excel.Application]\r\nVersion=16.0\r\nBitness=64\r\n";
const std::string WpsOnly = "[Ket.Application]\r\nVersion=11.1\r\n";
const std::string NoSpreadsheet = "";

// The machine's SQL Server services, through the service control manager. The session installs
// the stand-in's "MSSQLSERVER" (running) and "MSSQL$STANDBY" (stopped); a test that changes them
// leaves them so again.
class TSqlServices {
public:
    TSqlServices() : FManager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)) {}
    ~TSqlServices() {
        Remove(u"MSSQL$BROKEN");
        Ensure(u"MSSQLSERVER", true);
        Ensure(u"MSSQL$STANDBY", false);
        CloseServiceHandle(FManager);
    }
    TSqlServices(const TSqlServices&) = delete;
    TSqlServices& operator=(const TSqlServices&) = delete;

    static std::u16string StandinProgram() {
        return BuiltProgramPath(u"standins\\SqlStandinService.exe");
    }

    // The state of the service; 0 when it is not installed.
    DWORD State(const std::u16string& name) const {
        SC_HANDLE service = OpenServiceW(FManager, W(name), SERVICE_QUERY_STATUS);
        if (!service)
            return 0;
        SERVICE_STATUS status{};
        QueryServiceStatus(service, &status);
        CloseServiceHandle(service);
        return status.dwCurrentState;
    }
    bool WaitForState(const std::u16string& name, DWORD state) const {
        return WaitFor([&] { return State(name) == state; }, 30000);
    }
    void Stop(const std::u16string& name) const {
        SC_HANDLE service = OpenServiceW(FManager, W(name), SERVICE_STOP | SERVICE_QUERY_STATUS);
        if (!service)
            return;
        SERVICE_STATUS status{};
        ControlService(service, SERVICE_CONTROL_STOP, &status);
        CloseServiceHandle(service);
        WaitForState(name, SERVICE_STOPPED);
    }
    void Remove(const std::u16string& name) const {
        Stop(name);
        SC_HANDLE service = OpenServiceW(FManager, W(name), DELETE);
        if (!service)
            return;
        DeleteService(service);
        CloseServiceHandle(service);
        WaitFor([&] { return State(name) == 0; }, 30000);
    }
    // Installed, stopped, with that program.
    void Add(const std::u16string& name, const std::u16string& program = StandinProgram()) const {
        const std::u16string binaryPath = u"\"" + program + u"\"";
        SC_HANDLE service =
            CreateServiceW(FManager, W(name), W(name), SERVICE_ALL_ACCESS,
                           SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                           W(binaryPath), nullptr, nullptr, nullptr, nullptr, nullptr);
        if (service)
            CloseServiceHandle(service);
    }
    void Start(const std::u16string& name) const {
        SC_HANDLE service = OpenServiceW(FManager, W(name), SERVICE_START);
        if (!service)
            return;
        StartServiceW(service, 0, nullptr);
        CloseServiceHandle(service);
        WaitForState(name, SERVICE_RUNNING);
    }
    void Ensure(const std::u16string& name, bool running) const {
        if (State(name) == 0)
            Add(name);
        if (running)
            Start(name);
        else
            Stop(name);
    }

private:
    SC_HANDLE FManager;
};

// A medium folder as the distribution leaves it: Lanmore.exe and, in "bin", the two installer
// builds (here the test installer under both names) and the branding file.
class TMedium {
public:
    TTempFolder Temp;
    const std::filesystem::path Root = Temp.HostPath() / "medium";
    const std::filesystem::path Bin = Root / "bin";

    explicit TMedium(bool branding = true) {
        std::filesystem::create_directories(Bin);
        Copy(BuiltProgramPath(u"launcher\\Lanmore.exe"), Root / "Lanmore.exe");
        for (const char* build : {"Hexamoor_x32.exe", "Hexamoor_x64.exe"})
            Copy(BuiltProgramPath(u"tests\\wine-launcher\\test_installer.exe"), Bin / build);
        if (branding) {
            const TBytes bytes = MakeBrandingFile(
                {{u"a10", u"Velkor 安装程序"}, {u"a16", u"Velkor"}, {u"a18", u"Velkor Agent"}},
                BannerBitmap());
            WriteHostFile(Bin / "PInfo.dat", std::string(bytes.begin(), bytes.end()));
        }
        InstallerWait(1000);
    }

    static void Copy(const std::u16string& from, const std::filesystem::path& to) {
        EXPECT_TRUE(CopyFileW(W(from), to.c_str(), FALSE)) << TextToUtf8(from);
    }
    void InstallerWait(int ms) const { WriteHostFile(Bin / "Wait.txt", std::to_string(ms)); }
    // The installer builds started from now on wait until ReleaseInstaller.
    void HoldInstaller() const { WriteHostFile(Bin / "Wait.txt", "held"); }
    void ReleaseInstaller() const { WriteHostFile(Bin / "Release.txt", "go"); }
    // The stand-in engine setup in bin\MSDERelA with its settings file.
    void EngineSetup(const std::string& settings) const {
        std::filesystem::create_directories(Bin / "MSDERelA");
        Copy(BuiltProgramPath(u"standins\\Setup.exe"), Bin / "MSDERelA" / "Setup.exe");
        WriteHostFile(Bin / "MSDERelA" / "Setup.ini", settings);
    }
    // The lines the installer builds recorded, in order.
    std::vector<std::string> Runs() const {
        std::vector<std::string> runs;
        std::istringstream lines(ReadHostFile(Bin / "Runs.log").value_or(""));
        for (std::string line; std::getline(lines, line);)
            runs.push_back(line);
        return runs;
    }
    bool WaitForRuns(std::size_t count, DWORD timeoutMs = WindowTimeout) const {
        return WaitFor([&] { return Runs().size() >= count; }, timeoutMs);
    }
    std::u16string Command() const { return u"\"" + (Root / "Lanmore.exe").u16string() + u"\""; }
};

// What the windows say in one language.
struct TLanguage {
    const char16_t* Flag;
    const char16_t* Tag;
    const char16_t* Title;
    const char16_t* Install;
    const char16_t* Close;
    const char16_t* CheckTitle;
    const char16_t* HintTitle;
    const char16_t* NoSpreadsheet;
};

void PrintTo(const TLanguage& language, std::ostream* out) {
    *out << TextToUtf8(language.Tag);
}

const TLanguage Simplified{u"A",
                           u"zh_CN",
                           u"Velkor 安装程序 - 单机版",
                           u"安装...",
                           u"关闭",
                           u"安装条件检测",
                           u"提示",
                           u"没有检测到 Excel或WPS，继续安装本系统前，请先安装 Excel或WPS，"
                           u"推荐首选Excel ！"};

// Lanmore started on the medium; ended from its Exit button by the test.
class TLanmore {
public:
    explicit TLanmore(const TMedium& medium) : Program(medium.Command()) {
        Window = Program.WaitForWindow(WindowTimeout);
    }
    TRunningProgram Program;
    HWND Window = nullptr;

    // The enabled install button; there is one (of the five that carry the caption).
    HWND InstallButton(const TLanguage& language) const {
        for (HWND button : ButtonsCaptioned(Window, language.Install))
            if (IsWindowEnabled(button))
                return button;
        return nullptr;
    }
    bool Exited(DWORD timeoutMs) const {
        DWORD code = 99;
        return Program.WaitForExit(timeoutMs, code) && code == 0;
    }
};

const std::u16string Screens = BuiltProgramPath(u"launcher-windows\\");

class LanmoreLanguages : public ::testing::TestWithParam<TLanguage> {};

// Each language: the main window with its title and greyed kinds, and the check window with the
// database line ticked and the spreadsheet line crossed when the machine has no spreadsheet
// program; both kept as pictures.
TEST_P(LanmoreLanguages, BothWindowsInTheLanguageAndTheSpreadsheetMessage) {
    const TLanguage& language = GetParam();
    CreateDirectoryW(W(Screens), nullptr);
    TSavedUserValue stored(L"CurLang", std::u16string(language.Flag));
    TSpreadsheets spreadsheets;
    spreadsheets.Install(NoSpreadsheet);
    TSqlServices services;
    services.Ensure(u"MSSQLSERVER", true);
    const TMedium medium;

    const TLanmore lanmore(medium);
    ASSERT_NE(lanmore.Window, nullptr) << "no window shown";
    EXPECT_TRUE(WaitFor([&] { return WindowText(lanmore.Window) == language.Title; }, 10000))
        << TextToUtf8(WindowText(lanmore.Window));
    const std::vector<HWND> installs = ButtonsCaptioned(lanmore.Window, language.Install);
    EXPECT_EQ(installs.size(), 5u);
    EXPECT_EQ(std::count_if(installs.begin(), installs.end(), IsWindowEnabled), 1);
    WritePng(Screens + u"Lanmore-" + language.Tag + u"-main.png", SettledCapture(lanmore.Window));

    const HWND install = lanmore.InstallButton(language);
    ASSERT_NE(install, nullptr);
    Click(install);
    const HWND check = WaitForTopWindow(L"VelkorForm", language.CheckTitle);
    ASSERT_NE(check, nullptr) << "no check window";
    const HWND box = WaitForBox(language.HintTitle);
    ASSERT_NE(box, nullptr) << "no message";
    EXPECT_EQ(BoxText(box), language.NoSpreadsheet);
    // The box moved off the screen (far enough whatever the screen's DPI), the check window
    // shows its lines as they ended.
    WaitFor([&] { return IsWindowVisible(box) != FALSE; }, 10000);
    SetWindowPos(box, nullptr, -4000, -4000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const TPixels lines = SettledCapture(check);
    WritePng(Screens + u"Lanmore-" + language.Tag + u"-check.png", lines);
    EXPECT_GT(PixelsOf(lines, TickBgr), 20) << "no tick on the database line";
    EXPECT_GT(PixelsOf(lines, CrossBgr), 20) << "no cross on the spreadsheet line";
    Answer(box, IDOK);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(check) || !IsWindowVisible(check); }, 20000));
    EXPECT_TRUE(medium.Runs().empty()) << "an installer started";

    const std::vector<HWND> close = ButtonsCaptioned(lanmore.Window, language.Close);
    ASSERT_EQ(close.size(), 1u);
    Click(close[0]);
    EXPECT_TRUE(lanmore.Exited(20000));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanmoreLanguages,
    ::testing::Values(Simplified,
                      TLanguage{u"B", u"zh_TW", u"V6.2版 安裝程式 - 單機版", u"安裝...", u"關閉",
                                u"安裝條件檢測", u"提示",
                                u"沒有檢測到 Excel或WPS，繼續安裝本系統前，請先安裝 Excel或WPS，"
                                u"推薦首選Excel ！"},
                      TLanguage{u"C", u"en", u"V6.2 Setup Program  - Personal", u"Setup...",
                                u"Exit", u"Installation conditon inspection", u"Hint",
                                u"Please install Excel first!"}),
    [](const ::testing::TestParamInfo<TLanguage>& info) { return TextToUtf8(info.param.Tag); });

// The spreadsheet program's bitness chooses the installer build; the launcher waits for it, so
// that closing the launcher during an install ends it only after the installer has ended.
TEST(LanmoreDispatch, TheMatchingInstallerBuildStartsAndIsWaitedFor) {
    TSavedUserValue stored(L"CurLang", std::u16string(u"A"));
    TSpreadsheets spreadsheets;
    TSqlServices services;
    services.Ensure(u"MSSQLSERVER", true);
    const TMedium medium;
    const TLanmore lanmore(medium);
    ASSERT_NE(lanmore.Window, nullptr) << "no window shown";
    const HWND install = lanmore.InstallButton(Simplified);
    ASSERT_NE(install, nullptr);

    struct {
        const std::string& spreadsheets;
        std::string build;
    } cases[] = {{Excel32, "Hexamoor_x32"}, {WpsOnly, "Hexamoor_x32"}};
    std::size_t lines = 0;
    for (const auto& c : cases) {
        spreadsheets.Install(c.spreadsheets);
        Click(install);
        ASSERT_TRUE(medium.WaitForRuns(lines += 2)) << c.build << " did not run to its end";
        EXPECT_EQ(medium.Runs()[lines - 2], c.build + " started");
        EXPECT_EQ(medium.Runs()[lines - 1], c.build + " ended");
    }

    spreadsheets.Install(Excel64);
    medium.HoldInstaller();
    Click(install);
    ASSERT_TRUE(medium.WaitForRuns(lines + 1)) << "the 64-bit build did not start";
    EXPECT_EQ(medium.Runs()[lines], "Hexamoor_x64 started");
    // Closed while the installer it waits for is held, the launcher stays until that has ended.
    Click(ButtonsCaptioned(lanmore.Window, u"关闭").at(0));
    EXPECT_FALSE(lanmore.Exited(5000)) << "the launcher ended before the installer";
    medium.ReleaseInstaller();
    ASSERT_TRUE(medium.WaitForRuns(lines + 2)) << "the released installer did not end";
    EXPECT_EQ(medium.Runs().back(), "Hexamoor_x64 ended");
    EXPECT_TRUE(lanmore.Exited(30000));
}

// The database line on the machine's services: no engine without and with the engine setup on
// the medium (refused, agreed with a setup that installs nothing, agreed with one that installs
// the stand-in's engine), a named instance only, an engine whose start fails, a stopped engine.
TEST(LanmoreDatabase, TheDatabaseLineOnTheMachinesServices) {
    TSavedUserValue stored(L"CurLang", std::u16string(u"A"));
    TSpreadsheets spreadsheets;
    spreadsheets.Install(Excel32);
    TSqlServices services;
    services.Remove(u"MSSQLSERVER");
    services.Remove(u"MSSQL$STANDBY");
    const TMedium medium;
    const TLanmore lanmore(medium);
    ASSERT_NE(lanmore.Window, nullptr) << "no window shown";
    const HWND install = lanmore.InstallButton(Simplified);
    ASSERT_NE(install, nullptr);
    // One click: the check window, each message in turn answered, then the window gone.
    const auto check = [&](const std::vector<std::pair<std::u16string, int>>& boxes,
                           const char* what) {
        Click(install);
        const HWND window = WaitForTopWindow(L"VelkorForm", u"安装条件检测");
        ASSERT_NE(window, nullptr) << what;
        for (const auto& [text, answer] : boxes) {
            const HWND box = WaitForBox(answer == IDOK ? u"提示" : u"确认");
            ASSERT_NE(box, nullptr) << what << ": no box for " << TextToUtf8(text);
            EXPECT_EQ(BoxText(box), text) << what;
            Answer(box, answer);
            WaitFor([&] { return !IsWindow(box); }, 10000);
        }
        EXPECT_TRUE(
            WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); }, WindowTimeout))
            << what << ": the check window stays";
        EXPECT_EQ(TopWindow(L"#32770", u"提示"), nullptr) << what << ": a further message";
    };
    const std::u16string offer = u"没有在本机检测出MS系列数据库，是否现在安装免费数据库 MSDE2000 ?";
    const std::u16string password = RandomPassword();
    const std::u16string hint = u"免费数据库 MSDE2000 安装后，数据库管理员账户 SA 的密码是：" +
                                password + u"\r\n请记下这个密码，安装本系统时需要输入它！";
    const std::string settings =
        "[Options]\r\nSAPWD=" + TextToUtf8(password) +
        "\r\n[Standin]\r\nServiceProgram=" + TextToUtf8(TSqlServices::StandinProgram()) + "\r\n";

    check({{u"没有在本机检测出MS系列数据库！\r\n继续安装本系统前，请先安装MS系列数据库！\r\n"
            u"本版安装程序不含数据库 MSDE2000，请单独安装MS系列数据库，"
            u"或者重新下载含有MSDE2000的安装程序！",
            IDOK}},
          "no engine, no setup");
    medium.EngineSetup(settings + "Install=no\r\n");
    check({{offer, IDNO}, {u"继续安装本系统前，请先安装MS系列数据库！", IDOK}}, "setup refused");
    check({{offer, IDYES}, {hint, IDOK}}, "setup installs nothing");
    EXPECT_EQ(services.State(u"MSSQLSERVER"), 0u);
    EXPECT_TRUE(medium.Runs().empty()) << "an installer started";

    medium.EngineSetup(settings);
    check({{offer, IDYES}, {hint, IDOK}}, "setup installs the engine");
    ASSERT_TRUE(medium.WaitForRuns(2)) << "no installer after the engine setup";
    EXPECT_NE(services.State(u"MSSQLSERVER"), 0u);

    services.Remove(u"MSSQLSERVER");
    services.Add(u"MSSQL$STANDBY");
    check({}, "named instance, stopped");
    ASSERT_TRUE(medium.WaitForRuns(4)) << "no installer with the named instance";
    EXPECT_TRUE(services.WaitForState(u"MSSQL$STANDBY", SERVICE_RUNNING));

    services.Remove(u"MSSQL$STANDBY");
    services.Add(u"MSSQL$BROKEN", u"Z:\\nonexistent\\sqlservr.exe");
    check({{u"数据库软件（MSSQL/MSDE）未能正常启动，请检查原因！", IDOK}}, "start fails");
    EXPECT_EQ(medium.Runs().size(), 4u);

    services.Remove(u"MSSQL$BROKEN");
    services.Add(u"MSSQLSERVER");
    check({}, "default instance, stopped");
    ASSERT_TRUE(medium.WaitForRuns(6)) << "no installer with the stopped engine";
    EXPECT_TRUE(services.WaitForState(u"MSSQLSERVER", SERVICE_RUNNING));

    Click(ButtonsCaptioned(lanmore.Window, u"关闭").at(0));
    EXPECT_TRUE(lanmore.Exited(20000));
}

// Without its branding file, or with a damaged one, the launcher says so once and ends.
TEST(LanmoreBranding, AMissingOrDamagedBrandingFileEndsTheProgram) {
    struct {
        const char* what;
        std::optional<std::string> branding;
    } cases[] = {{"missing", std::nullopt}, {"damaged", std::string("not a branding file")}};
    for (const auto& c : cases) {
        const TMedium medium(false);
        if (c.branding)
            WriteHostFile(medium.Bin / "PInfo.dat", *c.branding);
        const TRunningProgram program(medium.Command());
        const HWND box = WaitForBox(u"提示");
        ASSERT_NE(box, nullptr) << c.what;
        const std::u16string text = BoxText(box);
        const std::u16string fixed = u"缺少文件，程序结束运行！\r\n";
        EXPECT_EQ(text.substr(0, fixed.size()), fixed) << c.what;
        EXPECT_EQ(text.size() > fixed.size(), c.branding.has_value()) << TextToUtf8(text);
        Answer(box, IDOK);
        DWORD code = 99;
        EXPECT_TRUE(program.WaitForExit(20000, code)) << c.what;
    }
}

// What an install records on the machine, put back afterwards; the server services it installs
// from the install folder, which goes with the test, are removed again.
struct TSavedInstall {
    TSavedInstallValues Values;
    struct TServerRemoval {
        ~TServerRemoval() { RemoveOldServer(); }
    } Server;
};

// Enter on the form once it shows its last change, the wizard's Next; true once the form shows
// the next page and has settled.
bool Next(HWND form) {
    if (!IsWindow(form))
        return false;
    const TPixels before = SettledCapture(form);
    PostMessageW(form, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(form, WM_KEYUP, VK_RETURN, 0);
    if (!WaitFor([&] { return IsWindow(form) && CaptureWindow(form) != before; }, 60000))
        return false;
    SettledCapture(form);
    return true;
}

void SetText(HWND edit, const std::u16string& text) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(text)), SMTO_ABORTIFHUNG,
                        10000, &result);
}

// The medium with the real 32-bit installer: Lanmore, its checks, the installer's pages to
// Finish, and the launcher, closed during the install, ending only after the installer has.
// Both programs are those of the signed medium that tests/medium makes, whose installer carries
// its payloads signed.
TEST(LanmoreWholeRun, FromTheSignedMediumThroughTheInstallerToFinish) {
    const TMedium medium;
    TMedium::Copy(BuiltProgramPath(u"signed-medium\\Lanmore.exe"), medium.Root / "Lanmore.exe");
    TMedium::Copy(BuiltProgramPath(u"signed-medium\\bin\\Hexamoor_x32.exe"),
                  medium.Bin / "Hexamoor_x32.exe");
    const std::filesystem::path pc = medium.Temp.HostPath() / "Velkor" / "PC";
    std::filesystem::create_directories(pc);
    TSavedUserValue stored(L"CurLang", std::u16string(u"A"));
    TSavedInstall saved;
    TSpreadsheets spreadsheets;
    spreadsheets.Install(Excel32);
    TSqlServices services;
    services.Ensure(u"MSSQLSERVER", true);
    const std::u16string user = u"velkor_medium", password = RandomPassword();
    // A login of the test's own on the stand-in's default server.
    ProvisionStandinLogin(u".", user, password);

    const TLanmore lanmore(medium);
    ASSERT_NE(lanmore.Window, nullptr) << "no window shown";
    const HWND install = lanmore.InstallButton(Simplified);
    ASSERT_NE(install, nullptr);
    Click(install);
    HWND wizard = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (wizard = FindWindowW(L"VelkorForm", L"程序安装")) != nullptr; }, 120000))
        << "the installer's window did not show";
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(wizard) != FALSE; }, 60000));
    // The launcher is closed while the installer runs: it ends only once the installer has.
    Click(ButtonsCaptioned(lanmore.Window, u"关闭").at(0));

    ASSERT_TRUE(Next(wizard)) << "no agreement page";
    // The upper option accepts the agreement.
    const HWND accept = FromTheTop(wizard, L"Button").at(0);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(accept, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 10000, &result);
    ASSERT_TRUE(Next(wizard)) << "no folder page";
    const std::vector<HWND> folder = FromTheTop(wizard, L"Edit");
    ASSERT_FALSE(folder.empty()) << "no folder field";
    SetText(folder[0], medium.Temp.Path() + u"Velkor");
    ASSERT_TRUE(Next(wizard)) << "no identity page";
    ASSERT_TRUE(Next(wizard)) << "no database page";
    const std::vector<HWND> fields = FromTheTop(wizard, L"Edit");
    ASSERT_GE(fields.size(), 4u) << "the database page lacks its fields";
    SetText(fields[0], u".");
    SetText(fields[1], user);
    SetText(fields[2], password);
    std::random_device random;
    SetText(fields[3], u"MEDIUM" + IntToStr(static_cast<int>(random() % 1000000)));
    ASSERT_TRUE(Next(wizard)) << "the install did not start";
    // The last page shows Finish alone.
    const auto finish = [&] {
        const std::vector<HWND> buttons = VisibleChildren(wizard, L"Button");
        return buttons.size() == 1 && WindowText(buttons[0]) == u"完成" ? buttons[0] : nullptr;
    };
    ASSERT_TRUE(WaitFor([&] { return finish() != nullptr; }, 300000))
        << "the install did not reach the last page";
    CreateDirectoryW(W(Screens), nullptr);
    WritePng(Screens + u"Lanmore-zh_CN-installer-finished.png", SettledCapture(wizard));
    EXPECT_FALSE(lanmore.Exited(0)) << "the launcher ended before the installer";
    PostMessageW(finish(), BM_CLICK, 0, 0);
    EXPECT_TRUE(lanmore.Exited(120000)) << "the launcher still runs after the installer ended";
    EXPECT_TRUE(std::filesystem::exists(pc / "License.txt"));
    // The 32-bit build's own payloads, written by its pipeline.
    for (const char* name : {"Deskpad.exe", "Auxserv.dll", "Hubcore.dll", "func1.xdll"})
        EXPECT_TRUE(std::filesystem::is_regular_file(pc / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(pc / "zint.dll"));
}

struct TProcessWindows {
    DWORD Process;
    std::vector<HWND> Shown;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM data) {
    auto* windows = reinterpret_cast<TProcessWindows*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == windows->Process && IsWindowVisible(window))
        windows->Shown.push_back(window);
    return TRUE;
}

// The shown top-level windows of the process that owns the window.
std::vector<HWND> ShownWindowsOfItsProgram(HWND window) {
    TProcessWindows windows{};
    GetWindowThreadProcessId(window, &windows.Process);
    EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&windows));
    return windows.Shown;
}

// Without its branding file (or with a damaged one) the launcher's only window is its message,
// and closing that window, as any window is closed, ends the program.
TEST(LanmoreWithoutBranding, ItsOnlyWindowIsTheMessageAndClosingItEndsTheProgram) {
    const struct {
        const char* what;
        std::optional<std::string> branding;
    } cases[] = {{"missing", std::nullopt}, {"damaged", std::string("not a branding file")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMedium medium(false);
        if (c.branding)
            WriteHostFile(medium.Bin / "PInfo.dat", *c.branding);
        const TRunningProgram program(medium.Command());
        const HWND box = WaitForBox(u"提示");
        ASSERT_NE(box, nullptr);
        for (const HWND shown : ShownWindowsOfItsProgram(box))
            EXPECT_EQ(shown, box) << "a window besides the message: "
                                  << TextToUtf8(WindowText(shown));
        PostMessageW(box, WM_CLOSE, 0, 0);
        DWORD code = 99;
        ASSERT_TRUE(program.WaitForExit(30000, code)) << "still running after its window closed";
        EXPECT_EQ(code, 0u);
    }
}

} // namespace
