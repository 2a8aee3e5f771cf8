// The Win32 shell adapter under Wine, through the folder and process operations.
#include <windows.h>

#include "core/Text.h"
#include "foundation/unFileAndDir.h"
#include "platform/win32/os/Win32Shell.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waiting.h"

#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Checks the shell adapter against the real system, in part by calling it directly and in part
// through free functions such as RunAndWait and SelectFolder, with the adapter bound as the IShell
// port. The process tests start a helper program that leaves a marker file, and the file's
// presence tells how far the helper got. The folder browser blocks the thread that opens it, so a
// second thread runs TBrowserUser to find the dialog, choose and close it. The window callbacks
// above the tests hand their results back through the LPARAM they are given.
class Win32Shell : public ::testing::Test {
protected:
    TWin32Shell Shell;
    // Refers to Shell, so it is declared after it: members are destroyed in reverse order, and the
    // binding goes before the adapter does.
    TPortBinding<IShell> Binding{Shell};
    TTempFolder Temp;

    // The helper console program built beside this test program.
    static std::u16string Sleeper() {
        wchar_t path[MAX_PATH];
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::u16string self = FromW(path);
        // The + 1 keeps the backslash: "C:\out\tests.exe" gives "C:\out\test_sleeper.exe".
        return self.substr(0, self.find_last_of(u'\\') + 1) + u"test_sleeper.exe";
    }
    // Keeps a path with spaces as one argument; quotes inside the text are not escaped.
    static std::u16string Quoted(const std::u16string& text) { return u"\"" + text + u"\""; }
};

std::atomic<int> gTimerTicks{0};

// Runs only when the thread that set the timer dispatches its messages, so the count shows whether
// that thread kept pumping.
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) {
    ++gTimerTicks;
}

// The visible dialog window of a thread, as the shell's folder browser is.
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    wchar_t className[64];
    GetClassNameW(window, className, 64);
    // "#32770" is the window class the system gives its standard dialogs.
    if (IsWindowVisible(window) && std::wstring(className) == L"#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        // FALSE ends the enumeration at the first match; without a match the caller's handle stays
        // as it was.
        return FALSE;
    }
    return TRUE;
}

// EnumChildWindows also visits the children of children, so the tree is found however deeply the
// browser nests it.
BOOL CALLBACK FindTree(HWND window, LPARAM found) {
    wchar_t className[64];
    GetClassNameW(window, className, 64);
    if (std::wstring(className) == WC_TREEVIEWW) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The text of the tree item the browser has selected.
std::u16string SelectedItem(HWND dialog) {
    HWND tree = nullptr;
    EnumChildWindows(dialog, FindTree, reinterpret_cast<LPARAM>(&tree));
    if (!tree)
        return {};
    wchar_t text[MAX_PATH] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    // The tree belongs to another thread but to the same process, so it can write straight into
    // this buffer.
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    if (!item.hItem || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
        return {};
    return FromW(text);
}

// The string is both question and answer: it comes in as the text to find and is cleared on a
// match.
BOOL CALLBACK FindText(HWND window, LPARAM text) {
    wchar_t buffer[256];
    GetWindowTextW(window, buffer, 256);
    if (FromW(buffer) == *reinterpret_cast<std::u16string*>(text)) {
        reinterpret_cast<std::u16string*>(text)->clear();
        return FALSE;
    }
    return TRUE;
}

// Drives the folder browser of another thread the way a user does: waits for it, notes what
// the user would see, picks a folder (or none) and presses OK (or Cancel).
struct TBrowserUser {
    DWORD Thread;
    HWND Owner;
    std::u16string Caption;
    std::u16string Choice; // empty: Cancel
    // Written on the driver thread; the test reads them after joining it.
    std::atomic<bool> OwnerWasDisabled{false}, CaptionShown{false}, Seen{false};

    void operator()() {
        HWND dialog = nullptr;
        const auto shown = [&] {
            EnumThreadWindows(Thread, FindDialog, reinterpret_cast<LPARAM>(&dialog));
            return dialog != nullptr;
        };
        // Without a dialog in ten seconds the user gives up, and Seen stays false for the test to
        // report.
        if (!WaitUntil(shown, 10s, 10ms))
            return;
        Seen = true;
        OwnerWasDisabled = !IsWindowEnabled(Owner);
        // A copy, because FindText clears the string it finds.
        std::u16string text = Caption;
        EnumChildWindows(dialog, FindText, reinterpret_cast<LPARAM>(&text));
        CaptionShown = text.empty();
        // The browser fills its tree and selects its start folder after it shows: pick the
        // folder until the selection holds it, as a user clicks it once the tree is there.
        const std::u16string leaf = Choice.substr(Choice.find_last_of(u'\\') + 1);
        // A tree item shows only the last part of its path, so "C:\tmp\abc" is compared as "abc".
        // Choice must therefore not end in a backslash.
        const auto selected = [&] {
            if (SameText(SelectedItem(dialog), leaf))
                return true;
            // TRUE says that the last parameter is a path string and not an item identifier list.
            SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(W(Choice)));
            return false;
        };
        if (!Choice.empty())
            WaitUntil(selected, 10s, 100ms);
        // Posted, not sent, so this thread does not wait while the dialog closes.
        PostMessageW(dialog, WM_COMMAND, Choice.empty() ? IDCANCEL : IDOK, 0);
    }
};

} // namespace

TEST_F(Win32Shell, SystemAndSpecialFolders) {
    const std::u16string system = GetSystemDir();
    // The system folder ends in a backslash, so a file name is appended directly; the common data
    // folder below comes without one.
    EXPECT_EQ(system.back(), u'\\');
    EXPECT_TRUE(Temp.Files().FileExists(system + u"kernel32.dll")) << TextToUtf8(system);
    const std::u16string appData = GetCommonAppDataDir();
    EXPECT_NE(appData.back(), u'\\');
    EXPECT_TRUE(Temp.Files().DirectoryExists(appData)) << TextToUtf8(appData);
    for (const auto folder :
         {TSpecialFolder::CommonAppData, TSpecialFolder::AppData, TSpecialFolder::Programs,
          TSpecialFolder::CommonPrograms, TSpecialFolder::Desktop, TSpecialFolder::CommonDesktop}) {
        const std::u16string path = Shell.SpecialFolder(folder);
        EXPECT_EQ(path.substr(1, 2), u":\\") << TextToUtf8(path);
    }
    EXPECT_TRUE(Temp.Files().DirectoryExists(Shell.SpecialFolder(TSpecialFolder::AppData)));
}

TEST_F(Win32Shell, OperatingSystemVersion) {
    const auto version = Shell.OSVersion();
    ASSERT_TRUE(version);
    // 2 is VER_PLATFORM_WIN32_NT, the NT family.
    EXPECT_EQ(version->PlatformId, 2u);
    EXPECT_GE(version->Major, 5u);
}

TEST_F(Win32Shell, RunAndWaitReturnsWhenTheProgramHasEndedAndKeepsMessagesFlowing) {
    const std::u16string marker = Temp / u"done.txt";
    gTimerTicks = 0;
    // With no window the timer belongs to this thread's queue, and the id to kill it by is the one
    // returned.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, CountTick);
    EXPECT_TRUE(RunAndWait(Sleeper(), u"400 " + Quoted(marker), SW_HIDE));
    KillTimer(nullptr, timer);
    // Checked at once, without polling: the marker must be there when RunAndWait returns.
    EXPECT_TRUE(Temp.Files().FileExists(marker));
    EXPECT_GT(gTimerTicks.load(), 0); // the thread's timer messages were dispatched
}

TEST_F(Win32Shell, RunAndWaitExpandsEnvironmentVariablesInTheFileName) {
    SetEnvironmentVariableW(L"VELKOR_SLEEPER", W(Sleeper()));
    const std::u16string marker = Temp / u"expanded.txt";
    EXPECT_TRUE(RunAndWait(u"%VELKOR_SLEEPER%", u"0 " + Quoted(marker), SW_HIDE));
    EXPECT_TRUE(Temp.Files().FileExists(marker));
}

TEST_F(Win32Shell, RunAndWaitOfAMissingProgramIsFalse) {
    // Once a full path to no file, once a bare name that has to be searched for.
    EXPECT_FALSE(RunAndWait(Temp / u"missing.exe", u"", SW_HIDE));
    EXPECT_FALSE(RunAndWait(u"velkor-no-such-program", u"", SW_HIDE));
}

TEST_F(Win32Shell, ExecuteStartsWithoutWaiting) {
    const std::u16string marker = Temp / u"started.txt";
    EXPECT_TRUE(Shell.Execute(u"open", Sleeper(), u"100 " + Quoted(marker), u"", SW_HIDE));
    // Execute may return before the helper has written its marker, so the file is polled for.
    EXPECT_TRUE(WaitUntil([&] { return Temp.Files().FileExists(marker); }, 10s, 10ms));
    EXPECT_FALSE(Shell.Execute(u"open", Temp / u"missing.exe", u"", u"", SW_HIDE));
}

TEST_F(Win32Shell, SelectFolderDisablesTheOtherWindowsWhileItIsOpen) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"Velkor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(owner);
    SetActiveWindow(owner);
    // Without its trailing backslash, so that the driver can take the last part as the item to
    // look for.
    const std::u16string choice = ExcludeTrailingPathDelimiter(Temp.Path());
    for (const bool choose : {true, false}) {
        TBrowserUser user{GetCurrentThreadId(), owner, u"选择安装目录", choose ? choice : u""};
        // The driver must start first, since SelectFolder returns only once the dialog is closed.
        // std::ref lets it record into this very object, which its atomics make impossible to
        // copy.
        std::thread driver(std::ref(user));
        // A value no browser returns, which shows that Cancel leaves the caller's string alone.
        std::u16string folder = u"unchanged";
        const bool chosen = SelectFolder(u"选择安装目录", folder);
        driver.join();
        ASSERT_TRUE(user.Seen);
        EXPECT_TRUE(user.OwnerWasDisabled);
        EXPECT_TRUE(user.CaptionShown);
        EXPECT_EQ(chosen, choose);
        if (choose)
            EXPECT_TRUE(SameText(folder, choice)) << TextToUtf8(folder);
        else
            EXPECT_EQ(folder, u"unchanged");
        // Both must hold after OK and after Cancel, and the second round needs the window enabled
        // again to see it disabled anew.
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(GetActiveWindow(), owner);
    }
    DestroyWindow(owner);
}
