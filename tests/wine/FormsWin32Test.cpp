/*
 * Checks the toolkit's forms, message boxes, drawing and keyboard handling against real Win32
 * windows. In the tests that show a window, the test body stays on the program's thread and blocks
 * in a modal loop or in Application.Run, while a TUser thread started beforehand waits for the
 * window, works it through window messages or keyboard input, and closes it. What the user thread
 * saw lands in locals of the test, which are read only after Join. The fixture binds a fake
 * registry and the Win32 renderer and message boxes for each test, and resets the global
 * application and language state.
 */
#include "core/Text.h"
#include "foundation/WarningPicture.h"
#include "foundation/unConfirm.h"
#include "foundation/unLanguage.h"
#include "foundation/unMsgDialog.h"
#include "platform/port/MessageBoxes.h"
#include "platform/win32/gui/Win32Canvas.h"
#include "platform/win32/gui/Win32Dpi.h"
#include "platform/win32/gui/Win32Graphics.h"
#include "platform/win32/gui/Win32MessageBoxes.h"
#include "platform/win32/gui/Win32Renderer.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/fakes/FakeRegistry.h"
#include "tests/support/Waiting.h"
#include "tests/support/wine/ScreenCapture.h"
#include "toolkit/forms/ComCtrls.h"
#include "toolkit/forms/ExtCtrls.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Travels through EnumChildWindows as the LPARAM: the first two fields are the question, Found is
// the answer and stays null without a match. An empty Text accepts a window of the class whatever
// its text.
struct TChildSearch {
    const wchar_t* Class;
    std::u16string Text;
    HWND Found = nullptr;
};

BOOL CALLBACK MatchChild(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<TChildSearch*>(search);
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    std::wstring text(256, L'\0');
    // InternalGetWindowText copies the stored caption without sending a message, so the search
    // does not wait on the thread that owns the window.
    text.resize(static_cast<std::size_t>(InternalGetWindowText(window, text.data(), 256)));
    const bool textMatches = wanted.Text.empty() ? true : FromW(text.c_str()) == wanted.Text;
    // Class names are compared without regard to case, as the system itself treats them.
    if (_wcsicmp(name, wanted.Class) == 0 && textMatches) {
        wanted.Found = window;
        // FALSE ends the enumeration, so the first match is the one that stays in Found.
        return FALSE;
    }
    return TRUE;
}

// The first child window of the class (and, if given, with the text).
HWND Child(HWND parent, const wchar_t* windowClass, std::u16string text = {}) {
    TChildSearch search{windowClass, std::move(text)};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// Finds the text of a message box. A static control without text, such as one that holds only an
// icon, is passed over; eight characters are enough to tell empty from not empty.
BOOL CALLBACK NonEmptyStatic(HWND window, LPARAM found) {
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    wchar_t text[8];
    if (_wcsicmp(name, L"Static") == 0 && InternalGetWindowText(window, text, 8) > 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Messages to the program's thread give up after a while, so that a user thread never waits
// for a program that has stopped handling messages.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Stays 0 when the call gives up after 5000 ms, so a caller cannot tell a timeout from an
    // answer of 0.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result);
    return static_cast<LRESULT>(result);
}

// Asks the control itself through WM_GETTEXT, so this sees the text a control holds now. A timeout
// gives an empty string, since Send then returns 0 as the length.
std::u16string TextOf(HWND window) {
    std::wstring text(1024, L'\0');
    // The returned length leaves out the terminator, so at most 1023 characters come back from the
    // 1024 offered.
    text.resize(static_cast<std::size_t>(
        Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return FromW(text.c_str());
}

// Typing goes to the edit as the keyboard's characters would.
void TypeInto(HWND edit, std::u16string_view text) {
    // Each character is sent, not posted: when the loop ends, the edit has handled them in order
    // unless a Send timed out.
    for (char16_t c : text)
        Send(edit, WM_CHAR, c, 1);
}

// Selects everything and deletes the selection with a backspace character, so the edit goes
// through the same change handling as when a user empties it.
void ClearEdit(HWND edit) {
    Send(edit, EM_SETSEL, 0, -1);
    Send(edit, WM_CHAR, VK_BACK, 1);
}

// GetFocus knows only the calling thread's focus, so the user thread has to ask for the state of
// the thread that owns the window. The result is null when that thread has no focused window or
// the call fails.
HWND FocusOf(HWND window) {
    GUITHREADINFO thread{};
    // GetGUIThreadInfo fails unless the structure's size is filled in first.
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    return thread.hwndFocus;
}

// Posted and not sent, so that the keys pass through the program's message loop, where keys like
// Enter, Escape and Tab can be taken before the control sees them. A sent message would go
// straight to the window procedure.
void PressKey(HWND target, WPARAM key) {
    PostMessageW(target, WM_KEYDOWN, key, 1);
    // Repeat count 1 with the two top bits set: the key was down before and is now being released.
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

// Test programs run side by side on one display: only this process's windows count.
bool OwnWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

// The way out when the user thread gives up: asks this process's visible forms and standard
// dialogs to close. The request is posted so that this thread does not wait, and TRUE goes on to
// the next window, since a box may stand above a form.
BOOL CALLBACK CloseToolkitWindow(HWND window, LPARAM) {
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    if (OwnWindow(window) && IsWindowVisible(window) &&
        (wcscmp(name, L"VelkorForm") == 0 || wcscmp(name, L"#32770") == 0))
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// The counterpart of TChildSearch for top-level windows. Here the title is always compared, so an
// empty one would match only a window without a title.
struct TWindowSearch {
    const wchar_t* Class;
    std::u16string Title;
    HWND Found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<TWindowSearch*>(search);
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    std::wstring title(256, L'\0');
    title.resize(static_cast<std::size_t>(InternalGetWindowText(window, title.data(), 256)));
    // Visibility is part of the match: a form that has been created but not shown yet is not
    // found, which lets WaitForWindow wait for the showing itself.
    if (OwnWindow(window) && IsWindowVisible(window) && wcscmp(name, wanted.Class) == 0 &&
        FromW(title.c_str()) == wanted.Title) {
        wanted.Found = window;
        return FALSE;
    }
    return TRUE;
}

// A shown top-level window of this process.
HWND FindOwnWindow(const wchar_t* windowClass, const std::u16string& title) {
    TWindowSearch search{windowClass, title};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// The user at the keyboard, in a thread of its own while the program's thread shows its
// windows. It notes what went wrong (assertions belong to the program's thread) and, when it
// cannot go on, closes the windows so that the program's thread is not left waiting.
class TUser {
public:
    // The thread starts at once, usually before the window exists, so the actions begin by waiting
    // for it. They capture the test's locals by reference; those locals must be declared before
    // the TUser so that they outlive its thread.
    explicit TUser(std::function<void(TUser&)> actions)
        : FThread([this, actions = std::move(actions)] { actions(*this); }) {}
    // Covers a test that leaves early, by a failed ASSERT or an exception, before calling Join:
    // destroying a std::thread that is still joinable would end the process.
    ~TUser() {
        if (FThread.joinable())
            FThread.join();
    }

    // Call it once, after the modal loop has returned. Only then may the test read plain variables
    // the actions wrote, since joining is what orders those writes before the reads.
    void Join() { FThread.join(); }
    std::vector<std::string> Failures() {
        std::lock_guard lock(FMutex);
        return FFailures;
    }

    // Notes the failure and closes the windows, but does not end the actions: the caller must
    // return by itself if it cannot go on.
    void Fail(const std::string& what) {
        {
            std::lock_guard lock(FMutex);
            FFailures.push_back(what);
        }
        // Runs after the inner block has released the mutex, so Failures is not held up while the
        // windows are enumerated.
        EnumWindows(CloseToolkitWindow, 0);
    }

    // Returns false only after Fail has noted the timeout and asked the windows to close, so
    // callers can simply return.
    bool WaitUntil(const std::function<bool()>& condition, const std::string& what) {
        // The leading :: picks the free function; without it the name would resolve to this
        // member.
        if (::WaitUntil(condition, 10s, 10ms))
            return true;
        Fail("timed out waiting until " + what);
        return false;
    }

    // Null means the wait timed out and the failure is already noted, so the caller needs no Fail
    // of its own.
    HWND WaitForWindow(const wchar_t* windowClass, const std::u16string& title) {
        HWND window = nullptr;
        WaitUntil(
            [&] {
                window = FindOwnWindow(windowClass, title);
                return window != nullptr;
            },
            "the window \"" + TextToUtf8(title) + "\" shows");
        return window;
    }

private:
    std::mutex FMutex;
    std::vector<std::string> FFailures;
    // Has to stay the last member. Members are built in the order of declaration and the thread
    // runs at once, so the mutex and the list it may use must exist before it.
    std::thread FThread;
};

std::u16string ScreenshotPath(const std::u16string& name) {
    // Wine maps drive Z: to the root of the host's file system by default, which turns the build
    // folder's Unix path into one that Win32 calls accept.
    const std::u16string folder = u"Z:" + Utf8ToText(VELKOR_BINARY_DIR) + u"/screenshots";
    // The result is ignored because the folder usually exists from an earlier picture. Only the
    // last level is created; the build folder itself must be there.
    CreateDirectoryW(W(folder), nullptr);
    return folder + u"/" + name + u".png";
}

// The confirmation dialog counting its idle moments, so that the user can wait for the moment
// after their typing before looking at OK.
class TfrmCountingConfirm : public TfrmConfirm {
public:
    // Raised on the program's thread and read on the user's, hence atomic.
    std::atomic<int> Idles{0};
    void DoIdle() override {
        // The base class does its idle work before the count goes up, so whoever sees a higher
        // count knows that work has been done.
        TfrmConfirm::DoIdle();
        ++Idles;
    }
};

// A dialog whose OK asks a question first.
class TfrmAsking : public TfrmFormBase {
public:
    // Its caption is how the user thread finds it among the windows of the class.
    TfrmAsking() : TfrmFormBase(u"frmAsking") { Caption = u"Asking"; }
    int Answer = 0;
    void btnOKClick() override {
        TfrmFormBase::btnOKClick();
        // Blocks in the box's own message loop until the user answers. ModalResult is set only
        // afterwards, and to mrOk whatever the answer was; the answer itself is kept in Answer.
        Answer = ConfirmBox(u"继续吗？", u"繼續嗎？", u"Go on?");
        ModalResult = mrOk;
    }
};

// One of each standard control, as the wizard and the launcher use them.
class TfrmControls : public TForm {
public:
    // The controls are members with initialisers, so they all exist, parented to this form, before
    // the body sets their starting state.
    TfrmControls() : TForm(u"frmControls") {
        Caption = u"控件";
        ClientWidth = 400;
        ClientHeight = 300;
        Position = poScreenCenter;
        edDBUserPW.PasswordChar = u'*';
        Memo1.ReadOnly = true;
        Memo1.Color = clInfoBk;
        Memo1.Lines.SetText(u"第一行\r\n第二行");
        comboLang.Items = {u"简体中文", u"繁體中文", u"English"};
        // Chosen before OnChange is attached, so this first choice cannot count in Changes; the
        // test expects exactly the one made by the user.
        comboLang.ItemIndex = 0;
        comboLang.OnChange = [this] { ++Changes; };
        chkDemoData.OnClick = [this] { ++Clicks; };
        radNoAgree.Checked = true;
        pb.Position = 40;
        // Throws out of the click handler on purpose: the exception has to end up as a message box
        // while the program keeps running.
        btnFail.OnClick = [] { throw Exception(u"磁盘已满"); };
        btnClose.OnClick = [this] { Close(); };
        Timer1.Interval = 20;
        Timer1.OnTimer = [this] { ++Ticks; };
    }
    TEdit edDBUserPW{this, u"edDBUserPW", 10, 10, 120, 20};
    TMemo Memo1{this, u"Memo1", 10, 40, 200, 60};
    TCheckBox chkDemoData{this, u"chkDemoData", 10, 110, 150, 17, u"导入演示资料"};
    TRadioButton radAgree{this, u"radAgree", 10, 130, 150, 17, u"我接受该协议"};
    TRadioButton radNoAgree{this, u"radNoAgree", 10, 150, 150, 17, u"我不接受该协议"};
    TComboBox comboLang{this, u"comboLang", 220, 10, 120, 20};
    TProgressBar pb{this, u"pb", 10, 180, 300, 16};
    TPanel pnlDB{this, u"pnlDB", 220, 40, 170, 60, u"正在创建数据库..."};
    TButton btnFail{this, u"btnFail", 10, 260, 75, 22, u"Fail"};
    TButton btnClose{this, u"btnClose", 300, 260, 75, 22, u"Close"};
    TLabel labHint{this, u"labHint", 10, 230, u"SQL Server所在机器上的有效路径"};
    TTimer Timer1{this, u"Timer1"};
    int Clicks = 0;
    int Changes = 0;
    // Atomic because the user thread polls it while the timer raises it. Clicks and Changes are
    // read only on the program's thread, after the form has closed.
    std::atomic<int> Ticks{0};
};

// The fakes and implementations are declared before their bindings, so the bindings are destroyed
// first and a port is not left bound to an object that is gone.
class Win32Forms : public ::testing::Test {
protected:
    TFakeRegistry Registry;
    TWin32Renderer Renderer;
    TWin32MessageBoxes Boxes;
    TPortBinding<IRegistry> RegistryBinding{Registry};
    TPortBinding<IRenderer> RendererBinding{Renderer};
    TPortBinding<IMessageBoxes> BoxesBinding{Boxes};

    Win32Forms() {
        // Application and the loaded language are global and would otherwise carry over from the
        // test before.
        Application.Reset();
        ClearLangLoaded();
    }
    ~Win32Forms() override { Application.Reset(); }

    // The flag is read as the program's first form reads it.
    void UseLanguage(const std::u16string& flag) {
        // The value has to be in the registry before GetLangFlag runs, and the flag loaded for the
        // previous case has to be forgotten, or a loop over languages would stay with its first
        // one.
        Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", flag);
        ClearLangLoaded();
        GetLangFlag();
    }
};

} // namespace

// Goes through the dialog once for each language flag: the user finds the controls by their
// translated captions, types OK and confirms with Enter.
TEST_F(Win32Forms, TheConfirmationTakesTypedOkInEachLanguage) {
    struct {
        std::u16string flag;
        std::u16string caption;
        std::u16string ok;
        std::u16string label;
    } cases[] = {
        {u"A", u"确认操作", u"确定", u"请输入OK："},
        {u"B", u"確認操作", u"確定", u"請輸入OK："},
        {u"C", u"Confirm operation", u"OK", u"Please enter OK:"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        TPixels shot;
        TUser user([&](TUser& u) {
            HWND form = u.WaitForWindow(L"VelkorForm", c.caption);
            HWND edit = Child(form, L"Edit");
            HWND ok = Child(form, L"Button", c.ok);
            // The form is tested itself because EnumChildWindows with a null parent goes over the
            // top-level windows, so a child found says nothing about the form.
            if (!form || !edit || !ok ||
                !Child(form, L"Button", c.flag == u"C" ? u"Cancel" : u"取消"))
                return u.Fail("the dialog's controls are not there");
            // Polled and not checked once, since the button's state follows the edit only when the
            // dialog is next idle.
            if (!u.WaitUntil([&] { return !IsWindowEnabled(ok); }, "OK is disabled at first"))
                return;
            TypeInto(edit, u"OK");
            if (!u.WaitUntil([&] { return IsWindowEnabled(ok); }, "typing OK enables OK"))
                return;
            // Taken before Enter, which closes the dialog. By now the picture shows the typed text
            // and the enabled button.
            shot = SettledCapture(form);
            PressKey(edit, VK_RETURN);
        });
        EXPECT_EQ(ShowConfirmDialog(), mrOk) << TextToUtf8(c.flag);
        // Joined before shot is read and before the next case starts a user of its own.
        user.Join();
        EXPECT_EQ(user.Failures(), std::vector<std::string>{}) << TextToUtf8(c.flag);
        ASSERT_GT(shot.Width, 377);
        EXPECT_GT(shot.Ink(), 1000);
        WritePng(ScreenshotPath(u"confirm-" + c.flag), shot);
    }
}

// Compares OK's state for texts that differ from "OK" only in case or in a space, and checks that
// Enter does nothing while OK is disabled.
TEST_F(Win32Forms, OnlyExactlyOkEnablesOk) {
    const auto frm = CreateForm<TfrmCountingConfirm>();
    // The handles are fetched here, on the program's thread and before the user starts, so the
    // actions work with plain window handles. The windows exist already, though the form is not
    // shown yet.
    HWND form = frm->Widget() ? static_cast<TWin32Widget*>(frm->Widget())->Handle() : nullptr;
    HWND edit = static_cast<TWin32Widget*>(frm->edConfirmMsg.Widget())->Handle();
    HWND ok = static_cast<TWin32Widget*>(frm->btnOK.Widget())->Handle();
    std::vector<std::pair<std::string, bool>> seen;
    TUser user([&](TUser& u) {
        // No language flag is set in this test, and the captions are then the same as for flag A.
        if (!u.WaitForWindow(L"VelkorForm", u"确认操作"))
            return;
        if (!u.WaitUntil([&] { return FocusOf(form) == edit; }, "the edit has the focus"))
            return;
        // Each text typed, then OK's state once the dialog has been idle after the typing.
        for (const char16_t* text : {u"ok", u" OK", u"OK ", u"OK", u""}) {
            ClearEdit(edit);
            TypeInto(edit, text);
            // Read after the typing: the characters were sent and so are already handled, and an
            // idle moment counted from here on comes after them.
            const int idles = frm->Idles;
            if (!u.WaitUntil([&] { return frm->Idles > idles; }, "the dialog is idle"))
                return;
            // Records the text the edit really holds beside the button's state, so a lost
            // character shows up in the comparison. The empty text comes last: it shows that OK is
            // disabled again after "OK", and leaves it disabled for the Enter below.
            seen.emplace_back(TextToUtf8(TextOf(edit)), IsWindowEnabled(ok) != FALSE);
        }
        // Enter with OK disabled leaves the dialog open; Escape cancels it.
        PressKey(edit, VK_RETURN);
        const int idles = frm->Idles;
        u.WaitUntil([&] { return frm->Idles > idles; }, "the dialog is idle after Enter");
        if (!IsWindowVisible(form))
            u.Fail("Enter closed the dialog with OK disabled");
        PressKey(edit, VK_ESCAPE);
    });
    EXPECT_EQ(frm->ShowModal(), mrCancel);
    user.Join();
    EXPECT_EQ(user.Failures(), std::vector<std::string>{});
    const std::vector<std::pair<std::string, bool>> expected{
        {"ok", false}, {" OK", false}, {"OK ", false}, {"OK", true}, {"", false}};
    EXPECT_EQ(seen, expected);
}

// Cancels once by Escape and once by the close box, each time with OK already enabled, so that
// mrCancel cannot come from a dialog that had nothing to confirm.
TEST_F(Win32Forms, EscapeAndTheCloseBoxCancel) {
    for (const bool closeBox : {false, true}) {
        TUser user([&](TUser& u) {
            HWND form = u.WaitForWindow(L"VelkorForm", u"确认操作");
            HWND edit = Child(form, L"Edit");
            HWND ok = Child(form, L"Button", u"确定");
            if (!edit || !ok)
                return u.Fail("the dialog's controls are not there");
            TypeInto(edit, u"OK");
            if (!u.WaitUntil([&] { return IsWindowEnabled(ok); }, "typing OK enables OK"))
                return;
            if (closeBox)
                PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
            else
                PressKey(edit, VK_ESCAPE);
        });
        EXPECT_EQ(ShowConfirmDialog(), mrCancel) << closeBox;
        user.Join();
        EXPECT_EQ(user.Failures(), std::vector<std::string>{});
        // The dialog must leave no idle handler behind; one that stayed could run for a dialog
        // that no longer exists.
        EXPECT_FALSE(Application.OnIdle);
    }
}

// The two boxes come one after the other, because HintBox returns only when its box is closed.
// Both have the class #32770, so the user tells them apart by title.
TEST_F(Win32Forms, MessageBoxesSpeakTheLanguageAndAreClosedByTheUser) {
    struct {
        std::u16string flag;
        std::u16string hintTitle;
        std::u16string hint;
        std::u16string confirmTitle;
        std::u16string question;
    } cases[] = {
        {u"A", u"提示", u"已完成", u"确认", u"继续吗？"},
        {u"B", u"提示", u"已完成", u"確認", u"繼續嗎？"},
        {u"C", u"Hint", u"Done", u"Confirm", u"Go on?"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        std::u16string hintText;
        std::u16string questionText;
        TUser user([&](TUser& u) {
            HWND hint = u.WaitForWindow(L"#32770", c.hintTitle);
            HWND text = nullptr;
            EnumChildWindows(hint, NonEmptyStatic, reinterpret_cast<LPARAM>(&text));
            hintText = TextOf(text);
            // The command the OK button would send to its box, posted so that the user thread does
            // not wait while the box closes.
            PostMessageW(hint, WM_COMMAND, IDOK, 0);
            HWND question = u.WaitForWindow(L"#32770", c.confirmTitle);
            text = nullptr;
            EnumChildWindows(question, NonEmptyStatic, reinterpret_cast<LPARAM>(&text));
            questionText = TextOf(text);
            if (!Child(question, L"Button") || GetDlgItem(question, IDYES) == nullptr)
                u.Fail("the question has no Yes button");
            // Answers No, the button that ConfirmBox must report as idNo.
            PostMessageW(question, WM_COMMAND, IDNO, 0);
        });
        HintBox(u"已完成", u"", u"Done");
        EXPECT_EQ(ConfirmBox(u"继续吗？", u"繼續嗎？", u"Go on?"), idNo);
        user.Join();
        EXPECT_EQ(user.Failures(), std::vector<std::string>{});
        EXPECT_EQ(hintText, c.hint);
        EXPECT_EQ(questionText, c.question);
    }
}

TEST_F(Win32Forms, AMessageBoxBelongsToTheActiveWindowAndDisablesIt) {
    const auto frm = CreateForm<TfrmAsking>();
    HWND form = static_cast<TWin32Widget*>(frm->Widget())->Handle();
    HWND owner = nullptr;
    bool formEnabledUnderBox = true;
    TUser user([&](TUser& u) {
        if (!u.WaitForWindow(L"VelkorForm", u"Asking"))
            return;
        // Posted, because the click runs btnOKClick, which does not return until the box is
        // answered. A sent click would hold up the very thread that has to answer.
        PostMessageW(static_cast<TWin32Widget*>(frm->btnOK.Widget())->Handle(), BM_CLICK, 0, 0);
        HWND box = u.WaitForWindow(L"#32770", u"确认");
        // Owner and enabled state are read while the box is up; the answer below ends both.
        owner = GetWindow(box, GW_OWNER);
        formEnabledUnderBox = IsWindowEnabled(form) != FALSE;
        PostMessageW(box, WM_COMMAND, IDYES, 0);
    });
    EXPECT_EQ(frm->ShowModal(), mrOk);
    user.Join();
    EXPECT_EQ(user.Failures(), std::vector<std::string>{});
    EXPECT_EQ(frm->Answer, idYes);
    EXPECT_EQ(owner, form);
    EXPECT_FALSE(formEnabledUnderBox);
    // The form object still exists after ShowModal, so its window can be asked whether the box
    // gave it back enabled.
    EXPECT_TRUE(IsWindowEnabled(form));
}

// Two different characters that a font lacks both show as the same box; characters it has
// show as themselves.
TEST_F(Win32Forms, ChineseTextRendersInTheFormFonts) {
    // Tahoma has no Chinese characters of its own, so its row passes only if they are supplied
    // from another font.
    const TFontData fonts[] = {
        {u"宋体", 12, 0, clWindowText},
        {u"宋体", 14, fsBold, clRed},
        {u"Tahoma", 11, 0, clWindowText},
    };
    for (const auto& font : fonts) {
        const TPixels first = DrawTextPixels(font, u"确", 24, 24);
        const TPixels second = DrawTextPixels(font, u"認", 24, 24);
        // U+E000 lies in Unicode's private use area and stands here for a character that the fonts
        // lack.
        const TPixels missing = DrawTextPixels(font, u"\uE000", 24, 24);
        EXPECT_GT(first.Ink(), 10) << TextToUtf8(font.Name);
        // All three comparisons are needed: this one rules out that both characters are the box,
        // and the next two that just one of them is.
        EXPECT_NE(first, second) << TextToUtf8(font.Name);
        EXPECT_NE(first, missing) << TextToUtf8(font.Name);
        EXPECT_NE(second, missing) << TextToUtf8(font.Name);
    }
}

TEST_F(Win32Forms, TheWarningPictureDrawsWithItsBackgroundTransparent) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made for the screen and not for the memory context: a new memory context holds a monochrome
    // bitmap, and a bitmap compatible with it would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 40);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const RECT all{0, 0, 40, 40};
    // White everywhere first, so that a pixel the picture leaves alone can be recognised.
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    {
        TWin32Canvas canvas(memory);
        canvas.DrawPicture({0, 0, 40, 40}, WarningPicture(), pfCenter | pfTransparent);
    }
    const TPixels pixels = ReadPixels(memory, 0, 0, 40, 40);
    // The bitmap must be selected out before it is deleted, since GDI does not delete one that is
    // still in a device context.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // The 33 × 34 picture sits at (3, 3).
    const auto at = [&](int x, int y) { return pixels.Bgra[y * 40 + x] & 0xFFFFFF; };
    // Centring gives (40 - 33) / 2 = 3 and (40 - 34) / 2 = 3. So (3, 36) is the picture's own (0,
    // 33), its bottom left corner, and (20, 5) its (17, 2): both lie inside the picture and still
    // show the white beneath.
    EXPECT_EQ(at(3, 36), 0xFFFFFFu);
    EXPECT_EQ(at(20, 5), 0xFFFFFFu);
    EXPECT_EQ(at(13, 28), 0xFFCC00u);
    EXPECT_EQ(at(19, 18), 0x000000u);
}

TEST_F(Win32Forms, TheStandardControlsShowTheStateAndReportTheUser) {
    // Becomes the title of the box that reports the exception, by which the user finds it below.
    Application.Title = u"Hexamoor";
    const auto frm = CreateForm<TfrmControls>();
    const auto handle = [](const TWinControl& control) {
        return static_cast<TWin32Widget*>(control.Widget())->Handle();
    };
    std::u16string errorText;
    TPixels shot;
    TUser user([&](TUser& u) {
        HWND form = u.WaitForWindow(L"VelkorForm", u"控件");
        if (!form)
            return;
        // Asks the windows and not the C++ objects, so it proves that the state set in the
        // constructor, before the form was shown, has reached the real controls.
        if (Send(handle(frm->edDBUserPW), EM_GETPASSWORDCHAR, 0, 0) != u'*' ||
            !(GetWindowLongW(handle(frm->Memo1), GWL_STYLE) & ES_READONLY) ||
            TextOf(handle(frm->Memo1)) != u"第一行\r\n第二行" ||
            Send(handle(frm->pb), PBM_GETPOS, 0, 0) != 40 ||
            Send(handle(frm->comboLang), CB_GETCOUNT, 0, 0) != 3 ||
            Send(handle(frm->radNoAgree), BM_GETCHECK, 0, 0) != BST_CHECKED)
            u.Fail("a control does not show its state");
        PostMessageW(handle(frm->chkDemoData), BM_CLICK, 0, 0);
        PostMessageW(handle(frm->radAgree), BM_CLICK, 0, 0);
        u.WaitUntil(
            [&] {
                return Send(handle(frm->chkDemoData), BM_GETCHECK, 0, 0) == BST_CHECKED &&
                       Send(handle(frm->radAgree), BM_GETCHECK, 0, 0) == BST_CHECKED &&
                       Send(handle(frm->radNoAgree), BM_GETCHECK, 0, 0) == BST_UNCHECKED;
            },
            "the clicked options show as chosen");
        // The user picks "English" in the drop-down list.
        HWND combo = handle(frm->comboLang);
        // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a choice by hand
        // would bring is sent to the form separately.
        Send(combo, CB_SETCURSEL, 2, 0);
        Send(form, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
             reinterpret_cast<LPARAM>(combo));
        u.WaitUntil([&] { return frm->Ticks >= 3; }, "the timer ticks");
        shot = SettledCapture(form);
        // Posted for the same reason as other clicks that open a box: the handler's exception is
        // shown in a box that waits for this thread.
        PostMessageW(handle(frm->btnFail), BM_CLICK, 0, 0);
        HWND box = u.WaitForWindow(L"#32770", u"Hexamoor");
        HWND text = nullptr;
        EnumChildWindows(box, NonEmptyStatic, reinterpret_cast<LPARAM>(&text));
        errorText = TextOf(text);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        // The form is disabled while the error box is up, so the user waits for it to take input
        // again before pressing Close.
        u.WaitUntil([&] { return IsWindowEnabled(form) != FALSE; }, "the form is usable again");
        PostMessageW(handle(frm->btnClose), BM_CLICK, 0, 0);
    });
    // Returns once the click on Close has closed the main form; the error from btnFail in between
    // must not end it.
    Application.Run(*frm);
    user.Join();
    EXPECT_EQ(user.Failures(), std::vector<std::string>{});
    EXPECT_TRUE(Application.Terminated());
    EXPECT_TRUE(frm->chkDemoData.Checked);
    EXPECT_EQ(frm->Clicks, 1);
    EXPECT_TRUE(frm->radAgree.Checked);
    EXPECT_FALSE(frm->radNoAgree.Checked);
    EXPECT_EQ(frm->comboLang.ItemIndex, 2);
    EXPECT_EQ(frm->comboLang.Text(), u"English");
    EXPECT_EQ(frm->Changes, 1);
    EXPECT_EQ(errorText, u"磁盘已满");
    WritePng(ScreenshotPath(u"controls"), shot);
}

namespace {

// Keys as the keyboard gives them, to the window that has the focus; with Shift held down.
void TypeKeys(std::initializer_list<WORD> keys, bool shift = false) {
    // Collects the events into one SendInput call, so that other input cannot come between them.
    // Shift goes round the whole list: {VK_TAB} with shift gives Shift down, Tab down, Tab up,
    // Shift up.
    std::vector<INPUT> inputs;
    const auto add = [&](WORD key, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (shift)
        add(VK_SHIFT, 0);
    for (const WORD key : keys) {
        add(key, 0);
        add(key, KEYEVENTF_KEYUP);
    }
    if (shift)
        add(VK_SHIFT, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The name of the control that has the focus in the window's thread.
std::u16string FocusName(HWND window) {
    // A focus outside the toolkit's widgets, or none, gives "(none)", which matches no control and
    // reads well in a failure message.
    const TWin32Widget* widget = TWin32Widget::FromHandle(FocusOf(window));
    return widget ? widget->Shown().Name : u"(none)";
}

// Controls declared in another order than the page shows them: the keyboard follows the page.
class TfrmKeys : public TForm {
public:
    TfrmKeys() : TForm(u"frmKeys") {
        Caption = u"Keys";
        ClientWidth = 400;
        ClientHeight = 300;
        Position = poScreenCenter;
        // Cancel makes this the button Escape presses, and its ModalResult is what then ends
        // ShowModal.
        btnCancel.Cancel = true;
        btnCancel.ModalResult = mrCancel;
        btnOK.Default = true;
        btnOK.OnClick = [this] {
            // The second press hides the field that has the focus.
            if (++Presses == 2)
                edOnPage.Visible = false;
        };
        // A hidden and a disabled field, both of which Tab must pass over.
        edHidden.Visible = false;
        edDisabled.Enabled = false;
        btnPage.OnClick = [this] { pcMain.ActivePageIndex = 1; };
        chkPath.OnClick = [this] { ++PathClicks; };
    }
    TButton btnCancel{this, u"btnCancel", 300, 260, 75, 22, u"Cancel"};
    TButton btnOK{this, u"btnOK", 212, 260, 75, 22, u"OK"};
    TEdit edSecond{this, u"edSecond", 10, 40, 120, 20};
    TEdit edFirst{this, u"edFirst", 10, 10, 120, 20};
    TEdit edPath{this, u"edPath", 120, 70, 120, 20};
    // Its top is 72 against 70 for edPath, yet the test expects the focus here first: so small a
    // difference counts as one row, which is read from left to right.
    TCheckBox chkPath{this, u"chkPath", 10, 72, 100, 17, u"&Path"};
    TEdit edHidden{this, u"edHidden", 10, 100, 120, 20};
    TEdit edDisabled{this, u"edDisabled", 140, 100, 120, 20};
    TPageControl pcMain{this, u"pcMain", 10, 130, 380, 100};
    TTabSheet tabOne{&pcMain, u"tabOne"};
    TButton btnPage{&tabOne, u"btnPage", 10, 10, 75, 22, u"Page"};
    TTabSheet tabTwo{&pcMain, u"tabTwo"};
    // Declared before edOnPage but standing to its right in the same row, so the page's first
    // field has to be found by position.
    TButton btnLater{&tabTwo, u"btnLater", 200, 40, 75, 22, u"Later"};
    TEdit edOnPage{&tabTwo, u"edOnPage", 10, 40, 100, 20};
    std::atomic<int> Presses{0};
    std::atomic<int> PathClicks{0};
};

} // namespace

TEST_F(Win32Forms, TheKeyboardFollowsThePageEnterIsTheDefaultAndEscapeCancels) {
    const auto frm = CreateForm<TfrmKeys>();
    TUser user([&](TUser& u) {
        HWND form = u.WaitForWindow(L"VelkorForm", u"Keys");
        if (!form)
            return;
        const auto focusReaches = [&](const std::u16string& name) {
            return u.WaitUntil([&] { return FocusName(form) == name; },
                               "the focus reaches " + TextToUtf8(name) + " (it is on " +
                                   TextToUtf8(FocusName(form)) + ")");
        };
        if (!focusReaches(u"edFirst"))
            return;
        // The order follows position, not declaration. edHidden, edDisabled and the controls of
        // the page not shown are missing from it, and the last step wraps round from btnCancel to
        // edFirst.
        for (const char16_t* next :
             {u"edSecond", u"chkPath", u"edPath", u"btnPage", u"btnOK", u"btnCancel", u"edFirst"}) {
            TypeKeys({VK_TAB});
            if (!focusReaches(next))
                return;
        }
        // Backwards from the first control wraps round to the last one.
        TypeKeys({VK_TAB}, true);
        if (!focusReaches(u"btnCancel"))
            return;
        TypeKeys({VK_TAB});
        if (!focusReaches(u"edFirst"))
            return;
        // Virtual keys without Shift, so the edit receives the lower-case "ab" that is checked at
        // the end.
        TypeKeys({'A', 'B'});
        // Alt+P: the check box's access key.
        {
            // TypeKeys can hold only Shift, so the four events are built by hand: Alt down, P
            // down, P up, Alt up.
            std::vector<INPUT> alt(4);
            for (INPUT& input : alt)
                input.type = INPUT_KEYBOARD;
            alt[0].ki.wVk = VK_MENU;
            alt[1].ki.wVk = 'P';
            alt[2].ki.wVk = 'P';
            alt[2].ki.dwFlags = KEYEVENTF_KEYUP;
            alt[3].ki.wVk = VK_MENU;
            alt[3].ki.dwFlags = KEYEVENTF_KEYUP;
            SendInput(4, alt.data(), sizeof(INPUT));
        }
        // The access key must do two things: click the box, once, and move the focus to it.
        if (!u.WaitUntil([&] { return frm->PathClicks == 1; }, "Alt+P presses the check box") ||
            !focusReaches(u"chkPath"))
            return;
        // Two steps back from chkPath: over edSecond to edFirst.
        TypeKeys({VK_TAB}, true);
        TypeKeys({VK_TAB}, true);
        if (!focusReaches(u"edFirst"))
            return;
        // Enter in an edit goes to the default button, so Presses rises while the focus stays in
        // the field.
        TypeKeys({VK_RETURN});
        if (!u.WaitUntil([&] { return frm->Presses == 1; }, "Enter presses the default button"))
            return;
        // A page that is shown gives its first field the focus.
        PostMessageW(static_cast<TWin32Widget*>(frm->btnPage.Widget())->Handle(), BM_CLICK, 0, 0);
        // This field and not btnLater, which is declared first on the page.
        if (!focusReaches(u"edOnPage"))
            return;
        // The focused field hidden, the focus goes to the first field of the form.
        TypeKeys({VK_RETURN});
        if (!u.WaitUntil([&] { return frm->Presses == 2; }, "Enter presses it again") ||
            !focusReaches(u"edFirst"))
            return;
        TypeKeys({VK_ESCAPE});
    });
    EXPECT_EQ(frm->ShowModal(), mrCancel);
    user.Join();
    EXPECT_EQ(user.Failures(), std::vector<std::string>{});
    EXPECT_EQ(frm->edFirst.Text(), u"ab");
    EXPECT_TRUE(frm->chkPath.Checked);
}

namespace {

// Gives the window's rectangle in the parent's client coordinates, so it can be compared between
// looks although the form itself moves each time.
RECT WindowRectIn(HWND window, HWND parent) {
    RECT rect;
    GetWindowRect(window, &rect);
    // A RECT is laid out as two POINTs, so both corners are converted in one call.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A negative lfHeight is the height of the characters without the internal leading, which is why
// the test expects -18 and -12.
int FontHeightOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(Send(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

} // namespace

// A form moved to a screen of 144 DPI takes the rectangle the system suggests, and its controls
// take their places and fonts of the design scaled by one and a half; back at 96 DPI, those of
// the design.
TEST_F(Win32Forms, AFormMovedToAScreenOfAnotherDpiScalesItsDesign) {
    const auto frm = CreateForm<TfrmControls>();
    const auto handle = [](const TWinControl& control) {
        return static_cast<TWin32Widget*>(control.Widget())->Handle();
    };
    // What one DPI setting looks like. Form is in screen coordinates, Edit and Button in those of
    // the form's client area, and both label sizes in design pixels.
    struct TLook {
        RECT Form, Edit, Button;
        int EditFont;
        TSize Label, LabelMeasured;
    };
    std::vector<TLook> looks;
    TUser user([&](TUser& u) {
        HWND form = u.WaitForWindow(L"VelkorForm", u"控件");
        if (!form)
            return;
        const int designDpi = WindowDpi(form).Dpi();
        // The higher DPI comes first and the window's own last, so the second look shows whether
        // the form finds its way back to the design.
        for (const int dpi : {144, designDpi}) {
            RECT outer;
            GetWindowRect(form, &outer);
            // Moves the form by (10, 20) and makes its outer size 640 × 500, which differs from
            // what scaling alone would be asked for, so the test can tell that the suggestion was
            // followed.
            RECT suggested{outer.left + 10, outer.top + 20, outer.left + 10 + 640,
                           outer.top + 20 + 500};
            // Sent, so the form has handled the change before the rectangles are read below,
            // unless the call timed out.
            Send(form, 0x02E0, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
            RECT formRect;
            GetWindowRect(form, &formRect);
            // The label's text as the screen's DPI draws it, in the design's pixels.
            HDC dc = GetDC(form);
            // The label's text is measured here independently, with the font at this DPI; the old
            // font is put back before the context is released.
            HGDIOBJ previous =
                SelectObject(dc, FontHandle(frm->labHint.Font.Data(), TDpiScale(dpi)));
            RECT text{0, 0, 0, 0};
            // DT_CALCRECT only measures and fills in text. Nothing is drawn.
            DrawTextW(dc, W(frm->labHint.Caption()), -1, &text, DT_CALCRECT | DT_NOPREFIX);
            SelectObject(dc, previous);
            ReleaseDC(form, dc);
            looks.push_back({formRect,
                             WindowRectIn(handle(frm->edDBUserPW), form),
                             WindowRectIn(handle(frm->btnClose), form),
                             FontHeightOf(handle(frm->edDBUserPW)),
                             {frm->labHint.Width, frm->labHint.Height},
                             TDpiScale(dpi).ExtentToDesign({text.right, text.bottom})});
        }
        PostMessageW(handle(frm->btnClose), BM_CLICK, 0, 0);
    });
    Application.Run(*frm);
    user.Join();
    // An ASSERT, as is the next one: the lines below index into looks and need both entries.
    ASSERT_EQ(user.Failures(), std::vector<std::string>{});
    ASSERT_EQ(looks.size(), 2u);
    const TLook& high = looks[0];
    const TLook& design = looks[1];
    EXPECT_EQ(high.Form.right - high.Form.left, 640);
    EXPECT_EQ(high.Form.bottom - high.Form.top, 500);
    // Edit at 10,10, 120 × 20; button at 300,260, 75 × 22; the font 12 pixels high.
    const auto size = [](const RECT& r) { return TSize{r.right - r.left, r.bottom - r.top}; };
    // 120 × 1.5 = 180 and 20 × 1.5 = 30.
    EXPECT_EQ(size(high.Edit), (TSize{180, 30}));
    // 75 × 1.5 = 112.5, which comes out as 113, and 22 × 1.5 = 33.
    EXPECT_EQ(size(high.Button), (TSize{113, 33}));
    // The distance scales as well: (300 - 10) × 1.5 = 435.
    EXPECT_EQ(high.Button.left - high.Edit.left, 435);
    EXPECT_EQ(high.EditFont, -18);
    // Exactly the design again. Scaling the already rounded sizes back could drift, as 113 / 1.5
    // is not 75.
    EXPECT_EQ(size(design.Edit), (TSize{120, 20}));
    EXPECT_EQ(size(design.Button), (TSize{75, 22}));
    EXPECT_EQ(design.EditFont, -12);
    // Labels measure their texts anew at each DPI.
    EXPECT_EQ(high.Label, high.LabelMeasured);
    // A label's size belongs to the DPI it was measured at, so each look is compared with its own
    // measurement and not with the other look.
    EXPECT_EQ(design.Label, design.LabelMeasured);
}
