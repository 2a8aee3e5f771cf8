/*
 * Runs forms and the message loop that drives them. Run shows the main form and handles messages
 * until Terminate; ShowModal runs a loop of its own over the same HandleMessage until the form has
 * a ModalResult. Placing a form and giving it the focus hang on its Visible property through
 * Changed. The form's event handlers run inside Application.Guard, which shows their errors in a
 * message box so that the loop goes on.
 */
#include "toolkit/forms/Forms.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/MessageBoxes.h"
#include "toolkit/forms/StdCtrls.h"

#include <algorithm>

TApplication Application;

TForm::TForm(std::u16string_view name)
    : TWinControl(nullptr, name, TWidgetKind::Form), FFrame(Port<IRenderer>().FormFrame()) {
    Visible.Store(false);
    ParentFont.Store(false);
}

TForm::~TForm() {
    if (Application.MainForm == this)
        Application.MainForm = nullptr;
}

void TForm::Loaded() {
    // The form's widget comes first because its children's widgets are created under it;
    // FormCreate comes last, when the components are loaded.
    TWinControl::Loaded();
    for (TComponent* component : std::vector<TComponent*>(Components()))
        component->Loaded();
    Application.Guard([this] { FormCreate(); });
}

void TForm::Changed(const void* property) {
    // Keeps outer and client size in step: with a frame 16 wide, setting ClientWidth to 400 stores
    // Width 416, and setting Width to 500 stores ClientWidth 484.
    if (property == &ClientWidth || property == &ClientHeight) {
        Width.Store(ClientWidth + FFrame.Width);
        Height.Store(ClientHeight + FFrame.Height);
    } else if (property == &Width || property == &Height) {
        ClientWidth.Store(Width - FFrame.Width);
        ClientHeight.Store(Height - FFrame.Height);
    }
    const bool shown = property == &Visible && Visible && IsLoaded();
    if (shown) {
        PlaceOnScreen();
        Application.Guard([this] { FormShow(); });
    }
    TWinControl::Changed(property);
    // Visible is tested again because FormShow may have hidden the form; the focus waits until the
    // base has passed the visible state to the widget.
    if (shown && Visible && ActiveControl && ActiveControl->Usable())
        ActiveControl->SetFocus();
}

void TForm::FillState(TWidgetState& state) const {
    TWinControl::FillState(state);
    state.Bounds = {Left, Top, ClientWidth, ClientHeight};
    state.TopMost = StayOnTop;
}

void TForm::PlaceOnScreen() {
    if (Position == poDesigned)
        return;
    const TSize screen = Port<IRenderer>().ScreenSize();
    TRect area{0, 0, screen.Width, screen.Height};
    const TForm* main = Application.MainForm;
    if (Position == poMainFormCenter && main && main != this && main->Visible)
        area = main->BoundsRect();
    // On a 1920 by 1080 screen an 800 by 600 form goes to 560, 240. A form larger than the area
    // can give a negative position, which becomes 0.
    Left = std::max(0, area.Left + (area.Width - Width) / 2);
    Top = std::max(0, area.Top + (area.Height - Height) / 2);
}

void TForm::Show() {
    if (!IsLoaded())
        throw Exception(u"A form is shown only after CreateForm has made it");
    Visible = true;
    BringToFront();
}

void TForm::Hide() {
    Visible = false;
}

int TForm::ShowModal() {
    if (Visible || FModal)
        throw Exception(u"Cannot make a visible window modal");
    if (!IsLoaded())
        throw Exception(u"A form is shown only after CreateForm has made it");
    struct TModalState {
        TForm& Form;
        std::unique_ptr<IModalScope> Scope;
        ~TModalState() {
            Scope.reset();
            Form.FModal = false;
            Form.Hide();
        }
    } modal{*this, Port<IRenderer>().BeginModal(*Widget())};
    FModal = true;
    // Clears the result of an earlier run. FormShow, run by Show, may set a new one, and the loop
    // can then close the form without waiting for a message.
    ModalResult = mrNone;
    Show();
    for (;;) {
        // Termination ends the loop with mrCancel and without asking FormClose; otherwise
        // FormClose may refuse by setting caNone, which resets the result and keeps the form open.
        if (Application.Terminated())
            ModalResult = mrCancel;
        else if (ModalResult != mrNone)
            CloseModal();
        if (ModalResult != mrNone)
            return ModalResult;
        Application.HandleMessage();
    }
}

void TForm::CloseModal() {
    TCloseAction action = caHide;
    Application.Guard([&] { FormClose(action); });
    if (action == caNone)
        ModalResult = mrNone;
}

void TForm::Close() {
    if (FModal) {
        // Only sets the result: the loop in ShowModal calls FormClose and hides the form.
        ModalResult = mrCancel;
        return;
    }
    const bool main = Application.MainForm == this;
    TCloseAction action = main ? caFree : caHide;
    Application.Guard([&] { FormClose(action); });
    if (action == caNone)
        return;
    Hide();
    if (main)
        Application.Terminate();
}

void TForm::UserClosing() {
    Application.Guard([this] { Close(); });
}

// The first default (Enter) or cancel (Escape) button the user can operate takes the key.
bool TForm::UserPressed(TDialogKey key) {
    for (TComponent* component : Components()) {
        auto* button = dynamic_cast<TButton*>(component);
        if (!button || !(key == TDialogKey::Enter ? button->Default : button->Cancel) ||
            !button->Usable())
            continue;
        Application.Guard([button] { button->Click(); });
        return true;
    }
    return false;
}

// Labels that size themselves to their text measure it again, at the new screen's DPI.
void TForm::ScreenChanged() {
    const std::function<void(const TComponent&)> remeasure = [&](const TComponent& owner) {
        for (TComponent* component : owner.Components()) {
            if (auto* label = dynamic_cast<TLabel*>(component))
                label->Remeasure();
            remeasure(*component);
        }
    };
    remeasure(*this);
}

void TForm::UserMoved(int left, int top) {
    Left.Store(left);
    Top.Store(top);
}

void TApplication::Run(TForm& mainForm) {
    // Set before Show, since PlaceOnScreen and Close compare against it.
    MainForm = &mainForm;
    mainForm.Show();
    while (!FTerminated)
        HandleMessage();
}

void TApplication::HandleMessage() {
    IRenderer& renderer = Port<IRenderer>();
    if (renderer.ProcessMessage())
        return;
    Idle();
    if (!FTerminated)
        renderer.WaitMessage();
}

void TApplication::ProcessMessages() {
    IRenderer& renderer = Port<IRenderer>();
    while (renderer.ProcessMessage()) {
    }
}

void TApplication::Sleep(unsigned ms) {
    Port<IRenderer>().Sleep(ms);
}

void TApplication::Terminate() {
    // The flag is set before Wake, so a loop woken from WaitMessage sees it.
    FTerminated = true;
    Port<IRenderer>().Wake();
}

// The handler may replace itself while it runs: it runs from a copy.
void TApplication::Idle() {
    if (!OnIdle)
        return;
    const TIdleEvent handler = OnIdle;
    Guard(handler);
}

// ERendererStopped passes through to end the message loops, EAbort ends the handler silently, and
// other errors are shown; after those the caller carries on as if the handler had returned.
void TApplication::Guard(std::function<void()> handler) {
    try {
        handler();
    } catch (const ERendererStopped&) {
        throw;
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        ShowException(error.Message());
    } catch (const std::exception& error) {
        ShowException(Utf8ToText(error.what()));
    }
}

void TApplication::ShowException(const std::u16string& message) {
    // Called while an event is being dispatched: an error box that cannot be shown must not
    // unwind through the system's frames.
    try {
        Port<IMessageBoxes>().Show(message, Title, mbOk | mbIconError);
    } catch (const Exception&) {
    }
}

void TApplication::Reset() {
    // Without this a later Run would return right after showing its form.
    FTerminated = false;
    OnIdle = nullptr;
    MainForm = nullptr;
}
