/*
 * Runs one Windows service as a whole process. RunServiceProgram blocks in the service control
 * dispatcher, which has ServiceMain called on a second thread; that registers Control, reports
 * running and waits on an event until Control sets it. The name, handles and status are globals
 * shared by these functions, so one process can hold one service.
 */
#include "ServiceProgram.h"

#include <windows.h>

#include <cwchar>

namespace {

const wchar_t* gName = L"";
SERVICE_STATUS_HANDLE gStatusHandle = nullptr;
HANDLE gStopEvent = nullptr;
SERVICE_STATUS gStatus{};

void Report(DWORD state, DWORD waitHint = 0) {
    gStatus.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    gStatus.dwCurrentState = state;
    gStatus.dwControlsAccepted =
        state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN : 0;
    gStatus.dwWin32ExitCode = NO_ERROR;
    gStatus.dwWaitHint = waitHint;
    SetServiceStatus(gStatusHandle, &gStatus);
}

DWORD WINAPI Control(DWORD control, DWORD, LPVOID, LPVOID) {
    switch (control) {
    case SERVICE_CONTROL_STOP:
    case SERVICE_CONTROL_SHUTDOWN:
        // Reported before the event is set: in the other order ServiceMain could report stopped
        // first, and this pending state would then overwrite it.
        Report(SERVICE_STOP_PENDING, 3000);
        SetEvent(gStopEvent);
        return NO_ERROR;
    case SERVICE_CONTROL_INTERROGATE:
        return NO_ERROR;
    default:
        return ERROR_CALL_NOT_IMPLEMENTED;
    }
}

void WINAPI ServiceMain(DWORD, LPWSTR*) {
    gStatusHandle = RegisterServiceCtrlHandlerExW(gName, Control, nullptr);
    if (!gStatusHandle)
        return;
    // Created before running is reported, because that report is what makes the service accept a
    // stop, and Control needs the event then.
    gStopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Report(SERVICE_RUNNING);
    WaitForSingleObject(gStopEvent, INFINITE);
    CloseHandle(gStopEvent);
    Report(SERVICE_STOPPED);
}

} // namespace

int RunServiceProgram(const wchar_t* serviceName) {
    gName = serviceName;
    SERVICE_TABLE_ENTRYW table[] = {{const_cast<wchar_t*>(serviceName), ServiceMain},
                                    {nullptr, nullptr}};
    if (StartServiceCtrlDispatcherW(table))
        return 0;
    if (GetLastError() == ERROR_FAILED_SERVICE_CONTROLLER_CONNECT) {
        std::fwprintf(stderr, L"%ls runs as a Windows service; the installer sets it up.\n",
                      serviceName);
        return 1;
    }
    return 2;
}
