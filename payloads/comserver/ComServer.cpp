#include "ComServer.h"

#include <oleauto.h>
#include <olectl.h>

#include <string>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// Live objects and class objects, and server locks: the library stays loaded while any count.
LONG gLocks = 0;

constexpr DISPID cPingId = 1;

// Reference counting and QueryInterface for an object of one interface; every live object
// keeps the library loaded.
template <class TInterface> class TComObject : public TInterface {
public:
    explicit TComObject(REFIID iid) : FIid(iid) { InterlockedIncrement(&gLocks); }
    virtual ~TComObject() { InterlockedDecrement(&gLocks); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, FIid)) {
            *object = static_cast<TInterface*>(this);
            this->AddRef();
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

private:
    const IID& FIid;
    LONG FReferences = 1;
};

class TComponent : public TComObject<IDispatch> {
public:
    explicit TComponent(const TComponentClass& componentClass)
        : TComObject(IID_IDispatch), FClass(componentClass) {}

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info)
            *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        if (!names || !ids || count == 0)
            return E_INVALIDARG;
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        if (count != 1 || lstrcmpiW(names[0], L"Ping") != 0)
            return DISP_E_UNKNOWNNAME;
        ids[0] = cPingId;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO*, UINT*) override {
        if (id != cPingId)
            return DISP_E_MEMBERNOTFOUND;
        if (!(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
            return DISP_E_MEMBERNOTFOUND;
        if (params && params->cArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        if (result) {
            VariantInit(result);
            result->vt = VT_BSTR;
            result->bstrVal = SysAllocString(FClass.ProgID);
            if (!result->bstrVal)
                return E_OUTOFMEMORY;
        }
        return S_OK;
    }

private:
    const TComponentClass& FClass;
};

class TClassFactory : public TComObject<IClassFactory> {
public:
    explicit TClassFactory(const TComponentClass& componentClass)
        : TComObject(IID_IClassFactory), FClass(componentClass) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* component = new (std::nothrow) TComponent(FClass);
        if (!component)
            return E_OUTOFMEMORY;
        const HRESULT result = component->QueryInterface(riid, object);
        component->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            InterlockedIncrement(&gLocks);
        else
            InterlockedDecrement(&gLocks);
        return S_OK;
    }

private:
    const TComponentClass& FClass;
};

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

LONG RegisterClass(const TComponentClass& c, const std::wstring& module) {
    const std::wstring clsidKey = std::wstring(L"CLSID\\") + c.CLSID;
    for (LONG status : {SetKeyValue(clsidKey, nullptr, c.Name),
                        SetKeyValue(clsidKey + L"\\InprocServer32", nullptr, module),
                        SetKeyValue(clsidKey + L"\\InprocServer32", L"ThreadingModel", L"Both"),
                        SetKeyValue(clsidKey + L"\\ProgID", nullptr, c.ProgID),
                        SetKeyValue(c.ProgID, nullptr, c.Name),
                        SetKeyValue(std::wstring(c.ProgID) + L"\\CLSID", nullptr, c.CLSID)})
        if (status != ERROR_SUCCESS)
            return status;
    return ERROR_SUCCESS;
}

LONG DeleteTree(const std::wstring& key) {
    const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

} // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (unsigned i = 0; i < cComponentClassCount; ++i) {
        CLSID known;
        if (FAILED(CLSIDFromString(cComponentClasses[i].CLSID, &known)) ||
            !IsEqualCLSID(known, clsid))
            continue;
        auto* factory = new (std::nothrow) TClassFactory(cComponentClasses[i]);
        if (!factory)
            return E_OUTOFMEMORY;
        const HRESULT result = factory->QueryInterface(riid, object);
        factory->Release();
        return result;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() {
    return gLocks == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    wchar_t module[MAX_PATH];
    const DWORD length =
        GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), module, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return SELFREG_E_CLASS;
    for (unsigned i = 0; i < cComponentClassCount; ++i)
        if (RegisterClass(cComponentClasses[i], module) != ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    return S_OK;
}

STDAPI DllUnregisterServer() {
    HRESULT result = S_OK;
    for (unsigned i = 0; i < cComponentClassCount; ++i) {
        const auto& c = cComponentClasses[i];
        if (DeleteTree(std::wstring(L"CLSID\\") + c.CLSID) != ERROR_SUCCESS ||
            DeleteTree(c.ProgID) != ERROR_SUCCESS)
            result = SELFREG_E_CLASS;
    }
    return result;
}
