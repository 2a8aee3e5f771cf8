/*
 * Writes and deletes the registry keys of COM classes and finds the path of the library this code
 * is linked into. Registration collects a status for each value it writes. Removal treats keys
 * that are already gone as success, so it can be repeated, and deletes a ProgID key after checking
 * which class it names.
 */
#include "payloads/comserver/ComRegistration.h"

#include "payloads/comserver/ComClassObject.h"

// Supplied by the linker at the module's load address, which is also its module handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

LONG SetKeyValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY handle = nullptr;
    LONG status = RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &handle, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    // The size is in bytes and counts the terminating NUL, as REG_SZ data requires.
    status = RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return status;
}

LONG DeleteProgID(const wchar_t* progId, const wchar_t* clsid) {
    // A GUID in braces takes 38 characters, 39 with its NUL, so a longer value cannot be a plain
    // CLSID.
    wchar_t named[40];
    DWORD size = sizeof named;
    const LONG status = RegGetValueW(HKEY_CLASSES_ROOT, (std::wstring(progId) + L"\\CLSID").c_str(),
                                     nullptr, RRF_RT_REG_SZ, nullptr, named, &size);
    // No such value, or one too long for the buffer: the key does not name this class, so it is
    // left alone and that counts as success.
    if (status == ERROR_FILE_NOT_FOUND || status == ERROR_MORE_DATA)
        return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS)
        return status;
    CLSID namedClass;
    if (FAILED(CLSIDFromString(named, &namedClass)) || !IsGuid(namedClass, clsid))
        return ERROR_SUCCESS;
    return DeleteClassesTree(progId);
}

} // namespace

LONG RegisterComClass(const TComClassKeys& keys, const std::wstring& module) {
    const std::wstring clsidKey = std::wstring(L"CLSID\\") + keys.CLSID;
    const std::wstring progId = keys.ProgID;
    // The braced list is evaluated in full, left to right, before the loop looks at the first
    // status.
    for (LONG status :
         {SetKeyValue(clsidKey, nullptr, keys.Name),
          SetKeyValue(clsidKey + L"\\InprocServer32", nullptr, module),
          SetKeyValue(clsidKey + L"\\InprocServer32", L"ThreadingModel", keys.ThreadingModel),
          SetKeyValue(clsidKey + L"\\ProgID", nullptr, progId),
          keys.TypeLib.empty() ? ERROR_SUCCESS
                               : SetKeyValue(clsidKey + L"\\TypeLib", nullptr, keys.TypeLib),
          SetKeyValue(progId, nullptr, keys.Name),
          SetKeyValue(progId + L"\\CLSID", nullptr, keys.CLSID)})
        if (status != ERROR_SUCCESS)
            return status;
    return ERROR_SUCCESS;
}

LONG UnregisterComClass(const wchar_t* progId, const wchar_t* clsid) {
    const LONG status = DeleteClassesTree(std::wstring(L"CLSID\\") + clsid);
    return status == ERROR_SUCCESS ? DeleteProgID(progId, clsid) : status;
}

LONG DeleteClassesTree(const std::wstring& key) {
    const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

std::wstring ComModulePath() {
    wchar_t path[MAX_PATH];
    const DWORD length =
        GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path, MAX_PATH);
    // A return equal to the buffer size means the path was cut, so it is dropped rather than used.
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::wstring(path, length);
}
