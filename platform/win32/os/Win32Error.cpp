/*
 * Turns Win32 error codes into the system's own wording, or a numbered text where it has none, and
 * builds from them the messages that callers throw.
 */
#include "platform/win32/os/Win32Error.h"

#include "core/Text.h"

#include <windows.h>

std::u16string SysErrorMessage(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::u16string text;
    if (n > 0 && buffer)
        text = Trim(std::u16string(reinterpret_cast<char16_t*>(buffer), n));
    if (buffer)
        LocalFree(buffer);
    if (text.empty())
        text = u"System error " + IntToStr(code);
    return text;
}

std::u16string LastErrorText(std::u16string_view what, std::u16string_view subject) {
    // Read first, since building the strings below could change the thread's last error.
    const DWORD code = GetLastError();
    return std::u16string(what) + u" " + std::u16string(subject) + u": " + SysErrorMessage(code);
}
