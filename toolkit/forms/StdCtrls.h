#pragma once
// The standard controls: label, push button, edit, memo, check box, radio button and drop-down
// list. Handlers (OnClick, OnChange) run for what the user does; a Click() called by the
// program runs the button's handler as a pressed button would.

#include "toolkit/forms/Controls.h"
#include "toolkit/forms/StringList.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A caption painted on its parent: colour, font, word wrap, the greyed look when disabled. With
// AutoSize it takes the size of its text (with WordWrap, only the height).
class TLabel : public TGraphicControl {
public:
    TLabel(TWinControl* parent, std::u16string_view name, int left, int top,
           std::u16string_view caption = {});

    TProperty<bool> AutoSize{this, true};
    TProperty<bool> WordWrap{this, false};
    TProperty<TAlignment> Alignment{this, taLeftJustify};

    void Paint(ICanvas& canvas) override;
    // Sizes itself to its text again (with AutoSize), as the renderer measures it now.
    void Remeasure() { AdjustSize(); }

protected:
    void Changed(const void* property) override;

private:
    bool FAdjusting = false;
    void AdjustSize();
};

class TButton : public TWinControl {
public:
    TButton(TWinControl* parent, std::u16string_view name, int left, int top, int width, int height,
            std::u16string_view caption = {});

    // Enter presses the default button, Escape the cancel button.
    TProperty<bool> Default{this, false};
    TProperty<bool> Cancel{this, false};
    // Given to the form when the button is pressed (mrNone included).
    int ModalResult = 0;
    TNotifyEvent OnClick;

    void Click();

protected:
    void FillState(TWidgetState& state) const override;
    void UserClicked() override;
};

// A single-line edit with a visible frame. OnChange follows every change of Text.
class TEdit : public TWinControl {
public:
    TEdit(TWinControl* parent, std::u16string_view name, int left, int top, int width, int height);

    TProperty<std::u16string> Text{this};
    // Shown in place of every character when not 0.
    TProperty<char16_t> PasswordChar{this, 0};
    TProperty<bool> ReadOnly{this, false};
    TNotifyEvent OnChange;

protected:
    void Changed(const void* property) override;
    void FillState(TWidgetState& state) const override;
    void UserEdited(const std::u16string& text) override;
};

// A multi-line edit with a vertical scroll bar; its lines wrap at the right edge.
class TMemo : public TWinControl {
public:
    TMemo(TWinControl* parent, std::u16string_view name, int left, int top, int width, int height);

    TStrings Lines{this};
    TProperty<bool> ReadOnly{this, false};

protected:
    void FillState(TWidgetState& state) const override;
    void UserEdited(const std::u16string& text) override;
};

// A check box; the user's click toggles Checked, then OnClick runs.
class TCheckBox : public TWinControl {
public:
    TCheckBox(TWinControl* parent, std::u16string_view name, int left, int top, int width,
              int height, std::u16string_view caption = {});

    TProperty<bool> Checked{this, false};
    TNotifyEvent OnClick;

protected:
    void FillState(TWidgetState& state) const override;
    void UserClicked() override;
};

// An option. The radio buttons of one parent form a group: checking one clears the others.
// The user's click on an option not yet chosen checks it, then OnClick runs.
class TRadioButton : public TWinControl {
public:
    TRadioButton(TWinControl* parent, std::u16string_view name, int left, int top, int width,
                 int height, std::u16string_view caption = {});

    TProperty<bool> Checked{this, false};
    TNotifyEvent OnClick;

protected:
    void Changed(const void* property) override;
    void FillState(TWidgetState& state) const override;
    void UserClicked() override;
};

// A drop-down list. OnChange runs when the user chooses an item, not when ItemIndex is set.
class TComboBox : public TWinControl {
public:
    TComboBox(TWinControl* parent, std::u16string_view name, int left, int top, int width,
              int height);

    TStrings Items{this};
    TProperty<int> ItemIndex{this, -1};
    TNotifyEvent OnChange;

    // The chosen item's text; empty when none is chosen.
    std::u16string Text() const;

protected:
    void Changed(const void* property) override;
    void FillState(TWidgetState& state) const override;
    void UserChose(int index) override;
};
