#include "tests/support/HeadlessForms.h"
#include "toolkit/forms/ComCtrls.h"
#include "toolkit/forms/ExtCtrls.h"
#include "toolkit/forms/StdCtrls.h"

#include <stdexcept>

namespace {

// A dialog with the usual buttons, a button that runs what the test gives it, and a few inputs.
class TfrmProbe : public TForm {
public:
    TfrmProbe() : TForm(u"frmProbe") {
        Caption = u"Probe";
        ClientWidth = 300;
        ClientHeight = 200;
        btnYes.Default = true;
        btnYes.ModalResult = mrYes;
        btnNo.Cancel = true;
        btnNo.ModalResult = mrNo;
        // The handler looks up Action when the click comes, so a test can replace Action at any
        // time without touching the button. The timer's handler does the same with Tick.
        btnAction.OnClick = [this] { Action(); };
        // The timer starts switched off, so that no test gets ticks it did not ask for.
        Timer1.Enabled = false;
        Timer1.OnTimer = [this] { Tick(); };
    }

    TButton btnYes{this, u"btnYes", 120, 170, 75, 22, u"是"};
    TButton btnNo{this, u"btnNo", 210, 170, 75, 22, u"否"};
    TButton btnAction{this, u"btnAction", 10, 170, 75, 22, u"Do"};
    TEdit edName{this, u"edName", 10, 10, 120, 20};
    TPanel pnlOptions{this, u"pnlOptions", 10, 40, 200, 60};
    TRadioButton radA{this, u"radA", 10, 110, 80, 17, u"A"};
    TRadioButton radB{this, u"radB", 100, 110, 80, 17, u"B"};
    // Its parent is the panel, not the form, which puts it in a different group from radA and
    // radB.
    TRadioButton radInPanel{&pnlOptions, u"radInPanel", 5, 5, 80, 17, u"C"};
    TComboBox comboLang{this, u"comboLang", 150, 10, 100, 20};
    TMemo Memo1{this, u"Memo1", 150, 40, 140, 50};
    TLabel labHint{this, u"labHint", 10, 140, u"Velkor"};
    TTimer Timer1{this, u"Timer1"};

    std::function<void()> Action = [] {};
    std::function<void()> Tick = [] {};
    int Closes = 0;
    // How many of the next attempts to close are turned down; each refusal uses one up.
    int Refusals = 0;

    // The parameter hides the member of the same name, so caNone goes to the caller and keeps the
    // form open. Attempts are counted whether or not they are refused.
    void FormClose(TCloseAction& Action) override {
        ++Closes;
        if (Refusals > 0) {
            --Refusals;
            Action = caNone;
        }
    }
};

class Forms : public HeadlessForms {
protected:
    // Built after the base fixture and destroyed before it, so the headless renderer is there for
    // the form's whole life.
    std::unique_ptr<TfrmProbe> Probe = CreateForm<TfrmProbe>();
};

} // namespace

TEST_F(Forms, ButtonsGiveTheModalResultAndFormCloseMayRefuse) {
    // Queued now and played once the modal loop runs.
    Renderer.Click(u"frmProbe", u"btnYes");
    EXPECT_EQ(Probe->ShowModal(), mrYes);
    EXPECT_FALSE(Probe->Visible);

    // The close box and the Yes button use up the two refusals, and No gets through as the third
    // attempt. The result must be mrNo, so the refused mrYes may not linger.
    Probe->Refusals = 2;
    Probe->Closes = 0;
    Renderer.CloseBox(u"frmProbe");
    Renderer.Click(u"frmProbe", u"btnYes");
    Renderer.Click(u"frmProbe", u"btnNo");
    EXPECT_EQ(Probe->ShowModal(), mrNo);
    EXPECT_EQ(Probe->Closes, 3);
    EXPECT_TRUE(Renderer.ScriptDone());
}

TEST_F(Forms, EnterAndEscapePressTheUsableDefaultAndCancelButtons) {
    Renderer.Press(u"frmProbe", TDialogKey::Enter);
    EXPECT_EQ(Probe->ShowModal(), mrYes);
    Renderer.Press(u"frmProbe", TDialogKey::Escape);
    EXPECT_EQ(Probe->ShowModal(), mrNo);

    // A disabled default button and a hidden cancel button take no key.
    Probe->btnYes.Enabled = false;
    Probe->btnNo.Visible = false;
    // With both buttons out of use, neither key nor the click on the disabled button may close the
    // form. Only the action button is left to end the loop, with mrOk.
    int actions = 0;
    Probe->Action = [&] {
        ++actions;
        Probe->ModalResult = mrOk;
    };
    Renderer.Press(u"frmProbe", TDialogKey::Enter);
    Renderer.Press(u"frmProbe", TDialogKey::Escape);
    Renderer.Click(u"frmProbe", u"btnYes");
    Renderer.Click(u"frmProbe", u"btnAction");
    EXPECT_EQ(Probe->ShowModal(), mrOk);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Renderer.Log().back(), u"click frmProbe.btnAction");
    // The log keeps input that had no effect and marks it, so the refused click can be told from
    // one that was never played.
    EXPECT_EQ(Renderer.Log()[Renderer.Log().size() - 2], u"not taken: click frmProbe.btnYes");
}

TEST_F(Forms, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    Application.Title = u"Hexamoor";
    // The toolkit's own exception, a standard one, and Abort, which ends a handler silently: three
    // failures, but only two message boxes below.
    const std::function<void()> failures[] = {
        [] { throw Exception(u"磁盘已满"); },
        [] { throw std::runtime_error("out of range"); },
        [] { Abort(); },
    };
    for (const auto& failure : failures) {
        Probe->Action = failure;
        Renderer.Click(u"frmProbe", u"btnAction");
        // This click is reached only if the loop survived the error; otherwise the form would not
        // close with mrNo.
        Renderer.Click(u"frmProbe", u"btnNo");
        EXPECT_EQ(Probe->ShowModal(), mrNo);
    }
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    EXPECT_EQ(Boxes.Shown()[0].Text, u"磁盘已满");
    EXPECT_EQ(Boxes.Shown()[0].Title, u"Hexamoor");
    EXPECT_EQ(Boxes.Shown()[0].Flags, mbOk | mbIconError);
    EXPECT_EQ(Boxes.Shown()[1].Text, u"out of range");
}

TEST_F(Forms, AHandlerMayReplaceTheEventItRunsFrom) {
    const std::u16string note(64, u'x'); // long enough to live on the heap with its closure
    std::u16string seenByTimer, seenByButton;
    Probe->Timer1.OnTimer = [this, note, &seenByTimer] {
        // Assigning here replaces the closure that is running. The copy of note it holds is read
        // two lines later, so the toolkit must keep the old closure alive until it returns.
        Probe->Timer1.OnTimer = nullptr;
        Probe->Timer1.Enabled = false;
        seenByTimer = note;
    };
    Probe->btnAction.OnClick = [this, note, &seenByButton] {
        Probe->btnAction.OnClick = [] {};
        seenByButton = note;
    };
    Probe->Timer1.Enabled = true;
    // Lets one full interval pass, so the timer fires before the click on the button is played.
    Renderer.Wait(1000);
    Renderer.Click(u"frmProbe", u"btnAction");
    Renderer.Click(u"frmProbe", u"btnNo");
    EXPECT_EQ(Probe->ShowModal(), mrNo);
    EXPECT_EQ(seenByTimer, note);
    EXPECT_EQ(seenByButton, note);
}

TEST_F(Forms, TimersRunOnTheClockAlsoWhileAModalFormWaits) {
    int ticks = 0;
    Probe->Tick = [&] { ++ticks; };
    Probe->Show();
    Renderer.Advance(5000);
    EXPECT_EQ(ticks, 0);
    Probe->Timer1.Enabled = true;
    // The interval is 1000 milliseconds: nothing happens at 999, and the next millisecond brings
    // the first tick.
    Renderer.Advance(999);
    EXPECT_EQ(ticks, 0);
    Renderer.Advance(1);
    EXPECT_EQ(ticks, 1);
    // The clock now stands 3500 after the start, so the ticks due at 2000 and 3000 have been added
    // and 500 are left over.
    Renderer.Advance(2500);
    EXPECT_EQ(ticks, 3);
    // A sleeping program misses ticks; the timer fires once when messages are handled again.
    Application.Sleep(3500);
    // Sleeping moves the clock on but handles no messages, so no tick arrives yet. The several
    // intervals that passed then give a single tick, not one each.
    EXPECT_EQ(ticks, 3);
    Application.ProcessMessages();
    EXPECT_EQ(ticks, 4);
    Probe->Timer1.Enabled = false;
    Renderer.Advance(5000);
    EXPECT_EQ(ticks, 4);
    Probe->Hide();

    // With nothing scripted, the modal form waits until its one-shot timer closes it.
    const std::uint64_t start = Renderer.Now();
    Probe->Tick = [&] {
        Probe->Timer1.Enabled = false;
        Probe->ModalResult = mrOk;
    };
    Probe->Timer1.Interval = 1000;
    Probe->Timer1.Enabled = true;
    EXPECT_EQ(Probe->ShowModal(), mrOk);
    // The modal loop itself moved the clock to the next timer and no further.
    EXPECT_EQ(Renderer.Now() - start, 1000u);
}

TEST_F(Forms, AHeadlessRunWithNothingLeftToDoStops) {
    try {
        // Nothing is scripted and no timer runs, so this loop could never end. The renderer throws
        // in place of hanging, and the message names the waiting form.
        Probe->ShowModal();
        FAIL() << "the modal loop did not stop";
    } catch (const ERendererStopped& stopped) {
        EXPECT_NE(std::string(stopped.what()).find("frmProbe"), std::string::npos);
    }
    // The exception must also undo the modal state on its way out, or the form would stay on
    // screen and count as modal.
    EXPECT_FALSE(Probe->Visible);
    EXPECT_FALSE(Probe->Modal());
}

TEST_F(Forms, TheMainFormsCloseEndsTheRunUnlessRefused) {
    // The first close is refused and the program goes on; the second ends the run.
    Probe->Refusals = 1;
    Renderer.CloseBox(u"frmProbe");
    Renderer.CloseBox(u"frmProbe");
    Application.Run(*Probe);
    EXPECT_TRUE(Application.Terminated());
    EXPECT_EQ(Probe->Closes, 2);
    EXPECT_FALSE(Probe->Visible);
}

TEST_F(Forms, DialogsCentreOverTheMainForm) {
    const auto dialog = CreateForm<TfrmProbe>();
    dialog->Position = poMainFormCenter;
    dialog->ClientWidth = 100;
    dialog->Show();
    // No main form is set yet, so the dialog is centred on the screen, which is 1024 wide here.
    EXPECT_EQ(dialog->Left, (1024 - dialog->Width) / 2);
    // The position is worked out when the dialog is shown, so it has to be hidden and shown again
    // to move.
    dialog->Hide();
    Probe->Left = 100;
    Probe->Top = 50;
    Application.MainForm = Probe.get();
    Probe->Show();
    dialog->Show();
    // Half the difference in size is added to the main form's corner. A dialog larger than the
    // main form would get a smaller coordinate than that corner.
    EXPECT_EQ(dialog->Left, 100 + (Probe->Width - dialog->Width) / 2);
    EXPECT_EQ(dialog->Top, 50 + (Probe->Height - dialog->Height) / 2);
}

TEST_F(Forms, AnchoredControlsFollowTheParentsSize) {
    // The form grows by 100 in width and 50 in height below. Anchored right and bottom, btnNo
    // moves from 210, 170 to 310, 220. Anchored on both sides, edName stays and widens from 120 to
    // 220. Without a change to its anchors, btnYes stays put.
    Probe->btnNo.Anchors = akRight | akBottom;
    Probe->edName.Anchors = akLeft | akTop | akRight;
    Probe->ClientWidth = 400;
    Probe->ClientHeight = 250;
    EXPECT_EQ(Probe->btnNo.BoundsRect(), (TRect{310, 220, 75, 22}));
    EXPECT_EQ(Probe->edName.BoundsRect(), (TRect{10, 10, 220, 20}));
    EXPECT_EQ(Probe->btnYes.BoundsRect(), (TRect{120, 170, 75, 22}));
    // The renderer's widget has to follow too, not only the control.
    EXPECT_EQ(Renderer.Find(u"frmProbe", u"btnNo")->State.Bounds, (TRect{310, 220, 75, 22}));
    // The outer width is the client width of 400 plus 6 for the frame.
    EXPECT_EQ(Probe->Width, 406);
}

TEST_F(Forms, OptionsOfOneParentFormAGroup) {
    int clicks = 0;
    Probe->radB.OnClick = [&] { ++clicks; };
    Probe->radA.Checked = true;
    Probe->radInPanel.Checked = true;
    // Checking radB clears radA, which has the same parent, and leaves the one in the panel. The
    // second click changes nothing and so raises no event, which gives one click in all.
    Renderer.Click(u"frmProbe", u"radB");
    Renderer.Click(u"frmProbe", u"radB");
    Renderer.Click(u"frmProbe", u"btnYes");
    Probe->ShowModal();
    EXPECT_FALSE(Probe->radA.Checked);
    EXPECT_TRUE(Probe->radB.Checked);
    EXPECT_TRUE(Probe->radInPanel.Checked);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Renderer.Find(u"frmProbe", u"radA")->State.Checked);
}

TEST_F(Forms, ADropDownListReportsOnlyTheUsersChoice) {
    int changes = 0;
    Probe->comboLang.OnChange = [&] { ++changes; };
    Probe->comboLang.Items = {u"简体中文", u"繁體中文", u"English"};
    // Filling the list and choosing an entry from code raise no OnChange; the scripted choice
    // further down does.
    Probe->comboLang.ItemIndex = 1;
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Probe->comboLang.Text(), u"繁體中文");
    Renderer.Choose(u"frmProbe", u"comboLang", 2);
    Renderer.Click(u"frmProbe", u"btnYes");
    Probe->ShowModal();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Probe->comboLang.ItemIndex, 2);
    EXPECT_EQ(Probe->comboLang.Text(), u"English");
}

TEST_F(Forms, EditsTakeTypedTextUnlessReadOnly) {
    int changes = 0;
    Probe->edName.OnChange = [&] { ++changes; };
    Probe->edName.PasswordChar = u'*';
    Renderer.Type(u"frmProbe", u"edName", u"secret");
    // This click makes the field read-only between the two typings, so the second text is dropped
    // and raises no change. The action is set further down, but still before the script plays.
    Renderer.Click(u"frmProbe", u"btnAction");
    Renderer.Type(u"frmProbe", u"edName", u"other");
    Renderer.Click(u"frmProbe", u"btnYes");
    Probe->Action = [&] { Probe->edName.ReadOnly = true; };
    Probe->ShowModal();
    EXPECT_EQ(Probe->edName.Text, u"secret");
    EXPECT_EQ(changes, 1);
    // The mask affects only what is displayed; Text keeps what was typed.
    EXPECT_EQ(Renderer.Find(u"frmProbe", u"edName")->State.PasswordChar, u'*');
}

TEST_F(Forms, MemoLinesSplitAtEveryKindOfLineBreak) {
    TStrings& lines = Probe->Memo1.Lines;
    // The text uses all three kinds of line break. The last one ends its line and does not open an
    // empty fifth.
    lines.SetText(u"第一行\r\n第二行\nthird\rlast\r\n");
    EXPECT_EQ(lines.Items(),
              (std::vector<std::u16string>{u"第一行", u"第二行", u"third", u"last"}));
    // Reading the text back gives every line a CRLF, the last included, while the renderer gets
    // the same text without the final break.
    EXPECT_EQ(lines.Text(), u"第一行\r\n第二行\r\nthird\r\nlast\r\n");
    EXPECT_EQ(Renderer.Find(u"frmProbe", u"Memo1")->State.Text,
              u"第一行\r\n第二行\r\nthird\r\nlast");
    // An empty line still counts as a line, so indexes 0 to 4 are now in range and 5 throws.
    lines.Add(u"");
    EXPECT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[4], u"");
    EXPECT_THROW(lines[5], Exception);
    lines.Clear();
    EXPECT_EQ(Renderer.Find(u"frmProbe", u"Memo1")->State.Text, u"");

    // Typed text comes back the other way and is split into the same list.
    Renderer.Type(u"frmProbe", u"Memo1", u"a\r\nb");
    Renderer.Click(u"frmProbe", u"btnYes");
    Probe->ShowModal();
    EXPECT_EQ(lines.Items(), (std::vector<std::u16string>{u"a", u"b"}));
}

TEST_F(Forms, FontsFollowTheParentUntilSetOnTheControl) {
    // Changing any part of the label's font cuts it off from its parent. The name and size set on
    // the form next no longer reach it, and it keeps its default font name.
    Probe->labHint.Font.Style = fsBold;
    Probe->Font.Name = u"Tahoma";
    Probe->Font.Size = 8;
    // Eight points at 96 dots per inch are 10.67 pixels, rounded to 11.
    EXPECT_EQ(Probe->Font.Height, 11);
    EXPECT_EQ(Probe->btnYes.Font.Name, u"Tahoma");
    // The font passes through the panel to the control inside it.
    EXPECT_EQ(Probe->radInPanel.Font.Height, 11);
    EXPECT_EQ(Probe->labHint.Font.Name, u"宋体");
    EXPECT_FALSE(Probe->labHint.ParentFont);
    EXPECT_EQ(Renderer.Find(u"frmProbe", u"btnYes")->State.Font.Name, u"Tahoma");
    // Going back to the parent's font replaces the whole font, so the bold style set at the start
    // is lost as well.
    Probe->labHint.ParentFont = true;
    EXPECT_EQ(Probe->labHint.Font.Name, u"Tahoma");
    EXPECT_EQ(Probe->labHint.Font.Style, 0u);
}

TEST_F(Forms, LabelsSizeThemselvesToTheirText) {
    EXPECT_EQ(Probe->labHint.BoundsRect(), (TRect{10, 140, 36, 12}));
    Probe->labHint.Caption = u"";
    // An empty label keeps a width of 6 and does not shrink to nothing.
    EXPECT_EQ(Probe->labHint.Width, 6);
    Probe->labHint.WordWrap = true;
    // A full-width character takes 12 pixels, so four fit into 48. Ten characters need three lines
    // of 12, which gives the height of 36; with word wrap on, only the height adapts.
    Probe->labHint.Width = 48;
    Probe->labHint.Caption = u"一二三四五六七八九十";
    EXPECT_EQ(Probe->labHint.Width, 48);
    EXPECT_EQ(Probe->labHint.Height, 36);
    Probe->labHint.AutoSize = false;
    // One character would need a single line, but with AutoSize off the height stays.
    Probe->labHint.Caption = u"一";
    EXPECT_EQ(Probe->labHint.Height, 36);
}

TEST_F(Forms, RepaintPaintsOneControlAtOnce) {
    Probe->Show();
    // Carries out the paint still due from showing the form, so that the count taken next is
    // steady.
    Application.ProcessMessages();
    THeadlessWidget& form = *Renderer.Find(u"frmProbe");
    const int paints = form.Paints;
    Probe->labHint.Caption = u"正在复制文件...";
    // A new caption alone paints nothing yet. Repaint does not wait for messages to be handled,
    // which matters for a handler that shows progress while it works.
    EXPECT_EQ(form.Paints, paints);
    Probe->labHint.Repaint();
    EXPECT_EQ(form.Paints, paints + 1);
    // The first text in the recording must be the label's, with its new caption and inside its own
    // bounds.
    const auto text =
        std::find_if(form.Painted.begin(), form.Painted.end(),
                     [](const TCanvasOp& op) { return op.Kind == TCanvasOp::TextOp; });
    ASSERT_NE(text, form.Painted.end());
    EXPECT_EQ(text->Text, u"正在复制文件...");
    EXPECT_EQ(text->Area, Probe->labHint.BoundsRect());
}

namespace {

class TfrmPages : public TForm {
public:
    TfrmPages() : TForm(u"frmPages") { ClientWidth = 500; }
    // The control comes before its pages because they take it as their parent, and the order in
    // which the pages are declared gives them the indexes 0 and 1.
    TPageControl pcMain{this, u"pcMain", 8, 72, 484, 261};
    TTabSheet tabFirst{&pcMain, u"tabFirst"};
    TTabSheet tabAgree{&pcMain, u"tabAgree"};
};

} // namespace

TEST_F(Forms, APageControlShowsItsActivePage) {
    const auto form = CreateForm<TfrmPages>();
    TPageControl& pcMain = form->pcMain;
    EXPECT_EQ(pcMain.PageCount(), 2);
    // Nothing has chosen a page, so the first one is active from the start.
    EXPECT_EQ(pcMain.ActivePage(), &form->tabFirst);
    EXPECT_TRUE(form->tabFirst.Visible);
    EXPECT_FALSE(form->tabAgree.Visible);
    // Changing the index hides the old page and shows the new one, in the controls and in the
    // renderer's widgets alike.
    pcMain.ActivePageIndex = pcMain.ActivePageIndex + 1;
    EXPECT_FALSE(form->tabFirst.Visible);
    EXPECT_TRUE(form->tabAgree.Visible);
    EXPECT_TRUE(Renderer.Find(u"frmPages", u"tabAgree")->State.Visible);
    EXPECT_FALSE(Renderer.Find(u"frmPages", u"tabFirst")->State.Visible);
    EXPECT_EQ(form->tabAgree.PageIndex(), 1);
    // A page's position is relative to the page control, so it starts at 0, 0 and fills the full
    // 484 by 261.
    EXPECT_EQ(form->tabAgree.BoundsRect(), (TRect{0, 0, 484, 261}));
    pcMain.SetActivePage(form->tabFirst);
    EXPECT_EQ(pcMain.ActivePageIndex, 0);
    // An index of -1 means no page: the active page is null and the one shown before is hidden.
    pcMain.ActivePageIndex = -1;
    EXPECT_EQ(pcMain.ActivePage(), nullptr);
    EXPECT_FALSE(form->tabFirst.Visible);
}

namespace {

// Fields declared in another order than the page shows them, one hidden, one disabled, one in a
// panel.
class TfrmFields : public TForm {
public:
    TfrmFields() : TForm(u"frmFields") {
        ClientWidth = 500;
        edHidden.Visible = false;
        edDisabled.Enabled = false;
    }
    TPageControl pcMain{this, u"pcMain", 8, 8, 484, 261};
    TTabSheet tabFirst{&pcMain, u"tabFirst"};
    TButton btnFirst{&tabFirst, u"btnFirst", 10, 10, 75, 22};
    TTabSheet tabFields{&pcMain, u"tabFields"};
    TEdit edLower{&tabFields, u"edLower", 10, 100, 100, 21};
    TEdit edHidden{&tabFields, u"edHidden", 10, 10, 100, 21};
    TEdit edDisabled{&tabFields, u"edDisabled", 120, 10, 100, 21};
    TPanel pnlUpper{&tabFields, u"pnlUpper", 10, 40, 300, 40};
    TCheckBox chkInPanel{&pnlUpper, u"chkInPanel", 150, 10, 100, 17};
    TEdit edInPanel{&pnlUpper, u"edInPanel", 10, 12, 100, 21};
    TTabSheet tabEmpty{&pcMain, u"tabEmpty"};
};

} // namespace

TEST_F(Forms, APageShownGivesItsFirstUsableFieldInReadingOrderTheFocus) {
    const auto form = CreateForm<TfrmFields>();
    form->Show();
    // The fields of a page that is not shown cannot take the focus.
    EXPECT_EQ(form->tabFields.FirstTabStop(), nullptr);
    form->pcMain.ActivePageIndex = 1;
    EXPECT_EQ(form->tabFields.FirstTabStop(), &form->edInPanel);
    EXPECT_EQ(form->pnlUpper.FirstTabStop(), &form->edInPanel);
    ASSERT_NE(Renderer.Focused(), nullptr);
    EXPECT_EQ(Renderer.Focused()->State.Name, u"edInPanel");
    form->edInPanel.Enabled = false;
    EXPECT_EQ(form->tabFields.FirstTabStop(), &form->chkInPanel);
    // A page without fields leaves the focus where it was.
    form->pcMain.ActivePageIndex = 2;
    EXPECT_EQ(Renderer.Focused()->State.Name, u"edInPanel");
    form->pcMain.ActivePageIndex = 0;
    EXPECT_EQ(Renderer.Focused()->State.Name, u"btnFirst");
}
