/*
 * Serves COM classes from a table supplied by the caller. StandinClassObject finds the CLSID in
 * the table and returns a TClassFactory, whose CreateInstance calls the table's Create function.
 * Factories and LockServer calls raise gServerLocks, and StandinCanUnloadNow allows unloading when
 * that and the live-object count are both zero. RegisterStandinClasses and
 * UnregisterStandinClasses write and remove the registry keys that lead from ProgID to CLSID to
 * this module's path.
 */
#include "standins/common/StandinComServer.h"

#include "standins/common/AutomationObject.h"

#include <olectl.h>

#include <new>
#include <string>

// Supplied by the linker at the module's base, so its address serves as this module's HMODULE.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

LONG gServerLocks = 0;

bool IsGuid(REFGUID guid, const wchar_t* text) {
    GUID parsed;
    return SUCCEEDED(CLSIDFromString(text, &parsed)) && IsEqualGUID(parsed, guid);
}

class TClassFactory final : public IClassFactory {
public:
    explicit TClassFactory(const TStandinClass& c) : FClass(c) {
        InterlockedIncrement(&gServerLocks);
    }
    ~TClassFactory() { InterlockedDecrement(&gServerLocks); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
            *object = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&FReferences); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&FReferences);
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        IDispatch* created = nullptr;
        // Exceptions must not cross the COM boundary, so each becomes an HRESULT.
        try {
            created = FClass.Create();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            // An object that cannot reach what it stands on (a stand-in's files) is not made.
            return E_FAIL;
        }
        // Create gave one reference and QueryInterface adds the caller's. Releasing the first
        // leaves the caller as sole owner, or destroys the object if the interface was refused.
        const HRESULT result = created->QueryInterface(riid, object);
        created->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            InterlockedIncrement(&gServerLocks);
        else
            InterlockedDecrement(&gServerLocks);
        return S_OK;
    }

private:
    // Refers to the table entry, so the table must outlive its factories.
    const TStandinClass& FClass;
    LONG FReferences = 1;
};

// A null name writes the key's default value.
LONG SetKeyValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY handle = nullptr;
    LONG status = RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &handle, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    status = RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return status;
}

LONG DeleteTree(const std::wstring& key) {
    const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A key that is already gone counts as deleted, so unregistering twice succeeds.
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

// The ProgID names one class: the one registered last. A version-independent ProgID that
// points on to a versioned one (CurVer) is made to name ours directly.
LONG RegisterClass(const TStandinClass& c, const std::wstring& module) {
    const std::wstring clsidKey = std::wstring(L"CLSID\\") + c.CLSID;
    const std::wstring progId = c.ProgID;
    DeleteTree(progId + L"\\CurVer");
    // The braced list is evaluated in full, left to right, before the loop looks at a status: a
    // failed write does not stop the later ones, and the first failure is returned.
    for (LONG status :
         {SetKeyValue(clsidKey, nullptr, c.Name),
          SetKeyValue(clsidKey + L"\\InprocServer32", nullptr, module),
          SetKeyValue(clsidKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"),
          SetKeyValue(clsidKey + L"\\ProgID", nullptr, progId),
          SetKeyValue(progId, nullptr, c.Name), SetKeyValue(progId + L"\\CLSID", nullptr, c.CLSID)})
        if (status != ERROR_SUCCESS)
            return status;
    return ERROR_SUCCESS;
}

LONG UnregisterClass(const TStandinClass& c) {
    if (LONG status = DeleteTree(std::wstring(L"CLSID\\") + c.CLSID); status != ERROR_SUCCESS)
        return status;
    // A GUID in braces takes 38 characters, 39 with the terminator.
    wchar_t clsid[40];
    DWORD size = sizeof clsid;
    const LONG status =
        RegGetValueW(HKEY_CLASSES_ROOT, (std::wstring(c.ProgID) + L"\\CLSID").c_str(), nullptr,
                     RRF_RT_REG_SZ, nullptr, clsid, &size);
    // A ProgID that is gone or names another class is left alone, and that counts as success.
    if (status != ERROR_SUCCESS || lstrcmpiW(clsid, c.CLSID) != 0)
        return ERROR_SUCCESS;
    return DeleteTree(c.ProgID);
}

} // namespace

std::wstring StandinModulePath() {
    wchar_t path[MAX_PATH];
    const DWORD length =
        GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path, MAX_PATH);
    // A path that does not fit is cut and reported with length MAX_PATH, so that length is a
    // failure too.
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::wstring(path, length);
}

HRESULT StandinClassObject(TStandinClasses classes, REFCLSID clsid, REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (unsigned i = 0; i < classes.Count; ++i) {
        if (!IsGuid(clsid, classes.Classes[i].CLSID))
            continue;
        auto* factory = new (std::nothrow) TClassFactory(classes.Classes[i]);
        if (!factory)
            return E_OUTOFMEMORY;
        const HRESULT result = factory->QueryInterface(riid, object);
        // Drops the creating reference; the factory lives on just if QueryInterface succeeded.
        factory->Release();
        return result;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT StandinCanUnloadNow() {
    return gServerLocks == 0 && LiveAutomationObjects() == 0 ? S_OK : S_FALSE;
}

HRESULT RegisterStandinClasses(TStandinClasses classes) {
    const std::wstring module = StandinModulePath();
    if (module.empty())
        return SELFREG_E_CLASS;
    // Stops at the first failure; classes registered before it stay registered.
    for (unsigned i = 0; i < classes.Count; ++i)
        if (RegisterClass(classes.Classes[i], module) != ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    return S_OK;
}

HRESULT UnregisterStandinClasses(TStandinClasses classes) {
    HRESULT result = S_OK;
    // Goes through all classes even after a failure, so one bad key does not keep the others
    // registered.
    for (unsigned i = 0; i < classes.Count; ++i)
        if (UnregisterClass(classes.Classes[i]) != ERROR_SUCCESS)
            result = SELFREG_E_CLASS;
    return result;
}
