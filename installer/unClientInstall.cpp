/*
 * Drives the wizard's pages from the first display to the start of the install pipeline. Next runs
 * the check of the page being left, and only a passed check moves pcMain on; pcMainChange then
 * sets heading, buttons and log for the page now active, while DoIdle keeps the buttons in step
 * with the fields. Fields are filled in layers, each over the one before: constructor defaults,
 * values found on the machine, then the answers of an unattended run. FormCreate loads the
 * branding first, and when that fails FormShow prepares nothing. The handlers share sDestDir,
 * OEMMsg and bCanClose.
 */
#include "installer/unClientInstall.h"

#include "core/Text.h"
#include "database/unPrepareDatabase.h"
#include "foundation/InstallLog.h"
#include "foundation/ProductNames.h"
#include "foundation/unLanguage.h"
#include "foundation/unProbes.h"
#include "foundation/unReg_File.h"
#include "installer/AgreementTexts.h"
#include "installer/ComAccountPassword.h"
#include "installer/InstallPipeline.h"
#include "installer/PageCaptions.h"
#include "installer/TextEdits.h"
#include "installer/WizardPictures.h"
#include "integration/unCOMPlusAdmin.h"
#include "integration/unInstallService2.h"
#include "platform/port/Shell.h"

TfrmClientInstall::TfrmClientInstall(TInstallerStart start)
    : TfrmFormBase(u"frmClientInstall"), FStart(std::move(start)) {
    Caption = u"程序安装";
    ClientWidth = 500;
    ClientHeight = 396;
    Position = poScreenCenter;
    Font.Name = u"宋体";
    Font.Size = 9;
    pnlBanner.BevelOuter = bvNone;
    pnlBanner.Color = clWindow;
    imgBanner.Stretch = true;
    imgBanner.Picture.LoadFromBytes(BannerPicture());
    labMain.Font.Style = fsBold;
    // Where the divider line puts itself when it paints: a move during its paint would leave the
    // strip it uncovers unpainted.
    SymbolLine1.SetBounds(10, 338, 476, 15);
    btnOK.SetBounds(300, 366, 75, 22);
    btnOK.Caption = u"完成";
    // Finish takes Next's place on the last page, and Enter with it.
    btnOK.Visible = false;
    btnCancel.SetBounds(388, 366, 75, 22);
    btnNext.Default = true;
    btnNext.OnClick = [this] { btnNextClick(); };
    btnPrior.OnClick = [this] { btnPriorClick(); };

    rabInstall.Checked = true;
    rabInstall.Visible = false;
    rabInstall.OnClick = [this] { rabInstallClick(); };
    comboLang.Items = {u"简体中文", u"繁體中文", u"English"};
    comboLang.ItemIndex = 0;
    comboLang.OnChange = [this] { comboLangChange(); };
    labFirstHint1.WordWrap = true;
    labFirstHint1.Width = 430;

    Label1.Font.Style = fsBold;
    Memo1.Lines.SetText(AgreementText(0));
    Memo1.ReadOnly = true;
    Memo1.Color = clInfoBk;
    // The refusal is preselected, so DoIdle keeps Next disabled on this page until radAgree is
    // chosen.
    radNoAgree.Checked = true;

    labDirHint.WordWrap = true;
    labDirHint.Width = 430;
    Label5.WordWrap = true;
    Label5.Width = 430;
    imgDir.Transparent = true;
    imgDir.Picture.LoadFromBytes(FolderPicture());
    edDir.Text = u"C:\\Velkor";
    Button1.OnClick = [this] { Button1Click(); };
    chkUserDir.OnClick = [this] { chkUserDirClick(); };

    edCOMUserPW.PasswordChar = u'*';

    edDBSvr.Text = u".";
    edDBUser.Text = u"SA";
    edDBUserPW.PasswordChar = u'*';
    edDBName.Text = u"ZORVATEKDB";
    chkbDataFilePath.OnClick = [this] { chkbDataFilePathClick(); };
    edDataFilePath.Enabled = false;
    labDataFilePath.Enabled = false;
    pnlDB.Visible = false;

    edCOMIP.Text = u"127.0.0.1";
    Label6.Font.Style = fsBold;
    labFinishHint.WordWrap = true;
    labFinishHint.Width = 430;

    Timer1.Enabled = false;
    Timer1.Interval = 1000;
    Timer1.OnTimer = [this] { Timer1Timer(); };
    ActiveControl = &btnNext;
}

// Only the first parameter counts and the comparison is exact, so a kind in lower case or in
// second place does not match. The emptiness test comes first because front() on an empty vector
// is undefined.
bool TfrmClientInstall::IsInstallKind(std::u16string_view kind) const {
    return !FStart.Params.empty() && FStart.Params.front() == kind;
}

void TfrmClientInstall::FormCreate() {
    TfrmFormBase::FormCreate();
    if (!LoadBranding())
        return;
    std::u16string title = LangText(u" Tabvero单机版 ", u" Tabvero單機版 ", u" Tabvero Personal ");
    if (!OEMMsg.empty())
        title = ReplaceFirst(title, sDefaultProductName, OEMMsg);
    Application.Title = Trim(title) + LangText(u"安装程序", u"安裝程式", u" Setup");

    const std::u16string service = FindSqlService();
    // The default instance is written as a dot. A named instance's service has a six-character
    // prefix, so MSSQL$SALES gives .\SALES. The size test is needed because substr throws when it
    // starts beyond the end of the text.
    edDBSvr.Text = service == u"MSSQLSERVER"
                       ? std::u16string(u".")
                       : u".\\" + (service.size() > 6 ? service.substr(6) : std::u16string());
    PrepareDependencyServices();

    const std::u16string flag = UserRegReadStr(sProductKey, u"CurLang");
    // No stored flag, or A, keeps the texts the controls were built with and leaves the list on
    // its first entry.
    if (flag.empty() || flag == u"A")
        return;
    comboLang.ItemIndex = LangFlagToIndex(flag);
    comboLangChange();
}

void TfrmClientInstall::FormShow() {
    TfrmFormBase::FormShow();
    if (bBrandingFailed)
        return;
    ExDBDataFile.clear();
    ApplyProductName();
    bNoInputData = false;

    pcMain.ActivePageIndex = 0;
    pcMainChange();

    // A remembered folder marks a reinstallation: it becomes the target, and the choice of the
    // user's own folder is hidden. Without one, \PC is added to the constructor's default, which
    // gives C:\Velkor\PC.
    const std::u16string lastFolder = UserRegReadStr(sProductKey, u"PCPart");
    rabInstall.Visible = !lastFolder.empty();
    if (rabInstall.Visible)
        edDir.Text = lastFolder;
    else
        edDir.Text = edDir.Text() + u"\\PC";
    chkUserDir.Visible = !rabInstall.Visible;
    labCopyFile.Caption = u"";
    // Comes after the defaults and the remembered folder, so that the answers replace them, and
    // before the timer is enabled below, because its tick reads the folder field.
    ApplyAnswers();

    // These kinds skip the opening pages. The timer then presses Next on the address page, whose
    // following page is the install page, so the pipeline starts without a click.
    if (IsInstallKind(u"WEB") || IsInstallKind(u"WEB_CLIENT")) {
        pcMain.SetActivePage(tabCOM);
        Timer1.Enabled = true;
    } else if (IsInstallKind(u"CLIENT")) {
        // The check reports through bCanClose. When it is set, the wizard stays where it is and
        // the timer is not started.
        CheckSpreadsheetBitness();
        if (bCanClose)
            return;
        pcMain.SetActivePage(tabDir);
        Timer1.Enabled = true;
    }
}

void TfrmClientInstall::Timer1Timer() {
    CheckDestFolder(edDir.Text, false, false);
    sDestDir = Trim(edDir.Text());
    // Stopped before Next is pressed: pcMainChange processes messages, and a further tick arriving
    // there would press Next again on whatever page is then active.
    Timer1.Enabled = false;
    StayOnTop = true;
    Show();
    btnNextClick();
}

void TfrmClientInstall::btnNextClick() {
    // Blocks a second press while the checks run. Nothing here enables the button again, not even
    // after a refusal; DoIdle does so from the state of the active page.
    btnNext.Enabled = false;
    // Whoever filled the password fields (the user, the settings file, the registry, the
    // answers), their texts never reach the log.
    RunLogSecret(edCOMUserPW.Text());
    RunLogSecret(edDBUserPW.Text());
    const TTabSheet* page = pcMain.ActivePage();
    const bool passed = LeavePage(page);
    // The bitness check of the first page logs itself: it also runs at start.
    if (page != &tabFirst && !PageCheck(page).empty())
        RunLog(u"CHECK", std::u16string(PageCheck(page)) + (passed ? u" passed" : u" refused"));
    if (!passed)
        return;
    int index = pcMain.ActivePageIndex + 1;
    // Next steps over the address page, which only the WEB kinds open directly. Counting pages
    // from 0, leaving the database page (4) gives 5, the address page, and so 6, the install page.
    if (index == tabCOM.PageIndex())
        ++index;
    pcMain.ActivePageIndex = index;
    pcMainChange();
    // Started after pcMainChange, so that the install page with its progress bar is already
    // showing when the long work begins.
    if (pcMain.ActivePage() == &tabInstall)
        RunInstallPipeline(*this);
}

// The check of the page being left by Next; false keeps the wizard on it.
bool TfrmClientInstall::LeavePage(const TTabSheet* page) {
    if (page == &tabFirst) {
        CheckSpreadsheetBitness();
        return !bCanClose;
    }
    if (page == &tabDir)
        return LeaveFolderPage();
    if (page == &tabIdentity) {
        const std::u16string account = Trim(edCOMUser.Text());
        const std::u16string password = Trim(edCOMUserPW.Text());
        // The account is optional: if either field is blank after trimming, the page passes
        // without a check. Only a complete pair is tested.
        return account.empty() || password.empty() || CheckComPlusAccount(account, password);
    }
    if (page == &tabDB) {
        TDatabasePage db;
        db.sServer = edDBSvr.Text;
        db.sUser = edDBUser.Text;
        db.sPassword = edDBUserPW.Text;
        db.sDBName = edDBName.Text;
        db.bCustomPath = chkbDataFilePath.Checked;
        db.sPath = edDataFilePath.Text;
        db.bImportDemoData = chkDemoData.Checked;
        db.bReinstallVisible = rabInstall.Visible;
        return PrepareDatabase(db, pnlDB, bNoInputData);
    }
    return true;
}

bool TfrmClientInstall::LeaveFolderPage() {
    sDestDir = edDir.Text;
    // A closing backslash is dropped from both the path and the field, so that the folder appended
    // below is joined by a single one.
    if (EndsStr(u"\\", sDestDir)) {
        sDestDir.pop_back();
        edDir.Text = sDestDir;
    }
    if (IsInstallKind(u"COM"))
        sDestDir += u"\\COM+";
    AppendPCFolder(u"PC");
    if (!CheckDestFolder(sDestDir, true, false))
        return false;
    // The registry fills both fields before ApplyAccountAnswers runs. In the other order these
    // assignments would overwrite the answers.
    edCOMUser.Text = RegReadStr(TRegRoot::LocalMachine, sProductKey, u"COMUser");
    edCOMUserPW.Text =
        ReadComAccountPassword(RegReadStr(TRegRoot::LocalMachine, sProductKey, u"COMUserPW"));
    ApplyAccountAnswers();
    return true;
}

// Makes sDestDir end in the given folder without doubling it, and shows the result in the field.
// The path is compared in upper case, so the folder must be passed in upper case too. C:\Velkor
// becomes C:\Velkor\PC, c:\velkor\pc stays as typed, and D:\MYPC still gets \PC because whole
// pieces are compared.
void TfrmClientInstall::AppendPCFolder(std::u16string_view folder) {
    // The last piece that is not empty: a folder typed with a backslash after PC ends in PC.
    std::u16string last;
    std::u16string piece;
    for (const char16_t c : UpperCase(sDestDir) + u"\\") {
        if (c != u'\\' && c != u'/') {
            piece += c;
            continue;
        }
        if (!Trim(piece).empty())
            last = Trim(piece);
        piece.clear();
    }
    if (last == folder)
        return;
    sDestDir += u"\\" + std::u16string(folder);
    edDir.Text = sDestDir;
}

// Goes back without running a check, and steps over the address page as Next does. There is no
// lower bound here: DoIdle disables the button on page 0.
void TfrmClientInstall::btnPriorClick() {
    int index = pcMain.ActivePageIndex - 1;
    if (index == tabCOM.PageIndex())
        --index;
    pcMain.ActivePageIndex = index;
    pcMainChange();
}

void TfrmClientInstall::pcMainChange() {
    const TTabSheet* page = pcMain.ActivePage();
    const TPageCaption caption =
        PageCaption(page ? std::u16string_view(page->Name) : std::u16string_view());
    std::u16string heading = LangText(caption.Heading[0], caption.Heading[1], caption.Heading[2]);
    std::u16string detail = LangText(caption.Detail[0], caption.Detail[1], caption.Detail[2]);
    if (!OEMMsg.empty()) {
        heading = StringReplace(heading, sDefaultProductName, OEMMsg);
        detail = StringReplace(detail, sDefaultProductName, OEMMsg);
    }
    // Runs on the detail line only, and changes nothing in a text without these two Chinese words,
    // such as an English one.
    if (sLangFlag != u"A")
        detail = StringReplace(StringReplace(detail, u"数据库", u"资料库"), u"服务器", u"伺服器");
    labMain.Caption = heading;
    labDetail.Caption = detail;
    RunLog(u"PAGE", (page ? page->Name : std::u16string(u"(none)")) + u" " + heading);

    const bool last = page == &tabFinished;
    btnOK.Visible = last;
    btnNext.Visible = !btnOK.Visible;
    btnCancel.Visible = btnNext.Visible;
    btnPrior.Visible = btnNext.Visible;
    // Lets the new page paint before a caller such as btnNextClick goes on with long work on this
    // thread.
    Application.ProcessMessages();
}

// Works the buttons out afresh from the page and its fields, so that no edit field needs a change
// handler of its own to enable Next.
void TfrmClientInstall::DoIdle() {
    const TTabSheet* page = pcMain.ActivePage();
    const bool last = page == &tabFinished;
    btnOK.Enabled = last;
    btnPrior.Enabled = pcMain.ActivePageIndex > 0;
    bool next = !last;
    if (page == &tabAgree)
        next = next && radAgree.Checked;
    else if (page == &tabDir)
        next = next && !Trim(edDir.Text()).empty();
    else if (page == &tabCOM)
        next = next && !Trim(edCOMIP.Text()).empty();
    btnNext.Enabled = next;
}

void TfrmClientInstall::comboLangChange() {
    ChangeLangFlag(comboLang.ItemIndex);
    ApplyLanguage();
    // The page has not changed, but its heading and detail line are worked out there and must
    // follow the new language.
    pcMainChange();
    ApplyProductName();
}

void TfrmClientInstall::chkUserDirClick() {
    // Ticking the box fixes the path and locks the field. Clearing it brings back the default
    // folder, not what was typed before.
    if (chkUserDir.Checked) {
        edDir.Text = Port<IShell>().SpecialFolder(TSpecialFolder::AppData) + u"\\Velkor\\PC";
        edDir.Enabled = false;
    } else {
        edDir.Text = u"C:\\Velkor\\PC";
        edDir.Enabled = true;
    }
}

void TfrmClientInstall::chkbDataFilePathClick() {
    edDataFilePath.Enabled = chkbDataFilePath.Checked;
    labDataFilePath.Enabled = chkbDataFilePath.Checked;
}

// btnNextClick logs a CHECK line for each page named here except the first, so a check added to
// LeavePage needs its name here to appear in the log.
std::u16string_view TfrmClientInstall::PageCheck(const TTabSheet* page) const {
    if (page == &tabFirst)
        return u"spreadsheet-bitness";
    if (page == &tabAgree)
        return u"agreement";
    if (page == &tabDir)
        return u"install-folder";
    if (page == &tabIdentity)
        return u"account";
    if (page == &tabDB)
        return u"database";
    if (page == &tabCOM)
        return u"server-address";
    return {};
}

void TfrmClientInstall::ApplyAnswers() {
    if (!Answers)
        return;
    if (const auto language = Answers->Field(u"Language")) {
        // Any value other than English or Traditional selects entry 0, simplified Chinese.
        comboLang.ItemIndex = SameText(*language, u"English")       ? 2
                              : SameText(*language, u"Traditional") ? 1
                                                                    : 0;
        comboLangChange();
    }
    // A field absent from the answers leaves the control as it is, while one that is present but
    // empty clears it.
    const auto text = [this](std::u16string_view field, TEdit& edit) {
        if (const auto value = Answers->Field(field))
            edit.Text = *value;
    };
    text(u"Folder", edDir);
    text(u"Server", edDBSvr);
    text(u"User", edDBUser);
    text(u"Password", edDBUserPW);
    text(u"Database", edDBName);
    if (const auto demo = Answers->Field(u"DemoData"))
        chkDemoData.Checked = SameText(*demo, u"yes");
    if (const auto folder = Answers->Field(u"DataFileFolder")) {
        // An empty folder clears the box. The handler is called so that the path field is enabled
        // or disabled to match.
        chkbDataFilePath.Checked = !folder->empty();
        chkbDataFilePathClick();
        edDataFilePath.Text = *folder;
    }
}

// The folder page fills the account from the registry; the answers take its place.
void TfrmClientInstall::ApplyAccountAnswers() {
    if (!Answers)
        return;
    if (const auto account = Answers->Field(u"Account"))
        edCOMUser.Text = *account;
    if (const auto password = Answers->Field(u"AccountPassword"))
        edCOMUserPW.Text = *password;
}
