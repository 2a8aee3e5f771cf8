#pragma once
// What the class objects of an in-process COM server share: the count that keeps the library
// loaded (its class objects, its server locks and whatever else the library counts in), and the
// class object of one class, which makes the class's objects through the function it is given.

#include <windows.h>

#include <objbase.h>

#include <functional>

void LockComServer();
void UnlockComServer();
// Whether anything counted keeps the library loaded.
bool ComServerLocked();

// Whether guid is the GUID written in the text (in braces).
bool IsGuid(REFGUID guid, const wchar_t* text);

// Makes one object (outer: its controlling unknown when aggregated, or null) and answers its
// QueryInterface for riid; object is never null.
using TComCreate = std::function<HRESULT(IUnknown* outer, REFIID riid, void** object)>;

// A new class object making its objects through create, asked for riid.
HRESULT NewComClassObject(TComCreate create, REFIID riid, void** object);

// DllGetClassObject over a table of classes, each with its CLSID (text in braces): the class
// object of the class named clsid, whose objects make(class, outer, riid, object) makes.
template <class TClass, class TMake>
HRESULT ComClassObject(const TClass* classes, unsigned count, REFCLSID clsid, REFIID riid,
                       void** object, TMake make) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (unsigned i = 0; i < count; ++i) {
        if (!IsGuid(clsid, classes[i].CLSID))
            continue;
        const TClass& c = classes[i];
        return NewComClassObject([&c, make](IUnknown* outer, REFIID iid,
                                            void** made) { return make(c, outer, iid, made); },
                                 riid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}
