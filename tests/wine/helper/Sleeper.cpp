// A console program for the run-and-wait tests: sleeps the given milliseconds, then writes the
// given file, so that a caller that has waited finds the file in place.
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    Sleep(static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10)));
    HANDLE file = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, "done", 4, &written, nullptr);
    CloseHandle(file);
    return 0;
}
