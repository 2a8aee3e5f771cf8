#pragma once
// The captioned divider above a dialog's buttons: an etched line to the right of its caption, at
// half the caption's height, stretched to the width of its parent at every paint.

#include "toolkit/forms/StdCtrls.h"

class TSymbolLine : public TCustomControl {
public:
    TSymbolLine(TWinControl* parent, std::u16string_view name, int left, int top, int width,
                int height);

    // Caption (default "Velkor") reaches the inner label at once; these three take effect at
    // the next paint.
    TProperty<int> Space{this, 0};
    TProperty<bool> ThinLine{this, false};
    TProperty<bool> LabEnable{this, false};

protected:
    void Changed(const void* property) override;
    void Paint(ICanvas& canvas) override;

private:
    TLabel lab;
};
