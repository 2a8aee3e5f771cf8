#include "tests/wine-standins/StandinTarget.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/com/AdoDatabase.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/wine/StandinPrograms.h"

#include <windows.h>

#include <objbase.h>

namespace {

const wchar_t* const cStandinConnection = L"{79595D53-EEB9-471A-B333-9900D4F5A2AA}";

void RequireRegisteredStandin() {
    CLSID registered, ours;
    CLSIDFromString(cStandinConnection, &ours);
    if (FAILED(CLSIDFromProgID(L"ADODB.Connection", &registered)) ||
        !IsEqualCLSID(registered, ours))
        throw Exception(u"ADODB.Connection is not the stand-in: run scripts/standins register");
}

} // namespace

TStandinTarget::TStandinTarget() : FPassword(RandomPassword()) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    RequireRegisteredStandin();
    SetServiceRunning(u"MSSQLSERVER", true);
    SetSecondServerRunning(true);
    // The login of this program, on the servers the services have made.
    ProvisionStandinLogin(u".", User(), FPassword);
    ProvisionStandinLogin(SecondServer(), User(), FPassword);
    FProvider = MakeAdoDatabaseProvider();
}

TStandinTarget::~TStandinTarget() {
    // Released by hand, because members are destroyed only after this body, when COM would already
    // be closed.
    FProvider.reset();
    CoUninitialize();
}

void TStandinTarget::SetSecondServerRunning(bool running) {
    SetServiceRunning(u"MSSQL$STANDBY", running);
}
