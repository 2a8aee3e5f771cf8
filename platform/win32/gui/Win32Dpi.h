#pragma once
// The DPI of the screens the windows are on. The functions that tell it per window or per
// monitor came with Windows 10; on older systems (and where a system lacks them) the system DPI
// stands for every window, and the frame and fonts are measured at it.

#include "platform/port/DpiScale.h"

#include <windows.h>

// The DPI of the screen that shows the window (the system DPI where that is not known).
TDpiScale WindowDpi(HWND window);
// The DPI the system was started with: that of the main screen.
TDpiScale SystemDpi();
// The outer rectangle of a window of the styles around a client area, at the DPI.
RECT FrameAround(const RECT& client, DWORD style, DWORD exStyle, const TDpiScale& dpi);
// The font the system shows message boxes in, at the DPI.
LOGFONTW MessageFont(const TDpiScale& dpi);
