/*
 * Looks up the name a client program shows and runs the one window that shows it. BrandedName
 * turns an exception or an empty field into the caller's fallback, so a name lookup that fails
 * this way does not stop the program. RunNameWindow then creates the window and pumps messages
 * until WindowProc posts the quit message on WM_DESTROY.
 */
#include "ClientWindow.h"

#include "core/Errors.h"
#include "foundation/unBranding.h"
#include "platform/port/FileSystem.h"
#include "platform/port/ProgramImage.h"
#include "platform/win32/os/Win32Text.h"

std::u16string BrandedName(std::u16string_view field, std::u16string_view fallback) {
    const auto files = MakePlatformFileSystem();
    // Declared after files, so it is destroyed before the file system it was built from.
    TPortBinding<IFileSystem> binding(*files);
    try {
        const std::u16string name =
            TBrandingFile(RunningProgramFolder() + std::u16string(sBrandingFileName)).Text(field);
        if (!name.empty())
            return name;
    } catch (const Exception&) {
        // Without a readable branding file the program goes by its own name.
    }
    return std::u16string(fallback);
}

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int RunNameWindow(HINSTANCE instance, const std::u16string& title, const std::u16string& text,
                  int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // A system colour given as a class brush is its index plus one, which keeps index 0 apart from
    // a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"VelkorClientWindow";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, W(title),
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                        CW_USEDEFAULT, 360, 140, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    CreateWindowExW(0, L"STATIC", W(text), WS_CHILD | WS_VISIBLE | SS_CENTER, 12, 30, 320, 40,
                    window, nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    // GetMessageW returns 0 for WM_QUIT but -1 on an error, so a plain truth test would keep
    // looping on a failure.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
