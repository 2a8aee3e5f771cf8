/*
 * Lists the running processes as pairs of id and program name, and ends a process by such an id. A
 * snapshot shows one moment, so a listed process may be gone when Terminate is called, which then
 * returns false.
 */
#include "platform/win32/os/Win32Processes.h"

#include "core/Errors.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

#include <tlhelp32.h>

std::vector<TProcessEntry> TWin32Processes::Snapshot() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        throw Exception(LastErrorText(u"Cannot take", u"the process snapshot"));
    std::vector<TProcessEntry> processes;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        processes.push_back({entry.th32ProcessID, FromW(entry.szExeFile)});
    CloseHandle(snapshot);
    return processes;
}

bool TWin32Processes::Terminate(std::uint32_t processId, std::uint32_t exitCode) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, exitCode);
    CloseHandle(process);
    return ended;
}
