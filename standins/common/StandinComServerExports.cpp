// The exports of a stand-in COM server library, serving what the library describes in
// cStandinServer.
#include "payloads/comserver/ComClassObject.h"
#include "standins/common/AutomationObject.h"
#include "standins/common/StandinComServer.h"

#include <olectl.h>

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* object) {
    return StandinClassObject(cStandinServer.Classes, clsid, riid, object);
}

STDAPI DllCanUnloadNow() {
    return !ComServerLocked() && LiveAutomationObjects() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    try {
        cStandinServer.Install();
    } catch (...) {
        return SELFREG_E_CLASS;
    }
    return cStandinServer.Register(cStandinServer.Classes);
}

STDAPI DllUnregisterServer() {
    cStandinServer.Uninstall();
    return UnregisterStandinClasses(cStandinServer.Classes);
}
