/*
 * Checks the state the wizard starts in: its language, titles, default folder and server,
 * settings, branding and first page. Each test puts its registry values, files, services or
 * parameters in place first, because the wizard reads them while it is built and shown. Wizard()
 * stops after building, which is enough for the default server and the branding check, while
 * ShownWizard() also shows the window. The registry lasts for the whole test, so a later wizard
 * sees what an earlier one stored.
 */
#include "core/Base64.h"
#include "foundation/SettingsFile.h"
#include "foundation/unReg_File.h"
#include "tests/support/ReadOnlyMedium.h"
#include "tests/support/WizardFixture.h"

namespace {

using WizardStart = TWizardTest;

TEST_F(WizardStart, AFirstRunShowsTheDesignedDefaults) {
    // An empty language value has to give the simplified Chinese texts expected below.
    Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", u"");
    ClearLangLoaded();
    const auto wizard = ShownWizard();
    EXPECT_EQ(Application.Title, u"Tabvero单机版安装程序");
    EXPECT_EQ(wizard->Caption, u"程序安装");
    EXPECT_EQ(Page(*wizard), u"tabFirst");
    EXPECT_EQ(wizard->labMain.Caption, u"欢迎使用 Tabvero单机版 安装向导");
    EXPECT_EQ(wizard->edDir.Text, u"C:\\Velkor\\PC");
    EXPECT_FALSE(wizard->rabInstall.Visible);
    EXPECT_TRUE(wizard->chkUserDir.Visible);
    EXPECT_EQ(wizard->labDirHint.Caption, u"安装程序将安装 Tabvero单机版 到如下文件夹.");
    EXPECT_EQ(wizard->labFinishHint.Caption, u" Tabvero单机版 已经在你的计算机中安装完毕。");
    // The name carries a blank on both sides, which is where the blanks around it in the hint
    // labels come from.
    EXPECT_EQ(wizard->sClientName_Ribbon, u" Tabvero单机版 ");
    EXPECT_EQ(wizard->SymbolLine1.Caption, u"Velkor");
    EXPECT_EQ(UserValue(u"AlignToCenter"), u"(none)"); // no settings file
    EXPECT_TRUE(Boxes.Shown().empty());
}

// No service gives ".\", ready for an instance name to be typed. The default instance MSSQLSERVER
// gives ".", and for a named one the part after the dollar sign follows the backslash, so
// MSSQL$SQLEXPRESS becomes .\SQLEXPRESS.
TEST_F(WizardStart, TheDefaultServerFollowsTheFirstSqlServerService) {
    struct {
        std::u16string service;
        std::u16string server;
    } cases[] = {{u"", u".\\"}, {u"MSSQLSERVER", u"."}, {u"MSSQL$SQLEXPRESS", u".\\SQLEXPRESS"}};
    for (const auto& c : cases) {
        // A new set of services per row keeps an earlier row's service from being found first.
        TFakeServiceControl services;
        if (!c.service.empty())
            services.Add(c.service);
        TPortBinding<IServiceControl> binding(services);
        EXPECT_EQ(Wizard()->edDBSvr.Text, c.server) << TextToUtf8(c.service);
    }
}

// Three things are kept apart: the flag the wizard started with, the selector's entry and the
// stored CurLang. For A, B and C they agree, with items 0, 1 and 2. For X the selector falls to
// item 0 and stores A, while sLangFlag stays X.
TEST_F(WizardStart, TheStartLanguageRetitlesTheWizardAndStaysItsFlag) {
    struct {
        std::u16string flag;
        int item;
        std::u16string title, caption, stored;
    } cases[] = {
        {u"C", 2, u"Tabvero Personal Setup", u"Setup", u"C"},
        {u"B", 1, u"Tabvero單機版安裝程式", u"程式安裝", u"B"},
        // An unknown flag takes the English texts until the selector has stored "A".
        {u"X", 0, u"Tabvero Personal Setup", u"程序安装", u"A"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        const auto wizard = ShownWizard();
        EXPECT_EQ(Application.Title, c.title);
        EXPECT_EQ(wizard->Caption, c.caption);
        EXPECT_EQ(wizard->comboLang.ItemIndex, c.item);
        EXPECT_EQ(UserValue(u"CurLang"), c.stored);
        EXPECT_EQ(wizard->sLangFlag, c.flag);
    }
}

TEST_F(WizardStart, EnglishTextsAndFontsAndPickingSimplifiedAgainKeepsTheStartFlag) {
    UseLanguage(u"C");
    const auto wizard = ShownWizard();
    EXPECT_EQ(wizard->Font.Name, u"Tahoma");
    EXPECT_EQ(wizard->Font.Size, 8);
    EXPECT_EQ(wizard->Label11.Left, 105);
    EXPECT_EQ(wizard->btnNext.Caption, u"Next>");
    EXPECT_EQ(wizard->btnCancel.Caption, u"Cancel");
    EXPECT_EQ(wizard->btnOK.Caption, u"finish");
    EXPECT_EQ(wizard->Label14.Caption, u"");
    // The double blanks are expected: the sentence has its own blanks and the padded product name
    // adds one on each side.
    EXPECT_EQ(wizard->labDirHint.Caption,
              u"Setup will install  Tabvero Personal  into the following folder.");
    EXPECT_EQ(wizard->labMain.Caption, u"Welcome to  Tabvero Personal  Setup Wizard");

    // Picking a language at run time stores it and switches font and captions at once, but
    // sLangFlag keeps the start value. Code that tests sLangFlag therefore still sees C here.
    wizard->comboLang.ItemIndex = 0;
    wizard->comboLangChange();
    EXPECT_EQ(wizard->sLangFlag, u"C");
    EXPECT_EQ(UserValue(u"CurLang"), u"A");
    EXPECT_EQ(wizard->Font.Name, u"宋体");
    EXPECT_EQ(wizard->btnCancel.Caption, u"取消");
    EXPECT_EQ(wizard->labFirstHint1.Caption,
              u"建议你在继续安装之前,先关闭其它正在运行的程式,以避免在安装过程中出现可能的冲突");
    // The new language's title in the hint; the start flag still makes it 伺服器-free text.
    EXPECT_EQ(wizard->labDirHint.Caption, u"安装程序将安装 Tabvero单机版 到如下文件夹.");
    wizard->pcMain.SetActivePage(wizard->tabDB);
    // The description is written when the page changes, so the handler has to run after the page
    // is set.
    wizard->pcMainChange();
    EXPECT_EQ(wizard->labDetail.Caption, u"安装资料库之前,需要先登录资料库伺服器");
}

TEST_F(WizardStart, TraditionalTexts) {
    UseLanguage(u"B");
    const auto wizard = ShownWizard();
    EXPECT_EQ(wizard->radAgree.Caption, u"我接受該協議");
    EXPECT_EQ(wizard->Label8.Caption, u"登入口令：");
    EXPECT_EQ(wizard->btnOK.Caption, u"完成");
    EXPECT_EQ(wizard->labDetail.Caption, u"此嚮導將會在你的電腦中安裝 Tabvero單機版 ");
}

TEST_F(WizardStart, SettingsFileValuesAndTheirAbsence) {
    // The folder gets its PC part here as well: D:\Apps becomes D:\Apps\PC. DEFAULT_DB appears
    // twice, and the one in the later section must not override MYDB.
    WriteIni("SysSetup.ini", u"[Setup]\r\nDEFAULT_PATH=D:\\Apps\r\nIMPORT_DATA_HINT=演示\r\n"
                             u"DEFAULT_DB=MYDB\r\nDEFAULT_SA_PW=pw1\r\nIMPORT_DATA=yes\r\n"
                             u"IMPORT_DATA_FILE=demo.dat\r\nAlignToCenter=1\r\n"
                             u"[Other]\r\nDEFAULT_DB=IGNORED\r\n");
    const auto wizard = ShownWizard();
    EXPECT_EQ(wizard->edDir.Text, u"D:\\Apps\\PC");
    EXPECT_EQ(wizard->chkDemoData.Caption, u"演示");
    EXPECT_TRUE(wizard->chkDemoData.Checked);
    EXPECT_EQ(wizard->edDBName.Text, u"MYDB");
    EXPECT_EQ(wizard->edDBUserPW.Text, u"pw1");
    EXPECT_EQ(wizard->ExDBDataFile, u"demo.dat");
    EXPECT_EQ(UserValue(u"AlignToCenter"), u"1");
    // A plain settings file is the user's own and must survive the start.
    EXPECT_TRUE(std::filesystem::exists(BinPath("SysSetup.ini")));
}

// An empty DEFAULT_PATH counts as not given. AlignToCenter is stored as 1 for "1", but "yes"
// becomes 0; without a settings file the value is not written.
TEST_F(WizardStart, EmptyOrUnusualSettingsFallBack) {
    WriteIni("SysSetup.ini", u"[S]\r\nDEFAULT_PATH=\r\nAlignToCenter=yes\r\n");
    const auto wizard = ShownWizard();
    EXPECT_EQ(wizard->edDir.Text, u"C:\\Velkor\\PC");
    EXPECT_EQ(wizard->edDBName.Text, u"ZORVATEKDB");
    EXPECT_FALSE(wizard->chkDemoData.Checked);
    EXPECT_EQ(UserValue(u"AlignToCenter"), u"0");
}

TEST_F(WizardStart, TheEncodedSettingsFileIsUsedOnlyWithoutThePlainOneAndLeavesNothing) {
    // The file holds encoded ANSI bytes, so the text is converted before it is encoded.
    const std::string plain = TextToAnsi(u"[Setup]\r\nDEFAULT_DB=FROMCODE\r\n");
    WriteBin("SysSetup2.ini", EncodeSettingsBytes(plain));
    // The wizard is a temporary and is destroyed at the end of this statement, so the checks below
    // see what is left after it has gone.
    EXPECT_EQ(ShownWizard()->edDBName.Text, u"FROMCODE");
    EXPECT_FALSE(std::filesystem::exists(BinPath("SysSetup.ini")));
    EXPECT_TRUE(std::filesystem::exists(BinPath("SysSetup2.ini")));

    // With both files present the plain one wins, and neither is removed.
    WriteIni("SysSetup.ini", u"[Setup]\r\nDEFAULT_DB=PLAIN\r\n");
    EXPECT_EQ(ShownWizard()->edDBName.Text, u"PLAIN");
    EXPECT_TRUE(std::filesystem::exists(BinPath("SysSetup.ini")));
    EXPECT_TRUE(std::filesystem::exists(BinPath("SysSetup2.ini")));
}

TEST_F(WizardStart, TheEncodedSettingsApplyFromAMediumThatCannotBeWritten) {
    const std::string plain =
        TextToAnsi(u"[Setup]\r\nDEFAULT_DB=FROMCODE\r\nDEFAULT_SA_PW=s3cret\r\n");
    WriteBin("SysSetup2.ini", EncodeSettingsBytes(plain));
    // Marks an earlier installation. Finding it later shows that start-up carried on after reading
    // the settings.
    Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"PCPart", u"D:\\Old\\PC");
    TReadOnlyMedium medium(Temp.Files(), Start.sProgramDir);
    // Locals are destroyed in reverse order, wizard first, then this binding, then the medium.
    // Declaring them in another order could leave the wizard using a file system that no longer
    // exists.
    TPortBinding<IFileSystem> binding(medium);
    const auto wizard = ShownWizard();
    EXPECT_EQ(wizard->edDBName.Text, u"FROMCODE");
    EXPECT_EQ(wizard->edDBUserPW.Text, u"s3cret");
    // Showing the window went on past the settings: the reinstall was found.
    EXPECT_TRUE(wizard->rabInstall.Visible);
    EXPECT_EQ(wizard->edDir.Text, u"D:\\Old\\PC");
    EXPECT_TRUE(medium.Written.empty());
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(WizardStart, AnEncodedFileThatDoesNotDecodeCountsAsKeysMissing) {
    // Blanks and the exclamation mark lie outside the Base64 alphabet. The wizard then starts with
    // the built-in database name and folder, as it does without a settings file.
    WriteBin("SysSetup2.ini", "not base64 at all!");
    const auto wizard = ShownWizard();
    EXPECT_EQ(wizard->edDBName.Text, u"ZORVATEKDB");
    EXPECT_EQ(wizard->edDir.Text, u"C:\\Velkor\\PC");
    EXPECT_FALSE(std::filesystem::exists(BinPath("SysSetup.ini")));
}

TEST_F(WizardStart, BrandingRenamesTitlesAgentAgreementAndDivider) {
    // a12 is the product name in the titles, a16 the divider text and a18 the agent in OEMMsg2.
    // a13 and a17 are the long and short company names in the agreement.
    Branding({{u"a12", u"Acme"},
              {u"a13", u"Acme Holdings Ltd"},
              {u"a16", u"Acme Corp"},
              {u"a17", u"AcmeSoft"},
              {u"a18", u"Acme Agent"}});
    const auto wizard = ShownWizard();
    EXPECT_EQ(Application.Title, u"Acme单机版安装程序");
    EXPECT_EQ(wizard->OEMMsg, u"Acme");
    EXPECT_EQ(wizard->OEMMsg2, u"Acme Agent");
    EXPECT_EQ(wizard->SymbolLine1.Caption, u"Acme Corp");
    EXPECT_EQ(wizard->labMain.Caption, u"欢迎使用 Acme单机版 安装向导");
    const std::u16string agreement = wizard->Memo1.Lines.Text();
    EXPECT_NE(agreement.find(u"本软件由Acme Holdings Ltd（以下简称“AcmeSoft”）"), agreement.npos);
    // The replaced company name and the sentence on free use must be gone, while the licence
    // wording checked last has to remain.
    EXPECT_EQ(agreement.find(u"维尔科"), agreement.npos);
    EXPECT_EQ(agreement.find(u"单机版--可以永久免费使用"), agreement.npos);
    EXPECT_NE(agreement.find(u"非独占许可。"), agreement.npos);
}

TEST_F(WizardStart, AnEmptyProductNameKeepsTabveroAndTheSentenceGoesInEveryLanguage) {
    Branding({{u"a12", u""}});
    for (const auto flag : {u"A", u"B", u"C"}) {
        UseLanguage(flag);
        const auto wizard = ShownWizard();
        EXPECT_NE(Application.Title.find(u"Tabvero"), std::u16string::npos);
        const std::u16string agreement = wizard->Memo1.Lines.Text();
        // The search text ends just before the character that simplified and traditional Chinese
        // write differently, so it covers both. The English sentence needs its own search.
        EXPECT_EQ(agreement.find(u"可以永久免"), agreement.npos);
        EXPECT_EQ(agreement.find(u"The personal version is free"), agreement.npos);
    }
}

// Both rows name the expected path. The damaged file adds a line break and a reason after it, so
// the texts are compared by their start.
TEST_F(WizardStart, AMissingOrDamagedBrandingFileEndsTheProgramBeforeAnythingChanges) {
    struct {
        const char* bytes; // nullptr: no file
        std::u16string shown;
    } cases[] = {
        {nullptr, u"缺少文件，程序结束运行！\r\n" + Temp.Path() + u"bin\\PInfo.dat"},
        {"damaged", u"缺少文件，程序结束运行！\r\n" + Temp.Path() + u"bin\\PInfo.dat\r\n"}};
    for (const auto& c : cases) {
        // Neither row may find a file left from before. Removing one that does not exist is not an
        // error.
        std::filesystem::remove(BinPath("PInfo.dat"));
        if (c.bytes)
            WriteBin("PInfo.dat", c.bytes);
        Boxes.Clear();
        Application.Reset();
        // Counted before the wizard is built, so writes during building would show up as well as
        // those from Show.
        const int writes = Registry.Writes;
        TFakeServiceControl services;
        services.Add(u"RpcSs");
        TPortBinding<IServiceControl> binding(services);
        const auto wizard = Wizard();
        EXPECT_TRUE(wizard->bBrandingFailed);
        EXPECT_TRUE(Application.Terminated());
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_TRUE(Boxes.Shown()[0].Text.starts_with(c.shown))
            << TextToUtf8(Boxes.Shown()[0].Text);
        // Showing the window after the failure must change nothing: the write count stays the same
        // and AlignToCenter stays unset.
        wizard->Show();
        EXPECT_EQ(Registry.Writes, writes);
        EXPECT_EQ(UserValue(u"AlignToCenter"), u"(none)");
    }
}

// The comparison is case-sensitive: "WEB" opens tabCOM, while "web" is ignored and starts on
// tabFirst. "COM" also starts there, as it affects the folder and not the first page.
TEST_F(WizardStart, TheInstallKindIsTheExactFirstParameter) {
    struct {
        std::vector<std::u16string> params;
        std::u16string page;
        std::u16string ribbonTitle;
    } cases[] = {
        {{}, u"tabFirst", u" Tabvero单机版 "},
        {{u"web"}, u"tabFirst", u" Tabvero单机版 "},
        {{u"WEB"}, u"tabCOM", u" Tabvero单机版 "},
        {{u"WEB_CLIENT"}, u"tabCOM", u" Tabvero单机版 "},
        {{u"CLIENT"}, u"tabDir", u" Tabvero单机版 "},
        {{u"COM"}, u"tabFirst", u" Tabvero单机版 "},
    };
    for (const auto& c : cases) {
        const auto wizard = ShownWizard(c.params);
        EXPECT_EQ(Page(*wizard), c.page);
        // The timer runs exactly in the rows that skip the first page.
        EXPECT_EQ(wizard->Timer1.Enabled, c.page != u"tabFirst");
        EXPECT_EQ(wizard->sClientName_Ribbon, c.ribbonTitle);
    }
}

TEST_F(WizardStart, ProductNamesWithServerAndClientWordsLoseThemByKind) {
    // The name is made of the words for network server and client. WEB drops the first and leaves
    // 客户端, CLIENT drops the second and leaves 网络服务器, and then the edition word 单机版 is added.
    Branding({{u"a12", u"网络服务器客户端"}});
    EXPECT_EQ(ShownWizard({u"WEB"})->labDirHint.Caption,
              u"安装程序将安装 客户端单机版 到如下文件夹.");
    EXPECT_EQ(ShownWizard({u"CLIENT"})->labDirHint.Caption,
              u"安装程序将安装 网络服务器单机版 到如下文件夹.");
    const auto full = ShownWizard();
    // Without a parameter the ribbon name still loses the client word, while the folder hint keeps
    // both. In traditional Chinese just the word for server is exchanged, 服务器 for 伺服器, and the
    // rest of the branded name stays as given.
    EXPECT_EQ(full->sClientName_Ribbon, u" 网络服务器单机版 ");
    UseLanguage(u"B");
    EXPECT_EQ(ShownWizard()->labDirHint.Caption,
              u"安裝程式將安裝 网络伺服器客户端單機版 到如下資料夾.");
}

TEST_F(WizardStart, AReinstallStartsInTheLastFolderWithTheReinstallOption) {
    // A stored PCPart is what makes this a reinstall. Its folder is used as it stands, the
    // reinstall option comes up checked and the user folder option is hidden.
    UserRegWriteStr(sProductKey, u"PCPart", u"E:\\Old\\PC");
    const auto wizard = ShownWizard();
    EXPECT_TRUE(wizard->rabInstall.Visible);
    EXPECT_TRUE(wizard->rabInstall.Checked);
    EXPECT_FALSE(wizard->chkUserDir.Visible);
    EXPECT_EQ(wizard->edDir.Text, u"E:\\Old\\PC");
    UseLanguage(u"C");
    const auto english = ShownWizard();
    english->rabInstallClick();
    EXPECT_EQ(english->Caption, u"程序安装");
}

} // namespace
