#pragma once
// Functions of system libraries that the programs do not import. Windows looks for an imported
// library that is not one of its known libraries in the program's own folder first, so a library
// of that name beside a downloaded setup program would run in it; these libraries are loaded
// when a function of theirs is first wanted, from the system folder alone.

#include <windows.h>

// The function of the library in the system folder, or nullptr with the thread's last error
// telling why (the library or the function is missing). The library stays loaded.
FARPROC SystemLibraryFunction(const wchar_t* library, const char* function);

// The same, typed as the function's declaration: SystemFunction<decltype(Name)>(L"x.dll", "Name").
template <typename TFunction>
TFunction* SystemFunction(const wchar_t* library, const char* function) {
    return reinterpret_cast<TFunction*>(
        reinterpret_cast<void*>(SystemLibraryFunction(library, function)));
}

// Every library the process loads later without a full path, by its own calls or by the
// system's, comes from the system folder. A system without this setting still has the
// functions above take the system folder's libraries.
void SearchLibrariesInSystemFolderOnly();
