/*
 * Implements the DLL entry points of an in-process COM server for the classes listed in
 * cComponentClasses. DllGetClassObject makes a class object whose instances come from
 * NewComponent; each is a TComponent that answers Ping with its class's ProgID and, for add-in
 * classes, also takes the add-in calls. Registration loads the type library embedded in the
 * module, registers it and then writes each class's keys with that library's GUID. Live components
 * and class objects share one lock count, which DllCanUnloadNow reports.
 */
#include "ComServer.h"

#include "AddInExtensibility.h"
#include "payloads/comserver/ComClassObject.h"
#include "payloads/comserver/ComRegistration.h"

#include <oleauto.h>
#include <olectl.h>

#include <cwchar>
#include <new>
#include <string>

namespace {

constexpr DISPID cPingId = 1;

// The type library embedded in this library, not registered by loading it.
HRESULT LoadOwnTypeLib(const std::wstring& module, ITypeLib** library) {
    if (module.empty())
        return TYPE_E_CANTLOADLIBRARY;
    return LoadTypeLibEx(module.c_str(), REGKIND_NONE, library);
}

// An object that answers Ping through IDispatch and can be aggregated. Its own IUnknown
// (FInner) counts the references and answers QueryInterface; the IDispatch it hands out passes
// both to the controlling unknown, which is the outer object's when aggregated and FInner
// otherwise. The add-in interface extends that IDispatch and is handed out for add-in classes.
class TComponent final : public IAddInExtensibility {
public:
    // FInner is declared before FOuter, so it is already built when its address becomes the
    // controlling unknown of an object that is not aggregated.
    TComponent(const TComponentClass& componentClass, IUnknown* outer)
        : FInner(*this), FOuter(outer ? outer : &FInner), FClass(componentClass) {
        // Live objects keep the library loaded, as its class objects and server locks do.
        LockComServer();
    }
    ~TComponent() {
        Disconnect();
        UnlockComServer();
    }

    // The one way to reach the non-delegating IUnknown from outside; NewComponent needs it because
    // the component's own methods forward to the outer object when aggregated.
    IUnknown* Inner() { return &FInner; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        return FOuter->QueryInterface(riid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return FOuter->AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return FOuter->Release(); }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        if (index != 0)
            return DISP_E_BADINDEX;
        // The interface's GUID text comes from the class table, and the type library is loaded
        // anew on each call. The type info returned carries its own reference, so the library can
        // be released straight after.
        IID iid;
        HRESULT result = IIDFromString(FClass.Interface, &iid);
        if (FAILED(result))
            return result;
        ITypeLib* library = nullptr;
        result = LoadOwnTypeLib(ComModulePath(), &library);
        if (FAILED(result))
            return result;
        result = library->GetTypeInfoOfGuid(iid, info);
        library->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        if (!names || !ids || count == 0)
            return E_INVALIDARG;
        // Every id is set to unknown first, so a caller that ignores the error finds no stale
        // values.
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        // Names after the first would be parameter names, and Ping has none, so a count above one
        // fails as well. The comparison ignores case, so "ping" is found too.
        if (count != 1 || lstrcmpiW(names[0], L"Ping") != 0)
            return DISP_E_UNKNOWNNAME;
        ids[0] = cPingId;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO*, UINT*) override {
        if (id != cPingId)
            return DISP_E_MEMBERNOTFOUND;
        // Late-bound callers may ask for a member as a property or as a method, or set both flags;
        // either is enough here.
        if (!(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
            return DISP_E_MEMBERNOTFOUND;
        if (params && params->cArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        // A caller that does not want the return value may pass null, and the call still succeeds.
        // Otherwise the caller owns the string and frees it with VariantClear.
        if (result) {
            VariantInit(result);
            result->vt = VT_BSTR;
            result->bstrVal = SysAllocString(FClass.ProgID);
            if (!result->bstrVal)
                return E_OUTOFMEMORY;
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE OnConnection(IDispatch* application, int, IDispatch*,
                                           SAFEARRAY**) override {
        if (!application)
            return E_POINTER;
        // Drops the application of an earlier connection, so a repeated OnConnection does not leak
        // its reference.
        Disconnect();
        application->AddRef();
        FApplication = application;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDisconnection(int, SAFEARRAY**) override {
        Disconnect();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnAddInsUpdate(SAFEARRAY**) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnStartupComplete(SAFEARRAY**) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnBeginShutdown(SAFEARRAY**) override { return S_OK; }

private:
    // Lets the application object go: a program held by an add-in could not end.
    void Disconnect() {
        if (FApplication)
            FApplication->Release();
        FApplication = nullptr;
    }

    // The non-delegating IUnknown, which owns the object.
    class TInner final : public IUnknown {
    public:
        explicit TInner(TComponent& owner) : FOwner(owner) {}

        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
            if (!object)
                return E_POINTER;
            // IUnknown must give the inner object itself: an aggregating outer object uses that
            // pointer to control the component's lifetime. The other interfaces give the
            // component, whose IUnknown methods delegate.
            if (IsEqualIID(riid, IID_IUnknown))
                *object = static_cast<IUnknown*>(this);
            else if (IsEqualIID(riid, IID_IDispatch) || IsGuid(riid, FOwner.FClass.Interface))
                *object = static_cast<IDispatch*>(&FOwner);
            else if (FOwner.FClass.AddIn && IsEqualIID(riid, cAddInExtensibilityIID))
                *object = static_cast<IAddInExtensibility*>(&FOwner);
            else {
                *object = nullptr;
                return E_NOINTERFACE;
            }
            // Counts through the pointer just handed out. For IUnknown that is FReferences; for
            // the other interfaces it goes through FOuter, so in an aggregate the outer object's
            // count rises. The cast from void* works because each of these interfaces begins with
            // IUnknown.
            static_cast<IUnknown*>(*object)->AddRef();
            return S_OK;
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&FReferences); }
        ULONG STDMETHODCALLTYPE Release() override {
            const LONG left = InterlockedDecrement(&FReferences);
            // Deleting the owner destroys this object too, as it is a member of it; after that
            // only the local left may be used.
            if (left == 0)
                delete &FOwner;
            return left;
        }

    private:
        TComponent& FOwner;
        // Starts at one, the reference NewComponent releases after its query.
        LONG FReferences = 1;
    };

    TInner FInner;
    // Not counted when it is an outer object: the outer owns this component, and a reference back
    // would form a cycle that keeps both alive.
    IUnknown* const FOuter;
    // Refers to an entry of the static class table, which lasts as long as the library is loaded.
    const TComponentClass& FClass;
    IDispatch* FApplication = nullptr;
};

// An outer object may only ask for the inner IUnknown, as COM's aggregation rules say.
HRESULT NewComponent(const TComponentClass& c, IUnknown* outer, REFIID riid, void** object) {
    if (outer && !IsEqualIID(riid, IID_IUnknown))
        return CLASS_E_NOAGGREGATION;
    auto* component = new (std::nothrow) TComponent(c, outer);
    if (!component)
        return E_OUTOFMEMORY;
    IUnknown* inner = component->Inner();
    const HRESULT result = inner->QueryInterface(riid, object);
    // Gives up the creating reference: a failed query deletes the component here, and a successful
    // one leaves the caller's reference as the owner.
    inner->Release();
    return result;
}

std::wstring GuidText(REFGUID guid) {
    // Room for the 38 characters of a GUID in braces and the NUL.
    wchar_t text[40];
    StringFromGUID2(guid, text, 40);
    return text;
}

// Runs the action with the library's own type library and its attributes.
template <class TAction> HRESULT WithOwnTypeLib(const std::wstring& module, TAction action) {
    ITypeLib* library = nullptr;
    HRESULT result = LoadOwnTypeLib(module, &library);
    if (FAILED(result))
        return result;
    TLIBATTR* attributes = nullptr;
    result = library->GetLibAttr(&attributes);
    if (SUCCEEDED(result)) {
        // The attributes belong to the library and are valid only until they are released below,
        // so the action must copy what it wants to keep, as RegisterOwnTypeLib does with the GUID.
        result = action(*library, *attributes);
        library->ReleaseTLibAttr(attributes);
    }
    library->Release();
    return result;
}

HRESULT RegisterOwnTypeLib(const std::wstring& module, std::wstring& libraryId) {
    return WithOwnTypeLib(module, [&](ITypeLib& library, const TLIBATTR& attributes) {
        libraryId = GuidText(attributes.guid);
        return RegisterTypeLib(&library, const_cast<OLECHAR*>(module.c_str()), nullptr);
    });
}

// Whether the type library is registered for the bitness it was built for.
bool IsRegistered(const TLIBATTR& attributes) {
    wchar_t key[128];
    // Version numbers and locale are written in hexadecimal, as in the registry's TypeLib keys:
    // version 1.10 with locale 0 in a 64-bit library gives TypeLib\{guid}\1.a\0\win64.
    swprintf(key, 128, L"TypeLib\\%ls\\%x.%x\\%lx\\%ls", GuidText(attributes.guid).c_str(),
             attributes.wMajorVerNum, attributes.wMinorVerNum,
             static_cast<unsigned long>(attributes.lcid),
             attributes.syskind == SYS_WIN64 ? L"win64" : L"win32");
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

HRESULT UnregisterOwnTypeLib(const std::wstring& module) {
    return WithOwnTypeLib(module, [](ITypeLib&, const TLIBATTR& attributes) {
        // A library that is not registered counts as removed, so unregistering twice does not fail
        // here.
        return IsRegistered(attributes)
                   ? UnRegisterTypeLib(attributes.guid, attributes.wMajorVerNum,
                                       attributes.wMinorVerNum, attributes.lcid, attributes.syskind)
                   : S_OK;
    });
}

} // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* object) {
    return ComClassObject(cComponentClasses, cComponentClassCount, clsid, riid, object,
                          NewComponent);
}

STDAPI DllCanUnloadNow() {
    return ComServerLocked() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    const std::wstring module = ComModulePath();
    std::wstring libraryId;
    // Comes before the classes because it fills libraryId, which each class's TypeLib value needs.
    // An empty module path fails here too, since no library can be loaded from it.
    if (FAILED(RegisterOwnTypeLib(module, libraryId)))
        return SELFREG_E_TYPELIB;
    for (unsigned i = 0; i < cComponentClassCount; ++i) {
        const auto& c = cComponentClasses[i];
        if (RegisterComClass({c.ProgID, c.CLSID, c.Name, L"Both", libraryId}, module) !=
            ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    }
    return S_OK;
}

STDAPI DllUnregisterServer() {
    // Removal goes on after a failure to clear as much as it can. If both a class and the type
    // library fail, the type library's code is the one returned.
    HRESULT result = S_OK;
    for (unsigned i = 0; i < cComponentClassCount; ++i)
        if (UnregisterComClass(cComponentClasses[i].ProgID, cComponentClasses[i].CLSID) !=
            ERROR_SUCCESS)
            result = SELFREG_E_CLASS;
    if (FAILED(UnregisterOwnTypeLib(ComModulePath())))
        result = SELFREG_E_TYPELIB;
    return result;
}
