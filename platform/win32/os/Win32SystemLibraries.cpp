#include "platform/win32/os/Win32SystemLibraries.h"

FARPROC SystemLibraryFunction(const wchar_t* library, const char* function) {
    // A library already loaded is handed back with one more reference: it is never unloaded.
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module)
        return nullptr;
    return GetProcAddress(module, function);
}

void SearchLibrariesInSystemFolderOnly() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
