#pragma once
// Forms and the application object of the form toolkit.
//
// A form is created with CreateForm<T>(): the form's construction places its controls; then
// their widgets are made and FormCreate runs. Handlers that the toolkit calls (FormCreate,
// FormShow, FormClose, OnClick, OnChange, OnTimer, the idle handler) never pass an error on:
// the error ends that handler and the default error box shows its text; a handler that the
// program calls itself (btnNextClick() from a timer handler) passes its errors to the caller.

#include "toolkit/forms/Controls.h"

#include <functional>
#include <memory>

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// What closing does: nothing (the close is refused), hide the form, or, for the main form,
// end the program (a form's owner frees it).
enum TCloseAction { caNone, caHide, caFree };

// Where Show places the form: as designed, centred on the screen, centred over the main form
// (on the screen while the main form is not shown).
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter };

// A top-level window with a fixed dialog frame. Width and Height are its outer size.
class TForm : public TWinControl {
public:
    explicit TForm(std::u16string_view name);
    ~TForm() override;

    TProperty<int> ClientWidth{this, 0};
    TProperty<int> ClientHeight{this, 0};
    TProperty<TPosition> Position{this, poDesigned};
    TProperty<bool> StayOnTop{this, false};
    int ModalResult = mrNone;
    // Takes the focus when the form is shown.
    TWinControl* ActiveControl = nullptr;

    void Show();
    void Hide();
    // Shows the form with the program's other windows disabled until a modal result is set
    // and FormClose lets the form close; returns the modal result.
    int ShowModal();
    // A modal form: sets the modal result Cancel. Otherwise FormClose decides; the main form's
    // close ends the program.
    void Close();
    bool Modal() const { return FModal; }
    TSize ClientSize() const override { return {ClientWidth, ClientHeight}; }

    // Event handlers, wired by name; overrides run the inherited handler first.
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormClose(TCloseAction& Action) { (void)Action; }

    void Loaded() override;

protected:
    void Changed(const void* property) override;
    void FillState(TWidgetState& state) const override;
    void UserClosing() override;
    bool UserPressed(TDialogKey key) override;
    void UserMoved(int left, int top) override;
    void ScreenChanged() override;

private:
    TSize FFrame;
    bool FModal = false;
    void CloseModal();
    void PlaceOnScreen();
};

// Constructs the form, makes the widgets of the form and its controls, then runs FormCreate.
template <class F, class... A> std::unique_ptr<F> CreateForm(A&&... args) {
    auto form = std::make_unique<F>(std::forward<A>(args)...);
    form->Loaded();
    return form;
}

using TIdleEvent = std::function<void()>;

class TApplication {
public:
    std::u16string Title;
    // Runs whenever the message queue has become empty (one program-wide slot).
    TIdleEvent OnIdle;
    TForm* MainForm = nullptr;

    // Shows the main form and handles messages until the program is terminated.
    void Run(TForm& mainForm);
    // Handles one message, or, when there is none, runs the idle handler and waits for one.
    void HandleMessage();
    // Handles the pending messages and returns.
    void ProcessMessages();
    // Waits without handling messages (the windows show what they showed, timers wait).
    void Sleep(unsigned ms);
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // Runs an event handler; an error escaping it ends it and is shown in the default error
    // box (a silent EAbort is not shown), and the program goes on. The handler is run from a
    // copy of its own, so that it may replace or clear the event it was given by.
    void Guard(std::function<void()> handler);
    void ShowException(const std::u16string& message);

    // Forgets a termination, the idle handler and the main form, for a new run.
    void Reset();

private:
    bool FTerminated = false;
    void Idle();
};

extern TApplication Application;
