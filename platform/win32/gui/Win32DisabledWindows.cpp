/*
 * Disables a thread's other windows for the lifetime of an object, then enables those it disabled
 * and reactivates the window that was active at the start.
 */
#include "platform/win32/gui/Win32DisabledWindows.h"

TDisabledWindows::TDisabledWindows(HWND except) : FExcept(except), FActive(GetActiveWindow()) {
    EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
}

TDisabledWindows::~TDisabledWindows() {
    for (HWND window : FWindows)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    if (FActive && IsWindow(FActive) && IsWindowVisible(FActive))
        SetActiveWindow(FActive);
}

BOOL CALLBACK TDisabledWindows::Disable(HWND window, LPARAM self) {
    auto& disabled = *reinterpret_cast<TDisabledWindows*>(self);
    // Windows already disabled are not recorded, so a nested instance leaves those of the outer
    // one disabled when it ends.
    if (window != disabled.FExcept && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        disabled.FWindows.push_back(window);
    }
    return TRUE;
}
