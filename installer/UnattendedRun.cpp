#include "installer/UnattendedRun.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/InstallLog.h"
#include "foundation/RunSwitches.h"
#include "installer/HexamoorProgram.h"
#include "installer/unClientInstall.h"
#include "toolkit/forms/Forms.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct TBoxQuestion {
    std::u16string_view Key;
    // The text in Simplified, Traditional and English; %s stands for any text.
    std::array<std::u16string_view, 3> Texts;
};

// Searched from top to bottom with the first match winning, so a new template must not also fit
// the texts of a later entry. The texts have to agree with those the boxes are shown with, down to
// blanks and punctuation, or the question loses its key.
const TBoxQuestion BoxQuestions[] = {
    {u"folder.create",
     {u"文件夹 %s 不存在,是否创建?", u"資料夾 %s 不存在,是否創建?",
      u"The directory %s is not exist,do you want to create?"}},
    {u"folder.malformed",
     {u"目录：%s 结构有误，请检查！", u"目錄：%s 結構有誤，請檢查！",
      u"The Directory is incorrect,please check it!"}},
    {u"folder.non_ascii",
     {u"为了有良好的兼容性，请尽量安装在英文目录下！",
      u"為了有良好的相容性，請儘量安裝在英文目錄下！", u"Please use english directory name!"}},
    {u"folder.cannot_create",
     {u"文件夹 %s 不能创建！%s", u"資料夾 %s 不能創建！%s",
      u"The directory %s cannot be created!%s"}},
    {u"branding.missing",
     {u"缺少文件，程序结束运行！%s", u"缺少文件，程序结束运行！%s", u"缺少文件，程序结束运行！%s"}},
    {u"spreadsheet.needs_64bit",
     {u"当前客户端程序只适合 64位的Excel ！", u"當前用戶端程式只適合 64位元的Excel ！",
      u"You must install Office Excel with 64 Bit!"}},
    {u"spreadsheet.needs_32bit",
     {u"当前客户端程序只适合 32位的Excel或WPS ！", u"當前用戶端程式只適合 32位元的Excel或WPS ！",
      u"You must install Office Excel with 32 Bit!"}},
    {u"account.wrong",
     {u"你输入的管理员账户或者密码不对，请重新输入！",
      u"你輸入的管理員帳戶或者密碼不對，請重新輸入！",
      u"You enter the wrong password or administrator account,please re-enter!"}},
    {u"database.path_missing",
     {u"请输入有效的数据库文件存储路径！", u"請輸入有效的資料庫檔存儲路徑！",
      u"Please enter valid directory for database!"}},
    {u"database.demo_data_overwrite",
     {u"导入演示数据会覆盖原有的数据，并且不能恢复！\r\n"
      u"特别是在没有做好数据备份的情况下，请慎重考虑！\r\n确定要导入演示数据吗？",
      u"導入演示資料會覆蓋原有的資料，並且不能恢復！\r\n"
      u"特別是在沒有做好資料備份的情況下，請慎重考慮！\r\n確定要導入演示資料嗎？",
      u"Import the demo data will overwrite the original data,and cannot recovery!\r\nMake sure "
      u"that you are ready to back up!\r\nDo you make sure to import demo data?"}},
    {u"database.recreate",
     {u"数据库\"%s\"已经存在,是否重建？", u"資料庫\"%s\"已經存在,是否重建？",
      u"The database \"%s\" is already exist,do you want to recreate?"}},
    {u"database.recreate_warning",
     {u"重建数据库会删除原有的数据，并且不能恢复！\r\n"
      u"特别是在没有做好数据备份的情况下，请慎重考虑！\r\n确定要重建数据库吗？",
      u"重建資料庫會刪除原有的資料，並且不能恢復！\r\n"
      u"特別是在沒有做好資料備份的情況下，請慎重考慮！\r\n確定要重建資料庫嗎？",
      u"Recreate the database will clear all the data and cannot be recovery!\r\nMake sure that "
      u"you are ready to back up!\r\nDo you make sure to recreate?"}},
};

// The Yes answers that the typed confirmation follows, with the key of that confirmation.
const std::pair<std::u16string_view, std::u16string_view> ConfirmationAfter[] = {
    {u"database.demo_data_overwrite", u"database.demo_data_confirm"},
    {u"database.recreate_warning", u"database.recreate_confirm"},
};

// The text matches the template, each %s standing for any text.
bool Matches(std::u16string_view text, std::u16string_view pattern) {
    // The fixed parts between the placeholders. "The directory %s cannot be created!%s" gives "The
    // directory ", " cannot be created!" and an empty last piece, which lets the text end in
    // anything.
    std::vector<std::u16string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = pattern.find(u"%s", from);
        pieces.push_back(pattern.substr(from, at == pattern.npos ? pattern.npos : at - from));
        if (at == pattern.npos)
            break;
        from = at + 2;
    }
    // Without a placeholder the whole text has to be equal.
    if (pieces.size() == 1)
        return text == pattern;
    // The last piece is looked for only behind the first one, so the two cannot share characters:
    // "aba" does not match "ab%sba".
    if (!text.starts_with(pieces.front()) ||
        !text.substr(pieces.front().size()).ends_with(pieces.back()))
        return false;
    std::size_t at = pieces.front().size();
    const std::size_t end = text.size() - pieces.back().size();
    // The middle pieces must follow in order and end before the last piece begins. Taking the
    // leftmost find each time leaves the most room for the pieces still to come.
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        at = text.find(pieces[i], at);
        if (at == text.npos || at + pieces[i].size() > end)
            return false;
        at += pieces[i].size();
    }
    return true;
}

// The low four bits of the flags hold the button set; a box with OK alone asks nothing.
bool IsChoice(unsigned flags) {
    return (flags & 0xF) != mbOk;
}

std::u16string ButtonName(int button) {
    switch (button) {
    case idOk:
        return u"OK";
    case idCancel:
        return u"Cancel";
    case idYes:
        return u"Yes";
    case idNo:
        return u"No";
    }
    // Any other button is logged by its number.
    return u"button " + IntToStr(button);
}

// Hands the code back, so that a caller logs the end of the run and returns in one statement.
int Ended(int code, std::u16string_view why) {
    RunLog(u"END", u"exit code " + IntToStr(code) + u": " + std::u16string(why));
    return code;
}

int Refused(std::u16string_view check) {
    return Ended(ExitRefusedByCheck, u"refused by the check " + std::u16string(check));
}

} // namespace

TUnattendedSwitches ParseUnattendedSwitches(const std::vector<std::u16string>& params) {
    static constexpr TSwitchDef Known[] = {{u"/SILENT"}, {u"/ANSWERS", true}, {u"/LOG", true}};
    std::vector<std::u16string> given;
    std::copy_if(params.begin(), params.end(), std::back_inserter(given),
                 [](const std::u16string& param) { return param.starts_with(u"/"); });
    const TRunSwitches read = ParseRunSwitches(given, Known);
    TUnattendedSwitches switches;
    switches.bSilent = read.Has(u"/SILENT");
    switches.AnswersFile = read.Value(u"/ANSWERS");
    switches.LogFile = read.Value(u"/LOG");
    switches.Error = SwitchProblemText(read, {u"", u"The switch %0:s needs a file: %0:s=file"});
    // The log is written before the answers are read: it would take their place.
    if (switches.Error.empty() && switches.AnswersFile && switches.LogFile &&
        SameText(*switches.AnswersFile, *switches.LogFile))
        switches.Error = u"The log file cannot be the answers file";
    return switches;
}

// The bits 0xF0 hold the icon, which decides only when no template fits.
std::u16string QuestionKeyOfBox(std::u16string_view text, unsigned flags) {
    for (const auto& question : BoxQuestions)
        for (const auto pattern : question.Texts)
            if (Matches(text, pattern))
                return std::u16string(question.Key);
    return (flags & 0xF0) == mbIconError ? u"error" : u"message";
}

// The base class is initialised before FKey, so the message is built from key before key is moved
// away.
EUnansweredQuestion::EUnansweredQuestion(std::u16string key)
    : ERendererStopped("The answers file does not answer the question " + TextToUtf8(key)),
      FKey(std::move(key)) {}

// A widget of the bound renderer, whose state is kept so that the dialog can be found.
class TAnsweringRenderer::TWidget : public IWidget {
public:
    // Enters itself in the renderer's list as a plain pointer and leaves it in the destructor, so
    // the renderer has to outlive its widgets.
    TWidget(TAnsweringRenderer& owner, std::unique_ptr<IWidget> inner, TWidgetKind kind,
            TWidget* parent, IWidgetEvents& events)
        : Inner(std::move(inner)), Kind(kind), Parent(parent), Events(events), FOwner(owner) {
        FOwner.FWidgets.push_back(this);
    }
    ~TWidget() override { std::erase(FOwner.FWidgets, this); }

    const std::unique_ptr<IWidget> Inner;
    const TWidgetKind Kind;
    TWidget* const Parent;
    IWidgetEvents& Events;
    // Holds defaults until the first Update; before that the widget cannot be found by its name.
    TWidgetState State;

    void Update(const TWidgetState& state) override {
        State = state;
        Inner->Update(state);
    }
    void Invalidate(const TRect& area) override { Inner->Invalidate(area); }
    void Repaint(const TRect& area) override { Inner->Repaint(area); }
    void BringToFront() override { Inner->BringToFront(); }
    void Focus() override { Inner->Focus(); }

    // The topmost ancestor, by which Find tells the controls of one form from those of another.
    const TWidget& Root() const { return Parent ? Parent->Root() : *this; }

private:
    TAnsweringRenderer& FOwner;
};

TAnsweringRenderer::~TAnsweringRenderer() = default;

// There is one slot: a new expectation replaces one still pending and starts again with the
// typing.
void TAnsweringRenderer::Expect(std::u16string key, std::u16string text) {
    FKey = std::move(key);
    FText = std::move(text);
    FTyped = false;
}

// The parent must come from this renderer, as the cast is unchecked. The inner renderer gets its
// own widget as parent, not the wrapper. The events go to it directly, so real input does not pass
// through here.
std::unique_ptr<IWidget> TAnsweringRenderer::CreateWidget(TWidgetKind kind, IWidget* parent,
                                                          IWidgetEvents& events) {
    auto* wrapped = static_cast<TWidget*>(parent);
    auto inner = FInner.CreateWidget(kind, wrapped ? wrapped->Inner.get() : nullptr, events);
    return std::make_unique<TWidget>(*this, std::move(inner), kind, wrapped, events);
}

std::unique_ptr<IModalScope> TAnsweringRenderer::BeginModal(IWidget& form) {
    return FInner.BeginModal(*static_cast<TWidget&>(form).Inner);
}

// Without a form it looks for a form of that name, otherwise for a widget below the given form;
// the oldest match wins, and null means none.
TAnsweringRenderer::TWidget* TAnsweringRenderer::Find(const TWidget* form,
                                                      std::u16string_view name) const {
    for (auto* widget : FWidgets)
        if (widget->State.Name == name &&
            (form ? &widget->Root() == form : widget->Kind == TWidgetKind::Form))
            return widget;
    return nullptr;
}

// The dialog waits for the user: the answer is typed first; once the dialog has judged it,
// OK is pressed when it is enabled, else Cancel.
void TAnsweringRenderer::WaitMessage() {
    // With nothing expected, or the dialog not yet visible, the wait is left to the inner renderer
    // and the expectation is kept.
    TWidget* form = FKey ? Find(nullptr, u"frmConfirm") : nullptr;
    if (!form || !form->State.Visible)
        return FInner.WaitMessage();
    TWidget* edit = Find(form, u"edConfirmMsg");
    TWidget* ok = Find(form, u"btnOK");
    TWidget* cancel = Find(form, u"btnCancel");
    if (!edit || !ok || !cancel)
        return FInner.WaitMessage();
    // Two waits are needed. The first types and returns, so that the dialog can handle the edit
    // and update its OK button; the second reads that button. FTyped is set before the event, so a
    // wait from inside the handler does not type again.
    if (!FTyped) {
        FTyped = true;
        RunLog(u"ANSWER", *FKey + u": typed (the text is not logged)");
        edit->Events.UserEdited(FText);
        return;
    }
    const bool accepted = ok->State.Enabled;
    RunLog(u"ANSWER", *FKey + (accepted ? u": OK" : u": not accepted by the dialog, Cancel"));
    // Cleared before the click, because its handler may already lead to the next Expect, which a
    // later reset would wipe out.
    FKey.reset();
    (accepted ? ok : cancel)->Events.UserClicked();
}

// The message is logged before it is answered, so the log shows the question even when Answer
// throws.
int TRunMessageBoxes::Show(std::u16string_view text, std::u16string_view title, unsigned flags) {
    const std::u16string key = QuestionKeyOfBox(text, flags);
    // Some boxes carry the cause in their title (the database server's own error text).
    RunLog(u"MESSAGE",
           key + u": " + std::u16string(text) + u" (title: " + std::u16string(title) + u")");
    if ((flags & 0xF0) == mbIconError)
        FErrorShown = true;
    // Having boxes to show makes the run a windowed one; the answers are then not consulted.
    const int button = FShown ? FShown->Show(text, title, flags) : Answer(key, flags);
    RunLog(u"ANSWER", key + u": " + ButtonName(button));
    return button;
}

// Gives the button a user would have pressed, or throws when the question has no usable answer.
int TRunMessageBoxes::Answer(const std::u16string& key, unsigned flags) {
    if (!IsChoice(flags))
        return idOk;
    const auto answer = FAnswers ? FAnswers->Answer(key) : std::nullopt;
    // An answer to a key that is not a yes/no question counts as missing.
    if (!answer || QuestionKind(key) != TAnswerKind::YesNo)
        throw EUnansweredQuestion(key);
    const bool yes = SameText(*answer, u"yes");
    // The confirmation is fetched before Yes is returned, so a missing one stops the run before
    // the caller acts on the Yes. For example, yes to database.recreate_warning requires
    // database.recreate_confirm. An answer of no needs no confirmation.
    for (const auto& [question, confirmation] : ConfirmationAfter) {
        if (!yes || key != question)
            continue;
        const auto typed = FAnswers->Answer(confirmation);
        if (!typed)
            throw EUnansweredQuestion(std::u16string(confirmation));
        if (FRenderer)
            FRenderer->Expect(std::u16string(confirmation), *typed);
    }
    // The answer is fitted to the buttons: no becomes idNo in a Yes/No box, but idCancel in an
    // OK/Cancel box.
    const bool yesNo = (flags & 0xF) == mbYesNo;
    return yes ? (yesNo ? idYes : idOk) : (yesNo ? idNo : idCancel);
}

int RunSilentWizard(TfrmClientInstall& wizard) {
    try {
        Application.MainForm = &wizard;
        wizard.Show();
        // The loop below does not process messages itself, so a timer that is enabled after Show
        // is fired by hand, unless the form is already closing.
        if (!wizard.bCanClose && wizard.Timer1.Enabled)
            wizard.Timer1Timer();
        for (;;) {
            // Tested first in each round, since any handler called below may have set it. A
            // finished run wins over a refusal, and without either the run counts as cancelled.
            if (wizard.bCanClose) {
                if (wizard.bFinished)
                    return Ended(ExitFinished, u"finished");
                if (!wizard.sRefusedBy.empty())
                    return Refused(wizard.sRefusedBy);
                return Ended(ExitCancelled, u"cancelled");
            }
            const TTabSheet* page = wizard.pcMain.ActivePage();
            // btnOKClick has to set bCanClose, leave the page or throw, as nothing else ends the
            // loop here.
            if (page == &wizard.tabFinished) {
                wizard.btnOKClick();
                continue;
            }
            // This page's answer is taken directly from the file, not through a message box.
            // Anything but accept declines, and the run ends before Next is pressed.
            if (page == &wizard.tabAgree) {
                const auto answer =
                    wizard.Answers ? wizard.Answers->Answer(u"agreement") : std::nullopt;
                if (!answer)
                    throw EUnansweredQuestion(u"agreement");
                RunLog(u"ANSWER", u"agreement: " + LowerCase(*answer));
                if (!SameText(*answer, u"accept"))
                    return Ended(ExitCancelled, u"cancelled: the agreement was declined");
                wizard.radAgree.Checked = true;
            }
            // Idle work is called by hand after the agreement is ticked and before btnNext is
            // read, so that whatever it updates is current.
            if (Application.OnIdle)
                Application.OnIdle();
            if (!wizard.btnNext.Enabled) {
                RunLog(u"CHECK", std::u16string(wizard.PageCheck(page)) + u" refused");
                return Refused(wizard.PageCheck(page));
            }
            wizard.btnNextClick();
            // Still on the same page after Next means that the page refused; going on would press
            // the same button forever. When the form is closing, the next round chooses the exit
            // code.
            if (!wizard.bCanClose && wizard.pcMain.ActivePage() == page)
                return Refused(wizard.PageCheck(page));
        }
    } catch (const EUnansweredQuestion& question) {
        // This handler must stand before the one for ERendererStopped, its base class, or the run
        // would end as a failed step.
        RunLog(u"ERROR", u"unanswered question " + question.Key());
        return Ended(ExitUnansweredQuestion, u"unanswered question " + question.Key());
    } catch (const ERendererStopped& stopped) {
        RunLog(u"ERROR", Utf8ToText(stopped.what()));
        return Ended(ExitFailedStep, u"failed step");
    } catch (const EAbort&) {
        // An abort ends the run as cancelled and writes no ERROR line.
        return Ended(ExitCancelled, u"cancelled");
    } catch (const Exception& error) {
        RunLog(u"ERROR", error.Message());
        return Ended(ExitFailedStep, u"failed step");
    } catch (const std::exception& error) {
        RunLog(u"ERROR", Utf8ToText(error.what()));
        return Ended(ExitFailedStep, u"failed step");
    }
}
