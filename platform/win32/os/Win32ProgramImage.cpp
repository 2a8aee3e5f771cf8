/*
 * Asks Windows for the running program's full path, in a buffer that doubles until the path fits,
 * and cuts the folder from it.
 */
#include "platform/port/ProgramImage.h"

#include "core/Errors.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

#include <vector>

std::u16string RunningProgramPath() {
    // Long install media paths exceed MAX_PATH; grow until the name fits.
    for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
        std::vector<wchar_t> buffer(size);
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0)
            throw Exception(LastErrorText(u"Cannot name the running program", u""));
        // A cut-off name fills the buffer and returns its size, so only a shorter length proves
        // the name whole: 260 retries with 520.
        if (length < size)
            return FromW(buffer.data());
    }
    throw Exception(u"The running program's path is too long");
}

std::u16string RunningProgramFolder() {
    const std::u16string path = RunningProgramPath();
    // The trailing backslash stays, so a file name can be appended directly.
    return path.substr(0, path.find_last_of(u'\\') + 1);
}
