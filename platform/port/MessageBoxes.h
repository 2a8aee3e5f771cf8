#pragma once
// Standard message boxes, owned by the program's active window and modal to all its windows.
// Flags and results are the Win32 values, so that callers read like the system they drive.

#include "platform/port/Port.h"

#include <string_view>

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    // Shows the box and returns the button the user chose.
    virtual int Show(std::u16string_view text, std::u16string_view title, unsigned flags) = 0;
};
