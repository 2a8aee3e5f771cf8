#pragma once
// The screen side of the form toolkit. The toolkit's forms and controls hold their state and
// logic; a renderer shows the windowed ones (as real windows, or as nothing at all), paints
// through a canvas, runs the message queue and the timers, and reports what the user does.

#include "platform/port/Canvas.h"
#include "platform/port/Port.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A renderer that cannot go on, such as a headless run whose script leaves the program waiting
// for input that never comes. Not an error of an event handler: it passes the default error box
// and ends the run.
class ERendererStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TWidgetKind {
    Form,      // a top-level window with a dialog frame; Bounds give its client size
    Container, // a child window the toolkit paints itself (panel, page, custom control)
    Button,    // push button
    CheckBox,
    RadioButton,
    Edit,     // single-line edit with a visible frame
    Memo,     // multi-line edit with a vertical scroll bar
    ComboBox, // drop-down list
    ProgressBar
};

// Everything a renderer needs to show one windowed control; each kind reads its own fields.
struct TWidgetState {
    std::u16string Name;
    // Within the parent's client area; for a form, the screen position of its frame and the
    // size of its client area.
    TRect Bounds;
    std::u16string Text;
    bool Visible = false;
    bool Enabled = true;
    bool TabStop = false;
    TFontData Font;
    TColor Color = clBtnFace;
    bool Default = false;
    bool Checked = false;
    char16_t PasswordChar = 0;
    bool ReadOnly = false;
    std::vector<std::u16string> Items;
    int ItemIndex = -1;
    int Min = 0;
    int Max = 100;
    int Position = 0;
    bool TopMost = false;
    bool operator==(const TWidgetState&) const = default;
};

enum class TDialogKey { Enter, Escape };

// What a widget reports; implemented by the toolkit. Reports of user actions never raise: the
// toolkit shows the errors of its handlers itself.
class IWidgetEvents {
public:
    virtual void UserClicked() {}
    // The user changed the text of an edit or memo.
    virtual void UserEdited(const std::u16string& text) { (void)text; }
    // The user chose an item of a combo box.
    virtual void UserChose(int index) { (void)index; }
    // Forms: the close box, Alt+F4 or the system menu asked to close.
    virtual void UserClosing() {}
    // Forms: Enter or Escape was pressed in the form; true when a button took it.
    virtual bool UserPressed(TDialogKey key) {
        (void)key;
        return false;
    }
    // Forms: the window moved to a screen of another DPI; texts measure differently there.
    virtual void ScreenChanged() {}
    // Forms: the user moved the window.
    virtual void UserMoved(int left, int top) {
        (void)left;
        (void)top;
    }
    // Forms and containers: paint the area (client coordinates) on the canvas.
    virtual void PaintRequested(ICanvas& canvas, const TRect& area) {
        (void)canvas;
        (void)area;
    }

protected:
    ~IWidgetEvents() = default;
};

class IWidget {
public:
    virtual ~IWidget() = default;
    // Shows the state; a renderer applies what differs from the state shown before.
    virtual void Update(const TWidgetState& state) = 0;
    // Paints the area (client coordinates) at the next occasion, or at once.
    virtual void Invalidate(const TRect& area) = 0;
    virtual void Repaint(const TRect& area) = 0;
    virtual void BringToFront() = 0;
    virtual void Focus() = 0;
};

class ITimerEvents {
public:
    virtual void TimerElapsed() = 0;

protected:
    ~ITimerEvents() = default;
};

// A running timer; destroying it stops it.
class IRendererTimer {
public:
    virtual ~IRendererTimer() = default;
};

// The other windows of the program stay disabled while this lives.
class IModalScope {
public:
    virtual ~IModalScope() = default;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;

    // A widget of the kind, inside the parent's widget (none for a form). It keeps a reference
    // to the events object, which outlives it.
    virtual std::unique_ptr<IWidget> CreateWidget(TWidgetKind kind, IWidget* parent,
                                                  IWidgetEvents& events) = 0;
    virtual std::unique_ptr<IRendererTimer> StartTimer(unsigned intervalMs,
                                                       ITimerEvents& events) = 0;
    virtual std::unique_ptr<IModalScope> BeginModal(IWidget& form) = 0;

    // Dispatches one pending message (input, timer, paint); false when there was none.
    virtual bool ProcessMessage() = 0;
    // Returns once a message is pending.
    virtual void WaitMessage() = 0;
    // Makes a waiting WaitMessage return.
    virtual void Wake() = 0;
    // Blocks the user-interface thread for a while; messages and timers wait meanwhile.
    virtual void Sleep(unsigned ms) = 0;

    // Size of the text in the font; with a wrap width, broken into lines of at most that width.
    virtual TSize MeasureText(const TFontData& font, std::u16string_view text, int wrapWidth) = 0;
    // Outer size minus client size of a form's dialog frame.
    virtual TSize FormFrame() = 0;
    virtual TSize ScreenSize() = 0;
};
