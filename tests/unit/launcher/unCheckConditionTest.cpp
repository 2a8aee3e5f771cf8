/*
 * Drives the condition-check window against fake services, message boxes, automation, registry,
 * shell and renderer, and compares its modal result, marks and messages with the expected ones. A
 * test arranges the fakes first, then runs the window through Run or CheckConditions, and reads
 * the outcome once it has closed. Answers and closing clicks are queued beforehand, because the
 * modal call does not return until the window is gone. Where a test needs other services or
 * another shell, it binds a local fake for the length of a scope. Loops clear the shared recorders
 * that their assertions read, so one case does not show up in the next.
 */
#include "launcher/unCheckCondition.h"
#include "tests/support/LauncherFixture.h"

namespace {

class CheckWindow : public TLauncherTest {
protected:
    // The baseline passes both lines: a running default engine instance and 32-bit Excel. A test
    // then changes just the condition it is about.
    CheckWindow() {
        Services.Add(u"MSSQLSERVER", ScValue::Running);
        Excel(false);
    }

    // The window as CheckConditions shows it, kept after it has closed; its modal result.
    int Run(std::unique_ptr<TfrmCheckCondition>& form, int kind = 1) {
        // The form goes into the caller's pointer rather than a local, so that its marks, captions
        // and timer can still be read after ShowModal has returned.
        form = CreateForm<TfrmCheckCondition>(Dir);
        form->bIsPC = true;
        form->SetCheckKind(kind);
        // The checks run from this timer's tick, so it has to be on before the modal call; a
        // window shown without it checks nothing.
        form->Timer1.Enabled = true;
        return form->ShowModal();
    }
    // Encodes the visibility of six images as digits, in the order database, IIS, spreadsheet,
    // with the pass mark before the failure mark in each pair. "100010" reads as database passed,
    // IIS unmarked, spreadsheet passed; "010000" as database failed and the other lines unmarked.
    static std::u16string Marks(const TfrmCheckCondition& form) {
        std::u16string marks;
        for (const TImage* mark : {&form.imgDB, &form.imgDB_NO, &form.imgIIS, &form.imgIIS_NO,
                                   &form.imgExcel, &form.imgExcel_NO})
            marks += mark->Visible ? u'1' : u'0';
        return marks;
    }
};

// Expected when an engine service is found but cannot be started, as opposed to finding no engine
// at all.
constexpr std::u16string_view NotStarted = u"数据库软件（MSSQL/MSDE）未能正常启动，请检查原因！";
// Expected after the user has answered no to OfferSetup.
constexpr std::u16string_view InstallFirst = u"继续安装本系统前，请先安装MS系列数据库！";
constexpr std::u16string_view OfferSetup =
    u"没有在本机检测出MS系列数据库，是否现在安装免费数据库 MSDE2000 ?";

// A stopped engine does not fail the line, because the check starts it and then counts it as
// passed. A named instance serves as well as the default one. Only a refused start gives the
// failure mark, with one message.
TEST_F(CheckWindow, TheDatabaseLineByTheEngineServiceState) {
    struct {
        const char* what;
        std::u16string service;
        std::uint32_t state;
        std::uint32_t startError;
        bool passed;
        std::u16string marks;
        std::vector<std::u16string> boxes;
    } cases[] = {
        {"running default instance", u"MSSQLSERVER", ScValue::Running, 0, true, u"100010", {}},
        {"stopped default instance", u"MSSQLSERVER", ScValue::Stopped, 0, true, u"100010", {}},
        {"stopped named instance only", u"MSSQL$NAMED", ScValue::Stopped, 0, true, u"100010", {}},
        {"start request refused",
         u"MSSQLSERVER",
         ScValue::Stopped,
         1053,
         false,
         u"010000",
         {std::u16string(NotStarted)}},
    };
    for (const auto& c : cases) {
        // This local fake stands in for the fixture's services while the binding lives. The form
        // is declared after the binding and is therefore destroyed before it.
        TFakeServiceControl services;
        // An unrelated running service is listed beside the engine. The refused case must still
        // fail, so a check satisfied by just any running service would be caught here.
        services.Add(u"Spooler", ScValue::Running);
        // Add returns the new entry, which lets the start error be set on it directly; 0 means
        // that the start succeeds.
        services.Add(c.service, c.state).StartError = c.startError;
        TPortBinding<IServiceControl> binding(services);
        Boxes.Clear();
        Automation.Log.clear();
        std::unique_ptr<TfrmCheckCondition> form;
        EXPECT_EQ(Run(form) == mrOk, c.passed) << c.what;
        EXPECT_EQ(Marks(*form), c.marks) << c.what;
        EXPECT_EQ(BoxTexts(), c.boxes) << c.what;
        // For the two stopped cases this shows that the check itself started the service, since
        // they began in the state Stopped.
        if (!c.startError) {
            EXPECT_EQ(services.Find(c.service)->State, ScValue::Running) << c.what;
        }
        // A failed database line ends the check before the spreadsheet program is started.
        EXPECT_EQ(Automation.Log.empty(), !c.passed) << c.what;
    }
}

// The fake clock must advance by exactly 1500 between creation and closing. That pins the sum of
// the wait for the tick and the delay before closing, not how the two share it.
TEST_F(CheckWindow, ChecksRunOnceOnTheFirstTickAndPassHalfASecondLater) {
    const auto shown = Renderer.Now();
    std::unique_ptr<TfrmCheckCondition> form;
    EXPECT_EQ(Run(form), mrOk);
    EXPECT_EQ(Renderer.Now() - shown, 1500u);
    // The timer is off afterwards, so no further tick can repeat the checks.
    EXPECT_FALSE(form->Timer1.Enabled);
    EXPECT_TRUE(form->bIsExcel32);
}

TEST_F(CheckWindow, WithoutAServiceManagerTheSystemIsIncomplete) {
    Services.OpenManagerError = 5;
    std::unique_ptr<TfrmCheckCondition> form;
    EXPECT_EQ(Run(form), mrCancel);
    // An assertion that stops the test, because back() on an empty list would be undefined. Only
    // the last message is compared, so earlier ones would not fail the test.
    ASSERT_FALSE(Boxes.Shown().empty());
    EXPECT_EQ(Boxes.Shown().back().Text, u"操作系统不完整！");
    EXPECT_EQ(Marks(*form), u"010000");
}

// With neither an engine nor its setup on the medium there is nothing to offer: one message
// explains the situation, no question is asked and the shell is not used.
TEST_F(CheckWindow, NoEngineAndNoSetupOnTheMedium) {
    TFakeServiceControl empty;
    TPortBinding<IServiceControl> binding(empty);
    std::unique_ptr<TfrmCheckCondition> form;
    EXPECT_EQ(Run(form), mrCancel);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{
                              u"没有在本机检测出MS系列数据库！\r\n"
                              u"继续安装本系统前，请先安装MS系列数据库！\r\n"
                              u"本版安装程序不含数据库 MSDE2000，请单独安装MS系列数据库，"
                              u"或者重新下载含有MSDE2000的安装程序！"});
    EXPECT_TRUE(Shell.Starts.empty());
    EXPECT_EQ(Marks(*form), u"010000");
}

TEST_F(CheckWindow, NoEngineTheUserRefusesTheSetup) {
    TFakeServiceControl empty;
    TPortBinding<IServiceControl> binding(empty);
    EngineSetup(u"[Options]\r\nSAPWD=Medium#Pw1\r\n");
    // The answer is queued before Run, as the question appears inside the modal call.
    Boxes.Answer(idNo);
    std::unique_ptr<TfrmCheckCondition> form;
    EXPECT_EQ(Run(form), mrCancel);
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{std::u16string(OfferSetup),
                                                       std::u16string(InstallFirst)}));
    // Masking with mbYesNo checks that the offer was a yes/no question while leaving its other
    // flags, such as an icon, open.
    EXPECT_EQ(Boxes.Shown()[0].Flags & mbYesNo, mbYesNo);
    EXPECT_TRUE(Shell.Starts.empty());
}

// After a yes the window shows a password hint, starts the setup, waits for it and repeats the
// check. The hint depends on whether the settings file states SAPWD; the final result depends
// solely on whether an engine service exists after the wait.
TEST_F(CheckWindow, NoEngineTheUserAgreesAndTheSetupRunsAndIsWaitedFor) {
    struct {
        const char* what;
        std::u16string settings;
        bool installs;
        std::u16string hint;
    } cases[] = {
        {"setup states the password, installs an engine", u"[Options]\r\nSAPWD=Medium#Pw1\r\n",
         true,
         u"免费数据库 MSDE2000 安装后，数据库管理员账户 SA 的密码是：Medium#Pw1\r\n"
         u"请记下这个密码，安装本系统时需要输入它！"},
        {"setup states none, installs nothing", u"[Options]\r\nINSTANCE=X\r\n", false,
         u"免费数据库 MSDE2000 的安装程序将请你为数据库管理员账户 SA "
         u"设定密码，请记下这个密码，安装本系统时需要输入它！"},
        {"no settings file", u"", true,
         u"免费数据库 MSDE2000 的安装程序将请你为数据库管理员账户 SA "
         u"设定密码，请记下这个密码，安装本系统时需要输入它！"},
    };
    for (const auto& c : cases) {
        // Removes the settings left by the previous case, which the last case must not find. On
        // the first pass there is nothing to delete, and remove then just returns false.
        std::filesystem::remove(Temp.HostPath() / "bin/MSDERelA/Setup.ini");
        EngineSetup(c.settings);
        TFakeServiceControl services;
        TPortBinding<IServiceControl> binding(services);
        TFakeShell shell;
        TPortBinding<IShell> shellBinding(shell);
        shell.Startable = {Dir + u"bin\\MSDERelA\\Setup.exe"};
        // Plays the setup's effect during the wait. The engine appears as Stopped, so a passing
        // case also needs the repeated check to start it: "100010" follows from being added, then
        // started, then passed.
        shell.WhileWaiting = [&] {
            if (c.installs)
                services.Add(u"MSSQL$MSDE", ScValue::Stopped);
        };
        Boxes.Clear();
        Boxes.Answer(idYes);
        std::unique_ptr<TfrmCheckCondition> form;
        EXPECT_EQ(Run(form) == mrOk, c.installs) << c.what;
        // After the setup no further message: a failing setup shows only in the repeated check.
        EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{std::u16string(OfferSetup), c.hint}))
            << c.what;
        // Stops the test if nothing was started, since the lines below index the first entry.
        ASSERT_EQ(shell.Starts.size(), 1u) << c.what;
        EXPECT_EQ(shell.Starts[0].File, Dir + u"bin\\MSDERelA\\Setup.exe");
        EXPECT_EQ(shell.Starts[0].Parameters, u"");
        EXPECT_EQ(shell.Starts[0].ShowCommand, SW_SHOWNORMAL);
        EXPECT_TRUE(shell.Starts[0].Waited);
        EXPECT_EQ(Marks(*form), c.installs ? u"100010" : u"010000") << c.what;
    }
}

// Covers where the bitness comes from. Excel reports its own, WPS alone counts as 32-bit, and a
// registry value of x64 is enough to pass with no automation server present. When nothing is found
// the flag ends up false as well, so it has meaning only together with a pass.
TEST_F(CheckWindow, TheSpreadsheetLineAndTheBitnessItReports) {
    struct {
        const char* what;
        std::function<void()> install;
        bool passed;
        bool is32;
    } cases[] = {
        {"32-bit Excel", [this] { Excel(false); }, true, true},
        {"64-bit Excel", [this] { Excel(true); }, true, false},
        {"only WPS", [this] { Wps(); }, true, true},
        {"Office's registry says 64-bit",
         [this] {
             Registry.Set(TRegRoot::LocalMachine, u"SOFTWARE\\Microsoft\\Office\\16.0\\Outlook",
                          u"Bitness", std::u16string(u"x64"));
         },
         true, false},
        {"nothing", [] {}, false, false},
    };
    for (const auto& c : cases) {
        // Both sources are wiped before install runs. Otherwise the x64 value written by the
        // fourth case would let the last case, which expects nothing to be found, pass the check.
        Automation.Servers.clear();
        Registry.DeleteKeyTree(TRegRoot::LocalMachine, u"SOFTWARE\\Microsoft");
        c.install();
        Boxes.Clear();
        std::unique_ptr<TfrmCheckCondition> form;
        EXPECT_EQ(Run(form) == mrOk, c.passed) << c.what;
        EXPECT_EQ(form->bIsExcel32, c.is32) << c.what;
        // The failing case reads "100001": the database line has already passed by the time the
        // spreadsheet line fails.
        EXPECT_EQ(Marks(*form), c.passed ? u"100010" : u"100001") << c.what;
        EXPECT_EQ(
            BoxTexts(),
            c.passed
                ? std::vector<std::u16string>{}
                : std::vector<std::u16string>{u"没有检测到 Excel或WPS，继续安装本系统前，请先安装 "
                                              u"Excel或WPS，"
                                              u"推荐首选Excel ！"})
            << c.what;
    }
}

// Kind 1 checks both lines, 2 and 3 the database, 5 the spreadsheet, and 4 neither, which still
// ends in mrOk. A line that is not chosen is greyed and gets no pass mark, and the IIS line is
// greyed for all five kinds.
TEST_F(CheckWindow, TheCheckKindChoosesTheLines) {
    struct {
        int kind;
        bool database, spreadsheet;
    } cases[] = {
        {1, true, true}, {2, true, false}, {3, true, false}, {4, false, false}, {5, false, true}};
    for (const auto& c : cases) {
        Automation.Log.clear();
        std::unique_ptr<TfrmCheckCondition> form;
        EXPECT_EQ(Run(form, c.kind), mrOk) << c.kind;
        EXPECT_EQ(form->labDB1.Enabled(), c.database) << c.kind;
        EXPECT_EQ(form->labDB2.Enabled(), c.database) << c.kind;
        EXPECT_EQ(form->labExcel1.Enabled(), c.spreadsheet) << c.kind;
        EXPECT_EQ(form->labExcel2.Enabled(), c.spreadsheet) << c.kind;
        EXPECT_FALSE(form->labIIS1.Enabled() || form->labIIS2.Enabled()) << c.kind;
        EXPECT_EQ(form->imgDB.Visible(), c.database) << c.kind;
        EXPECT_EQ(form->imgExcel.Visible(), c.spreadsheet) << c.kind;
        // An empty automation log shows that the spreadsheet program was not even tried, rather
        // than tried with its result hidden.
        EXPECT_EQ(Automation.Log.empty(), !c.spreadsheet) << c.kind;
    }
}

TEST_F(CheckWindow, ClosedBeforeTheTickNothingIsChecked) {
    // Queued before the window opens, so the close takes effect ahead of the first tick.
    Renderer.CloseBox(u"frmCheckCondition");
    // A stopped engine makes a check visible: had one run, the service would have been started and
    // would now be Running.
    Services.Find(u"MSSQLSERVER")->State = ScValue::Stopped;
    std::unique_ptr<TfrmCheckCondition> form;
    EXPECT_EQ(Run(form), mrCancel);
    EXPECT_EQ(Services.Find(u"MSSQLSERVER")->State, ScValue::Stopped);
    EXPECT_EQ(Marks(*form), u"000000");
}

// CheckConditions runs the same window and returns its result by value. Is32 is compared for the
// passing call only, because a failed check gives it no meaning.
TEST_F(CheckWindow, CheckConditionsGivesThePassAndTheBitness) {
    Excel(true);
    const TCheckResult passed = CheckConditions(1, true, Dir);
    EXPECT_TRUE(passed.Passed);
    EXPECT_FALSE(passed.Is32);
    Automation.Servers.clear();
    const TCheckResult failed = CheckConditions(1, true, Dir);
    EXPECT_FALSE(failed.Passed);
}

TEST_F(CheckWindow, AWindowChecksNothingUntilItsTimerIsSwitchedOn) {
    Services.Find(u"MSSQLSERVER")->State = ScValue::Stopped;
    const auto form = CreateForm<TfrmCheckCondition>(Dir);
    form->SetCheckKind(1);
    form->Show();
    // More than three times the 1500 that a complete run takes, so a running timer would have
    // fired by now.
    Renderer.Advance(5000);
    EXPECT_EQ(Services.Find(u"MSSQLSERVER")->State, ScValue::Stopped);
    EXPECT_TRUE(Automation.Log.empty());
    EXPECT_FALSE(form->btnOK.Visible || form->btnCancel.Visible);
}

TEST_F(CheckWindow, TextsAndMessagesInEachLanguage) {
    struct {
        std::u16string flag;
        std::u16string title, db1, db2, iis1, iis2, excel2, font;
        std::u16string failure;
    } cases[] = {
        {u"A", u"安装条件检测", u"数据库软件", u"（MSSQL2000、MSDE2000及以上）",
         u"IIS（Internet 信息服务）", u"（安装时需要操作系统安装光盘）",
         u"（ExcelXP、Excel2003及以上）", u"宋体", std::u16string(NotStarted)},
        {u"B", u"安裝條件檢測", u"資料庫軟體", u"（MSSQL2000、MSDE2000及以上）",
         u"IIS（Internet 資訊服務）", u"（安裝時需要作業系統安裝光碟）",
         u"（ExcelXP、Excel2003及以上）", u"宋体",
         u"資料庫軟體（MSSQL/MSDE）未能正常啟動，請檢查原因！"},
        {u"C", u"Installation conditon inspection", u"Database software",
         u"(MSSQL2000、MSDE2000 and above)", u"IIS（Internet information service）",
         u"(Need OS install disc)", u"（ExcelXP、Excel2003 and above）", u"Tahoma",
         u"The SQL is not worked,please check!"},
    };
    Services.Find(u"MSSQLSERVER")->State = ScValue::Stopped;
    // The refused start makes the check stop at the database line, so each language yields exactly
    // one message to compare.
    Services.Find(u"MSSQLSERVER")->StartError = 1053;
    for (const auto& c : cases) {
        // The language is set before the form is created, so the captions and the font can be read
        // from a fresh window.
        UseLanguage(c.flag);
        Boxes.Clear();
        std::unique_ptr<TfrmCheckCondition> form;
        EXPECT_EQ(Run(form), mrCancel);
        EXPECT_EQ(form->Caption, c.title);
        EXPECT_EQ(form->labDB1.Caption, c.db1);
        EXPECT_EQ(form->labDB2.Caption, c.db2);
        EXPECT_EQ(form->labIIS1.Caption, c.iis1);
        EXPECT_EQ(form->labIIS2.Caption, c.iis2);
        EXPECT_EQ(form->labExcel1.Caption, u"Excel \\ WPS");
        EXPECT_EQ(form->labExcel2.Caption, c.excel2);
        EXPECT_EQ(form->Font.Name, c.font);
        EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{c.failure});
        EXPECT_FALSE(form->imgIIS.Visible || form->imgIIS_NO.Visible);
    }
}

// The cases without a setup come first on purpose: the files EngineSetup writes are not removed
// inside the loop, so a later case without them would find the setup.
TEST_F(CheckWindow, TheOtherMessagesInTraditionalAndEnglish) {
    TFakeServiceControl empty;
    TPortBinding<IServiceControl> binding(empty);
    struct {
        std::u16string flag;
        bool withSetup;
        std::vector<std::u16string> boxes;
    } cases[] = {
        {u"B",
         false,
         {u"沒有在本機檢測出MS系列資料庫！\r\n繼續安裝本系統前，請先安裝MS系列資料庫！\r\n"
          u"本版安裝程式不含資料庫 MSDE2000，請單獨安裝MS系列資料庫，"
          u"或者重新下載含有MSDE2000的安裝程式！"}},
        {u"C",
         false,
         {u"The machine does not detect SQL databse!\r\nPlease install SQL database first!"}},
        {u"B",
         true,
         {u"沒有在本機檢測出MS系列資料庫，是否現在安裝免費資料庫 MSDE2000 ?",
          u"繼續安裝本系統前，請先安裝MS系列資料庫！"}},
        {u"C",
         true,
         {u"The machine does not detect SQL databse,do you want to install msde2000?",
          u"Please install MSSQL first!"}},
    };
    for (const auto& c : cases) {
        if (c.withSetup)
            EngineSetup();
        UseLanguage(c.flag);
        Boxes.Clear();
        Boxes.Answer(idNo);
        EXPECT_FALSE(CheckConditions(1, true, Dir).Passed);
        EXPECT_EQ(BoxTexts(), c.boxes);
    }
}

// The first half fails at the spreadsheet line in two languages without clearing the boxes, so
// both messages are compared as one list. The second half swaps in an empty service list and
// therefore fails earlier, at the database line.
TEST_F(CheckWindow, TheSpreadsheetMessageAndThePasswordHintInTraditionalAndEnglish) {
    Automation.Servers.clear();
    UseLanguage(u"B");
    EXPECT_FALSE(CheckConditions(1, true, Dir).Passed);
    UseLanguage(u"C");
    EXPECT_FALSE(CheckConditions(1, true, Dir).Passed);
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{
                              u"沒有檢測到 Excel或WPS，繼續安裝本系統前，請先安裝 Excel或WPS，"
                              u"推薦首選Excel ！",
                              u"Please install Excel first!"}));

    TFakeServiceControl empty;
    TPortBinding<IServiceControl> binding(empty);
    // The password contains a format specifier on purpose. It has to appear in the hint unchanged,
    // which would break if text holding the password were used as a format string again.
    EngineSetup(u"[Options]\r\nSAPWD=x%sY\r\n");
    Boxes.Clear();
    Boxes.Answer(idYes);
    EXPECT_FALSE(CheckConditions(1, true, Dir).Passed);
    // Two boxes, the offer and the hint. No spreadsheet message follows although no server is
    // registered, because the failed database line ends the check. The language is still the one
    // set for the previous message.
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    EXPECT_EQ(Boxes.Shown()[1].Text,
              u"After the MSDE2000 setup the password of the database administrator account SA "
              u"is: x%sY\r\nPlease write it down: the installation of this system will need it!");
    UseLanguage(u"B");
    Boxes.Clear();
    Boxes.Answer(idYes);
    EXPECT_FALSE(CheckConditions(1, true, Dir).Passed);
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    EXPECT_EQ(Boxes.Shown()[1].Text, u"免費資料庫 MSDE2000 安裝後，資料庫管理員帳戶 SA 的密碼是："
                                     u"x%sY\r\n請記下這個密碼，安裝本系統時需要輸入它！");
}

} // namespace
