#pragma once
// The in-process COM server part that every stand-in library shares: class objects for its
// classes, self-registration under their ProgIDs (taking a ProgID over from a class already
// registered there) and the answer to whether the library may be unloaded.

#include <windows.h>

#include <oaidl.h>

#include <string>

struct TStandinClass {
    const wchar_t* ProgID;
    const wchar_t* CLSID; // in braces
    const wchar_t* Name;
    IDispatch* (*Create)(); // a new object holding one reference
};

struct TStandinClasses {
    const TStandinClass* Classes;
    unsigned Count;
};

HRESULT StandinClassObject(TStandinClasses classes, REFCLSID clsid, REFIID riid, void** object);
HRESULT StandinCanUnloadNow();
HRESULT RegisterStandinClasses(TStandinClasses classes);
// Removes the classes; a ProgID goes only while it still names the class.
HRESULT UnregisterStandinClasses(TStandinClasses classes);
// The full path of the library the calling code is in.
std::wstring StandinModulePath();
