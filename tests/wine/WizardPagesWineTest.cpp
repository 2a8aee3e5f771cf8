// The real installer, copied with a branding file into a folder of its own as a download
// leaves it, driven by window messages from this process as a user drives it: in each
// language it is walked through every page to Finish, with a login of its own on the
// stand-in SQL Server, and each page shows its heading, drawn as the form's font draws it, and
// is kept as a PNG file in the build folder (wizard-pages/<program>-<language>-<n>-<page>.png)
// for the people who look at the run.
#include "core/Text.h"
#include "foundation/unBranding.h"
#include "foundation/unReg_File.h"
#include "installer/PageCaptions.h"
#include "integration/unServerSteps.h"
#include "platform/port/Database.h"
#include "platform/port/Shell.h"
#include "platform/win32/com/Win32Dispatch.h"
#include "platform/win32/gui/Win32Dpi.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/wine/PendingDeletions.h"
#include "tests/support/wine/RunningProgram.h"
#include "tests/support/wine/SavedValues.h"
#include "tests/support/wine/ScreenCapture.h"
#include "tests/support/wine/StandinPrograms.h"
#include "toolkit/data/DbConnectionString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

#ifdef _WIN64
constexpr std::u16string_view ProgramName = u"Hexamoor_x64";
#else
constexpr std::u16string_view ProgramName = u"Hexamoor_x32";
#endif

constexpr DWORD WhiteBgra = 0xFFFFFF;

// The smallest box around the text's ink, drawn black on white in the font as a form of the
// screen's DPI draws it (the session may run at another DPI than 96).
TPixels InkOf(TFontData font, std::u16string_view text) {
    const TDpiScale dpi = SystemDpi();
    font.Height = dpi.ToScreen(font.Height);
    const TPixels drawn = DrawTextPixels(font, text, dpi.ToScreen(800), dpi.ToScreen(40));
    int left = drawn.Width, right = -1, top = drawn.Height, bottom = -1;
    for (int y = 0; y < drawn.Height; ++y)
        for (int x = 0; x < drawn.Width; ++x)
            if ((drawn.Bgra[static_cast<std::size_t>(y) * drawn.Width + x] & 0xFFFFFF) !=
                WhiteBgra) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    TPixels ink{std::max(right - left + 1, 0), std::max(bottom - top + 1, 0), {}};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.Bgra.push_back(drawn.Bgra[static_cast<std::size_t>(y) * drawn.Width + x]);
    return ink;
}

// Whether the picture holds the part; with inkOnly, only the part's full ink must be there, on
// any background (the edges of smoothed letters blend with the background).
bool Contains(const TPixels& picture, const TPixels& part, bool inkOnly = false) {
    const auto at = [](const TPixels& p, int x, int y) {
        return p.Bgra[static_cast<std::size_t>(y) * p.Width + x] & 0xFFFFFF;
    };
    if (part.Width == 0)
        return false;
    for (int top = 0; top + part.Height <= picture.Height; ++top)
        for (int left = 0; left + part.Width <= picture.Width; ++left) {
            bool same = true;
            for (int y = 0; same && y < part.Height; ++y)
                for (int x = 0; same && x < part.Width; ++x)
                    same = (inkOnly && at(part, x, y) != 0) ||
                           at(picture, left + x, top + y) == at(part, x, y);
            if (same)
                return true;
        }
    return false;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 10000, &result);
    return static_cast<LRESULT>(result);
}

// A key as the user presses it on the form once it shows the last change (the buttons it
// enables then among it): Enter takes the default button, Escape Cancel.
void PressKey(HWND form, WPARAM key) {
    SettledCapture(form);
    PostMessageW(form, WM_KEYDOWN, key, 0);
    PostMessageW(form, WM_KEYUP, key, 0);
}

// The user's choice in a drop-down list, as its parent hears of it.
void Choose(HWND combo, int index) {
    Send(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Send(GetParent(combo), WM_COMMAND,
         MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(combo)), CBN_SELCHANGE),
         reinterpret_cast<LPARAM>(combo));
}

// The visible control of the class that is highest on the screen.
HWND TopMost(HWND form, const wchar_t* windowClass) {
    HWND found = nullptr;
    LONG foundTop = 0;
    for (HWND control : VisibleChildren(form, windowClass)) {
        RECT rect;
        GetWindowRect(control, &rect);
        if (!found || rect.top < foundTop) {
            found = control;
            foundTop = rect.top;
        }
    }
    return found;
}

struct TLanguage {
    int Index; // in the wizard's language list and its text tables
    const char16_t* Tag;
    TFontData Heading; // the form's heading font in that language
};

void PrintTo(const TLanguage& language, std::ostream* out) {
    *out << TextToUtf8(language.Tag);
}

// What a walk to Finish records on the machine: the language, the install folder and the
// database connection, each put back afterwards.
struct TSavedWalkValues {
    TSavedValue Language{HKEY_CURRENT_USER, std::u16string(sProductKey), L"CurLang"};
    TSavedInstallValues Install;
    // Finish installs the server services from the install folder, which goes with the test:
    // they are removed again, as an earlier installation's are.
    struct TServerRemoval {
        ~TServerRemoval() { RemoveOldServer(); }
    } Server;
};

// A login of the test on the stand-in's default server ".", whose service the session starts;
// another test may have taken the service off the machine and put it back stopped.
void ProvisionDefaultServerLogin(std::u16string_view user, std::u16string_view password) {
    SetServiceRunning(u"MSSQLSERVER", true);
    ProvisionStandinLogin(u".", user, password);
}

// The installer copied with a branding file into a folder of the temporary folder, as a
// download leaves it; the path of the copy.
std::u16string DownloadedCopy(const TTempFolder& temp) {
    const std::filesystem::path bin = temp.HostPath() / "download";
    std::filesystem::create_directories(bin);
    const std::u16string built =
        BuiltProgramPath(u"installer\\" + std::u16string(ProgramName) + u".exe");
    const std::u16string copy = temp.Path() + u"download\\" + std::u16string(ProgramName) + u".exe";
    EXPECT_TRUE(CopyFileW(W(built), W(copy), FALSE));
    const TBytes branding = MakeBrandingFile(
        {{u"a13", u"Velkor Software"}, {u"a16", u"Velkor"}, {u"a17", u"Velkor"}}, {});
    std::ofstream(bin / "PInfo.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(branding.data()),
               static_cast<std::streamsize>(branding.size()));
    return copy;
}

// The payloads a whole install writes, each from the program's own resources: a program, a COM
// server and a COM+ component, a NavSet still packed, the branding file, the icon pictures (the
// content files the database steps read are renamed by them).
void ExpectPayloadsIn(const std::filesystem::path& folder) {
    for (const char* name :
         {"Deskpad.exe", "Sheetlink.dll", "Hubcore.dll", "NavSet1.dat", "PInfo.dat", "func1.xdll"})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "GridDoc.ico"));
    EXPECT_FALSE(std::filesystem::is_empty(folder / "Icon"));
}

class ProgramWizardPages : public ::testing::TestWithParam<TLanguage> {
protected:
    // The screen's own DPI, as the installer (declared aware) sees it, and not the 96 the
    // system tells programs that are not aware.
    ProgramWizardPages() { SetProcessDPIAware(); }

    TTempFolder Temp;
    TSavedWalkValues Saved;
    std::u16string Screens = BuiltProgramPath(u"wizard-pages\\");
    int Shown = 0;

    // The page now shown: its heading in the form's heading font, and its picture kept (named
    // after the page and what happened on it).
    void ExpectPage(HWND form, std::u16string_view page, std::u16string_view what = {}) {
        ExpectPicture(SettledCapture(form), page, what);
    }
    // A page that may be gone a moment later, in the picture that showed it.
    void ExpectPicture(const TPixels& picture, std::u16string_view page,
                       std::u16string_view what = {}) {
        const std::u16string heading(PageCaption(page).Heading[GetParam().Index]);
        const std::u16string file = Screens + std::u16string(ProgramName) + u"-" + GetParam().Tag +
                                    u"-" + IntToStr(++Shown) + u"-" + std::u16string(page) +
                                    (what.empty() ? u"" : u"-" + std::u16string(what)) + u".png";
        WritePng(file, picture);
        EXPECT_TRUE(Contains(picture, InkOf(GetParam().Heading, heading)))
            << "no heading \"" << TextToUtf8(heading) << "\" in " << TextToUtf8(file);
    }
};

void SetText(HWND edit, const std::u16string& text) {
    Send(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(text)));
}

// Whether the form shows the page's heading within the time (the install page shows while the
// pipeline runs, the last page once it has run), with the picture that showed it.
bool WaitForHeading(HWND form, const TFontData& font, const std::u16string& heading,
                    DWORD timeoutMs, TPixels* shown = nullptr) {
    const TPixels ink = InkOf(font, heading);
    TPixels picture;
    const auto showing = [&] {
        picture = CaptureWindow(form);
        return Contains(picture, ink);
    };
    if (!WaitUntil(showing, std::chrono::milliseconds(timeoutMs), std::chrono::milliseconds(200)))
        return false;
    if (shown)
        *shown = std::move(picture);
    return true;
}

TEST_P(ProgramWizardPages, WalkEveryPageToFinishInTheChosenLanguage) {
    CreateDirectoryW(W(Screens), nullptr);
    const std::u16string installFolder = Temp.Path() + u"Velkor";
    std::filesystem::create_directories(Temp.HostPath() / "Velkor" / "PC");
    const std::u16string user = u"velkor_wizard", password = RandomPassword();
    ProvisionDefaultServerLogin(user, password);
    std::random_device random;
    const std::u16string database = u"WIZARD" + IntToStr(static_cast<int>(random() % 1000000));

    const TRunningProgram program(u"\"" + DownloadedCopy(Temp) + u"\"");
    const HWND form = program.WaitForWindow(60000);
    ASSERT_NE(form, nullptr) << "no window shown";

    const HWND languages = TopMost(form, L"ComboBox");
    ASSERT_NE(languages, nullptr) << "no language list on the first page";
    Choose(languages, GetParam().Index);
    ExpectPage(form, u"tabFirst");

    PressKey(form, VK_RETURN);
    ExpectPage(form, u"tabAgree");
    // The upper option accepts the agreement; Next waits for it.
    const HWND accept = TopMost(form, L"Button");
    ASSERT_NE(accept, nullptr);
    Send(accept, BM_CLICK, 0, 0);

    PressKey(form, VK_RETURN);
    ExpectPage(form, u"tabDir");
    const HWND folder = TopMost(form, L"Edit");
    ASSERT_NE(folder, nullptr) << "no folder field";
    SetText(folder, installFolder);

    PressKey(form, VK_RETURN);
    ExpectPage(form, u"tabIdentity");

    PressKey(form, VK_RETURN);
    ExpectPage(form, u"tabDB");
    // Server, user, password, new database; the data-file folder below them.
    const std::vector<HWND> fields = FromTheTop(form, L"Edit");
    ASSERT_GE(fields.size(), 4u) << "the database page lacks its fields";
    SetText(fields[0], u".");
    SetText(fields[1], user);
    SetText(fields[2], password);
    SetText(fields[3], database);
    ExpectPage(form, u"tabDB", u"filled");

    PressKey(form, VK_RETURN);
    const std::u16string installing(PageCaption(u"tabInstall").Heading[GetParam().Index]);
    const std::u16string finished(PageCaption(u"tabFinished").Heading[GetParam().Index]);
    // The install page shows while the pipeline runs, which may be gone before a second look.
    if (TPixels shown; WaitForHeading(form, GetParam().Heading, installing, 20000, &shown))
        ExpectPicture(shown, u"tabInstall");
    ASSERT_TRUE(WaitForHeading(form, GetParam().Heading, finished, 240000))
        << "the install did not reach the last page";
    ExpectPage(form, u"tabFinished");

    // Closing the window from its frame is refused before Finish.
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD exitCode = 99;
    EXPECT_FALSE(program.WaitForExit(2000, exitCode)) << "the window closed before Finish";
    EXPECT_TRUE(IsWindowVisible(form));
    ExpectPage(form, u"tabFinished", u"refused-close");

    // Finish, the only button of the last page, is its default button: Enter ends the program.
    ASSERT_EQ(VisibleChildren(form, L"Button").size(), 1u)
        << "the last page shows other buttons than Finish";
    PressKey(form, VK_RETURN);
    ASSERT_TRUE(program.WaitForExit(120000, exitCode)) << "still running after Finish";
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(std::filesystem::exists(Temp.HostPath() / "Velkor" / "PC" / "License.txt"));
    ExpectPayloadsIn(Temp.HostPath() / "Velkor" / "PC");
}

// The headings are set in bold 9-point "宋体" in Chinese, in bold 9-point Tahoma in English.
const TFontData ChineseHeading{u"宋体", 12, fsBold, clWindowText};
const TFontData EnglishHeading{u"Tahoma", 12, fsBold, clWindowText};

// The 32-bit Wine runs emulated and slowly: its build shows the pages in one language.
#ifdef _WIN64
INSTANTIATE_TEST_SUITE_P(Languages, ProgramWizardPages,
                         ::testing::Values(TLanguage{0, u"zh_CN", ChineseHeading},
                                           TLanguage{1, u"zh_TW", ChineseHeading},
                                           TLanguage{2, u"en", EnglishHeading}),
                         [](const auto& info) { return TextToUtf8(info.param.Tag); });
#else
INSTANTIATE_TEST_SUITE_P(Languages, ProgramWizardPages,
                         ::testing::Values(TLanguage{0, u"zh_CN", ChineseHeading}),
                         [](const auto& info) { return TextToUtf8(info.param.Tag); });
#endif

// The same installer run from a script without a window: the answers file fills the pages and
// answers the questions, the log tells what happened, and the exit code how it ended.
class ProgramUnattendedInstall : public ::testing::Test {
protected:
    TTempFolder Temp;
    TSavedWalkValues Saved;
    TSavedValue AllSetup{HKEY_LOCAL_MACHINE, std::u16string(sProductKey), L"ALLSetup"};
    const std::u16string User = u"velkor_unattended";
    const std::u16string Password = RandomPassword();
    const std::u16string Answers = Temp.Path() + u"answers.ini";
    const std::u16string Log = Temp.Path() + u"hexamoor.log";

    void WriteAnswers(const std::string& text) {
        std::ofstream(Temp.HostPath() / "answers.ini", std::ios::binary) << text;
    }
    // The exit code of the run with the switches after the install kind; its log is kept beside
    // the pages' pictures under the name given.
    DWORD Run(const std::u16string& kind, const std::u16string& name) {
        const TRunningProgram program(u"\"" + DownloadedCopy(Temp) + u"\" " + kind +
                                      u" /SILENT \"/ANSWERS=" + Answers + u"\" \"/LOG=" + Log +
                                      u"\"");
        DWORD exitCode = 99;
        EXPECT_TRUE(program.WaitForExit(240000, exitCode)) << "the run did not end";
        const std::u16string logs = BuiltProgramPath(u"wizard-pages\\");
        CreateDirectoryW(W(logs), nullptr);
        CopyFileW(W(Log), W(logs + std::u16string(ProgramName) + u"-unattended-" + name + u".log"),
                  FALSE);
        return exitCode;
    }
    std::string LogText() const {
        std::ifstream in(Temp.HostPath() / "hexamoor.log", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The error that opening the database through ADO raises, "(none)" when it opens.
    std::u16string OpenError(const std::u16string& database) const {
        const TComApartment apartment;
        try {
            Port<IDatabaseProvider>().NewConnection()->Open(FormatConnectionString(
                sSqlDatabaseConnectionText, {Password, User, database, u"."}));
            return u"(none)";
        } catch (const Exception& e) {
            return e.Message();
        }
    }
    // The server no longer has the database, while the login still opens the master database.
    void ExpectDatabaseGone(const std::u16string& name) const {
        EXPECT_EQ(OpenError(u"master"), u"(none)");
        const std::u16string error = OpenError(name);
        EXPECT_TRUE(error.starts_with(u"Cannot open database \"" + name + u"\""))
            << TextToUtf8(error);
    }
    static bool ServiceThere(const wchar_t* name) {
        SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
        SC_HANDLE service = manager ? OpenServiceW(manager, name, SERVICE_QUERY_STATUS) : nullptr;
        if (service)
            CloseServiceHandle(service);
        if (manager)
            CloseServiceHandle(manager);
        return service != nullptr;
    }
    // Answers that walk a whole install of kind COM, into the folder's "COM+\PC", and a new
    // database of this name.
    std::string database;
    std::filesystem::path AnswerAWholeInstall() {
        const std::filesystem::path folder = Temp.HostPath() / "Velkor" / "COM+" / "PC";
        std::filesystem::create_directories(folder);
        ProvisionDefaultServerLogin(User, Password);
        std::random_device random;
        database = "UNATTENDED" + std::to_string(random() % 1000000);
        WriteAnswers("[Wizard]\r\nLanguage=English\r\nFolder=" + TextToUtf8(Temp.Path()) +
                     "Velkor\r\nServer=.\r\nUser=" + TextToUtf8(User) + "\r\nPassword=\"" +
                     TextToUtf8(Password) + "\"\r\nDatabase=" + database +
                     "\r\nDemoData=no\r\n[Answers]\r\nagreement=accept\r\nfolder.create=yes\r\n"
                     "database.recreate=no\r\n");
        return folder;
    }
};

TEST_F(ProgramUnattendedInstall, InstallsFromTheAnswersFileWithoutLoggingThePasswords) {
    const std::filesystem::path folder = AnswerAWholeInstall();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(Run(u"COM", u"finished"), 0u) << LogText();

    const std::string log = LogText();
    EXPECT_NE(log.find("END exit code 0: finished"), std::string::npos) << log;
    EXPECT_NE(log.find("CHECK database passed"), std::string::npos) << log;
    EXPECT_EQ(log.find(TextToUtf8(Password)), std::string::npos) << "the password is in the log";
    EXPECT_TRUE(std::filesystem::exists(folder / "License.txt"));
    ExpectPayloadsIn(folder);
}

// The installation's own uninstaller, run silently, takes away what the run made: its files and
// folders (those in use go at the next start), the server services and console, the shortcuts,
// the database (asked for) and the entry in the list of programs.
TEST_F(ProgramUnattendedInstall, ItsUninstallerRemovesWhatTheRunMade) {
    const std::filesystem::path folder = AnswerAWholeInstall();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Run(u"COM", u"before-uninstall"), 0u) << LogText();
    ASSERT_TRUE(std::filesystem::exists(folder / "Uninstall.dat"));
    const std::u16string entry =
        u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZORVATEK";
    const std::u16string installed = Temp.Path() + u"Velkor\\COM+\\PC";
    EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine, entry, u"InstallLocation"), installed);
    const std::u16string group =
        Port<IShell>().SpecialFolder(TSpecialFolder::Programs) + u"\\Tabvero";
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(W(group))));

    const std::u16string log = Temp.Path() + u"uninstall.log";
    const TRunningProgram uninstaller(u"\"" + installed +
                                      u"\\UnInstall_ZORVATEK.exe\" /SILENT /DROPDATABASE \"/LOG=" +
                                      log + u"\"");
    DWORD exitCode = 99;
    ASSERT_TRUE(uninstaller.WaitForExit(240000, exitCode)) << "the uninstaller did not end";
    std::ifstream in(Temp.HostPath() / "uninstall.log", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // The running uninstaller is the one file left, for the next start: expected, so the exit
    // code does not report it.
    EXPECT_EQ(exitCode, 0u) << text;
    const std::u16string running = installed + u"\\UnInstall_ZORVATEK.exe";
    std::vector<std::filesystem::path> left;
    std::error_code missing;
    for (std::filesystem::recursive_directory_iterator file(folder, missing), end; file != end;
         ++file)
        if (file->is_regular_file())
            left.push_back(file->path());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{folder / "UnInstall_ZORVATEK.exe"}) << text;
    EXPECT_TRUE(DeletedAtRestart(running)) << TextToUtf8(running) << " stays after a restart";
    EXPECT_FALSE(std::filesystem::exists(folder / "Uninstall.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Icon"));
    // The group goes when empty; other runs of the test machine may have left links in it.
    for (const auto& link :
         {group + u"\\Excel Client.lnk", group + u"\\UnInstall Tabvero.lnk",
          group + u"\\TabveroHandBook.lnk",
          Port<IShell>().SpecialFolder(TSpecialFolder::Desktop) + u"\\Excel Client.lnk"})
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(W(link)))) << TextToUtf8(link);
    std::error_code gone;
    const bool groupEmpty = std::filesystem::is_empty(std::filesystem::path(W(group)), gone);
    EXPECT_TRUE(gone || (!groupEmpty && text.find("KEPT " + TextToUtf8(group) + " is not empty") !=
                                            std::string::npos))
        << text;
    EXPECT_FALSE(RegKeyExists(TRegRoot::LocalMachine, entry));
    EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine,
                         u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", u"ExcelHostpanel"),
              u"");
    EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine, sProductKey, u"PCPart"), u"");
    for (const wchar_t* service : {L"TabveroSvc_ToDo", L"TabveroSvc_Backup"})
        EXPECT_FALSE(ServiceThere(service)) << TextToUtf8(FromW(service)) << " is still there";
    EXPECT_NE(text.find("STEP Unregistering"), std::string::npos) << text;
    ExpectDatabaseGone(Utf8ToText(database));
}

TEST_F(ProgramUnattendedInstall, EndsAtAQuestionTheAnswersFileLeavesOpen) {
    // The folder does not exist, and whether to create it is not answered.
    WriteAnswers("[Wizard]\r\nFolder=" + TextToUtf8(Temp.Path()) +
                 "Missing\r\n[Answers]\r\nagreement=accept\r\n");

    EXPECT_EQ(Run(u"COM", u"unanswered"), 4u) << LogText();

    const std::string log = LogText();
    EXPECT_NE(log.find("folder.create"), std::string::npos) << log;
    EXPECT_NE(log.find("END exit code 4"), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "Missing"));
}

// The WEB start shows the server page (under the first page's heading, which only a page
// change replaces) and leaves it by itself after a second for the install page.
TEST_F(ProgramUnattendedInstall, WebStartShowsTheServerPageThenGoesOnByItself) {
    std::filesystem::create_directories(Temp.HostPath() / "Web");
    WriteAnswers("[Wizard]\r\nLanguage=Simplified\r\nFolder=" + TextToUtf8(Temp.Path()) +
                 "Web\r\n");
    const TRunningProgram program(u"\"" + DownloadedCopy(Temp) + u"\" WEB \"/ANSWERS=" + Answers +
                                  u"\" \"/LOG=" + Log + u"\"");
    const HWND form = program.WaitForWindow(60000);
    ASSERT_NE(form, nullptr) << "no window shown";
    const TPixels address =
        InkOf(TFontData{}, u"中间件服务器 的IP地址:(如果就是本机,请直接点击\"下一步\")");
    // The page shows for a second only: looked at often, each look once the window has painted.
    TPixels picture;
    const bool shown = WaitUntil(
        [&] {
            picture = PaintedCapture(form);
            return Contains(picture, address, true);
        },
        std::chrono::milliseconds(4000), std::chrono::milliseconds(20));
    WritePng(BuiltProgramPath(u"wizard-pages\\") + std::u16string(ProgramName) +
                 u"-zh_CN-web-1-tabCOM.png",
             picture);
    EXPECT_TRUE(shown) << "the server page did not show";
    EXPECT_TRUE(WaitForHeading(form, ChineseHeading,
                               std::u16string(PageCaption(u"tabInstall").Heading[0]), 20000))
        << "the start timer did not go on to the install page\n"
        << LogText();
}

} // namespace
