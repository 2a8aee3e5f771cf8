/*
 * Draws a caption with a horizontal line after it. The caption is a child label that Changed keeps
 * in step, while Paint refits the control to its parent and starts the line behind the measured
 * text.
 */
#include "foundation/SymbolLine.h"

TSymbolLine::TSymbolLine(TWinControl* parent, std::u16string_view name, int left, int top,
                         int width, int height)
    : TCustomControl(parent, name), lab(this, u"lab", 0, 0) {
    SetBounds(left, top, width, height);
    lab.Enabled = false;
    Caption = u"Velkor";
}

void TSymbolLine::Changed(const void* property) {
    TCustomControl::Changed(property);
    if (property == &Caption)
        lab.Caption = Caption;
}

void TSymbolLine::Paint(ICanvas& canvas) {
    TCustomControl::Paint(canvas);
    // Keeps 10 pixels free on the left and 20 on the right: a parent 377 wide gives a width of
    // 347.
    SetBounds(10, Top, Parent()->Width - 30, Height);
    lab.Enabled = LabEnable;
    lab.Caption = Caption;
    lab.Font = Font;
    lab.AutoSize = false;
    lab.AutoSize = true;
    canvas.SetFont(Font.Data());
    const int w = canvas.TextWidth(Caption);
    const int h = canvas.TextHeight(Caption) / 2;
    canvas.SetPenColor(clBtnShadow);
    canvas.MoveTo(w + Space, h);
    canvas.LineTo(Width, h);
    if (!ThinLine) {
        canvas.SetPenColor(clBtnHighlight);
        canvas.MoveTo(w + Space, h + 1);
        canvas.LineTo(Width, h + 1);
    }
}
