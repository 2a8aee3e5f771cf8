#pragma once
// Panel, picture and timer.

#include "toolkit/forms/Controls.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A raised (or lowered, or flat) area with a centred caption.
class TPanel : public TCustomControl {
public:
    TPanel(TWinControl* parent, std::u16string_view name, int left, int top, int width, int height,
           std::u16string_view caption = {});

    TProperty<TPanelBevel> BevelOuter{this, bvRaised};

protected:
    void Paint(ICanvas& canvas) override;
};

// A Windows bitmap, at its natural size from the top left, centred or stretched; when
// transparent, the colour of its bottom-left pixel lets the parent show through.
class TImage : public TGraphicControl {
public:
    TImage(TWinControl* parent, std::u16string_view name, int left, int top, int width, int height);

    TPicture Picture{this};
    TProperty<bool> Stretch{this, false};
    TProperty<bool> Center{this, false};
    TProperty<bool> Transparent{this, false};

    void Paint(ICanvas& canvas) override;
};

// Runs OnTimer every Interval milliseconds while Enabled, from the form's creation on.
class TTimer : public TComponent, public TPropertyOwner, private ITimerEvents {
public:
    TTimer(TComponent* owner, std::u16string_view name);
    ~TTimer() override;

    TProperty<bool> Enabled{this, true};
    TProperty<unsigned> Interval{this, 1000};
    TNotifyEvent OnTimer;

    void Loaded() override;

private:
    std::unique_ptr<IRendererTimer> FTimer;
    void PropertyChanged(const void* property) override;
    void Restart();
    void TimerElapsed() override;
};
