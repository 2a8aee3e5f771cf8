/*
 * Plays a scripted user against a program's forms on a virtual clock. The program's message loop
 * drives it: ProcessMessage carries out one pending input, one paint or one due timer, and
 * WaitMessage, when none of these is ready, moves the clock on or turns the next script step into
 * pending input. That input then reaches the program through the widget's events. Widgets, timers
 * and modal scopes leave entries in the renderer's lists and remove them when destroyed, so the
 * renderer must outlive them.
 */
#include "platform/headless/HeadlessRenderer.h"

#include "core/Text.h"

#include <algorithm>

namespace {

// Virtual time the program may spend waiting for a step's form, or for input after the last
// step, before the run counts as stuck.
constexpr std::uint64_t WaitLimitMs = 10 * 60 * 1000;

// For the other kinds Invalidate queues nothing and Repaint requests no paint, so their Painted is
// left untouched.
bool PaintsItself(TWidgetKind kind) {
    return kind == TWidgetKind::Form || kind == TWidgetKind::Container;
}

} // namespace

class THeadlessTimer : public IRendererTimer {
public:
    THeadlessTimer(THeadlessRenderer& renderer, int id) : FRenderer(renderer), FId(id) {}
    ~THeadlessTimer() override { FRenderer.FTimers.erase(FId); }

private:
    THeadlessRenderer& FRenderer;
    int FId;
};

// Counts the visible forms other than the modal one as disabled while the scope lives. Counting
// lets scopes nest: a form disabled by two of them stands at 2 and takes input again when both
// have ended. Forms shown later are not affected.
class THeadlessModalScope : public IModalScope {
public:
    THeadlessModalScope(THeadlessRenderer& renderer, IWidget& modal) : FRenderer(renderer) {
        for (THeadlessWidget* widget : renderer.FWidgets)
            if (widget != &modal && widget->Kind == TWidgetKind::Form && widget->State.Visible) {
                ++renderer.FDisabled[widget];
                FForms.push_back(widget);
            }
    }
    ~THeadlessModalScope() override {
        for (THeadlessWidget* widget : FForms) {
            // A form destroyed in the meantime has removed its own entry; the pointer serves only
            // as a key here and is not dereferenced.
            const auto found = FRenderer.FDisabled.find(widget);
            if (found != FRenderer.FDisabled.end() && --found->second == 0)
                FRenderer.FDisabled.erase(found);
        }
    }

private:
    THeadlessRenderer& FRenderer;
    std::vector<THeadlessWidget*> FForms;
};

THeadlessWidget::THeadlessWidget(THeadlessRenderer& renderer, TWidgetKind kind,
                                 THeadlessWidget* parent, IWidgetEvents& events)
    : Kind(kind), Parent(parent), Events(events), FRenderer(renderer) {
    // Appending keeps the list in order of creation, which Find relies on to get the newest form.
    FRenderer.FWidgets.push_back(this);
}

// The renderer's lists hold plain pointers, so each must forget this widget. Children keep a plain
// Parent pointer that Root, Usable and Repaint follow, so a child must not be used once its parent
// is gone.
THeadlessWidget::~THeadlessWidget() {
    std::erase(FRenderer.FWidgets, this);
    std::erase(FRenderer.FDirty, this);
    FRenderer.FDisabled.erase(this);
    if (FRenderer.FFocused == this)
        FRenderer.FFocused = nullptr;
}

THeadlessWidget& THeadlessWidget::Root() {
    THeadlessWidget* widget = this;
    while (widget->Parent)
        widget = widget->Parent;
    return *widget;
}

bool THeadlessWidget::Usable() const {
    for (const THeadlessWidget* widget = this; widget; widget = widget->Parent)
        if (!widget->State.Visible || !widget->State.Enabled)
            return false;
    return true;
}

// A widget that changed paints again; one that moved, resized, appeared or disappeared has
// its children paint again too.
void THeadlessWidget::Update(const TWidgetState& state) {
    // Both comparisons need the old state and so come before the assignment.
    const bool changed = !(State == state);
    const bool placed = !(State.Bounds == state.Bounds) || State.Visible != state.Visible;
    State = state;
    if (changed)
        Invalidate({});
    // Widgets know only their parent, so descendants at any depth are found by walking up from
    // each widget.
    if (placed)
        for (THeadlessWidget* widget : FRenderer.FWidgets)
            for (THeadlessWidget* parent = widget->Parent; parent; parent = parent->Parent)
                if (parent == this) {
                    widget->Invalidate({});
                    break;
                }
}

void THeadlessWidget::Invalidate(const TRect& area) {
    (void)area;
    // A widget is queued once however often it is invalidated, so several changes before the next
    // paint cost one paint. The area is dropped, and the queued paint covers the whole widget.
    if (PaintsItself(Kind) &&
        std::find(FRenderer.FDirty.begin(), FRenderer.FDirty.end(), this) == FRenderer.FDirty.end())
        FRenderer.FDirty.push_back(this);
}

void THeadlessWidget::Repaint(const TRect& area) {
    // Unqueued first, so that an Invalidate from inside the paint handler queues a new paint.
    // Nothing is lost if a hidden parent ends the call below, since Update queues the widget again
    // when that parent is shown.
    std::erase(FRenderer.FDirty, this);
    for (const THeadlessWidget* widget = this; widget; widget = widget->Parent)
        if (!widget->State.Visible)
            return;
    if (!PaintsItself(Kind))
        return;
    THeadlessCanvas canvas;
    const TRect whole{0, 0, State.Bounds.Width, State.Bounds.Height};
    Events.PaintRequested(canvas, area.Width > 0 ? area : whole);
    Painted = std::move(canvas.Ops);
    ++Paints;
}

void THeadlessWidget::Focus() {
    FRenderer.FFocused = this;
}

THeadlessRenderer::THeadlessRenderer() = default;

THeadlessRenderer::~THeadlessRenderer() = default;

void THeadlessRenderer::AddStep(TStep step) {
    FSteps.push_back(std::move(step));
}

void THeadlessRenderer::Type(std::u16string_view form, std::u16string_view control,
                             std::u16string_view text) {
    AddStep({TStep::Type, std::u16string(form), std::u16string(control), std::u16string(text)});
}

void THeadlessRenderer::Click(std::u16string_view form, std::u16string_view control) {
    AddStep({TStep::Click, std::u16string(form), std::u16string(control), {}});
}

void THeadlessRenderer::Choose(std::u16string_view form, std::u16string_view control, int index) {
    AddStep({TStep::Choose, std::u16string(form), std::u16string(control), {}, index});
}

void THeadlessRenderer::Press(std::u16string_view form, TDialogKey key) {
    AddStep({TStep::Press, std::u16string(form), {}, {}, 0, key});
}

void THeadlessRenderer::CloseBox(std::u16string_view form) {
    AddStep({TStep::CloseBox, std::u16string(form), {}, {}});
}

void THeadlessRenderer::Wait(unsigned ms) {
    AddStep({TStep::Wait, {}, {}, {}, 0, TDialogKey::Enter, ms});
}

// Fires timers in the order they fall due, with the clock set to each one's time: from 0,
// Advance(250) fires a 100 ms timer at 100 and 200 and ends at 250. Input and paints that the
// handlers queue stay queued.
void THeadlessRenderer::Advance(unsigned ms) {
    const std::uint64_t until = FNow + ms;
    while (FireDueTimer(until)) {
    }
    FNow = until;
}

THeadlessWidget* THeadlessRenderer::Find(std::u16string_view form,
                                         std::u16string_view control) const {
    for (auto it = FWidgets.rbegin(); it != FWidgets.rend(); ++it) {
        THeadlessWidget* candidate = *it;
        if (candidate->Kind != TWidgetKind::Form || !SameText(candidate->State.Name, form))
            continue;
        if (control.empty())
            return candidate;
        for (THeadlessWidget* widget : FWidgets)
            if (widget != candidate && &widget->Root() == candidate &&
                SameText(widget->State.Name, control))
                return widget;
        // The newest form of the name decides: without the control there, older forms of the same
        // name are not searched.
        return nullptr;
    }
    return nullptr;
}

std::unique_ptr<IWidget> THeadlessRenderer::CreateWidget(TWidgetKind kind, IWidget* parent,
                                                         IWidgetEvents& events) {
    return std::make_unique<THeadlessWidget>(*this, kind, dynamic_cast<THeadlessWidget*>(parent),
                                             events);
}

std::unique_ptr<IRendererTimer> THeadlessRenderer::StartTimer(unsigned intervalMs,
                                                              ITimerEvents& events) {
    // Ids only count up, so destroying a timer handle cannot erase the entry of a later timer.
    const int id = FNextTimer++;
    FTimers[id] = {intervalMs, FNow + intervalMs, &events};
    return std::make_unique<THeadlessTimer>(*this, id);
}

std::unique_ptr<IModalScope> THeadlessRenderer::BeginModal(IWidget& form) {
    return std::make_unique<THeadlessModalScope>(*this, form);
}

TSize THeadlessRenderer::MeasureText(const TFontData& font, std::u16string_view text,
                                     int wrapWidth) {
    return HeadlessMeasureText(font, text, wrapWidth);
}

// Input first, then paints, then timers, as a Windows message queue hands them out.
bool THeadlessRenderer::ProcessMessage() {
    if (!FPending.empty()) {
        // Taken off the queue before it runs, because a handler may run a message loop of its own,
        // for a modal form, and would otherwise meet the same task again.
        const auto task = std::move(FPending.front());
        FPending.pop_front();
        task();
        return true;
    }
    while (!FDirty.empty()) {
        THeadlessWidget* widget = FDirty.front();
        FDirty.erase(FDirty.begin());
        // A widget under a hidden form leaves the queue without counting as a message.
        if (widget->Root().State.Visible) {
            widget->Repaint({});
            return true;
        }
    }
    return FireDueTimer(FNow);
}

const THeadlessRenderer::TTimerEntry* THeadlessRenderer::NextTimer() const {
    const TTimerEntry* next = nullptr;
    for (const auto& [id, entry] : FTimers)
        if (!next || entry.Due < next->Due)
            next = &entry;
    return next;
}

// The timer is due again one interval after it fired; its handler may stop it.
bool THeadlessRenderer::FireDueTimer(std::uint64_t until) {
    // The earliest due time wins; on a tie the strict comparison keeps the lower id, the timer
    // started first.
    auto next = FTimers.end();
    for (auto it = FTimers.begin(); it != FTimers.end(); ++it)
        if (it->second.Due <= until && (next == FTimers.end() || it->second.Due < next->second.Due))
            next = it;
    if (next == FTimers.end())
        return false;
    // The clock never goes back here, and missed turns are not made up: a 100 ms timer due at 100
    // that fires only at 350 is due again at 450. Due is set before the handler runs, as the
    // handler may erase the entry, which is not read afterwards.
    FNow = std::max(FNow, next->second.Due);
    next->second.Due = FNow + next->second.Interval;
    next->second.Events->TimerElapsed();
    return true;
}

void THeadlessRenderer::WaitMessage() {
    // A wake-up ends one wait without moving the clock or taking a step; several before the same
    // wait count as one.
    if (FWoken) {
        FWoken = false;
        return;
    }
    // Script input comes only when nothing is queued or due, so the program has settled before the
    // user acts again.
    const TTimerEntry* next = NextTimer();
    if (!FPending.empty() || !FDirty.empty() || (next && next->Due <= FNow))
        return;
    if (FSteps.empty()) {
        MoveClockForWaiting(u"input, and the script has no step left");
        return;
    }
    const TStep step = FSteps.front();
    // The pause counts from the last input, not from now, and timers due within it go first. With
    // the last input at 1000 and a wait of 500, a timer due at 1200 moves the clock there and the
    // step stays; once no timer is due by 1500, the clock goes to 1500 and the step ends.
    if (step.Kind == TStep::Wait) {
        const std::uint64_t until = FLastInput + step.Ms;
        if (next && next->Due <= until) {
            FNow = std::max(FNow, next->Due);
            return;
        }
        FNow = std::max(FNow, until);
        FSteps.pop_front();
        FLog.push_back(Describe(step));
        // The end of a pause counts as input, so waits in a row add up.
        FLastInput = FNow;
        return;
    }
    if (!InputForm(step.Form)) {
        MoveClockForWaiting(u"input, and the next step (" + Describe(step) +
                            u") is for a form that is not open for input");
        return;
    }
    FSteps.pop_front();
    FLastInput = FNow;
    // Queued instead of run here, so that the event comes from ProcessMessage like other input.
    // The step is captured by value because it has already left the script.
    FPending.push_back([this, step] { TakeStep(step); });
}

// Jumps to the next timer, whose handler may bring about what is awaited. The limit counts from
// the last input, so a repeating timer cannot keep a stuck run going: with that input at 0, a
// timer due at 600000 is still waited for, one due at 600001 ends the run.
void THeadlessRenderer::MoveClockForWaiting(const std::u16string& waitingFor) {
    const TTimerEntry* next = NextTimer();
    if (!next || next->Due > FLastInput + WaitLimitMs)
        throw ERendererStopped(
            TextToUtf8(u"The program waits for " + waitingFor + u"; open forms: " + OpenForms()));
    FNow = std::max(FNow, next->Due);
}

THeadlessWidget* THeadlessRenderer::InputForm(std::u16string_view name) const {
    THeadlessWidget* form = Find(name);
    // Disabling by a modal scope is kept apart from State.Enabled, so an Update by the program
    // does not lift it.
    if (!form || !form->State.Visible || !form->State.Enabled || FDisabled.contains(form))
        return nullptr;
    return form;
}

void THeadlessRenderer::TakeStep(const TStep& step) {
    THeadlessWidget* form = InputForm(step.Form);
    // Checked again because the form may have been closed or disabled after WaitMessage queued the
    // step; the script then goes on with the next one.
    if (!form) {
        FLog.push_back(u"not taken: " + Describe(step));
        return;
    }
    if (step.Kind == TStep::Press || step.Kind == TStep::CloseBox) {
        FLog.push_back(Describe(step));
        if (step.Kind == TStep::Press)
            form->Events.UserPressed(step.Key);
        else
            form->Events.UserClosing();
        return;
    }
    THeadlessWidget* control = Find(step.Form, step.Control);
    const bool editable =
        control && (control->Kind == TWidgetKind::Edit || control->Kind == TWidgetKind::Memo);
    const bool choosable = control && control->Kind == TWidgetKind::ComboBox && step.Index >= 0 &&
                           step.Index < static_cast<int>(control->State.Items.size());
    // A missing control, a wrong kind or an index outside the items is a mistake in the script and
    // stops the run. A control that merely cannot be used at the moment is logged below, and the
    // run continues.
    if (!control || (step.Kind == TStep::Type && !editable) ||
        (step.Kind == TStep::Choose && !choosable))
        throw ERendererStopped(
            TextToUtf8(u"The script asks for what the form does not have: " + Describe(step)));
    if (!control->Usable() || (step.Kind == TStep::Type && control->State.ReadOnly)) {
        FLog.push_back(u"not taken: " + Describe(step));
        return;
    }
    // Logged before the event, since its handler may run a nested loop that takes and logs further
    // steps.
    FLog.push_back(Describe(step));
    if (step.Kind == TStep::Click) {
        control->Events.UserClicked();
    } else if (step.Kind == TStep::Type) {
        // The state changes before the event, so a handler that reads it finds the new text. The
        // control is not touched after the event, as the handler may destroy it.
        control->State.Text = step.Text;
        control->Events.UserEdited(step.Text);
    } else {
        control->State.ItemIndex = step.Index;
        control->Events.UserChose(step.Index);
    }
}

std::u16string THeadlessRenderer::OpenForms() const {
    std::u16string names;
    // Forms disabled by a modal one are listed too, as they are still visible.
    for (const THeadlessWidget* widget : FWidgets)
        if (widget->Kind == TWidgetKind::Form && widget->State.Visible)
            names += (names.empty() ? u"" : u", ") + widget->State.Name;
    return names.empty() ? u"none" : names;
}

std::u16string THeadlessRenderer::Describe(const TStep& step) {
    const std::u16string target = step.Form + u"." + step.Control;
    switch (step.Kind) {
    case TStep::Type:
        return u"type \"" + step.Text + u"\" into " + target;
    case TStep::Click:
        return u"click " + target;
    case TStep::Choose:
        return u"choose item " + IntToStr(step.Index) + u" of " + target;
    case TStep::Press:
        return u"press " + std::u16string(step.Key == TDialogKey::Enter ? u"Enter" : u"Escape") +
               u" on " + step.Form;
    case TStep::CloseBox:
        return u"close " + step.Form + u" with its close box";
    case TStep::Wait:
        break;
    }
    return u"wait " + IntToStr(static_cast<std::int64_t>(step.Ms)) + u" ms";
}
