// The shipped programs start on their composition root and show their window; closing the window
// ends the program with exit code 0.
#include "tests/support/BuiltPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct TWindowSearch {
    DWORD ProcessId;
    HWND Found = nullptr;
};

BOOL CALLBACK MatchVisibleWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TWindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->ProcessId || !IsWindowVisible(window))
        return TRUE;
    search->Found = window;
    return FALSE;
}

HWND WaitForWindow(DWORD processId, DWORD timeoutMs) {
    for (DWORD waited = 0; waited < timeoutMs; waited += 50) {
        TWindowSearch search{processId};
        EnumWindows(MatchVisibleWindow, reinterpret_cast<LPARAM>(&search));
        if (search.Found)
            return search.Found;
        Sleep(50);
    }
    return nullptr;
}

class ShippedProgram : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(ShippedProgram, ShowsItsWindowAndEndsWhenItIsClosed) {
    std::u16string commandLine = u"\"" + BuiltProgramPath(GetParam()) + u"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(commandLine.data()), nullptr,
                               nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    const HWND window = WaitForWindow(info.dwProcessId, 30000);
    EXPECT_NE(window, nullptr) << "no window shown";
    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    const DWORD ended = WaitForSingleObject(info.hProcess, window ? 30000 : 0);
    if (ended != WAIT_OBJECT_0)
        TerminateProcess(info.hProcess, 99);
    DWORD exitCode = 0;
    GetExitCodeProcess(info.hProcess, &exitCode);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    EXPECT_EQ(ended, WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, 0u);
}

// The programs of the build being tested: the installer of its bitness, and the launcher in the
// 32-bit build that ships it.
#ifdef _WIN64
INSTANTIATE_TEST_SUITE_P(Programs, ShippedProgram,
                         ::testing::Values(u"installer\\Hexamoor_x64.exe"));
#else
INSTANTIATE_TEST_SUITE_P(Programs, ShippedProgram,
                         ::testing::Values(u"installer\\Hexamoor_x32.exe",
                                           u"launcher\\Lanmore.exe"));
#endif

} // namespace
