#include "tests/support/wine/RunningProgram.h"

#include "core/Errors.h"
#include "tests/support/Waiting.h"

#include <algorithm>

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

struct TChildSearch {
    const wchar_t* Class;
    std::vector<HWND> Found;
};

BOOL CALLBACK MatchVisibleChild(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TChildSearch*>(data);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (lstrcmpiW(name, search->Class) == 0 && IsWindowVisible(window))
        search->Found.push_back(window);
    return TRUE;
}

} // namespace

TRunningProgram::TRunningProgram(const std::u16string& commandLine) {
    std::u16string line = commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(line.data()), nullptr, nullptr, FALSE,
                        0, nullptr, nullptr, &startup, &FInfo))
        throw Exception(u"Cannot start " + commandLine);
}

TRunningProgram::~TRunningProgram() {
    if (WaitForSingleObject(FInfo.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(FInfo.hProcess, 99);
        WaitForSingleObject(FInfo.hProcess, 10000);
    }
    CloseHandle(FInfo.hProcess);
    CloseHandle(FInfo.hThread);
}

HWND TRunningProgram::WaitForWindow(DWORD timeoutMs) const {
    TWindowSearch search{FInfo.dwProcessId};
    const auto shown = [&] {
        EnumWindows(MatchVisibleWindow, reinterpret_cast<LPARAM>(&search));
        return search.Found != nullptr;
    };
    WaitUntil(shown, std::chrono::milliseconds(timeoutMs), std::chrono::milliseconds(50));
    return search.Found;
}

bool TRunningProgram::WaitForExit(DWORD timeoutMs, DWORD& exitCode) const {
    if (WaitForSingleObject(FInfo.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return false;
    GetExitCodeProcess(FInfo.hProcess, &exitCode);
    return true;
}

std::vector<HWND> VisibleChildren(HWND parent, const wchar_t* windowClass) {
    TChildSearch search{windowClass, {}};
    EnumChildWindows(parent, MatchVisibleChild, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::vector<HWND> FromTheTop(HWND form, const wchar_t* windowClass) {
    std::vector<HWND> controls = VisibleChildren(form, windowClass);
    const auto top = [](HWND control) {
        RECT rect;
        GetWindowRect(control, &rect);
        return rect.top;
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](HWND a, HWND b) { return top(a) < top(b); });
    return controls;
}
