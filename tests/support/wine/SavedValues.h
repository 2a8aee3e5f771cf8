#pragma once
// Registry values that a run of a real program changes, put back as they were when the test
// ends (deleted when there was none).

#include "foundation/unReg_File.h"

#include <windows.h>

#include <string>

// A REG_SZ value of a key of the root, in this process's registry view.
class TSavedValue {
public:
    TSavedValue(HKEY root, std::u16string key, const wchar_t* name);
    ~TSavedValue();
    TSavedValue(const TSavedValue&) = delete;
    TSavedValue& operator=(const TSavedValue&) = delete;

private:
    HKEY FRoot;
    const std::u16string FKey;
    const wchar_t* FName;
    wchar_t FValue[1024] = {};
    bool FHad = false;
};

// What an installation records in the registry: the install folder, the database connection
// and the server console's start-up entry.
struct TSavedInstallValues {
    const std::u16string Product{sProductKey};
    TSavedValue UserFolder{HKEY_CURRENT_USER, Product, L"PCPart"};
    TSavedValue OnlyRunInIE{HKEY_CURRENT_USER, Product, L"OnlyRunInIE"};
    TSavedValue Folder{HKEY_LOCAL_MACHINE, Product, L"PCPart"};
    TSavedValue DbServer{HKEY_LOCAL_MACHINE, Product, L"DBSvr"};
    TSavedValue User{HKEY_LOCAL_MACHINE, Product, L"User"};
    TSavedValue Password{HKEY_LOCAL_MACHINE, Product, L"Password"};
    TSavedValue Database{HKEY_LOCAL_MACHINE, Product, L"DB"};
    TSavedValue ServerConsole{HKEY_LOCAL_MACHINE,
                              u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                              L"ExcelHostpanel"};
};
