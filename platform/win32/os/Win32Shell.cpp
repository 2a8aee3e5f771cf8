/*
 * Starts programs and documents, looks up system folders, shows the folder picker and reads the
 * Windows version for the rest of the program. The calls share no state; strings are copied first
 * because the API needs terminated text. The two that can last long keep the user interface in
 * order: ExecuteAndWait dispatches the thread's messages while it waits, and BrowseForFolder
 * disables the thread's windows while the picker is open.
 */
#include <windows.h>

#include "platform/win32/os/Win32Shell.h"

#include "platform/win32/com/Win32Dispatch.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <shellapi.h>
#include <shlobj.h>
#include <vector>

namespace {

// Dispatches the calling thread's messages every 10 ms until the process ends. A quit request
// met on the way is posted again afterwards, so that the program's own loop still ends.
void WaitDispatchingMessages(HANDLE process) {
    bool quit = false;
    WPARAM quitCode = 0;
    // Any result other than a time-out ends the loop, so a failed wait does not spin for ever.
    while (WaitForSingleObject(process, 10) == WAIT_TIMEOUT) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // PM_REMOVE has taken the quit message off the queue, so its code is kept for
                // later. The inner loop goes on with the messages behind it, and the wait for the
                // process continues.
                quit = true;
                quitCode = msg.wParam;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
}

// The calling thread's visible and enabled top-level windows, disabled for the lifetime of the
// object, as around a modal dialog; the window that was active is activated again at the end.
class TDisabledThreadWindows {
public:
    // The active window is noted before any window is disabled, since disabling can move the
    // activation elsewhere.
    TDisabledThreadWindows() : FActive(GetActiveWindow()) {
        EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&FWindows));
        for (HWND window : FWindows)
            EnableWindow(window, FALSE);
    }
    ~TDisabledThreadWindows() {
        // The windows are enabled before the activation, so that the former active window can take
        // input again when it is activated.
        for (HWND window : FWindows)
            EnableWindow(window, TRUE);
        if (FActive)
            SetActiveWindow(FActive);
    }
    TDisabledThreadWindows(const TDisabledThreadWindows&) = delete;
    TDisabledThreadWindows& operator=(const TDisabledThreadWindows&) = delete;
    HWND Active() const { return FActive; }

private:
    HWND FActive;
    std::vector<HWND> FWindows;

    static BOOL CALLBACK Collect(HWND window, LPARAM list) {
        // A window that is already disabled is left out, so the destructor does not enable one
        // that something else, such as an outer dialog, had disabled.
        if (IsWindowVisible(window) && IsWindowEnabled(window))
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    }
};

int Csidl(TSpecialFolder folder) {
    switch (folder) {
    case TSpecialFolder::CommonAppData:
        return CSIDL_COMMON_APPDATA;
    case TSpecialFolder::AppData:
        return CSIDL_APPDATA;
    case TSpecialFolder::Programs:
        return CSIDL_PROGRAMS;
    case TSpecialFolder::CommonPrograms:
        return CSIDL_COMMON_PROGRAMS;
    case TSpecialFolder::Desktop:
        return CSIDL_DESKTOPDIRECTORY;
    case TSpecialFolder::CommonDesktop:
        return CSIDL_COMMON_DESKTOPDIRECTORY;
    }
    return -1;
}

// Turns empty text into the null pointer by which the shell functions understand "not given": the
// default verb, no parameters or the current folder. The result points into text and is valid only
// while text lives unchanged.
const wchar_t* OrNull(const std::u16string& text) {
    return text.empty() ? nullptr : W(text);
}

} // namespace

bool TWin32Shell::Execute(std::u16string_view verb, std::u16string_view file,
                          std::u16string_view parameters, std::u16string_view folder,
                          int showCommand) {
    const std::u16string v(verb), f(file), p(parameters), d(folder);
    // The returned value is not a real handle but a number, where anything above 32 means success.
    // A missing file gives 2, for example, and so false.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, OrNull(v), W(f), OrNull(p), OrNull(d), showCommand));
    return result > 32;
}

// Returns true once the file has been started, whatever exit code the program ends with; false
// means that the start itself failed.
bool TWin32Shell::ExecuteAndWait(std::u16string_view file, std::u16string_view parameters,
                                 int showCommand) {
    const std::u16string f(file), p(parameters);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Without SEE_MASK_NOCLOSEPROCESS the structure would bring back no process handle to wait on.
    // The other flags expand environment variables in the names and keep the shell from showing
    // its own error box.
    info.fMask =
        SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_DDEWAIT | SEE_MASK_DOENVSUBST | SEE_MASK_FLAG_NO_UI;
    info.lpFile = W(f);
    info.lpParameters = OrNull(p);
    info.nShow = showCommand;
    if (!ShellExecuteExW(&info))
        return false;
    // A document handed to a program that was already running has no process of its own.
    if (info.hProcess) {
        WaitForInputIdle(info.hProcess, INFINITE);
        WaitDispatchingMessages(info.hProcess);
        CloseHandle(info.hProcess);
    }
    return true;
}

std::u16string TWin32Shell::SystemFolder() {
    wchar_t buffer[MAX_PATH + 1];
    const UINT n = GetSystemDirectoryW(buffer, MAX_PATH + 1);
    // On success n excludes the terminating zero, so at most 260 fits the buffer of 261
    // characters. A larger n is the size that would have been needed, and the buffer then holds no
    // path.
    if (n == 0 || n > MAX_PATH)
        throw Exception(LastErrorText(u"Cannot read", u"the system folder"));
    return FromW(buffer);
}

std::u16string TWin32Shell::SpecialFolder(TSpecialFolder folder) {
    wchar_t buffer[MAX_PATH + 1] = {};
    const HRESULT hr =
        SHGetFolderPathW(nullptr, Csidl(folder), nullptr, SHGFP_TYPE_CURRENT, buffer);
    if (FAILED(hr))
        throw Exception(u"The shell has no special folder " + IntToStr(Csidl(folder)) + u": " +
                        SysErrorMessage(static_cast<unsigned long>(hr)));
    return FromW(buffer);
}

// Returns the chosen path, or nothing when the user cancels or the choice has no file system path.
std::optional<std::u16string> TWin32Shell::BrowseForFolder(std::u16string_view caption) {
    const std::u16string title(caption);
    // Declared before the apartment, so it is destroyed after it: COM is left first, then the
    // windows are enabled and the owner is activated again.
    TDisabledThreadWindows disabled;
    TComApartment apartment;
    wchar_t displayName[MAX_PATH + 1] = {};
    BROWSEINFOW info{};
    info.hwndOwner = disabled.Active();
    info.pszDisplayName = displayName;
    info.lpszTitle = W(title);
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen)
        return std::nullopt;
    wchar_t path[MAX_PATH + 1] = {};
    const bool isFolder = SHGetPathFromIDListW(chosen, path);
    // The item list belongs to the caller and is freed on both outcomes, after the path has been
    // taken from it.
    CoTaskMemFree(chosen);
    if (!isFolder)
        return std::nullopt;
    return FromW(path);
}

std::optional<TOSVersion> TWin32Shell::OSVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    // Windows 8.1 and later answer according to the program's manifest: without an entry for them
    // there, they report version 6.2.
    if (!GetVersionExW(&info))
        return std::nullopt;
    return TOSVersion{info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion,
                      info.dwBuildNumber, FromW(info.szCSDVersion)};
}

std::unique_ptr<IShell> MakePlatformShell() {
    return std::make_unique<TWin32Shell>();
}
