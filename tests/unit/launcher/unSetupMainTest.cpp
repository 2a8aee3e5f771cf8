#include "launcher/unSetupMain.h"
#include "tests/support/LauncherFixture.h"

namespace {

class LauncherWindow : public TLauncherTest {
protected:
    // A running engine and 32-bit Excel let the condition checks pass, so a click on the install
    // button gets as far as starting the installer.
    LauncherWindow() {
        Services.Add(u"MSSQLSERVER", ScValue::Running);
        Excel(false);
    }

    // Shows the window without entering a message loop, so a test can act on it step by step.
    // Application keeps a plain pointer while the caller owns the window, so the returned pointer
    // must be held for as long as the application may use the window.
    std::unique_ptr<TfrmSetupMain> Shown() {
        auto window = CreateForm<TfrmSetupMain>(Dir);
        Application.MainForm = window.get();
        window->Show();
        return window;
    }
    // The window's life as the program runs it: shown, the user's steps given before, closed.
    std::unique_ptr<TfrmSetupMain> RunToClose() {
        // The closing click is queued before Run, which would otherwise have no user step to end
        // it. Clicks that a test queued earlier come first, and the window is returned for
        // inspection after the loop has ended.
        Renderer.Click(u"frmSetupMain", u"btnCancel");
        auto window = CreateForm<TfrmSetupMain>(Dir);
        Application.Run(*window);
        return window;
    }
};

// The fixed beginning of every branding failure message; an error text may follow it.
constexpr std::u16string_view MissingFile = u"缺少文件，程序结束运行！\r\n";

// Both flags give the branded Simplified Chinese window, and opening it leaves the stored flag as
// it was. The title and the agent's name come from the branding, while the other languages use
// fixed texts.
TEST_F(LauncherWindow, OpensBrandedInSimplifiedChineseWithOnlyThePersonalEditionChoosable) {
    for (const std::u16string flag : {u"", u"A"}) {
        UseLanguage(flag);
        const auto window = Shown();
        EXPECT_EQ(window->Caption, u"Tabvero 安装 - 单机版");
        EXPECT_EQ(window->SymbolLine1.Caption, u"Tabvero");
        EXPECT_EQ(window->Image1.Picture.Bytes(), Banner());
        EXPECT_EQ(window->radClient.Caption, u"Excel客户端、Tabfill - 安装");
        EXPECT_EQ(window->radAll.Caption, u"单机版快速安装（包括 数据库MSDE2000 ）");
        EXPECT_TRUE(window->bIsPC);
        EXPECT_TRUE(window->radAll.Checked && window->radAll.Enabled && window->btnAll.Enabled);
        // The element type is spelled out because the list mixes labels, radio buttons and
        // buttons, whose different pointer types would not let it be deduced.
        for (const TControl* control : std::initializer_list<const TControl*>{
                 &window->radServer, &window->Label6, &window->radServers, &window->Label7,
                 &window->Label8, &window->radClient, &window->Label9, &window->Label3,
                 &window->btnServer, &window->btnServer1, &window->btnServer2, &window->btnClient})
            EXPECT_FALSE(control->Enabled) << TextToUtf8(control->Name);
        EXPECT_FALSE(window->Label5.Visible);
        EXPECT_FALSE(window->btnOK.Visible);
        EXPECT_EQ(window->btnCancel.Caption, u"关闭");
        EXPECT_EQ(window->comboLang.ItemIndex, 0);
        EXPECT_EQ(window->comboLang.Items.Count(), 3);
        EXPECT_EQ(window->ClientWidth, 585);
        EXPECT_EQ(window->ClientHeight, 436);
        EXPECT_EQ(UserValue(u"CurLang"), flag);
        EXPECT_TRUE(Boxes.Shown().empty());
        EXPECT_FALSE(Application.Terminated());
    }
}

// Opening in a language other than the default replaces the branded title and agent name by fixed
// ones. The unknown flag X also takes this path: it selects entry 0 and is stored as "A", yet
// shows the fixed title, unlike a window opened with "A" itself.
TEST_F(LauncherWindow, TheStoredLanguageOpensTheWindowWithTheFixedTitle) {
    struct {
        std::u16string flag;
        int item;
        std::u16string stored, title, label1, radAll, radClient, install, close, font;
        // Expected Left positions of the install buttons. English moves them to the right, from
        // 181 to 280 for btnServer and to 230 for btnServer1 and btnServer2, which share one
        // position.
        int fontSize, server, server1;
    } cases[] = {
        {u"B", 1, u"B", u"V6.2版 安裝程式 - 單機版", u"請選擇安裝類型：",
         u"單機版快速安裝（包括 資料庫MSDE2000 ）", u"Excel用戶端、Fillora - 安裝", u"安裝...",
         u"關閉", u"宋体", 9, 181, 181},
        {u"C", 2, u"C", u"V6.2 Setup Program  - Personal", u"Please select a installation:",
         u"Overall express install for personal edition (including MSDE2000)",
         u"Excel Client,Report Agent - Setup", u"Setup...", u"Exit", u"Tahoma", 8, 280, 230},
        // Any other value: the first list entry, stored as "A".
        {u"X", 0, u"A", u"V6.2版 安装程序 - 单机版", u"请选择安装类型：",
         u"单机版快速安装（包括 数据库MSDE2000 ）", u"Excel客户端、Fillora - 安装", u"安装...",
         u"关闭", u"宋体", 9, 181, 181},
    };
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        const auto window = Shown();
        EXPECT_EQ(window->comboLang.ItemIndex, c.item);
        EXPECT_EQ(UserValue(u"CurLang"), c.stored);
        EXPECT_EQ(window->Caption, c.title);
        EXPECT_EQ(window->Label1.Caption, c.label1);
        EXPECT_EQ(window->radAll.Caption, c.radAll);
        EXPECT_EQ(window->radClient.Caption, c.radClient);
        for (const TButton* button : {&window->btnAll, &window->btnServer, &window->btnServer1,
                                      &window->btnServer2, &window->btnClient})
            EXPECT_EQ(button->Caption, c.install);
        EXPECT_EQ(window->btnCancel.Caption, c.close);
        EXPECT_EQ(window->Font.Name, c.font);
        EXPECT_EQ(window->Font.Size, c.fontSize);
        EXPECT_EQ(window->btnServer.Left, c.server);
        EXPECT_EQ(window->btnServer1.Left, c.server1);
        EXPECT_EQ(window->btnServer2.Left, c.server1);
        // The branding's divider and banner stay; the greyed options stay greyed.
        EXPECT_EQ(window->SymbolLine1.Caption, u"Tabvero");
        EXPECT_FALSE(window->radServer.Enabled || window->btnServer.Enabled);
    }
}

// The order 2, 1, 0 matters: the window opens at entry 0, so each step is a real change, and the
// last one returns to Simplified Chinese for the assertions after the loop.
TEST_F(LauncherWindow, ChangingTheLanguageStoresItsFlagAndRewritesEveryCaption) {
    const auto window = Shown();
    struct {
        int item;
        std::u16string flag, label9, label3, label5, radServers, label8;
        int server;
    } cases[] = {
        {2, u"C", u"Recommended for remote computers from a network server to download the client ",
         u"installation program to install.",
         u"Suited for both the server and the client machines for quick setup.",
         u"Server - Advanced Setup", u"Network server - install", 280},
        {1, u"B", u"建議遠端的電腦直接從 網路伺服器 下載用戶端安裝程式進行安裝，",
         u"這樣就可以省去拷貝安裝程式的麻煩。", u"適合在既是作伺服器又作客戶機的電腦上快速安裝。",
         u"伺服器 - 高級安裝", u"網路伺服器 - 安裝", 181},
        {0, u"A", u"建议远程的计算机直接从 网络服务器 下载客户端安装程序进行安装，",
         u"这样就可以省去拷贝安装程序的麻烦。", u"适合在既是作服务器又作客户机的电脑上快速安装。",
         u"服务器 - 高级安装", u"网络服务器 - 安装", 181},
    };
    for (const auto& c : cases) {
        window->comboLang.ItemIndex = c.item;
        // The handler is called by the test itself, right after the index it reads has been set.
        window->comboLangChange();
        EXPECT_EQ(UserValue(u"CurLang"), c.flag);
        EXPECT_EQ(GetLangFlag(), c.flag);
        EXPECT_EQ(window->Label9.Caption, c.label9);
        EXPECT_EQ(window->Label3.Caption, c.label3);
        EXPECT_EQ(window->Label5.Caption, c.label5);
        EXPECT_EQ(window->radServers.Caption, c.radServers);
        EXPECT_EQ(window->Label8.Caption, c.label8);
        EXPECT_EQ(window->btnServer.Left, c.server);
        // The list must still hold three entries after its captions have been rewritten, which
        // would fail if a change appended the languages again.
        EXPECT_EQ(window->comboLang.Items.Count(), 3);
        EXPECT_FALSE(window->Label5.Visible);
    }
    // Back in Simplified Chinese the fixed title replaces the branded one, and the agent's
    // name is gone.
    EXPECT_EQ(window->Caption, u"V6.2版 安装程序 - 单机版");
    EXPECT_EQ(window->radClient.Caption, u"Excel客户端、Fillora - 安装");
    EXPECT_EQ(window->Label6.Caption, u"适合大多数用户安装");
    EXPECT_EQ(window->Label7.Caption, u"中间件服务器 - 安装");
    EXPECT_EQ(window->radServer.Caption, u"服务器 - 常规安装");
}

TEST_F(LauncherWindow, GreyedOptionsCannotBeChosenAndTheirButtonsStayDisabled) {
    // Four clicks are queued, but three of the options are greyed. The renderer logs "not taken"
    // for those three, which is the count checked at the end, and the click on radAll goes
    // through.
    for (const char16_t* option : {u"radServer", u"radServers", u"radClient", u"radAll"})
        Renderer.Click(u"frmSetupMain", option);
    const auto window = RunToClose();
    EXPECT_TRUE(window->radAll.Checked);
    EXPECT_TRUE(window->btnAll.Enabled);
    for (const TButton* button :
         {&window->btnServer, &window->btnServer1, &window->btnServer2, &window->btnClient})
        EXPECT_FALSE(button->Enabled);
    EXPECT_EQ(std::count_if(Renderer.Log().begin(), Renderer.Log().end(),
                            [](const std::u16string& line) {
                                return line.find(u"not taken") != std::u16string::npos;
                            }),
              3);
}

// Calls the handler directly, since a user cannot select the greyed radServers. That option has
// two buttons, and choosing it enables both while the others go off; going back to radAll reverses
// this.
TEST_F(LauncherWindow, TheOptionHandlerEnablesTheButtonOfTheChosenOption) {
    const auto window = Shown();
    window->radServers.Checked = true;
    window->OptionClick();
    EXPECT_FALSE(window->btnAll.Enabled);
    EXPECT_TRUE(window->btnServer1.Enabled && window->btnServer2.Enabled);
    EXPECT_FALSE(window->btnServer.Enabled || window->btnClient.Enabled);
    window->radAll.Checked = true;
    window->OptionClick();
    EXPECT_TRUE(window->btnAll.Enabled);
    EXPECT_FALSE(window->btnServer1.Enabled || window->btnServer2.Enabled);
}

TEST_F(LauncherWindow, BrandingFailuresShowOneMessageAndEndTheProgram) {
    const TBytes notABitmap{'G', 'I', 'F', '8', '9', 'a', 0, 0};
    struct {
        const char* what;
        std::function<void()> damage;
        std::u16string detail; // after the fixed text; "*" for any non-empty error text
    } cases[] = {
        {"missing", [this] { std::filesystem::remove(Temp.HostPath() / "bin/PInfo.dat"); }, u""},
        {"not a container", [this] { WriteFile("bin/PInfo.dat", "plain text, not packed"); }, u"*"},
        {"banner not a bitmap",
         [&] {
             Branding({{u"a10", u"T"}, {u"a16", u"D"}, {u"a18", u"A"}}, notABitmap);
         },
         u"*"},
        {"no banner",
         [this] {
             Branding({{u"a10", u"T"}, {u"a16", u"D"}, {u"a18", u"A"}}, {});
         },
         u"*"},
    };
    for (const auto& c : cases) {
        c.damage();
        Application.Reset();
        Boxes.Clear();
        UseLanguage(u"C");
        const auto window = Shown();
        ASSERT_EQ(Boxes.Shown().size(), 1u) << c.what;
        const std::u16string text = Boxes.Shown()[0].Text;
        EXPECT_EQ(text.substr(0, MissingFile.size()), MissingFile) << c.what;
        if (c.detail.empty()) {
            EXPECT_EQ(text, MissingFile) << c.what;
        } else {
            EXPECT_GT(text.size(), MissingFile.size()) << c.what;
        }
        EXPECT_EQ(Boxes.Shown()[0].Title, u"Hint") << c.what;
        EXPECT_TRUE(Application.Terminated()) << c.what;
        // Only the message shows: closing it is closing the program.
        EXPECT_FALSE(window->Visible()) << c.what;
        // Nothing else is read: the language stays as the window was created with.
        EXPECT_FALSE(window->bIsPC) << c.what;
    }
}

TEST_F(LauncherWindow, AMissingBrandingFileEndsTheRunningProgram) {
    std::filesystem::remove(Temp.HostPath() / "bin/PInfo.dat");
    auto window = CreateForm<TfrmSetupMain>(Dir);
    // Run returns here although no closing click is queued, unlike in RunToClose, because the
    // failed branding ends the program.
    Application.Run(*window);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{std::u16string(MissingFile)});
}

// The bitness found by the checks becomes part of the file name: 64-bit Excel leads to
// bin\Hexamoor_x64.exe, 32-bit Excel or WPS alone to bin\Hexamoor_x32.exe.
TEST_F(LauncherWindow, TheCheckedSpreadsheetBitnessChoosesTheInstallerBuildWhichIsWaitedFor) {
    struct {
        const char* what;
        std::function<void()> spreadsheet;
        std::u16string build;
    } cases[] = {
        {"32-bit Excel", [this] { Excel(false); }, u"x32"},
        {"64-bit Excel", [this] { Excel(true); }, u"x64"},
        {"only WPS", [this] { Wps(); }, u"x32"},
    };
    for (const auto& c : cases) {
        Automation.Servers.clear();
        c.spreadsheet();
        Application.Reset();
        TFakeShell shell;
        TPortBinding<IShell> binding(shell);
        const std::u16string installer = Dir + u"bin\\Hexamoor_" + c.build + u".exe";
        // Just the expected build can be started, so choosing the other one would show up as a
        // failed start as well as a wrong file name.
        shell.Startable = {installer};
        // Starts as false, so the test also fails if the wait never happens and the callback is
        // not called.
        bool windowUsableWhileWaiting = false;
        const auto window = Shown();
        // Set after the window exists, because the callback captures it. It samples the state in
        // the middle of the wait, when the window must be both enabled and visible.
        shell.WhileWaiting = [&] { windowUsableWhileWaiting = window->Enabled && window->Visible; };
        window->btnAll.Click();
        ASSERT_EQ(shell.Starts.size(), 1u) << c.what;
        EXPECT_EQ(shell.Starts[0].File, installer) << c.what;
        EXPECT_EQ(shell.Starts[0].Parameters, u"") << c.what;
        EXPECT_EQ(shell.Starts[0].ShowCommand, SW_SHOWNORMAL) << c.what;
        EXPECT_TRUE(shell.Starts[0].Waited) << c.what;
        EXPECT_TRUE(windowUsableWhileWaiting) << c.what;
        EXPECT_TRUE(Boxes.Shown().empty()) << c.what;
    }
}

// Two ways to fail. A missing installer is still attempted and recorded by the shell, but brings
// no message; a failed check shows its own message and does not reach the shell.
TEST_F(LauncherWindow, FailedChecksOrAMissingInstallerStartNothingAndSayNothingMore) {
    TFakeShell shell;
    TPortBinding<IShell> binding(shell);
    const auto window = Shown();
    window->btnAll.Click(); // the installer is not on the medium: the shell cannot start it
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(shell.Starts.size(), 1u);

    Automation.Servers.clear();
    // Both builds are startable now, so the unchanged count of one start can only come from the
    // failed check.
    shell.Startable = {Dir + u"bin\\Hexamoor_x64.exe", Dir + u"bin\\Hexamoor_x32.exe"};
    window->btnAll.Click();
    EXPECT_EQ(Boxes.Shown().size(), 1u); // the check's own message
    EXPECT_EQ(shell.Starts.size(), 1u);
    EXPECT_EQ(window->Caption, u"Tabvero 安装 - 单机版");
}

TEST_F(LauncherWindow, CloseEndsTheProgramAndOnlyTheLanguageIsWritten) {
    UseLanguage(u"");
    // The installed add-in's setting, which the spreadsheet probe of the checks puts back.
    Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"ShowLoginWhenOpenExcel", u"1");
    TFakeShell shell;
    TPortBinding<IShell> binding(shell);
    const std::u16string installer = Dir + u"bin\\Hexamoor_x32.exe";
    shell.Startable = {installer};
    const std::size_t keys = Registry.KeyCount();
    // The person picks English and installs; the installer ends and the window is closed.
    Renderer.Choose(u"frmSetupMain", u"comboLang", 2);
    Renderer.Click(u"frmSetupMain", u"btnAll");
    RunToClose();
    EXPECT_TRUE(Renderer.ScriptDone());
    ASSERT_EQ(shell.Starts.size(), 1u);
    EXPECT_EQ(shell.Starts[0].File, installer);
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_TRUE(Application.Terminated());
    EXPECT_EQ(Registry.KeyCount(), keys);
    EXPECT_EQ(Registry.Names(TRegRoot::CurrentUser, u"SoftWare\\Velkor"),
              (std::vector<std::u16string>{u"CurLang", u"ShowLoginWhenOpenExcel"}));
    EXPECT_EQ(UserValue(u"CurLang"), u"C");
    EXPECT_EQ(UserValue(u"ShowLoginWhenOpenExcel"), u"1");
}

} // namespace
