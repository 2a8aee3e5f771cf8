#pragma once
// While a modal form or a message box is up, the program's other windows are disabled; the
// window that was active is activated again afterwards.

#include <windows.h>

#include <vector>

class TDisabledWindows {
public:
    // Disables the enabled, visible top-level windows of this thread except the given one.
    explicit TDisabledWindows(HWND except);
    ~TDisabledWindows();
    TDisabledWindows(const TDisabledWindows&) = delete;
    TDisabledWindows& operator=(const TDisabledWindows&) = delete;

private:
    HWND FExcept;
    HWND FActive;
    std::vector<HWND> FWindows;
    static BOOL CALLBACK Disable(HWND window, LPARAM self);
};
