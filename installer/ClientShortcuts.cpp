// The start-menu and desktop shortcuts of the installed client programs.
#include "core/Text.h"
#include "foundation/ProductNames.h"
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

TShortcutPlan TfrmClientInstall::PlanClientShortcuts(bool allUsers) {
    const std::u16string product = OEMMsg.empty() ? std::u16string(sDefaultProductName) : OEMMsg;
    const std::u16string& group = product;
    const std::u16string client = LangText(u"Excel客户端", u"Excel用戶端", u"Excel Client");
    const std::u16string agent =
        OEMMsg2.empty() ? LangText(u"Fillora", u"Fillora", u"Report Agent") : OEMMsg2;
    const std::u16string console = LangText(u"系统设置工具", u"系統設置工具", u"System Options");
    const std::u16string uninstall = LangText(u"卸载", u"卸載", u"UnInstall");
    const std::u16string handbook = LangText(u"使用手册", u"使用手冊", u"HandBook");
    const std::u16string folder = IncludeTrailingPathDelimiter(sDestDir);
    const std::u16string inGroup = group + u"\\";
    const auto link = [&](std::u16string_view program, const std::u16string& name, bool inPrograms,
                          std::u16string_view caption = {}) {
        return TPlannedShortcut{folder + std::u16string(program), name,
                                LinkFolder(inPrograms, allUsers) + name + u".lnk", caption};
    };

    TShortcutPlan plan;
    plan.AllUsers = allUsers;
    plan.Group = group;
    plan.ClientCaption = client;
    plan.AgentCaption = agent;
    plan.Links = {
        link(sClientProgram, inGroup + client, true),
        // The application reads the captions, written once both links of a program are there.
        link(sClientProgram, client, false, u"DeskpadCaption"),
        link(sAgentProgram, inGroup + agent, true),
        link(sAgentProgram, agent, false, u"ExcelAgentCaption"),
        link(sConsoleProgram, inGroup + console, true),
        link(sUninstallProgram, inGroup + uninstall + u" " + product, true),
        link(sHandbookFile, inGroup + product + handbook, true),
    };
    return plan;
}

std::vector<std::u16string> TShortcutPlan::LinkFiles() const {
    std::vector<std::u16string> files;
    for (const auto& link : Links)
        files.push_back(link.LinkFile);
    return files;
}

void TfrmClientInstall::MakeClientShortcuts(const TShortcutPlan& plan) {
    EnsureProgramGroup(plan.Group, plan.AllUsers);
    sCaption_Client = plan.ClientCaption;
    sCaption_Agent = plan.AgentCaption;
    for (const auto& link : plan.Links) {
        CreateShortcut(link.Target, link.Name, link.LinkFile);
        if (!link.CaptionValue.empty())
            UserRegWriteStr(sProductKey, link.CaptionValue, link.Name);
    }
}

void TfrmClientInstall::CreateClientShortcuts(bool allUsers) {
    MakeClientShortcuts(PlanClientShortcuts(allUsers));
}

void TfrmClientInstall::EnsureProgramGroup(const std::u16string& group, bool allUsers) {
    ForceFolder(LinkFolder(true, allUsers) + group);
}

void TfrmClientInstall::CreateShortcut(const std::u16string& target, const std::u16string& name,
                                       const std::u16string& linkFile) {
    // A link of the same name left on either desktop by an earlier installation would show
    // the program twice.
    if (!name.empty()) {
        DeleteDesktopLink(TSpecialFolder::Desktop, name);
        DeleteDesktopLink(TSpecialFolder::CommonDesktop, name);
    }
    TShellLink link;
    link.Target = target;
    link.WorkingFolder = target.substr(0, target.find_last_of(u'\\') + 1);
    link.IconIndex = 0;
    Port<IShellLinks>().Save(linkFile, link);
}
