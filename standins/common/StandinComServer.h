#pragma once
// The in-process COM server part that every stand-in library shares: class objects for its
// classes, self-registration under their ProgIDs (taking a ProgID over from a class already
// registered there) and the answer to whether the library may be unloaded. Each library
// describes itself once in cStandinServer; the exports (StandinComServerExports.cpp) serve it.

#include <windows.h>

#include <oaidl.h>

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

struct TStandinServer {
    TStandinClasses Classes;
    // Makes and records what the stand-in keeps beside the library, before its classes are
    // registered; raises when it cannot.
    void (*Install)();
    // Registers the classes: RegisterStandinClasses, or a choice of them.
    HRESULT (*Register)(TStandinClasses classes);
    // Removes those records, before the classes are unregistered.
    void (*Uninstall)();
};

// Supplied by each library.
extern const TStandinServer cStandinServer;

// The class object of the class whose CLSID is clsid.
HRESULT StandinClassObject(TStandinClasses classes, REFCLSID clsid, REFIID riid, void** object);
HRESULT RegisterStandinClasses(TStandinClasses classes);
// Removes the classes; a ProgID goes only while it still names the class.
HRESULT UnregisterStandinClasses(TStandinClasses classes);
