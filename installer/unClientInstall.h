#pragma once
// The installer wizard: its pages, their checks, the language of its texts, the settings and
// branding files read at start, reinstall detection, the shortcuts and the end of a run. Ports:
// registry, file system, profile files, shell, shell links, access control, message boxes,
// renderer (through the steps it calls: services, the COM+ catalog, the database, automation).

#include "foundation/ProgramFolders.h"
#include "foundation/unFormBase.h"
#include "installer/AnswersFile.h"
#include "installer/InstallerStart.h"
#include "toolkit/forms/ComCtrls.h"
#include "toolkit/forms/ExtCtrls.h"

// One start-menu or desktop link of the client programs: what it starts, its name, its file,
// and the product key value (HKCU) that takes its name once it is saved, if any.
struct TPlannedShortcut {
    std::u16string Target;
    std::u16string Name;
    std::u16string LinkFile;
    std::u16string_view CaptionValue;
};

// The shortcut step's links, in the order they are saved, and the program group they share.
struct TShortcutPlan {
    bool AllUsers = false;
    std::u16string Group;
    std::u16string ClientCaption;
    std::u16string AgentCaption;
    std::vector<TPlannedShortcut> Links;
    std::vector<std::u16string> LinkFiles() const;
};

// The agreement file Finish writes into the install folder.
std::u16string AgreementFilePath(std::u16string_view installFolder);

class TfrmClientInstall : public TfrmFormBase {
public:
    explicit TfrmClientInstall(TInstallerStart start = {});

    TPanel pnlBanner{this, u"pnlBanner", 0, 0, 500, 64};
    TImage imgBanner{&pnlBanner, u"imgBanner", 0, 0, 500, 64};
    TLabel labMain{&pnlBanner, u"labMain", 32, 16, u"欢迎使用 Tabvero单机版 安装向导"};
    TLabel labDetail{&pnlBanner, u"labDetail", 48, 32};
    TPageControl pcMain{this, u"pcMain", 8, 72, 484, 261};

    TTabSheet tabFirst{&pcMain, u"tabFirst"};
    TLabel labFirstHint1{&tabFirst, u"labFirstHint1", 24, 40,
                         u"建议你在继续安装之前,先关闭其它正在运行的程序,以避免在安装过程中出现可能"
                         u"的冲突"};
    TLabel labFirstHint2{&tabFirst, u"labFirstHint2", 24, 96,
                         u"请单击\"下一步\"继续,或\"取消\"退出安装"};
    TRadioButton rabInstall{&tabFirst, u"rabInstall", 24, 140, 200, 17, u"重新安装"};
    TComboBox comboLang{&tabFirst, u"comboLang", 352, 220, 120, 20};

    TTabSheet tabAgree{&pcMain, u"tabAgree"};
    TLabel Label1{&tabAgree, u"Label1", 8, 6,
                  u"请仔细阅读下面使用许可协议,在继续安装之前你必须接受本协议"};
    TMemo Memo1{&tabAgree, u"Memo1", 8, 26, 466, 180};
    TRadioButton radAgree{&tabAgree, u"radAgree", 8, 214, 200, 17, u"我接受该协议"};
    TRadioButton radNoAgree{&tabAgree, u"radNoAgree", 8, 234, 200, 17, u"我不接受该协议"};

    TTabSheet tabDir{&pcMain, u"tabDir"};
    TLabel labDirHint{&tabDir, u"labDirHint", 24, 24, u"安装程序将安装%s到如下文件夹."};
    TLabel Label5{&tabDir, u"Label5", 24, 60,
                  u"继续安装,请单击\"下一步\".如果想选择其它文件夹,请单击\"选择...\"."};
    TImage imgDir{&tabDir, u"imgDir", 24, 114, 32, 32};
    TEdit edDir{&tabDir, u"edDir", 64, 120, 300, 21};
    TButton Button1{&tabDir, u"Button1", 376, 119, 75, 22, u"选择..."};
    TCheckBox chkUserDir{&tabDir, u"chkUserDir", 24, 156, 300, 17, u"安装到操作系统的用户目录下"};

    TTabSheet tabIdentity{&pcMain, u"tabIdentity"};
    TLabel Label13{&tabIdentity, u"Label13", 24, 20, u"请输入操作系统的管理员账户名称及密码"};
    TLabel Label11{&tabIdentity, u"Label11", 96, 60, u"账户名称："};
    TEdit edCOMUser{&tabIdentity, u"edCOMUser", 170, 56, 200, 21};
    TLabel Label12{&tabIdentity, u"Label12", 96, 92, u"密码："};
    TEdit edCOMUserPW{&tabIdentity, u"edCOMUserPW", 170, 88, 200, 21};
    TLabel Label14{&tabIdentity, u"Label14", 24, 150,
                   u"注意：如果当前操作系统是Win2003及以上，并且操作系统用户的名字"};
    TLabel Label15{&tabIdentity, u"Label15", 24, 170,
                   u"不是Administrator 则要求必须输入账户及密码,否则可能会导致有些"};
    TLabel Label16{&tabIdentity, u"Label16", 24, 190, u"系统服务因为权限的问题而不能正常启动！"};

    TTabSheet tabDB{&pcMain, u"tabDB"};
    TLabel Label9{&tabDB, u"Label9", 24, 10, u"请输入如下数据库登录信息 和 新建数据库名."};
    TLabel Label4{&tabDB, u"Label4", 60, 38, u"数据库服务器："};
    TEdit edDBSvr{&tabDB, u"edDBSvr", 160, 34, 200, 21};
    TLabel Label7{&tabDB, u"Label7", 60, 64, u"数据库用户："};
    TEdit edDBUser{&tabDB, u"edDBUser", 160, 60, 200, 21};
    TLabel Label8{&tabDB, u"Label8", 60, 90, u"登录密码："};
    TEdit edDBUserPW{&tabDB, u"edDBUserPW", 160, 86, 200, 21};
    TLabel Label10{&tabDB, u"Label10", 60, 124, u"新建数据库名："};
    TEdit edDBName{&tabDB, u"edDBName", 160, 120, 200, 21};
    TCheckBox chkbDataFilePath{&tabDB, u"chkbDataFilePath",          24, 154, 200,
                               17,     u"自定义数据文件的存储路径："};
    TEdit edDataFilePath{&tabDB, u"edDataFilePath", 224, 152, 230, 21};
    TLabel labDataFilePath{&tabDB, u"labDataFilePath", 224, 178, u"SQL Server所在机器上的有效路径"};
    TCheckBox chkDemoData{&tabDB, u"chkDemoData", 24, 204, 300, 17, u"导入演示数据"};
    TPanel pnlDB{&tabDB, u"pnlDB", 92, 90, 300, 60, u"正在创建数据库..."};

    TTabSheet tabCOM{&pcMain, u"tabCOM"};
    TLabel Label2{&tabCOM, u"Label2", 24, 60,
                  u"中间件服务器 的IP地址:(如果就是本机,请直接点击\"下一步\")"};
    TEdit edCOMIP{&tabCOM, u"edCOMIP", 24, 90, 200, 21};

    TTabSheet tabInstall{&pcMain, u"tabInstall"};
    TLabel labInstall{&tabInstall, u"labInstall", 24, 60, u"正在拷贝文件..."};
    TLabel labCopyFile{&tabInstall, u"labCopyFile", 24, 84};
    TProgressBar pb{&tabInstall, u"pb", 24, 110, 436, 18};

    TTabSheet tabFinished{&pcMain, u"tabFinished"};
    TLabel Label6{&tabFinished, u"Label6", 24, 30, u"安装成功"};
    TLabel labFinishHint{&tabFinished, u"labFinishHint", 24, 70, u"%s已经在你的计算机中安装完毕。"};
    TLabel Label3{&tabFinished, u"Label3", 24, 110, u"请单击\"完成\"结束安装."};

    TButton btnPrior{this, u"btnPrior", 213, 366, 75, 22, u"< 上一步"};
    TButton btnNext{this, u"btnNext", 301, 366, 75, 22, u"下一步 >"};
    TTimer Timer1{this, u"Timer1"};

    // The wizard state.
    std::u16string sDestDir;
    bool bNoInputData = false;
    bool bCanClose = false;
    std::u16string OEMMsg;
    std::u16string OEMMsg2;
    std::u16string sClientName_Ribbon;
    std::u16string ExDBDataFile;
    std::u16string sCaption_Client;
    std::u16string sCaption_Agent;
    bool bIsExcel2013_x64 = false;
    // The shared driver folder was taken over in this run: nothing found in it is trusted.
    bool bSharedFolderTakenOver = false;
    // The branding file was missing or damaged: the program ends before it changes anything.
    bool bBrandingFailed = false;
    // The answers of an unattended run, which fill the page fields (none: the user fills them).
    const TAnswersFile* Answers = nullptr;
    // Finish ran to its end.
    bool bFinished = false;
    // The check that ended the program, when one did.
    std::u16string sRefusedBy;

    const TInstallerStart& Start() const { return FStart; }
    // The install kind tests: the first command-line parameter is exactly the kind's text.
    bool IsInstallKind(std::u16string_view kind) const;
    // The name of the check that leaving the page by Next runs (the log and the unattended
    // run name it), or of the input that enables Next there; empty when there is none.
    std::u16string_view PageCheck(const TTabSheet* page) const;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void DoIdle() override;
    void ApplyLanguage() override;
    void btnOKClick() override;
    void btnCancelClick() override;

    void btnNextClick();
    void btnPriorClick();
    void pcMainChange();
    void comboLangChange();
    void LoadAgreementText();
    void LoadSetupIni();
    void ApplyProductName();
    // False when the branding file is missing or damaged; the message is shown and the
    // program ends.
    bool LoadBranding();
    void CheckSpreadsheetBitness();
    // The start-menu and desktop shortcuts of the installed programs, and the captions that
    // the installed application reads.
    void CreateClientShortcuts(bool allUsers);
    // The same in two halves: which links, in which files, and then making them.
    TShortcutPlan PlanClientShortcuts(bool allUsers);
    void MakeClientShortcuts(const TShortcutPlan& plan);
    void EnsureProgramGroup(const std::u16string& group, bool allUsers);
    void CreateShortcut(const std::u16string& target, const std::u16string& name,
                        const std::u16string& linkFile);
    bool CheckDestFolder(const std::u16string& path, bool askCreate, bool noAsciiCheck);
    // Creates, takes over or refuses a folder of programs, telling the person when refused.
    TFolderOutcome PrepareFolder(const std::u16string& path, TTakeOver takeOver);
    void AppendPCFolder(std::u16string_view folder);
    void Button1Click();
    void chkUserDirClick();
    void chkbDataFilePathClick();
    void rabInstallClick();
    // Finish's agreement file, License.txt, from the agreement page's text.
    void SaveAgreement();
    void Timer1Timer();

private:
    TInstallerStart FStart;
    void ApplyFonts();
    void ApplyControlTexts();
    bool LeavePage(const TTabSheet* page);
    bool LeaveFolderPage();
    void ApplyBranding();
    // Closes the window the way Cancel does.
    void CloseInstaller();
    // The answers' language and page fields, once the window is shown.
    void ApplyAnswers();
    void ApplyAccountAnswers();
};
