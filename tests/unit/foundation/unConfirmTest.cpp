/*
 * Runs the base dialog and the typed-OK confirmation without a real screen and compares captions,
 * layout, painted lines and modal results with fixed values. A modal call returns only after its
 * dialog closes, so keystrokes and clicks are queued on the renderer before the dialog is shown.
 * The language flag must likewise be chosen before a form is created, since the form takes its
 * captions at that moment. The idle handler of the application is state shared by all dialogs: it
 * enables the OK button, and a dialog has to hand it back when it goes.
 */
#include "foundation/unConfirm.h"
#include "foundation/WarningPicture.h"
#include "foundation/unFormBase.h"
#include "foundation/unReg_File.h"
#include "tests/support/HeadlessForms.h"
#include "toolkit/forms/ExtCtrls.h"

#include <algorithm>

namespace {

using DialogFrame = HeadlessForms;

// The adjacent literals join into one string without a line break, and the two leading spaces are
// part of the text that is compared.
const std::u16string Simplified =
    u"  这是一个非常危险的操作，它会把你当前数据库的数据进行彻底清除，并且不能进行恢复，请确保已经"
    u"做好备份或者自己已经不再需要这些数据了！";
const std::u16string Traditional =
    u"  這是一個非常危險的操作，它會把你當前資料庫的資料進行徹底清除，並且不能進行恢復，請確保已經"
    u"做好備份或者自己已經不再需要這些資料了！";
const std::u16string English =
    u"  This is a dangerate operation,it will clear all the data,so you must have backup first!";

// A dialog that opens the confirmation from one of its buttons and counts its idle moments.
class TfrmOuter : public TfrmFormBase {
public:
    TfrmOuter() : TfrmFormBase(u"frmOuter") {
        // The nested dialog runs entirely inside this click. The handler is then called once by
        // hand: with 3 idle moments before, none during the nested dialog and the outer handler
        // back in place, the count is 4, which is 3 + 1. A nested dialog that leaves its own
        // handler behind, or lets the outer one run meanwhile, breaks that equality.
        btnNested.OnClick = [this] {
            const int idlesBefore = Idles;
            NestedResult = ShowConfirmDialog();
            IdlesDuringNested = Idles - idlesBefore;
            Application.OnIdle();
            RestoredToOuter = Idles == idlesBefore + 1;
        };
    }
    TButton btnNested{this, u"btnNested", 10, 320, 75, 22, u"Nested"};
    int Idles = 0;
    int NestedResult = 0;
    // Starts at -1 so that a click that never ran cannot pass for zero idle moments.
    int IdlesDuringNested = -1;
    bool RestoredToOuter = false;

    void DoIdle() override { ++Idles; }
};

// Looks at the screen while a modal dialog is open.
class TfrmWatcher : public TForm {
public:
    TfrmWatcher() : TForm(u"frmWatcher") { Timer1.Interval = 50; }
    TTimer Timer1{this, u"Timer1"};
};

// Returns copies in painting order. A repaint replaces what the widget recorded, so call this
// again after one.
std::vector<TCanvasOp> Lines(const THeadlessWidget& widget) {
    std::vector<TCanvasOp> lines;
    std::copy_if(widget.Painted.begin(), widget.Painted.end(), std::back_inserter(lines),
                 [](const TCanvasOp& op) { return op.Kind == TCanvasOp::LineOp; });
    return lines;
}

} // namespace

TEST_F(DialogFrame, WithoutAStoredFlagFormsKeepTheirDesignAndNothingIsWritten) {
    const auto frm = CreateForm<TfrmFormBase>();
    EXPECT_EQ(frm->sLangFlag, u"A");
    EXPECT_FALSE(frm->NeedApplyLanguage());
    EXPECT_TRUE(bIsSimplified);
    EXPECT_EQ(frm->btnOK.Caption, u"确定");
    EXPECT_EQ(frm->btnCancel.Caption, u"取消");
    EXPECT_EQ(frm->Caption, u"frmFormBase");
    EXPECT_EQ(frm->ClientSize(), (TSize{513, 359}));
    EXPECT_EQ(frm->btnOK.BoundsRect(), (TRect{299, 320, 75, 22}));
    EXPECT_EQ(frm->btnCancel.BoundsRect(), (TRect{387, 320, 75, 22}));
    EXPECT_EQ(frm->SymbolLine1.Caption, u"Velkor");
    // Looking up the language must leave the registry untouched: the default flag A is not stored.
    EXPECT_EQ(Registry.Writes, 0);
    EXPECT_EQ(Registry.KeyCount(), 0u);
}

TEST_F(DialogFrame, TheFrameRetitlesItsButtonsOnceForItsFlag) {
    struct {
        std::u16string flag;
        std::u16string ok;
        std::u16string cancel;
        std::u16string hint;
    } cases[] = {
        {u"A", u"确定", u"取消", u"提示"},
        {u"B", u"確定", u"取消", u"提示"},
        {u"C", u"OK", u"Cancel", u"Hint"},
        // No override matches a flag outside A, B, C, but every chosen text is English.
        {u"b", u"确定", u"取消", u"Hint"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        const auto frm = CreateForm<TfrmFormBase>();
        EXPECT_EQ(frm->sLangFlag, c.flag);
        // Flag A needs no change because the design captions are already Simplified; any other
        // flag asks for one, even the unknown "b".
        EXPECT_EQ(frm->NeedApplyLanguage(), c.flag != u"A");
        EXPECT_EQ(frm->btnOK.Caption, c.ok);
        EXPECT_EQ(frm->btnCancel.Caption, c.cancel);
        EXPECT_EQ(frm->LangText(u"提示", u"提示", u"Hint"), c.hint);
        // The conversion hands the text back unchanged whatever the flag.
        EXPECT_EQ(frm->ToTraditional(u"数据库"), u"数据库");
    }
    // The last case was "b", which sets none of the three globals.
    EXPECT_FALSE(bIsSimplified || bIsTraditional || bIsEnglish);
}

TEST_F(DialogFrame, SwitchingBackToSimplifiedKeepsTheFramesEnglishButtons) {
    UseLanguage(u"C");
    const auto frm = CreateForm<TfrmFormBase>();
    ChangeLangFlag(0);
    // The design captions are not put back by this call. Only the stored flag and the globals have
    // changed, so the Simplified buttons appear in forms created from now on, not in this one.
    frm->ApplyLanguage();
    EXPECT_EQ(UserRegReadStr(u"SoftWare\\Velkor", u"CurLang"), u"A");
    EXPECT_TRUE(bIsSimplified);
    EXPECT_EQ(frm->btnOK.Caption, u"OK");
    EXPECT_EQ(frm->btnCancel.Caption, u"Cancel");
}

TEST_F(DialogFrame, TheConfirmationInEachLanguage) {
    struct {
        std::u16string flag;
        std::u16string caption;
        std::u16string label;
        int labelLeft;
        std::u16string text;
        std::u16string font;
        int fontHeight;
        std::u16string ok;
    } cases[] = {
        {u"A", u"确认操作", u"请输入OK：", 243, Simplified, u"宋体", 12, u"确定"},
        {u"B", u"確認操作", u"請輸入OK：", 243, Traditional, u"宋体", 12, u"確定"},
        {u"C", u"Confirm operation", u"Please enter OK:", 210, English, u"Tahoma", 11, u"OK"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        const auto frm = CreateForm<TfrmConfirm>();
        EXPECT_EQ(frm->Caption, c.caption);
        EXPECT_EQ(frm->Label1.Caption, c.label);
        // The English label is longer and starts 33 pixels further left, at 210 instead of 243,
        // while the edit beside it stays at 307.
        EXPECT_EQ(frm->Label1.Left, c.labelLeft);
        EXPECT_EQ(frm->labConfirmMsgText.Caption, c.text);
        EXPECT_EQ(frm->Font.Name, c.font);
        EXPECT_EQ(frm->Font.Height, c.fontHeight);
        EXPECT_EQ(frm->Label1.Font.Name, c.font);
        EXPECT_EQ(frm->btnOK.Caption, c.ok);
        // The warning text keeps its own bold red font in every language, although the form and
        // Label1 change to Tahoma for English.
        EXPECT_EQ(frm->labConfirmMsgText.Font.Data(), (TFontData{u"宋体", 14, fsBold, clRed}));
        EXPECT_EQ(frm->ClientSize(), (TSize{377, 187}));
        // The buttons keep the distances they have in the base dialog. On the right 377 - 251 - 75
        // = 51, as 513 - 387 - 75 = 51 there; below, 187 - 148 - 22 = 17, as 359 - 320 - 22 = 17.
        EXPECT_EQ(frm->btnOK.BoundsRect(), (TRect{163, 148, 75, 22}));
        EXPECT_EQ(frm->btnCancel.BoundsRect(), (TRect{251, 148, 75, 22}));
        EXPECT_EQ(frm->edConfirmMsg.BoundsRect(), (TRect{307, 90, 38, 20}));
        EXPECT_EQ(frm->SymbolLine1.Top, 120);
        EXPECT_EQ(frm->Image1.BoundsRect(), (TRect{16, 16, 33, 34}));
        EXPECT_TRUE(frm->Image1.Center && frm->Image1.Transparent);
        EXPECT_EQ(frm->Image1.Picture.Width(), 33);
        EXPECT_EQ(frm->labConfirmMsgText.Left, 67);
        EXPECT_EQ(frm->labConfirmMsgText.Width, 286);
    }
}

TEST_F(DialogFrame, OnlyTypingExactlyOkEnablesOk) {
    // A typed entry replaces the whole text of the edit, so "OK", "OKK", "OK" ends as "OK" and
    // confirms. Case and surrounding spaces count.
    struct {
        std::vector<std::u16string> typed;
        int result;
    } cases[] = {
        {{}, mrCancel},
        {{u"ok"}, mrCancel},
        {{u" OK"}, mrCancel},
        {{u"OK "}, mrCancel},
        {{u"OK"}, mrOk},
        {{u"OK", u""}, mrCancel},
        {{u"OK", u"OKK", u"OK"}, mrOk},
    };
    for (const auto& c : cases) {
        for (const auto& text : c.typed)
            Renderer.Type(u"frmConfirm", u"edConfirmMsg", text);
        // Enter closes the dialog only if the text is right. Otherwise it has no effect and the
        // script goes on to click the disabled button, which the renderer logs as not taken, and
        // then needs the close box to end the dialog.
        Renderer.Press(u"frmConfirm", TDialogKey::Enter);
        if (c.result == mrCancel) {
            Renderer.Click(u"frmConfirm", u"btnOK");
            Renderer.CloseBox(u"frmConfirm");
        }
        EXPECT_EQ(ShowConfirmDialog(), c.result);
        // Input left in the queue would run in the dialog of the next case.
        EXPECT_TRUE(Renderer.ScriptDone());
        // No handler was set before the dialog, so none may remain after it.
        EXPECT_FALSE(Application.OnIdle);
    }
    // The log runs on through all cases; five of the seven end in mrCancel, and those are the ones
    // that click the button.
    EXPECT_EQ(std::count(Renderer.Log().begin(), Renderer.Log().end(),
                         u"not taken: click frmConfirm.btnOK"),
              5);
}

TEST_F(DialogFrame, OkConfirmsOnlyWhatIsTypedWhenItIsPressed) {
    const auto frm = CreateForm<TfrmConfirm>();
    frm->edConfirmMsg.Text = u"OK";
    // The form is never shown, so the idle moment that enables the button is called by hand.
    frm->DoIdle();
    frm->edConfirmMsg.Text = u"OKx"; // typed before the next idle moment
    // The button is still enabled from the earlier text, but the click checks the text again,
    // refuses "OKx" and disables the button.
    frm->btnOK.Click();
    EXPECT_EQ(frm->ModalResult, mrNone);
    EXPECT_FALSE(frm->btnOK.Enabled);
    frm->edConfirmMsg.Text = u"OK";
    // No idle moment lies between the corrected text and this click; the text at the press
    // decides.
    frm->btnOK.Click();
    EXPECT_EQ(frm->ModalResult, mrOk);
}

TEST_F(DialogFrame, EscapeAndCancelGiveCancel) {
    // OK is typed first in all three runs, so Escape and Cancel are tried while the dialog could
    // also be confirmed. The last run shows that the same text does confirm.
    Renderer.Type(u"frmConfirm", u"edConfirmMsg", u"OK");
    Renderer.Press(u"frmConfirm", TDialogKey::Escape);
    EXPECT_EQ(ShowConfirmDialog(), mrCancel);
    Renderer.Type(u"frmConfirm", u"edConfirmMsg", u"OK");
    Renderer.Click(u"frmConfirm", u"btnCancel");
    EXPECT_EQ(ShowConfirmDialog(), mrCancel);
    Renderer.Type(u"frmConfirm", u"edConfirmMsg", u"OK");
    Renderer.Click(u"frmConfirm", u"btnOK");
    EXPECT_EQ(ShowConfirmDialog(), mrOk);
}

TEST_F(DialogFrame, ShowConfirmDialogEmptiesTheDividerAndFocusesTheEdit) {
    const auto watcher = CreateForm<TfrmWatcher>();
    // The start value differs from the expected one, so a timer that never fires fails the test.
    std::u16string divider = u"not seen";
    std::u16string focused;
    // The timer fires inside the modal loop, the one time the dialog can be inspected. It stops
    // itself at once, so it cannot tick again and look for a widget that is gone.
    watcher->Timer1.OnTimer = [&] {
        watcher->Timer1.Enabled = false;
        divider = Renderer.Find(u"frmConfirm", u"SymbolLine1")->State.Text;
        focused = Renderer.Focused() ? Renderer.Focused()->State.Name : u"none";
    };
    // The 100 ms wait is longer than the 50 ms interval, so the timer fires before the close box
    // ends the dialog.
    Renderer.Wait(100);
    Renderer.CloseBox(u"frmConfirm");
    EXPECT_EQ(ShowConfirmDialog(), mrCancel);
    EXPECT_EQ(divider, u"");
    EXPECT_EQ(focused, u"edConfirmMsg");
}

TEST_F(DialogFrame, NestedDialogsRestoreTheIdleHandler) {
    int programIdles = 0;
    Application.OnIdle = [&] { ++programIdles; };
    const auto outer = CreateForm<TfrmOuter>();
    for (const bool closeBox : {true, false}) {
        // The queue holds the input of both dialogs in the order they need it: open the nested
        // one, finish it, then close the outer one.
        Renderer.Click(u"frmOuter", u"btnNested");
        Renderer.Type(u"frmConfirm", u"edConfirmMsg", u"OK");
        if (closeBox)
            Renderer.CloseBox(u"frmConfirm");
        else
            Renderer.Click(u"frmConfirm", u"btnOK");
        Renderer.CloseBox(u"frmOuter");
        // The same form object is shown twice, so the results of the first round are cleared.
        outer->Idles = 0;
        outer->RestoredToOuter = false;
        EXPECT_EQ(outer->ShowModal(), mrCancel);
        EXPECT_EQ(outer->NestedResult, closeBox ? mrCancel : mrOk);
        EXPECT_EQ(outer->IdlesDuringNested, 0);
        EXPECT_TRUE(outer->RestoredToOuter);
        // One idle moment comes from the call in the button's handler; more than one proves that
        // the outer dialog's own loop reached it too.
        EXPECT_GT(outer->Idles, 1);
        // The count is compared with its value just before the call, so earlier idle moments of
        // the program do not matter.
        const int before = programIdles;
        Application.OnIdle();
        EXPECT_EQ(programIdles, before + 1);
    }
}

TEST_F(DialogFrame, AFormHiddenAndShownAgainGivesBackTheHandlerItFound) {
    int programIdles = 0;
    Application.OnIdle = [&] { ++programIdles; };
    {
        // The second Show must again find the program's handler, which requires Hide to have given
        // it back. The block ends the form's scope before the handler is called, so nothing may
        // still point to the form.
        const auto frm = CreateForm<TfrmFormBase>();
        frm->Show();
        frm->Hide();
        frm->Show();
        frm->Close();
    }
    Application.OnIdle();
    EXPECT_EQ(programIdles, 1);
}

TEST_F(DialogFrame, TheDividerPaintsAnEtchedLineRightOfItsCaption) {
    const auto frm = CreateForm<TfrmFormBase>();
    frm->Show();
    Application.ProcessMessages();
    TSymbolLine& line = frm->SymbolLine1;
    const THeadlessWidget& widget = *Renderer.Find(u"frmFormBase", u"SymbolLine1");
    // "Velkor" in 12-pixel characters is 36 wide and 12 high; the form is 519 wide.
    EXPECT_EQ(line.BoundsRect(), (TRect{10, 296, 489, 15}));
    // The sizes are asserted because the elements are indexed next.
    ASSERT_EQ(Lines(widget).size(), 2u);
    // The lines start where the caption ends and run to the right edge: 489 - 36 = 453 pixels. The
    // dark one lies in row 6 and the light one directly below it, which gives the etched look.
    EXPECT_EQ(Lines(widget)[0].Area, (TRect{36, 6, 489 - 36, 0}));
    EXPECT_EQ(Lines(widget)[0].Color, clBtnShadow);
    EXPECT_EQ(Lines(widget)[1].Area, (TRect{36, 7, 489 - 36, 0}));
    EXPECT_EQ(Lines(widget)[1].Color, clBtnHighlight);
    const auto caption =
        std::find_if(widget.Painted.begin(), widget.Painted.end(),
                     [](const TCanvasOp& op) { return op.Kind == TCanvasOp::TextOp; });
    ASSERT_NE(caption, widget.Painted.end());
    EXPECT_EQ(caption->Text, u"Velkor");
    EXPECT_TRUE(caption->Flags & tfDisabled);

    // Space, ThinLine and LabEnable wait for the next paint; the caption reaches the label at once.
    line.ThinLine = true;
    line.Space = 8;
    line.LabEnable = true;
    Application.ProcessMessages();
    // Still two lines: setting the three properties does not cause a paint by itself.
    EXPECT_EQ(Lines(widget).size(), 2u);
    line.Caption = u"Tabvero";
    EXPECT_EQ(static_cast<TLabel*>(frm->FindComponent(u"lab"))->Caption, u"Tabvero");
    line.Repaint();
    ASSERT_EQ(Lines(widget).size(), 1u);
    // "Tabvero" has 7 characters of 6 pixels, 42 in all. With the space of 8 the line starts at 50
    // and is 489 - 50 = 439 long.
    EXPECT_EQ(Lines(widget)[0].Area, (TRect{42 + 8, 6, 489 - 50, 0}));
    const auto enabled =
        std::find_if(widget.Painted.begin(), widget.Painted.end(),
                     [](const TCanvasOp& op) { return op.Kind == TCanvasOp::TextOp; });
    ASSERT_NE(enabled, widget.Painted.end());
    EXPECT_FALSE(enabled->Flags & tfDisabled);

    // A wider parent stretches the divider at its next paint.
    frm->ClientWidth = 613;
    Application.ProcessMessages();
    // The client width grew by 100, from 513 to 613, and the divider with it, from 489 to 589.
    EXPECT_EQ(line.BoundsRect(), (TRect{10, 296, 589, 15}));
    EXPECT_EQ(Lines(widget).back().Area.Right(), 589);
}

TEST_F(DialogFrame, TheWarningPictureIsATransparentBitmap) {
    const TBytes picture = WarningPicture();
    // The pixel data of this bitmap starts at byte 54, after a 14-byte file header and a 40-byte
    // info header.
    EXPECT_EQ(BitmapSize(picture), (TSize{33, 34}));
    // The first row stored is the bottom row: its first pixel is the transparent magenta.
    EXPECT_EQ(picture[54], 255);
    EXPECT_EQ(picture[55], 0);
    EXPECT_EQ(picture[56], 255);
    // (10, 25) is on the yellow face, (16, 12) on the exclamation mark.
    const auto pixel = [&](int x, int y) {
        // Rows are stored bottom up and padded to a multiple of four bytes, so 33 pixels of 3
        // bytes take 100, not 99. Pixel (10, 25) is in stored row 33 - 25 = 8, at 54 + 800 + 30 =
        // 884.
        const std::size_t at = 54 + static_cast<std::size_t>(33 - y) * 100 + x * 3;
        // A pixel is stored as blue, green, red; the order is turned round here to red, green,
        // blue.
        return std::vector<int>{picture[at + 2], picture[at + 1], picture[at]};
    };
    EXPECT_EQ(pixel(10, 25), (std::vector<int>{255, 204, 0}));
    EXPECT_EQ(pixel(16, 12), (std::vector<int>{0, 0, 0}));
    EXPECT_THROW(BitmapSize(TBytes{'P', 'K', 3, 4}), Exception);
}
