// The start-menu and desktop shortcuts of the installed client programs.
#include "core/Text.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "installer/unClientInstall.h"
#include "platform/port/FileSystem.h"
#include "platform/port/Shell.h"
#include "platform/port/ShellLinks.h"

namespace {

// Creates the start-menu and desktop links of the installed programs, for all users or the current
// one. CreateClientShortcuts works out the names from branding and language, makes the program
// group and then calls CreateShortcut once for each link. A start-menu name carries the group
// folder in front, a desktop name stands alone, and LinkFolder supplies the folder that either is
// appended to. OEMMsg, OEMMsg2 and sDestDir must be set before.
std::u16string LinkFolder(bool inPrograms, bool allUsers) {
    const TSpecialFolder folder =
        inPrograms ? (allUsers ? TSpecialFolder::CommonPrograms : TSpecialFolder::Programs)
                   : (allUsers ? TSpecialFolder::CommonDesktop : TSpecialFolder::Desktop);
    return IncludeTrailingPathDelimiter(Port<IShell>().SpecialFolder(folder));
}

void DeleteDesktopLink(TSpecialFolder desktop, const std::u16string& name) {
    const std::u16string file =
        IncludeTrailingPathDelimiter(Port<IShell>().SpecialFolder(desktop)) + name + u".lnk";
    auto& files = Port<IFileSystem>();
    if (files.FileExists(file))
        files.RemoveFile(file);
}

} // namespace

void TfrmClientInstall::CreateClientShortcuts(bool allUsers) {
    const std::u16string product = OEMMsg.empty() ? u"Tabvero" : OEMMsg;
    const std::u16string& group = product;
    const std::u16string client = LangText(u"Excel客户端", u"Excel用戶端", u"Excel Client");
    const std::u16string agent =
        OEMMsg2.empty() ? LangText(u"Fillora", u"Fillora", u"Report Agent") : OEMMsg2;
    const std::u16string console = LangText(u"系统设置工具", u"系統設置工具", u"System Options");
    const std::u16string uninstall = LangText(u"卸载", u"卸載", u"UnInstall");
    const std::u16string handbook = LangText(u"使用手册", u"使用手冊", u"HandBook");
    const std::u16string folder = IncludeTrailingPathDelimiter(sDestDir);
    const std::u16string inGroup = group + u"\\";

    // The group folder has to be there before links are saved into it.
    EnsureProgramGroup(group, allUsers);

    sCaption_Client = client;
    CreateShortcut(folder + u"Deskpad.exe", inGroup + sCaption_Client, u"", u"", true, allUsers);
    CreateShortcut(folder + u"Deskpad.exe", sCaption_Client, u"", u"", false, allUsers);
    // The caption in the registry is the same text as the link's file name, so the two agree
    // whatever the language.
    UserRegWriteStr(sProductKey, u"DeskpadCaption", sCaption_Client);

    sCaption_Agent = agent;
    CreateShortcut(folder + u"ZORVATEKAgent.exe", inGroup + sCaption_Agent, u"", u"", true,
                   allUsers);
    CreateShortcut(folder + u"ZORVATEKAgent.exe", sCaption_Agent, u"", u"", false, allUsers);
    UserRegWriteStr(sProductKey, u"ExcelAgentCaption", sCaption_Agent);

    CreateShortcut(folder + u"Hostpanel.exe", inGroup + console, u"", u"", true, allUsers);
    CreateShortcut(folder + u"UnInstall_ZORVATEK.exe", inGroup + uninstall + u" " + product, u"",
                   u"", true, allUsers);
    // Product and handbook are joined without a blank: Tabvero and HandBook give
    // TabveroHandBook.lnk.
    CreateShortcut(folder + u"Guidebook.chm", inGroup + product + handbook, u"", u"", true,
                   allUsers);
}

void TfrmClientInstall::EnsureProgramGroup(const std::u16string& group, bool allUsers) {
    ForceFolder(LinkFolder(true, allUsers) + group);
}

void TfrmClientInstall::CreateShortcut(const std::u16string& target, const std::u16string& name,
                                       const std::u16string& arguments, const std::u16string& icon,
                                       bool inPrograms, bool allUsers) {
    // A link of the same name left on either desktop by an earlier installation would show
    // the program twice.
    if (!name.empty()) {
        // Both desktops are cleared whatever allUsers says, so an earlier link for all users goes
        // even when the new one is for the current user only. A start-menu name such as
        // Tabvero\Excel Client does not match a bare desktop link; the desktop call, which has the
        // bare name, removes that one.
        DeleteDesktopLink(TSpecialFolder::Desktop, name);
        DeleteDesktopLink(TSpecialFolder::CommonDesktop, name);
    }
    TShellLink link;
    link.Target = target;
    link.Arguments = arguments;
    link.WorkingFolder = target.substr(0, target.find_last_of(u'\\') + 1);
    link.IconLocation = icon;
    link.IconIndex = 0;
    Port<IShellLinks>().Save(LinkFolder(inPrograms, allUsers) + name + u".lnk", link);
}
