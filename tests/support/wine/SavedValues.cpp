#include "tests/support/wine/SavedValues.h"

#include "platform/win32/os/Win32Text.h"

TSavedValue::TSavedValue(HKEY root, std::u16string key, const wchar_t* name)
    : FRoot(root), FKey(std::move(key)), FName(name) {
    DWORD size = sizeof FValue;
    FHad =
        RegGetValueW(FRoot, W(FKey), FName, RRF_RT_REG_SZ, nullptr, FValue, &size) == ERROR_SUCCESS;
}

TSavedValue::~TSavedValue() {
    if (FHad)
        RegSetKeyValueW(FRoot, W(FKey), FName, REG_SZ, FValue,
                        static_cast<DWORD>((lstrlenW(FValue) + 1) * sizeof(wchar_t)));
    else
        RegDeleteKeyValueW(FRoot, W(FKey), FName);
}
