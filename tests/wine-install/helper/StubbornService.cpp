// A service program for the uninstall tests that takes no control at all, as a hung server
// program does: once started it runs until the test sets the event named below.
#include <windows.h>

namespace {

SERVICE_STATUS_HANDLE gStatusHandle = nullptr;

DWORD WINAPI Control(DWORD control, DWORD, LPVOID, LPVOID) {
    return control == SERVICE_CONTROL_INTERROGATE ? NO_ERROR : ERROR_CALL_NOT_IMPLEMENTED;
}

void WINAPI ServiceMain(DWORD, LPWSTR* argv) {
    gStatusHandle = RegisterServiceCtrlHandlerExW(argv[0], Control, nullptr);
    if (!gStatusHandle)
        return;
    SERVICE_STATUS status{};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = SERVICE_RUNNING;
    HANDLE end = CreateEventW(nullptr, TRUE, FALSE, L"Global\\VelkorStubbornServiceEnd");
    SetServiceStatus(gStatusHandle, &status);
    WaitForSingleObject(end, INFINITE);
    CloseHandle(end);
    status.dwCurrentState = SERVICE_STOPPED;
    SetServiceStatus(gStatusHandle, &status);
}

} // namespace

int wmain() {
    SERVICE_TABLE_ENTRYW table[] = {{const_cast<wchar_t*>(L""), ServiceMain}, {nullptr, nullptr}};
    return StartServiceCtrlDispatcherW(table) ? 0 : 1;
}
