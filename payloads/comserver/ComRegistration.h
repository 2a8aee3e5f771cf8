#pragma once
// How an in-process COM server registers its classes under HKEY_CLASSES_ROOT and removes them.

#include <windows.h>

#include <string>

struct TComClassKeys {
    const wchar_t* ProgID;
    const wchar_t* CLSID; // in braces
    const wchar_t* Name;
    const wchar_t* ThreadingModel;
    std::wstring TypeLib; // the GUID of the class's type library in braces; empty for none
};

// CLSID\{clsid}: the name, InprocServer32 (the module and the threading model), ProgID and
// TypeLib; the ProgID's key: the name and CLSID. Every value is written, in that order, even after
// one fails; the first failure is returned.
LONG RegisterComClass(const TComClassKeys& keys, const std::wstring& module);
// Removes CLSID\{clsid}, then the ProgID's key while it still names the class: the key is one
// for the 32-bit and the 64-bit registry views, and another library may have taken it over.
LONG UnregisterComClass(const wchar_t* progId, const wchar_t* clsid);
// Removes the key under HKEY_CLASSES_ROOT with its subkeys; a missing key is no failure.
LONG DeleteClassesTree(const std::wstring& key);
// The full path of the library the calling code is in, or nothing.
std::wstring ComModulePath();
