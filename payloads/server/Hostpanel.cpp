// The server console: shows whether the application server's services run, and keeps running
// until it is closed or ended.
//   -h   start without showing the window (the logon start)
//   -I   after an installation: start the services that are stopped, once
#include "payloads/server/ProductNamesW.h"

#include <windows.h>

#include <string>

namespace {

constexpr UINT_PTR RefreshTimer = 1;
HWND gStatusLabel = nullptr;

const wchar_t* StateText(DWORD state) {
    switch (state) {
    case SERVICE_RUNNING:
        return L"running";
    case SERVICE_STOPPED:
        return L"stopped";
    case SERVICE_START_PENDING:
        return L"starting";
    case SERVICE_STOP_PENDING:
        return L"stopping";
    default:
        return L"busy";
    }
}

// Starting needs a right that a user without elevation lacks: it is asked for only here, so
// such a user still sees the services' states.
bool StartStoppedService(SC_HANDLE manager, const wchar_t* name) {
    SC_HANDLE service = OpenServiceW(manager, name, SERVICE_START);
    const bool started = service && StartServiceW(service, 0, nullptr);
    if (service)
        CloseServiceHandle(service);
    return started;
}

// For every service: its state, or "not installed"; with start set, stopped ones are started.
std::wstring ServiceReport(bool start) {
    std::wstring report;
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    for (const auto serviceName : ProductServices) {
        const wchar_t* name = WideName(serviceName);
        report += name;
        report += L": ";
        SC_HANDLE service = manager ? OpenServiceW(manager, name, SERVICE_QUERY_STATUS) : nullptr;
        SERVICE_STATUS status{};
        if (service && QueryServiceStatus(service, &status)) {
            if (start && status.dwCurrentState == SERVICE_STOPPED &&
                StartStoppedService(manager, name))
                status.dwCurrentState = SERVICE_START_PENDING;
            report += StateText(status.dwCurrentState);
        } else {
            report += L"not installed";
        }
        report += L"\r\n";
        if (service)
            CloseServiceHandle(service);
    }
    if (manager)
        CloseServiceHandle(manager);
    return report;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        SetWindowTextW(gStatusLabel, ServiceReport(false).c_str());
        return 0;
    case WM_DESTROY:
        KillTimer(window, RefreshTimer);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool HasSwitch(const wchar_t* commandLine, const wchar_t* name) {
    return wcsstr(commandLine, name) != nullptr;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int show) {
    const bool hidden = HasSwitch(commandLine, L"-h");
    const bool afterInstall = HasSwitch(commandLine, L"-I");

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"HostpanelConsole";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"Hostpanel",
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                        CW_USEDEFAULT, 360, 140, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    gStatusLabel =
        CreateWindowExW(0, L"STATIC", ServiceReport(afterInstall).c_str(), WS_CHILD | WS_VISIBLE,
                        12, 12, 320, 80, window, nullptr, instance, nullptr);
    SetTimer(window, RefreshTimer, 2000, nullptr);
    if (!hidden)
        ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
