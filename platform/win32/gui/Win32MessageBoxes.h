#pragma once
// Standard Windows message boxes, owned by the active window, with every other window of the
// program disabled while they are up.

#include "platform/port/MessageBoxes.h"

class TWin32MessageBoxes : public IMessageBoxes {
public:
    int Show(std::u16string_view text, std::u16string_view title, unsigned flags) override;
    void Beep() override;
};
