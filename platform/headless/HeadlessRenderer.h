#pragma once
// The form toolkit without a screen, for tests and unattended runs. Widgets only keep the state
// they were given and what they painted last. Time is a clock that moves only when the program
// waits: timers fall due on it. The user is a script of steps, each naming the form it is meant
// for; the program takes the next step when it waits for input and that form is open for input
// (shown, and not disabled by a modal form). While the next step's form is not open, the clock
// moves on to the next timer. When nothing can happen any more, the run stops with
// ERendererStopped, naming what the program waits for.

#include "platform/headless/HeadlessCanvas.h"
#include "platform/port/Renderer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class THeadlessRenderer;

class THeadlessWidget : public IWidget {
public:
    THeadlessWidget(THeadlessRenderer& renderer, TWidgetKind kind, THeadlessWidget* parent,
                    IWidgetEvents& events);
    ~THeadlessWidget() override;

    const TWidgetKind Kind;
    THeadlessWidget* const Parent;
    IWidgetEvents& Events;
    TWidgetState State;
    // What the widget painted last, and how often it painted.
    std::vector<TCanvasOp> Painted;
    int Paints = 0;

    THeadlessWidget& Root();
    // Shown and enabled, and so are its parents.
    bool Usable() const;

    void Update(const TWidgetState& state) override;
    void Invalidate(const TRect& area) override;
    void Repaint(const TRect& area) override;
    void BringToFront() override {}
    void Focus() override;

private:
    THeadlessRenderer& FRenderer;
};

class THeadlessRenderer : public IRenderer {
public:
    THeadlessRenderer();
    ~THeadlessRenderer() override;

    // The user's steps, in order.
    void Type(std::u16string_view form, std::u16string_view control, std::u16string_view text);
    void Click(std::u16string_view form, std::u16string_view control);
    void Choose(std::u16string_view form, std::u16string_view control, int index);
    void Press(std::u16string_view form, TDialogKey key);
    void CloseBox(std::u16string_view form);
    // The user waits: the next step comes that long after the one before; timers go on.
    void Wait(unsigned ms);
    bool ScriptDone() const { return FSteps.empty(); }
    // The steps taken, and those the program could not take (a disabled or hidden control).
    const std::vector<std::u16string>& Log() const { return FLog; }

    // Milliseconds since the renderer was made.
    std::uint64_t Now() const { return FNow; }
    // Moves the clock on at once, firing the timers that fall due on the way.
    void Advance(unsigned ms);

    // The newest form of that name, or a control of it; nullptr when there is none.
    THeadlessWidget* Find(std::u16string_view form, std::u16string_view control = {}) const;
    THeadlessWidget* Focused() const { return FFocused; }

    std::unique_ptr<IWidget> CreateWidget(TWidgetKind kind, IWidget* parent,
                                          IWidgetEvents& events) override;
    std::unique_ptr<IRendererTimer> StartTimer(unsigned intervalMs, ITimerEvents& events) override;
    std::unique_ptr<IModalScope> BeginModal(IWidget& form) override;
    bool ProcessMessage() override;
    void WaitMessage() override;
    void Wake() override { FWoken = true; }
    void Sleep(unsigned ms) override { FNow += ms; }
    TSize MeasureText(const TFontData& font, std::u16string_view text, int wrapWidth) override;
    TSize FormFrame() override { return {6, 25}; }
    TSize ScreenSize() override { return {1024, 768}; }

private:
    friend class THeadlessWidget;
    friend class THeadlessTimer;
    friend class THeadlessModalScope;
    struct TStep {
        enum TKind { Type, Click, Choose, Press, CloseBox, Wait } Kind;
        std::u16string Form;
        std::u16string Control;
        std::u16string Text;
        int Index = 0;
        TDialogKey Key = TDialogKey::Enter;
        std::uint64_t Ms = 0;
    };
    struct TTimerEntry {
        unsigned Interval;
        std::uint64_t Due;
        ITimerEvents* Events;
    };

    std::vector<THeadlessWidget*> FWidgets;
    std::vector<THeadlessWidget*> FDirty;
    std::map<THeadlessWidget*, int> FDisabled;
    THeadlessWidget* FFocused = nullptr;
    std::map<int, TTimerEntry> FTimers;
    int FNextTimer = 1;
    std::deque<TStep> FSteps;
    std::deque<std::function<void()>> FPending;
    std::vector<std::u16string> FLog;
    std::uint64_t FNow = 0;
    std::uint64_t FLastInput = 0;
    bool FWoken = false;

    void AddStep(TStep step);
    THeadlessWidget* InputForm(std::u16string_view name) const;
    void TakeStep(const TStep& step);
    bool FireDueTimer(std::uint64_t until);
    const TTimerEntry* NextTimer() const;
    void MoveClockForWaiting(const std::u16string& waitingFor);
    std::u16string OpenForms() const;
    static std::u16string Describe(const TStep& step);
};
