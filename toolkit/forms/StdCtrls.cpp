/*
 * Implements the standard controls as a two-way exchange between their properties and the widgets
 * on screen. FillState copies a control's properties into the state its widget is to show, while
 * the User methods carry clicks, typing and choices back into the properties. Changed is where a
 * control reacts to its own new values, such as a label measuring itself or a radio button
 * clearing its group. Event handlers started by the user's input go through Application.Guard, so
 * an error in one ends only that handler.
 */
#include "toolkit/forms/StdCtrls.h"

#include "toolkit/forms/Forms.h"

TLabel::TLabel(TWinControl* parent, std::u16string_view name, int left, int top,
               std::u16string_view caption)
    : TGraphicControl(parent, name) {
    Left.Store(left);
    Top.Store(top);
    Caption = std::u16string(caption);
    // Needed although the caption was just assigned: a caption equal to the one already held
    // reports no change and would leave the label unmeasured.
    AdjustSize();
}

// AutoSize itself changes no pixel: only the size it gives needs painting.
void TLabel::Changed(const void* property) {
    // Width counts only with WordWrap, where it decides the line breaks and so the height; without
    // it, Width is itself a result of the measuring.
    if (!FAdjusting && (property == &Caption || property == &Font || property == &AutoSize ||
                        property == &WordWrap || (property == &Width && WordWrap)))
        AdjustSize();
    if (property != &AutoSize)
        TGraphicControl::Changed(property);
}

// An empty caption measures as one blank, so that an empty label keeps a line's height.
void TLabel::AdjustSize() {
    if (!AutoSize)
        return;
    const std::u16string& caption = Caption;
    const TSize size = Port<IRenderer>().MeasureText(Font.Data(), caption.empty() ? u" " : caption,
                                                     WordWrap ? Width() : 0);
    FAdjusting = true;
    if (!WordWrap)
        Width = size.Width;
    Height = size.Height;
    FAdjusting = false;
}

void TLabel::Paint(ICanvas& canvas) {
    // With clNone nothing is filled, and what lies behind the label shows through.
    if (Color != clNone)
        canvas.FillRect(ClientRect(), Color);
    canvas.SetFont(Font.Data());
    unsigned flags = WordWrap ? tfWordBreak : 0u;
    if (Alignment == taCenter)
        flags |= tfCenter;
    else if (Alignment == taRightJustify)
        flags |= tfRight;
    if (!Enabled)
        flags |= tfDisabled;
    canvas.TextRect(ClientRect(), Caption, flags);
}

TButton::TButton(TWinControl* parent, std::u16string_view name, int left, int top, int width,
                 int height, std::u16string_view caption)
    : TWinControl(parent, name, TWidgetKind::Button) {
    SetBounds(left, top, width, height);
    Caption = std::u16string(caption);
}

// The form gets the result before the handler runs, so the handler can still replace it, for
// instance with mrNone to keep a modal form open. Errors of the handler reach the caller; only
// UserClicked guards them.
void TButton::Click() {
    if (TForm* form = ParentForm())
        form->ModalResult = ModalResult;
    // From a copy: the handler may replace or clear the event while it runs.
    if (const TNotifyEvent handler = OnClick)
        handler();
}

void TButton::FillState(TWidgetState& state) const {
    TWinControl::FillState(state);
    state.TabStop = true;
    state.Default = Default;
}

void TButton::UserClicked() {
    Application.Guard([this] { Click(); });
}

TEdit::TEdit(TWinControl* parent, std::u16string_view name, int left, int top, int width,
             int height)
    : TWinControl(parent, name, TWidgetKind::Edit) {
    SetBounds(left, top, width, height);
    Color = clWindow;
}

void TEdit::Changed(const void* property) {
    TWinControl::Changed(property);
    // Runs for text set by the program as well as typed text, but not before the control is
    // loaded, so initial values given during construction stay silent.
    if (property == &Text && IsLoaded() && OnChange)
        Application.Guard(OnChange);
}

void TEdit::FillState(TWidgetState& state) const {
    TWinControl::FillState(state);
    state.Text = Text;
    state.TabStop = true;
    state.PasswordChar = PasswordChar;
    state.ReadOnly = ReadOnly;
}

// The assignment leads to Changed and so to OnChange; text equal to the present one triggers
// neither.
void TEdit::UserEdited(const std::u16string& text) {
    Text = text;
}

TMemo::TMemo(TWinControl* parent, std::u16string_view name, int left, int top, int width,
             int height)
    : TWinControl(parent, name, TWidgetKind::Memo) {
    SetBounds(left, top, width, height);
    Color = clWindow;
}

void TMemo::FillState(TWidgetState& state) const {
    TWinControl::FillState(state);
    std::u16string text = Lines.Text();
    // Text() ends every line with CR LF, and the last pair would show as an extra empty line: "a"
    // and "b" give 6 characters, of which 4 are kept.
    if (!text.empty())
        text.resize(text.size() - 2);
    state.Text = text;
    state.TabStop = true;
    state.ReadOnly = ReadOnly;
}

void TMemo::UserEdited(const std::u16string& text) {
    Lines.SetText(text);
}

TCheckBox::TCheckBox(TWinControl* parent, std::u16string_view name, int left, int top, int width,
                     int height, std::u16string_view caption)
    : TWinControl(parent, name, TWidgetKind::CheckBox) {
    SetBounds(left, top, width, height);
    Caption = std::u16string(caption);
}

void TCheckBox::FillState(TWidgetState& state) const {
    TWinControl::FillState(state);
    state.TabStop = true;
    state.Checked = Checked;
}

void TCheckBox::UserClicked() {
    // Toggled before the handler runs, so OnClick reads the new state.
    Checked = !Checked;
    if (OnClick)
        Application.Guard(OnClick);
}

TRadioButton::TRadioButton(TWinControl* parent, std::u16string_view name, int left, int top,
                           int width, int height, std::u16string_view caption)
    : TWinControl(parent, name, TWidgetKind::RadioButton) {
    SetBounds(left, top, width, height);
    Caption = std::u16string(caption);
}

void TRadioButton::Changed(const void* property) {
    TWinControl::Changed(property);
    if (property != &Checked || !Checked)
        return;
    // Clearing a sibling calls its own Changed, which returns early because it is no longer
    // checked, so the calls end there. Setting Checked to false clears no sibling and may leave
    // the group without a choice.
    for (TControl* sibling : Parent()->Controls())
        if (auto* option = dynamic_cast<TRadioButton*>(sibling); option && option != this)
            option->Checked = false;
}

void TRadioButton::FillState(TWidgetState& state) const {
    TWinControl::FillState(state);
    state.TabStop = true;
    state.Checked = Checked;
}

void TRadioButton::UserClicked() {
    if (Checked)
        return;
    Checked = true;
    if (OnClick)
        Application.Guard(OnClick);
}

TComboBox::TComboBox(TWinControl* parent, std::u16string_view name, int left, int top, int width,
                     int height)
    : TWinControl(parent, name, TWidgetKind::ComboBox) {
    SetBounds(left, top, width, height);
    Color = clWindow;
}

std::u16string TComboBox::Text() const {
    // The range check matters because ItemIndex can be set to any number, and Items raises an
    // error for an index outside the list.
    return ItemIndex >= 0 && ItemIndex < Items.Count() ? Items[ItemIndex] : std::u16string();
}

// A list that loses the chosen item's position chooses nothing.
void TComboBox::Changed(const void* property) {
    // Store avoids a second notice, and the base class then sees a valid index. With item 3
    // chosen, a new list of 2 items gives -1, but one of 4 keeps index 3 whatever its text is now.
    if (property == &Items && ItemIndex >= Items.Count())
        ItemIndex.Store(-1);
    TWinControl::Changed(property);
}

void TComboBox::FillState(TWidgetState& state) const {
    TWinControl::FillState(state);
    state.Text = Text();
    state.TabStop = true;
    state.Items = Items.Items();
    state.ItemIndex = ItemIndex;
}

void TComboBox::UserChose(int index) {
    ItemIndex = index;
    // Runs even when the user picks the item already chosen, since the index is not compared.
    if (OnChange)
        Application.Guard(OnChange);
}
