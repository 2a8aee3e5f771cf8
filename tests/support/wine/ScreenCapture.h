#pragma once
// Pictures of what the windows show: a window's pixels read back through GDI, a piece of text
// drawn in a font, and PNG files of them for the people who look at the test run.

#include "platform/port/Canvas.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct TPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Bgra; // top row first
    bool operator==(const TPixels&) const = default;
    // Pixels that differ from the top-left one.
    int Ink() const;
};

// A part of what the device context shows.
TPixels ReadPixels(HDC source, int left, int top, int width, int height);
// The window with its frame, as the screen shows it.
TPixels CaptureWindow(HWND window);
// The window once it is shown and has painted: visible (waited for, at most ten seconds) and
// repainted by its own thread.
TPixels PaintedCapture(HWND window);
// The painted window once two looks a moment apart agree (at most fifteen seconds; a window
// that never settles gives its last look).
TPixels SettledCapture(HWND window);
// The text drawn black on white in the font, in a box of the given size.
TPixels DrawTextPixels(const TFontData& font, std::u16string_view text, int width, int height);
// Writes a PNG file (8-bit RGB); raises an Exception when it cannot.
void WritePng(const std::u16string& path, const TPixels& pixels);
