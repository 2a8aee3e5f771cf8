/*
 * Paints panels and pictures and runs timers through the renderer. Both Paint methods draw in the
 * control's own coordinates from its current properties, while TTimer has no surface and answers a
 * property change by starting its renderer timer again. No timer runs before Loaded, and its ticks
 * reach OnTimer through Application.Guard.
 */
#include "toolkit/forms/ExtCtrls.h"

#include "toolkit/forms/Forms.h"

TPanel::TPanel(TWinControl* parent, std::u16string_view name, int left, int top, int width,
               int height, std::u16string_view caption)
    : TCustomControl(parent, name) {
    SetBounds(left, top, width, height);
    Caption = std::u16string(caption);
}

void TPanel::Paint(ICanvas& canvas) {
    TCustomControl::Paint(canvas);
    if (BevelOuter != bvNone) {
        const bool raised = BevelOuter == bvRaised;
        const int right = Width - 1;
        const int bottom = Height - 1;
        // The pen runs on from corner to corner: a raised 100 by 40 panel gets light from (0,39)
        // over (0,0) to (99,0), then shadow down to (99,39) and back to the left.
        canvas.SetPenColor(raised ? clBtnHighlight : clBtnShadow);
        canvas.MoveTo(0, bottom);
        canvas.LineTo(0, 0);
        canvas.LineTo(right, 0);
        canvas.SetPenColor(raised ? clBtnShadow : clBtnHighlight);
        canvas.LineTo(right, bottom);
        canvas.LineTo(-1, bottom);
    }
    canvas.SetFont(Font.Data());
    canvas.TextRect(ClientRect(), Caption, tfCenter | tfVCenter | tfSingleLine);
}

TImage::TImage(TWinControl* parent, std::u16string_view name, int left, int top, int width,
               int height)
    : TGraphicControl(parent, name) {
    SetBounds(left, top, width, height);
}

void TImage::Paint(ICanvas& canvas) {
    if (Picture.Empty())
        return;
    const unsigned flags =
        (Stretch ? pfStretch : 0u) | (Center ? pfCenter : 0u) | (Transparent ? pfTransparent : 0u);
    canvas.DrawPicture(ClientRect(), Picture.Bytes(), flags);
}

TTimer::TTimer(TComponent* owner, std::u16string_view name) : TComponent(owner, name) {}

TTimer::~TTimer() = default;

void TTimer::Loaded() {
    TComponent::Loaded();
    Restart();
}

void TTimer::PropertyChanged(const void* property) {
    (void)property;
    Restart();
}

// Enabling, disabling or changing the interval starts counting anew.
void TTimer::Restart() {
    // The old timer goes first, so at most one runs; an Interval of 0 leaves none.
    FTimer.reset();
    if (IsLoaded() && Enabled && Interval > 0)
        FTimer = Port<IRenderer>().StartTimer(Interval, *this);
}

void TTimer::TimerElapsed() {
    // Guard takes the handler by value, so OnTimer may be reassigned while it runs.
    if (OnTimer)
        Application.Guard(OnTimer);
}
