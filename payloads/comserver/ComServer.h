#pragma once
// An in-process COM server: the library lists its classes and embeds their type library as
// resource 1; this part serves their class objects, registers and unregisters them with the
// type library, and tells when the library may be unloaded. Each object answers the late-bound
// method "Ping" with its ProgID and can be aggregated, as pooled COM+ objects must be. An add-in
// class's objects also answer the spreadsheet program's add-in interface (AddInExtensibility.h)
// and hold the program's application object while they are connected to it.

#include <windows.h>

struct TComponentClass {
    const wchar_t* ProgID;
    const wchar_t* CLSID;     // in braces
    const wchar_t* Interface; // the IID of its dispinterface in the type library, in braces
    const wchar_t* Name;      // the class's registered name
    bool AddIn = false;       // a COM add-in of the spreadsheet program
};

// Supplied by each library.
extern const TComponentClass cComponentClasses[];
extern const unsigned cComponentClassCount;
