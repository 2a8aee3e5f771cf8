#include "tests/wine-standins/StandinTarget.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/com/AdoDatabase.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/common/SqlStandinInstall.h"
#include "standins/engine/SqlStandinEngine.h"

#include <windows.h>

#include <objbase.h>

#include <random>

namespace {

const wchar_t* const cStandinConnection = L"{79595D53-EEB9-471A-B333-9900D4F5A2AA}";

void RequireRegisteredStandin() {
    CLSID registered, ours;
    CLSIDFromString(cStandinConnection, &ours);
    if (FAILED(CLSIDFromProgID(L"ADODB.Connection", &registered)) ||
        !IsEqualCLSID(registered, ours))
        throw Exception(u"ADODB.Connection is not the stand-in: run scripts/standins register");
}

// Starts or stops the service and waits until it has.
void SetServiceRunning(const std::u16string& name, bool running) {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    SC_HANDLE service = manager ? OpenServiceW(manager, W(name),
                                               SERVICE_START | SERVICE_STOP | SERVICE_QUERY_STATUS)
                                : nullptr;
    if (!service) {
        if (manager)
            CloseServiceHandle(manager);
        throw Exception(u"The service " + name +
                        u" is not installed: run scripts/standins register");
    }
    SERVICE_STATUS status{};
    QueryServiceStatus(service, &status);
    const DWORD wanted = running ? SERVICE_RUNNING : SERVICE_STOPPED;
    if (status.dwCurrentState != wanted) {
        if (running)
            StartServiceW(service, 0, nullptr);
        else
            ControlService(service, SERVICE_CONTROL_STOP, &status);
    }
    for (int i = 0;
         i < 600 && QueryServiceStatus(service, &status) && status.dwCurrentState != wanted; ++i)
        Sleep(50);
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
    if (status.dwCurrentState != wanted)
        throw Exception(u"The service " + name + u" did not " + (running ? u"start" : u"stop"));
}

std::u16string RandomPassword() {
    std::random_device random;
    std::u16string password = u"W;";
    for (int i = 0; i < 16; ++i)
        password += static_cast<char16_t>(u'a' + random() % 26);
    return password;
}

} // namespace

TStandinTarget::TStandinTarget() : FPassword(RandomPassword()) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    RequireRegisteredStandin();
    SetServiceRunning(u"MSSQLSERVER", true);
    SetSecondServerRunning(true);
    // The login of this program, on the servers the services have made.
    TSqlStandinEngine engine({SqlStandinDataRoot(), {}, {}, {}});
    engine.ProvisionLogin(u".", User(), FPassword);
    engine.ProvisionLogin(SecondServer(), User(), FPassword);
    FProvider = MakeAdoDatabaseProvider();
}

TStandinTarget::~TStandinTarget() {
    FProvider.reset();
    CoUninitialize();
}

void TStandinTarget::SetSecondServerRunning(bool running) {
    SetServiceRunning(u"MSSQL$STANDBY", running);
}
