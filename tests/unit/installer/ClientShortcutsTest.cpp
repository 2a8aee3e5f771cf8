// The client shortcuts on the fake shell and shell links, over real folders of the test.
#include "foundation/unReg_File.h"
#include "tests/support/WizardFixture.h"

namespace {

// Runs CreateClientShortcuts and compares what the fake ShellLinks recorded. The special folders
// lie under Temp, so group folders and old link files are real, while the install folder is only
// text inside the links.
class ClientShortcuts : public TWizardTest {
protected:
    // A wizard that has installed into C:\Velkor\PC, in the language of the flag.
    std::unique_ptr<TfrmClientInstall> Installed(const std::u16string& flag) {
        UseLanguage(flag);
        auto wizard = Wizard();
        // Given without a closing backslash, while the links are expected to have exactly one
        // between folder and file.
        wizard->sDestDir = u"C:\\Velkor\\PC";
        return wizard;
    }

    struct TExpected {
        std::u16string File; // under the temporary folder
        std::u16string Target;
    };
    // The links saved, in order, against the expected ones.
    void ExpectLinks(const std::vector<TExpected>& expected) const {
        // Ends the helper before an index can pass the end of the shorter list. It leaves only
        // this function; the calling test goes on.
        ASSERT_EQ(ShellLinks.Links.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& [file, link] = ShellLinks.Links[i];
            EXPECT_EQ(file, Temp.Path() + expected[i].File) << i;
            EXPECT_EQ(link.Target, u"C:\\Velkor\\PC\\" + expected[i].Target) << i;
            EXPECT_EQ(link.WorkingFolder, u"C:\\Velkor\\PC\\") << i;
            EXPECT_EQ(link.Arguments, u"") << i;
            EXPECT_EQ(link.IconLocation, u"") << i;
            EXPECT_EQ(link.IconIndex, 0) << i;
        }
    }
    // The seven links in the order they must be saved, since ExpectLinks compares by position. The
    // first two names, client and agent, go into the group and onto the desktop; the other three
    // go into the group only, which makes 2 × 2 + 3.
    static std::vector<TExpected> SevenLinks(const std::u16string& programs,
                                             const std::u16string& desktop,
                                             const std::u16string& group,
                                             const std::vector<std::u16string>& names) {
        const std::u16string inGroup = programs + u"\\" + group + u"\\";
        return {{inGroup + names[0] + u".lnk", u"Deskpad.exe"},
                {desktop + u"\\" + names[0] + u".lnk", u"Deskpad.exe"},
                {inGroup + names[1] + u".lnk", u"ZORVATEKAgent.exe"},
                {desktop + u"\\" + names[1] + u".lnk", u"ZORVATEKAgent.exe"},
                {inGroup + names[2] + u".lnk", u"Hostpanel.exe"},
                {inGroup + names[3] + u".lnk", u"UnInstall_ZORVATEK.exe"},
                {inGroup + names[4] + u".lnk", u"Guidebook.chm"}};
    }
};

TEST_F(ClientShortcuts, SevenLinksAreNamedInTheLanguageOfTheRun) {
    struct {
        std::u16string flag;
        // client, agent, console, uninstall, handbook
        std::vector<std::u16string> names;
    } cases[] = {
        {u"A", {u"Excel客户端", u"Fillora", u"系统设置工具", u"卸载 Tabvero", u"Tabvero使用手册"}},
        {u"B", {u"Excel用戶端", u"Fillora", u"系統設置工具", u"卸載 Tabvero", u"Tabvero使用手冊"}},
        {u"C",
         {u"Excel Client", u"Report Agent", u"System Options", u"UnInstall Tabvero",
          u"TabveroHandBook"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TextToUtf8(c.flag));
        // The fake keeps its links from one language to the next, and without this the second
        // round would count 14.
        ShellLinks.Links.clear();
        const auto wizard = Installed(c.flag);
        wizard->CreateClientShortcuts(false);
        ExpectLinks(SevenLinks(u"Programs", u"Desktop", u"Tabvero", c.names));
        EXPECT_TRUE(std::filesystem::is_directory(Temp.HostPath() / "Programs" / "Tabvero"));
        // The two captions are also kept in the wizard and stored as user values, and must match
        // the names of the links.
        EXPECT_EQ(wizard->sCaption_Client, c.names[0]);
        EXPECT_EQ(wizard->sCaption_Agent, c.names[1]);
        EXPECT_EQ(UserValue(u"DeskpadCaption"), c.names[0]);
        EXPECT_EQ(UserValue(u"ExcelAgentCaption"), c.names[1]);
    }
}

TEST_F(ClientShortcuts, BrandedNamesNameTheGroupTheAgentAndTheProductLinks) {
    // Set before the wizard is made, which already holds the agent's name when Installed returns.
    // Of the three texts, a18 names the agent and a12 the group, the uninstall link and the
    // handbook; a16 appears in none of the links. The client and console names stay as they are.
    Branding({{u"a16", u"Velkor"}, {u"a12", u"Zentro"}, {u"a18", u"填报助手"}});
    const auto wizard = Installed(u"A");
    ASSERT_EQ(wizard->OEMMsg2, u"填报助手");
    wizard->CreateClientShortcuts(false);
    ExpectLinks(SevenLinks(
        u"Programs", u"Desktop", u"Zentro",
        {u"Excel客户端", u"填报助手", u"系统设置工具", u"卸载 Zentro", u"Zentro使用手册"}));
    EXPECT_EQ(UserValue(u"ExcelAgentCaption"), u"填报助手");
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "Programs" / "Tabvero"));
}

TEST_F(ClientShortcuts, LinksOfTheSameNameLeaveBothDesktops) {
    const auto desktopFile = [&](const char* folder, const std::u16string& name) {
        return Temp.HostPath() / folder / std::filesystem::path(TextToUtf8(name));
    };
    const auto plant = [&](const std::filesystem::path& file) {
        // The group folder on the common desktop may not exist yet, and opening a file does not
        // create its folder.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "old link";
    };
    // An earlier installation's links, a group folder part on a desktop included, and one that
    // is not ours.
    const std::vector<std::filesystem::path> stale = {
        desktopFile("CommonDesktop", u"Excel Client.lnk"),
        desktopFile("CommonDesktop", u"Report Agent.lnk"),
        desktopFile("Desktop", u"Report Agent.lnk"),
        desktopFile("CommonDesktop/Tabvero", u"System Options.lnk"),
    };
    for (const auto& file : stale)
        plant(file);
    // Shares a folder with links that must go, but not a name with any of them, so it has to
    // survive.
    plant(desktopFile("CommonDesktop", u"Other.lnk"));

    Installed(u"C")->CreateClientShortcuts(false);
    // A new Report Agent link is saved on the user's desktop under the path of an old one. The
    // fake records links without writing files, so the old file's path must still be empty.
    for (const auto& file : stale)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(desktopFile("CommonDesktop", u"Other.lnk")));
    // The new ones are the user's alone.
    for (const auto& [file, link] : ShellLinks.Links)
        EXPECT_FALSE(file.starts_with(Temp.Path() + u"Common")) << TextToUtf8(file);
    EXPECT_TRUE(ShellLinks.Has(Temp.Path() + u"Desktop\\Excel Client.lnk"));
}

TEST_F(ClientShortcuts, ForAllUsersTheCommonFoldersTakeTheLinks) {
    Installed(u"C")->CreateClientShortcuts(true);
    ExpectLinks(SevenLinks(u"CommonPrograms", u"CommonDesktop", u"Tabvero",
                           {u"Excel Client", u"Report Agent", u"System Options",
                            u"UnInstall Tabvero", u"TabveroHandBook"}));
    // The group is made in the common start menu instead, not in both.
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "Programs" / "Tabvero"));
}

TEST_F(ClientShortcuts, AGroupFolderThatCannotBeMadeEndsTheStepBeforeAnyLink) {
    // The unnamed stream creates the file and closes it at the end of the statement. A folder
    // cannot be made beneath a file, so creating the group fails.
    std::ofstream(Temp.HostPath() / "blocked") << "a file where the start menu should be";
    Shell.Folders[TSpecialFolder::Programs] = Temp.Path() + u"blocked";
    const auto wizard = Installed(u"A");
    EXPECT_EQ(ErrorOf([&] { wizard->CreateClientShortcuts(false); }),
              u"不能建立目录：" + Temp.Path() + u"blocked\\Tabvero");
    EXPECT_TRUE(ShellLinks.Links.empty());
    // The captions are stored only once the step succeeds, so a failure leaves the user values
    // unset.
    EXPECT_EQ(UserValue(u"DeskpadCaption"), u"(none)");
}

TEST_F(ClientShortcuts, ALinkThatCannotBeSavedEndsTheStep) {
    // The desktop folder is gone: the first desktop link fails, after the group's first link.
    std::filesystem::remove(Temp.HostPath() / "Desktop");
    const auto wizard = Installed(u"C");
    EXPECT_EQ(ErrorOf([&] { wizard->CreateClientShortcuts(false); }),
              u"The shortcut " + Temp.Path() +
                  u"Desktop\\Excel Client.lnk cannot be saved: the folder does not exist");
    // The link already saved in the group is not taken back when the next one fails.
    EXPECT_EQ(ShellLinks.Links.size(), 1u);
    EXPECT_EQ(UserValue(u"DeskpadCaption"), u"(none)");
}

} // namespace
