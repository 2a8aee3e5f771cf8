#include "integration/unServerSteps.h"

#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "integration/unInstallService.h"
#include "platform/port/Shell.h"

namespace {

// Runs one action of a step whose failures must not stop the next action.
template <class F> void Guarded(F&& action) {
    try {
        action();
    } catch (...) {
        // Swallowed: the step goes on with its next action.
    }
}

// A program path as a command line names it: quoted, so that a folder with blanks cannot make
// the system run another program ("C:\Program.exe").
std::u16string Quoted(std::u16string_view path) {
    return u"\"" + std::u16string(path) + u"\"";
}

void StopAndDelete(std::u16string_view service) {
    StopServiceByName(service);
    StopAndDeleteService(service);
}

} // namespace

void RemoveOldServer() {
    Guarded([] {
        for (const char16_t* exe : {u"HOSTPANEL.EXE", u"HOSTPANELSVC.EXE", u"HOSTPANELSVC2.EXE"})
            KillProcessByExeName(exe);
    });
    Guarded([] { StopAndDelete(u"TabveroSvc"); });
    Guarded([] { StopAndDelete(u"TabveroSvc2"); });
    Guarded([] {
        for (const char16_t* exe :
             {u"HOSTPANELSVC_ToDo.EXE", u"HOSTPANELSVC_Backup.EXE", u"HOSTPANELSVC_WxSMS.EXE",
              u"HOSTPANELSVC_EMailSMS.EXE", u"HOSTPANELSVC_AutoFill.EXE"})
            KillProcessByExeName(exe);
    });
    Guarded([] {
        for (const char16_t* service :
             {u"TabveroSvc_ToDo", u"TabveroSvc_Backup", u"TabveroSvc_WxSMS", u"TabveroSvc_EMailSMS",
              u"TabveroSvc_AutoFill"})
            StopAndDelete(service);
    });
}

void InstallServerServices(std::u16string_view sDestDir) {
    const std::u16string folder(sDestDir);
    InstallAndStartService(
        u"TabveroSvc_ToDo",
        LangText(u"Excel网络服务_待办", u"Excel網路服務_待辦", u"Excel Service ToDo"), u"",
        Quoted(folder + u"\\HostpanelSvc_ToDo.exe"));
    InstallAndStartService(
        u"TabveroSvc_Backup",
        LangText(u"Excel网络服务_备份", u"Excel網路服務_備份", u"Excel Service BackUp"), u"",
        Quoted(folder + u"\\HostpanelSvc_Backup.exe"));
    StartServiceByName(u"TabveroSvc_ToDo");
    StartServiceByName(u"TabveroSvc_Backup");
    Port<IShell>().Execute(u"open", folder + u"\\HOSTPANEL.EXE", u" -h -I", u"", SW_SHOW);
    RegWriteStr(TRegRoot::LocalMachine, u"\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\run",
                u"ExcelHostpanel", Quoted(folder + u"\\Hostpanel.exe") + u" -h");
}
