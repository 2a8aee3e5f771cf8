// The client shortcuts written as real link files by the Win32 shell-link adapter, into
// folders of the test that stand for the start menu and the desktops.
#include "foundation/unReg_File.h"
#include "platform/win32/com/Win32ShellLinks.h"
#include "tests/support/WizardFixture.h"

namespace {

class ClientShortcutsOnWindows : public TWizardTest {
protected:
    TWin32ShellLinks Links;
    TPortBinding<IShellLinks> LinksBinding{Links};

    // The user's folders under Chinese names; the common ones are the fixture's.
    ClientShortcutsOnWindows() {
        for (const auto& [folder, name] : {std::pair{TSpecialFolder::Programs, u"开始菜单"},
                                           {TSpecialFolder::Desktop, u"桌面"}}) {
            Shell.Folders[folder] = Temp / name;
            EXPECT_TRUE(Temp.Files().CreateFolder(Temp / name));
        }
    }
};

TEST_F(ClientShortcutsOnWindows, TheLinksAreLinkFilesThatStartTheInstalledPrograms) {
    UseLanguage(u"A");
    Branding({{u"a16", u"Velkor"}, {u"a18", u"填报助手"}});
    const std::u16string installed = Temp / u"Velkor\\PC";
    // An earlier installation's link on the common desktop.
    Links.Save(Temp / u"CommonDesktop\\填报助手.lnk",
               {u"C:\\Old\\ZORVATEKAgent.exe", u"", u"C:\\Old\\", u"", 0});
    const auto wizard = Wizard();
    wizard->sDestDir = installed;
    wizard->CreateClientShortcuts(false);

    const struct {
        std::u16string file, target;
    } expected[] = {
        {u"开始菜单\\Tabvero\\Excel客户端.lnk", u"Deskpad.exe"},
        {u"桌面\\Excel客户端.lnk", u"Deskpad.exe"},
        {u"开始菜单\\Tabvero\\填报助手.lnk", u"ZORVATEKAgent.exe"},
        {u"桌面\\填报助手.lnk", u"ZORVATEKAgent.exe"},
        {u"开始菜单\\Tabvero\\系统设置工具.lnk", u"Hostpanel.exe"},
        {u"开始菜单\\Tabvero\\卸载 Tabvero.lnk", u"UnInstall_ZORVATEK.exe"},
        {u"开始菜单\\Tabvero\\Tabvero使用手册.lnk", u"Guidebook.chm"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(TextToUtf8(e.file));
        const TShellLink link = Links.Read(Temp / e.file);
        EXPECT_EQ(link.Target, installed + u"\\" + e.target);
        EXPECT_EQ(link.WorkingFolder, installed + u"\\");
        EXPECT_EQ(link.Arguments, u"");
        EXPECT_EQ(link.IconLocation, u"");
    }
    EXPECT_EQ(Temp.Files().FindFiles(Temp / u"开始菜单\\Tabvero\\*.*").size(), 5u);
    EXPECT_EQ(Temp.Files().FindFiles(Temp / u"桌面\\*.*").size(), 2u);
    EXPECT_EQ(Temp.Files().FindFiles(Temp / u"CommonDesktop\\*.*").size(), 0u);
    EXPECT_EQ(UserValue(u"ExcelAgentCaption"), u"填报助手");
}

} // namespace
