// The stand-in SQL Server service: installed under "MSSQLSERVER" or "MSSQL$name" it serves the
// stand-in server of that instance, whose folder it creates in the stand-in's data root when
// it starts. The stand-in's connections succeed only while it runs; it does nothing else.

#include "platform/port/Port.h"
#include "platform/win32/os/Win32FileSystem.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/common/SqlStandinInstall.h"
#include "standins/engine/SqlStandinEngine.h"

#include <windows.h>

namespace {

SERVICE_STATUS_HANDLE gStatusHandle = nullptr;
HANDLE gStopped = nullptr;

void Report(DWORD state, DWORD exitCode = NO_ERROR) {
    SERVICE_STATUS status{};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
    status.dwWin32ExitCode = exitCode;
    SetServiceStatus(gStatusHandle, &status);
}

DWORD WINAPI Control(DWORD control, DWORD, LPVOID, LPVOID) {
    if (control == SERVICE_CONTROL_STOP || control == SERVICE_CONTROL_SHUTDOWN) {
        Report(SERVICE_STOP_PENDING);
        SetEvent(gStopped);
    }
    return NO_ERROR;
}

// Creates the server's folder (and its first login from the data root's settings file).
bool ProvisionInstance(const std::u16string& instance) {
    try {
        TWin32FileSystem files;
        TPortBinding<IFileSystem> binding(files);
        TSqlStandinEngine engine({SqlStandinDataRoot(), {}, {}, {}});
        engine.ProvisionServer(SqlServerName(instance));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void WINAPI ServiceMain(DWORD argc, LPWSTR* argv) {
    const std::u16string name = argc > 0 ? FromW(argv[0]) : u"";
    gStatusHandle = RegisterServiceCtrlHandlerExW(argv[0], Control, nullptr);
    if (!gStatusHandle)
        return;
    Report(SERVICE_START_PENDING);
    const std::u16string instance = SqlServiceInstance(name);
    if (instance.empty() || !ProvisionInstance(instance)) {
        Report(SERVICE_STOPPED, ERROR_SERVICE_SPECIFIC_ERROR);
        return;
    }
    gStopped = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Report(SERVICE_RUNNING);
    WaitForSingleObject(gStopped, INFINITE);
    CloseHandle(gStopped);
    Report(SERVICE_STOPPED);
}

} // namespace

int wmain() {
    wchar_t any[] = L"";
    const SERVICE_TABLE_ENTRYW table[] = {{any, ServiceMain}, {nullptr, nullptr}};
    return StartServiceCtrlDispatcherW(table) ? 0 : 1;
}
