#include "standins/common/StandinComServer.h"

#include "payloads/comserver/ComClassObject.h"
#include "payloads/comserver/ComRegistration.h"

#include <olectl.h>

#include <new>
#include <string>

namespace {

// A stand-in's objects cannot be aggregated.
HRESULT NewStandinObject(const TStandinClass& c, IUnknown* outer, REFIID riid, void** object) {
    if (outer)
        return CLASS_E_NOAGGREGATION;
    IDispatch* created = nullptr;
    try {
        created = c.Create();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        // An object that cannot reach what it stands on (a stand-in's files) is not made.
        return E_FAIL;
    }
    const HRESULT result = created->QueryInterface(riid, object);
    created->Release();
    return result;
}

// The ProgID names one class: the one registered last. A version-independent ProgID that
// points on to a versioned one (CurVer) is made to name ours directly.
LONG RegisterClass(const TStandinClass& c, const std::wstring& module) {
    DeleteClassesTree(std::wstring(c.ProgID) + L"\\CurVer");
    return RegisterComClass({c.ProgID, c.CLSID, c.Name, L"Apartment", {}}, module);
}

} // namespace

HRESULT StandinClassObject(TStandinClasses classes, REFCLSID clsid, REFIID riid, void** object) {
    return ComClassObject(classes.Classes, classes.Count, clsid, riid, object, NewStandinObject);
}

HRESULT RegisterStandinClasses(TStandinClasses classes) {
    const std::wstring module = ComModulePath();
    if (module.empty())
        return SELFREG_E_CLASS;
    for (unsigned i = 0; i < classes.Count; ++i)
        if (RegisterClass(classes.Classes[i], module) != ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    return S_OK;
}

HRESULT UnregisterStandinClasses(TStandinClasses classes) {
    HRESULT result = S_OK;
    for (unsigned i = 0; i < classes.Count; ++i)
        if (UnregisterComClass(classes.Classes[i].ProgID, classes.Classes[i].CLSID) !=
            ERROR_SUCCESS)
            result = SELFREG_E_CLASS;
    return result;
}
