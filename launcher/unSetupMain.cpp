#include "launcher/unSetupMain.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "foundation/unBranding.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unLanguage.h"
#include "foundation/unMsgDialog.h"
#include "foundation/unReg_File.h"
#include "launcher/unCheckCondition.h"
#include "platform/port/FileSystem.h"
#include "platform/port/Shell.h"

namespace {

constexpr std::u16string_view MissingFileText = u"缺少文件，程序结束运行！\r\n";
// The check kind of the all-in-one installation.
constexpr int AllInOneCheckKind = 1;

// Replaces only the first occurrence and returns the text unchanged when there is none: "a-b-a"
// with "a" replaced by "x" gives "x-b-a".
std::u16string ReplaceFirst(std::u16string text, std::u16string_view what,
                            std::u16string_view with) {
    const auto at = text.find(what);
    if (at != std::u16string::npos)
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

TfrmSetupMain::TfrmSetupMain(std::u16string launcherDir)
    : TfrmFormBase(u"frmSetupMain"), FLauncherDir(std::move(launcherDir)) {
    Caption = u"V6.2版 安装程序 - 单机版";
    ClientWidth = 585;
    ClientHeight = 436;
    Position = poScreenCenter;
    SymbolLine1.SetBounds(10, 366, 565, 15);
    btnCancel.SetBounds(490, 397, 75, 22);
    btnCancel.Caption = u"关闭";
    btnOK.Visible = false;
    // The starting choices are set before the handlers are attached, so they cannot set off
    // OptionClick or comboLangChange, which would write to the registry. The buttons are therefore
    // disabled by hand to match radAll.
    radAll.Checked = true;
    for (TButton* button : {&btnServer, &btnServer1, &btnServer2, &btnClient})
        button->Enabled = false;
    // The order is fixed: LangIndexToFlag and LangFlagToIndex translate between these positions
    // and the stored flags.
    for (const char16_t* language : {u"简体中文", u"繁體中文", u"English"})
        comboLang.Items.Add(language);
    comboLang.ItemIndex = 0;
    for (TRadioButton* option : {&radAll, &radServer, &radServers, &radClient})
        option->OnClick = [this] { OptionClick(); };
    btnAll.OnClick = [this] { btnAllClick(); };
    comboLang.OnChange = [this] { comboLangChange(); };
}

void TfrmSetupMain::FormShow() {
    TfrmFormBase::FormShow();
    // LoadBranding has already told the user and asked the program to end.
    if (!LoadBranding())
        return;
    // With these options disabled radAll stays the only choice, so OptionClick has no way to
    // enable the other install buttons for the user.
    for (TControl* control : std::initializer_list<TControl*>{
             &radServer, &Label6, &radServers, &Label7, &Label8, &radClient, &Label9, &Label3})
        control->Enabled = false;
    Label5.Visible = false;
    radAll.Caption = u"单机版快速安装（包括 数据库MSDE2000 ）";
    bIsPC = true;
    // Appended to the title that ApplyBranding has just set, so it must follow LoadBranding.
    Caption = Caption() + u" - " + LangText(u"单机版", u"單機版", u"Personal");
    const std::u16string flag = UserRegReadStr(sProductKey, u"CurLang");
    // A missing flag or "A" leaves the texts as they are. For another flag the handler is called
    // directly, which also stores CurLang again.
    if (!flag.empty() && flag != u"A") {
        comboLang.ItemIndex = LangFlagToIndex(flag);
        comboLangChange();
    }
}

bool TfrmSetupMain::LoadBranding() {
    const std::u16string file = FLauncherDir + std::u16string(sLauncherBrandingFile);
    std::u16string failure;
    if (!Port<IFileSystem>().FileExists(file)) {
        failure = std::u16string(MissingFileText);
    } else {
        try {
            ApplyBranding(file);
            return true;
        } catch (const Exception& e) {
            failure = std::u16string(MissingFileText) + e.Message();
        }
    }
    // Only the message shows: the window it ends is gone before it, so closing the message
    // is what ends the program.
    Hide();
    HintBox(failure, {}, {}, true);
    Application.Terminate();
    return false;
}

// The texts and the banner are fetched before the first change to the form, so an exception there
// leaves the window as it was and reaches LoadBranding.
void TfrmSetupMain::ApplyBranding(const std::u16string& file) {
    const TBrandingFile branding(file);
    const std::u16string title = branding.Text(u"a10");
    const std::u16string divider = branding.Text(u"a16");
    const std::u16string agent = branding.Text(u"a18");
    Image1.Picture.LoadFromBytes(branding.Banner());
    Caption = title;
    SymbolLine1.Caption = divider;
    // Puts the branded name in place of "Fillora"; a caption without that word stays as it is.
    radClient.Caption = ReplaceFirst(radClient.Caption(), u"Fillora", agent);
}

void TfrmSetupMain::OptionClick() {
    btnAll.Enabled = radAll.Checked();
    btnServer.Enabled = radServer.Checked();
    // The advanced server installation has two buttons, which are enabled and disabled together.
    btnServer1.Enabled = radServers.Checked();
    btnServer2.Enabled = radServers.Checked();
    btnClient.Enabled = radClient.Checked();
}

void TfrmSetupMain::btnAllClick() {
    // Runs on every click, so a user who has fixed a failed condition can simply try again.
    const TCheckResult checks = CheckConditions(AllInOneCheckKind, bIsPC, FLauncherDir);
    if (!checks.Passed)
        return;
    // The spreadsheet program's bitness, not that of Windows, picks the installer: Is32 puts "x32"
    // into the file name, otherwise it is "x64".
    const std::u16string installer =
        FLauncherDir + Format(sInstallerFileFormat, {checks.Is32 ? u"x32" : u"x64"});
    // Nothing is said when the installer is missing or does not start.
    RunAndWait(installer, u"", SW_SHOWNORMAL);
}

// The order matters: the new flag is stored before the language state is cleared and fetched
// again, and ApplyLanguage comes last because it reads that state.
void TfrmSetupMain::comboLangChange() {
    const std::u16string flag = LangIndexToFlag(comboLang.ItemIndex);
    UserRegWriteStr(sProductKey, u"CurLang", flag);
    ClearLangLoaded();
    GetLangFlag();
    ApplyLanguage();
}

void TfrmSetupMain::btnCancelClick() {
    TfrmFormBase::btnCancelClick();
    Close();
}

// Chooses one table of texts by the language flags and copies it to the controls. It can run
// repeatedly on an open window, so whatever one language changes must be set again for the others.
void TfrmSetupMain::ApplyLanguage() {
    TfrmFormBase::ApplyLanguage();
    Caption = u"V6.2版 安装程序 - " + LangText(u"单机版", u"單機版", u"Personal");
    // Undoes the shift made for English at the end; without it the buttons would stay at 280 and
    // 230 after a change back to Chinese.
    for (TButton* button : {&btnServer, &btnServer1, &btnServer2})
        button->Left = 181;
    // The tables below fill these members by position. A new text must be added at the same place
    // in all three, or the later captions move to the wrong controls.
    struct TTexts {
        std::u16string_view FontName;
        int FontSize;
        std::u16string_view Title, Label1, Label5, Label6, Label7, Label8, Label9, Label3, radAll,
            radServer, radServers, radClient, Install, Close;
    };
    // Static, so the pointer chosen below refers to lasting data and nothing is built per call.
    static constexpr TTexts Simplified{
        u"宋体",
        9,
        u"V6.2版 安装程序 - 单机版",
        u"请选择安装类型：",
        u"适合在既是作服务器又作客户机的电脑上快速安装。",
        u"适合大多数用户安装",
        u"中间件服务器 - 安装",
        u"网络服务器 - 安装",
        u"建议远程的计算机直接从 网络服务器 下载客户端安装程序进行安装，",
        u"这样就可以省去拷贝安装程序的麻烦。",
        u"单机版快速安装（包括 数据库MSDE2000 ）",
        u"服务器 - 常规安装",
        u"服务器 - 高级安装",
        u"Excel客户端、Fillora - 安装",
        u"安装...",
        u"关闭"};
    static constexpr TTexts Traditional{
        u"宋体",
        9,
        u"V6.2版 安裝程式 - 單機版",
        u"請選擇安裝類型：",
        u"適合在既是作伺服器又作客戶機的電腦上快速安裝。",
        u"適合大多數用戶安裝",
        u"中間件伺服器 - 安裝",
        u"網路伺服器 - 安裝",
        u"建議遠端的電腦直接從 網路伺服器 下載用戶端安裝程式進行安裝，",
        u"這樣就可以省去拷貝安裝程式的麻煩。",
        u"單機版快速安裝（包括 資料庫MSDE2000 ）",
        u"伺服器 - 常規安裝",
        u"伺服器 - 高級安裝",
        u"Excel用戶端、Fillora - 安裝",
        u"安裝...",
        u"關閉"};
    static constexpr TTexts English{
        u"Tahoma",
        8,
        u"V6.2 Setup Program  - Personal",
        u"Please select a installation:",
        u"Suited for both the server and the client machines for quick setup.",
        u"Suitable for most users to install",
        u"Middleware server - install",
        u"Network server - install",
        u"Recommended for remote computers from a network server to download the client ",
        u"installation program to install.",
        u"Overall express install for personal edition (including MSDE2000)",
        u"Server - General Setup",
        u"Server - Advanced Setup",
        u"Excel Client,Report Agent - Setup",
        u"Setup...",
        u"Exit"};
    // The first flag that is set wins. With none set, the font and the control texts stay as they
    // were.
    const TTexts* texts = bIsSimplified    ? &Simplified
                          : bIsTraditional ? &Traditional
                          : bIsEnglish     ? &English
                                           : nullptr;
    if (!texts)
        return;
    Font.Name = std::u16string(texts->FontName);
    Font.Size = texts->FontSize;
    Caption = std::u16string(texts->Title);
    Label1.Caption = std::u16string(texts->Label1);
    Label5.Caption = std::u16string(texts->Label5);
    Label6.Caption = std::u16string(texts->Label6);
    Label7.Caption = std::u16string(texts->Label7);
    Label8.Caption = std::u16string(texts->Label8);
    Label9.Caption = std::u16string(texts->Label9);
    Label3.Caption = std::u16string(texts->Label3);
    radAll.Caption = std::u16string(texts->radAll);
    radServer.Caption = std::u16string(texts->radServer);
    radServers.Caption = std::u16string(texts->radServers);
    radClient.Caption = std::u16string(texts->radClient);
    // The five install buttons share one text.
    for (TButton* button : {&btnAll, &btnServer, &btnServer1, &btnServer2, &btnClient})
        button->Caption = std::u16string(texts->Install);
    btnCancel.Caption = std::u16string(texts->Close);
    // Only English moves these buttons to the right; btnAll and btnClient keep their place in each
    // language.
    if (bIsEnglish) {
        btnServer.Left = 280;
        btnServer1.Left = 230;
        btnServer2.Left = 230;
    }
}
