#include "core/Base64.h"
#include "foundation/unReg_File.h"
#include "installer/ComAccountPassword.h"
#include "installer/WizardPictures.h"
#include "tests/support/WizardFixture.h"

namespace {

class WizardPages : public TWizardTest {
protected:
    // A wizard on the folder page with this text in the folder field.
    std::unique_ptr<TfrmClientInstall> OnFolderPage(std::u16string folder,
                                                    std::vector<std::u16string> params = {}) {
        auto wizard = ShownWizard(std::move(params));
        wizard->pcMain.SetActivePage(wizard->tabDir);
        // Set after the wizard is shown, because showing it puts the default folder into this
        // field.
        wizard->edDir.Text = std::move(folder);
        return wizard;
    }
    // Joins without adding a separator, since Temp.Path() already ends in one. Pass relative text
    // with no leading backslash.
    std::u16string T(std::u16string_view rest) const { return Temp.Path() + std::u16string(rest); }
};

TEST_F(WizardPages, TheFolderIsNormalisedToItsPCSubfolder) {
    struct {
        std::u16string typed;
        std::vector<std::u16string> params;
        std::u16string result;
    } cases[] = {
        {T(u"Apps\\"), {}, T(u"Apps\\PC")},
        {T(u"Apps\\pc"), {}, T(u"Apps\\pc")},
        {T(u"Apps\\PC\\\\"), {}, T(u"Apps\\PC\\")},
        {T(u"Velkor"), {u"COM"}, T(u"Velkor\\COM+\\PC")},
    };
    for (const auto& c : cases) {
        const auto wizard = OnFolderPage(c.typed, c.params);
        Next(*wizard);
        EXPECT_EQ(wizard->sDestDir, c.result) << TextToUtf8(c.typed);
        EXPECT_EQ(Page(*wizard), u"tabIdentity");
        EXPECT_TRUE(Temp.Files().DirectoryExists(c.result));
    }
    // Yes to each create question; nothing else was asked.
    for (const auto& box : Boxes.Shown())
        EXPECT_EQ(box.Flags & mbYesNo, mbYesNo);
}

// D:Apps has a drive but no backslash after it, which makes it malformed. The message quotes
// D:Apps\PC, so the PC part is added before the check runs.
TEST_F(WizardPages, FolderChecksShowTheirMessagesInEachLanguage) {
    struct {
        std::u16string flag;
        std::u16string malformed, ascii, missing;
    } cases[] = {
        {u"A", u"目录：D:Apps\\PC 结构有误，请检查！",
         u"为了有良好的兼容性，请尽量安装在英文目录下！",
         u"文件夹 " + T(u"目录\\PC") + u" 不存在,是否创建?"},
        {u"B", u"目錄：D:Apps\\PC 結構有誤，請檢查！",
         u"為了有良好的相容性，請儘量安裝在英文目錄下！",
         u"資料夾 " + T(u"目录\\PC") + u" 不存在,是否創建?"},
        {u"C", u"The Directory is incorrect,please check it!",
         u"Please use english directory name!",
         u"The directory " + T(u"目录\\PC") + u" is not exist,do you want to create?"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        // The list compared below must hold just this language's boxes, starting with the
        // malformed one.
        Boxes.Clear();
        const auto malformed = OnFolderPage(u"D:Apps");
        Next(*malformed);
        EXPECT_EQ(Page(*malformed), u"tabDir");

        Boxes.Answer(idOk);
        Boxes.Answer(idOk);
        Boxes.Answer(idNo);
        const auto chinese = OnFolderPage(T(u"目录"));
        Next(*chinese);
        EXPECT_EQ(Page(*chinese), u"tabDir");
        // The order matters: the warning about a non-English folder does not stop the step, so the
        // create question still follows it.
        EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{c.malformed, c.ascii, c.missing}));
        EXPECT_FALSE(Temp.Files().DirectoryExists(T(u"目录\\PC")));
    }
}

TEST_F(WizardPages, AFolderThatCannotBeCreatedIsReportedWithTheReason) {
    std::filesystem::create_directories(Temp.HostPath() / "ro");
    // A regular file in the middle of the path makes creating anything beneath it fail. The
    // temporary stream closes at the end of this statement, so the file is on disk before Next
    // runs.
    std::ofstream(Temp.HostPath() / "ro" / "file") << "x";
    const auto wizard = OnFolderPage(T(u"ro\\file\\sub"));
    Next(*wizard);
    EXPECT_EQ(Page(*wizard), u"tabDir");
    // The first box is the create question and the second the failure. ASSERT ends the test here
    // if there are fewer, before index 1 is read.
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    // Compared by its start, since the reason after the line break is not fixed text.
    EXPECT_TRUE(Boxes.Shown()[1].Text.starts_with(u"文件夹 " + T(u"ro\\file\\sub\\PC") +
                                                  u" 不能创建！\r\n"));
}

// The saved password may be plain Base64, the protected form or empty, and the same field has to
// show it readable. Outer blanks are gone after the round trip while inner ones stay: "  protected
// pw " arrives as "protected pw".
TEST_F(WizardPages, LeavingTheFolderPageFillsTheSavedAccount) {
    struct {
        std::u16string stored;
        std::u16string password;
    } cases[] = {
        {EncodeBase64(u"legacy pw"), u"legacy pw"},
        {StoreComAccountPassword(u"  protected pw "), u"protected pw"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"COMUser", u"builder");
        RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"COMUserPW", c.stored);
        const auto wizard = OnFolderPage(T(u"Velkor"));
        // Proves that the stored value replaces earlier input, even when it is empty.
        wizard->edCOMUserPW.Text = u"typed before";
        Next(*wizard);
        EXPECT_EQ(wizard->edCOMUser.Text, u"builder");
        EXPECT_EQ(wizard->edCOMUserPW.Text, c.password);
    }
    // The colon is not in the Base64 alphabet, so this prefix cannot begin a Base64 value and the
    // two stored forms stay distinguishable.
    EXPECT_TRUE(StoreComAccountPassword(u"pw").starts_with(u"DP:"));
}

TEST_F(WizardPages, TheAgreementGatesNextAndBackSkipsNothingButTheServerPage) {
    const auto wizard = ShownWizard();
    Next(*wizard);
    EXPECT_EQ(Page(*wizard), u"tabAgree");
    // The buttons' enabled state is refreshed on idle, so each change needs an idle pass before it
    // is checked.
    Application.OnIdle();
    EXPECT_FALSE(wizard->btnNext.Enabled);
    EXPECT_TRUE(wizard->btnPrior.Enabled);
    wizard->radAgree.Checked = true;
    Application.OnIdle();
    EXPECT_TRUE(wizard->btnNext.Enabled);
    wizard->radNoAgree.Checked = true;
    Application.OnIdle();
    EXPECT_FALSE(wizard->btnNext.Enabled);

    wizard->pcMain.SetActivePage(wizard->tabInstall);
    wizard->btnPriorClick();
    EXPECT_EQ(Page(*wizard), u"tabDB");
    wizard->pcMain.SetActivePage(wizard->tabDir);
    // Blanks alone count as no folder.
    wizard->edDir.Text = u"   ";
    Application.OnIdle();
    EXPECT_FALSE(wizard->btnNext.Enabled);
}

TEST_F(WizardPages, TheIdentityPageTestsTheAccountOnlyWithBothFields) {
    const auto wizard = ShownWizard();
    wizard->pcMain.SetActivePage(wizard->tabIdentity);
    // With the password left empty the account is not tested, so Next moves on without a box.
    wizard->edCOMUser.Text = u"builder";
    Next(*wizard);
    EXPECT_EQ(Page(*wizard), u"tabDB");
    EXPECT_TRUE(Boxes.Shown().empty());

    wizard->pcMain.SetActivePage(wizard->tabIdentity);
    wizard->edCOMUserPW.Text = u"wrong";
    Next(*wizard);
    EXPECT_EQ(Page(*wizard), u"tabIdentity");
    EXPECT_EQ(Boxes.Shown().size(), 1u);

    // The earlier try failed with no such account in the catalog. Adding it and typing the
    // matching password lets the same wizard continue, so a failed test does not block a retry.
    Catalog.AddAccount(u"builder", u"right");
    wizard->edCOMUserPW.Text = u"right";
    Next(*wizard);
    EXPECT_EQ(Page(*wizard), u"tabDB");
}

TEST_F(WizardPages, TheUserFolderOptionAndTheDataFileFolder) {
    Shell.Folders[TSpecialFolder::AppData] = u"C:\\Users\\u\\AppData\\Roaming";
    const auto wizard = ShownWizard();
    wizard->chkUserDir.Checked = true;
    // The handler is called by hand after setting Checked. It swaps the folder and locks the
    // field; clearing the option brings the default folder back.
    wizard->chkUserDirClick();
    EXPECT_EQ(wizard->edDir.Text, u"C:\\Users\\u\\AppData\\Roaming\\Velkor\\PC");
    EXPECT_FALSE(wizard->edDir.Enabled);
    wizard->chkUserDir.Checked = false;
    wizard->chkUserDirClick();
    EXPECT_EQ(wizard->edDir.Text, u"C:\\Velkor\\PC");
    EXPECT_TRUE(wizard->edDir.Enabled);

    EXPECT_FALSE(wizard->edDataFilePath.Enabled);
    wizard->chkbDataFilePath.Checked = true;
    wizard->chkbDataFilePathClick();
    EXPECT_TRUE(wizard->edDataFilePath.Enabled);
    EXPECT_TRUE(wizard->labDataFilePath.Enabled);

    // The first answer is a cancelled dialog, which must leave the folder alone. The second is
    // taken as chosen, without a PC part at this point.
    Shell.BrowserAnswers = {std::nullopt, u"E:\\Chosen"};
    wizard->Button1Click();
    EXPECT_EQ(wizard->edDir.Text, u"C:\\Velkor\\PC");
    wizard->Button1Click();
    EXPECT_EQ(wizard->edDir.Text, u"E:\\Chosen");
    EXPECT_EQ(Shell.BrowserCaptions.front(), u"请选择");
}

// Rows one and four differ just in the product code: with 0000 in its fourth group the 64-bit
// build closes, with 1000 it goes on. The 32-bit build closes on 1000. Having no Excel closes
// neither build, and bIsExcel2013_x64 is set for 16.0 but not for 14.0.
TEST_F(WizardPages, TheBitnessCheckOfEachBuild) {
    struct {
        bool build64;
        std::u16string excelVersion, productCode;
        bool wps;
        bool closes;
        bool excel2013x64;
    } cases[] = {
        {true, u"16.0", u"{90160000-0011-0000-0000-0000000FF1CE}", false, true, false},
        {true, u"", u"", true, false, false},
        {true, u"14.0", u"{90140000-0011-0000-1000-0000000FF1CE}", false, false, false},
        {true, u"16.0", u"{90160000-0011-0000-1000-0000000FF1CE}", false, false, true},
        {false, u"", u"", false, false, false},
        {false, u"16.0", u"{90160000-0011-0000-1000-0000000FF1CE}", false, true, false},
    };
    for (const auto& c : cases) {
        // Otherwise the Excel or WPS entry of the previous row would still be found.
        Automation.Servers.clear();
        if (!c.excelVersion.empty())
            Automation.Servers[u"Excel.Application"] = {{u"Version", c.excelVersion},
                                                        {u"ProductCode", c.productCode}};
        if (c.wps)
            Automation.Servers[u"Ket.Application"] = {};
        Start.b64BitBuild = c.build64;
        Boxes.Clear();
        // Clears the terminated state that a closing row leaves behind.
        Application.Reset();
        const auto wizard = ShownWizard();
        Next(*wizard);
        EXPECT_EQ(wizard->bCanClose, c.closes);
        EXPECT_EQ(Application.Terminated(), c.closes);
        EXPECT_EQ(Page(*wizard), c.closes ? u"tabFirst" : u"tabAgree");
        EXPECT_EQ(wizard->bIsExcel2013_x64, c.excel2013x64);
        EXPECT_EQ(Boxes.Shown().size(), c.closes ? 1u : 0u);
        if (c.closes) {
            EXPECT_EQ(Boxes.Shown()[0].Text, c.build64
                                                 ? u"当前客户端程序只适合 64位的Excel ！"
                                                 : u"当前客户端程序只适合 32位的Excel或WPS ！");
        }
    }
}

TEST_F(WizardPages, TheCloseBoxIsRefusedUntilCancelAndNextStillWorks) {
    const auto wizard = ShownWizard();
    Application.Guard([&] { wizard->Close(); });
    EXPECT_TRUE(wizard->Visible);
    EXPECT_FALSE(Application.Terminated());
    Next(*wizard);
    EXPECT_EQ(Page(*wizard), u"tabAgree");
    wizard->btnCancel.Click();
    EXPECT_TRUE(Application.Terminated());
    // "(none)" means the value does not exist. Cancelling must not write PCPart, because a later
    // start would take it for an earlier installation.
    EXPECT_EQ(UserValue(u"PCPart"), u"(none)");
}

} // namespace

namespace {

// The banner stands over every page and under its heading; the folder picture on the folder
// page only, left of the folder field.
TEST_F(WizardPages, TheBannerShowsOnEveryPageAndTheFolderPictureOnTheFolderPage) {
    const auto wizard = ShownWizard();
    EXPECT_EQ(wizard->imgBanner.Picture.Bytes(), BannerPicture());
    EXPECT_TRUE(wizard->imgBanner.Stretch);
    EXPECT_EQ(wizard->imgBanner.Parent(), &wizard->pnlBanner);
    EXPECT_EQ(wizard->imgBanner.BoundsRect(), (TRect{0, 0, BannerWidth, BannerHeight}));
    EXPECT_EQ(wizard->imgDir.Picture.Bytes(), FolderPicture());
    EXPECT_TRUE(wizard->imgDir.Transparent);
    EXPECT_LT(wizard->imgDir.BoundsRect().Right(), wizard->edDir.Left);
    for (int page = 0; page < wizard->pcMain.PageCount(); ++page) {
        wizard->pcMain.ActivePageIndex = page;
        EXPECT_TRUE(wizard->imgBanner.Showing()) << page;
        EXPECT_EQ(wizard->imgDir.Showing(), &wizard->pcMain.Pages(page) == &wizard->tabDir) << page;
    }
}

} // namespace
