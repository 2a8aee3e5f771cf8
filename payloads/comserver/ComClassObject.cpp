/*
 * Keeps the library's load count and builds class objects around a creation function. Each
 * TClassFactory counts itself in for its lifetime, and LockServer moves the same count, so
 * ComServerLocked turns false once factories, server locks and other callers of LockComServer have
 * all let go.
 */
#include "payloads/comserver/ComClassObject.h"

#include <new>
#include <utility>

namespace {

LONG gLocks = 0;

class TClassFactory final : public IClassFactory {
public:
    explicit TClassFactory(TComCreate create) : FCreate(std::move(create)) { LockComServer(); }
    ~TClassFactory() { UnlockComServer(); }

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
        // The outer object is passed on unchecked; whether aggregation is allowed is decided by
        // the creation function.
        return FCreate(outer, riid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            LockComServer();
        else
            UnlockComServer();
        return S_OK;
    }

private:
    TComCreate FCreate;
    // Starts at one, the reference NewComClassObject holds until its QueryInterface is done.
    LONG FReferences = 1;
};

} // namespace

void LockComServer() {
    InterlockedIncrement(&gLocks);
}

void UnlockComServer() {
    InterlockedDecrement(&gLocks);
}

bool ComServerLocked() {
    return gLocks != 0;
}

bool IsGuid(REFGUID guid, const wchar_t* text) {
    GUID parsed;
    // Text that does not parse as a GUID gives false, the same as a different GUID.
    return SUCCEEDED(IIDFromString(text, &parsed)) && IsEqualGUID(parsed, guid);
}

HRESULT NewComClassObject(TComCreate create, REFIID riid, void** object) {
    auto* factory = new (std::nothrow) TClassFactory(std::move(create));
    if (!factory)
        return E_OUTOFMEMORY;
    // On success the count goes 1, 2, 1 and the caller keeps the last reference. If riid is
    // refused it goes 1, 0 and the Release deletes the factory.
    const HRESULT result = factory->QueryInterface(riid, object);
    factory->Release();
    return result;
}
