#include "platform/win32/gui/Win32MessageBoxes.h"

#include "core/Errors.h"
#include "platform/win32/gui/Win32DisabledWindows.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

int TWin32MessageBoxes::Show(std::u16string_view text, std::u16string_view title, unsigned flags) {
    HWND owner = GetActiveWindow();
    // The box disables and enables its owner itself, in the order that hands activation back to
    // it; the program's other windows are ours to disable.
    const TDisabledWindows disabled(owner);
    const int answer = MessageBoxW(owner, W(std::u16string(text)), W(std::u16string(title)), flags);
    if (answer <= 0)
        throw Exception(LastErrorText(u"Cannot show the message box", title));
    return answer;
}

void TWin32MessageBoxes::Beep() {
    MessageBeep(MB_OK);
}
