#pragma once
// Standard message boxes, owned by the program's active window and modal to all its windows.
// Flags and results have the Win32 values under names of their own, so that a file may include
// the system's headers, whose macros take the Win32 names, beside this one.

#include "platform/port/Port.h"

#include <string_view>

inline constexpr unsigned mbOk = 0x0;
inline constexpr unsigned mbOkCancel = 0x1;
inline constexpr unsigned mbYesNo = 0x4;
inline constexpr unsigned mbIconError = 0x10;
inline constexpr unsigned mbIconQuestion = 0x20;
inline constexpr unsigned mbIconWarning = 0x30;
inline constexpr unsigned mbIconInformation = 0x40;
// The second button (No of a Yes/No box) is the one Enter presses.
inline constexpr unsigned mbDefButton2 = 0x100;

inline constexpr int idOk = 1;
inline constexpr int idCancel = 2;
inline constexpr int idYes = 6;
inline constexpr int idNo = 7;

class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    // Shows the box and returns the button the user chose.
    virtual int Show(std::u16string_view text, std::u16string_view title, unsigned flags) = 0;
    // Sounds the system's default beep.
    virtual void Beep() = 0;
};
