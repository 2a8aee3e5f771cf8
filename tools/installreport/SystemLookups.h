#pragma once
// What the report reads from Windows for which the programs have no port: the COM classes
// registered for the libraries of a folder.

#include <string>
#include <vector>

struct TRegisteredClass {
    std::u16string Clsid;
    std::u16string ProgId; // empty when the class names none
    std::u16string Server; // the InprocServer32 path
};

// The classes under HKLM\Software\Classes\CLSID (in the process's registry view) whose
// InprocServer32 library lies in the folder, in CLSID order.
std::vector<TRegisteredClass> ClassesServedFrom(const std::u16string& folder);
