#include "integration/unServerSteps.h"

#include "foundation/ProductParts.h"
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
        for (const std::u16string_view exe : std::initializer_list<std::u16string_view>{
                 sConsoleProcess, u"HOSTPANELSVC.EXE", u"HOSTPANELSVC2.EXE"})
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
        for (const std::u16string_view service : std::initializer_list<std::u16string_view>{
                 sToDoService, sBackupService, u"TabveroSvc_WxSMS", u"TabveroSvc_EMailSMS",
                 u"TabveroSvc_AutoFill"})
            StopAndDelete(service);
    });
}

std::vector<TRecordEntry> ServerServicesParts() {
    std::vector<TRecordEntry> parts;
    for (const auto service : ProductServices)
        parts.push_back({TRecordKind::Service, {std::u16string(service)}});
    parts.push_back({TRecordKind::Process, {std::u16string(sConsoleProcess)}});
    parts.push_back({TRecordKind::RegValue,
                     {u"HKLM", std::u16string(sRunKey), std::u16string(sConsoleRunValue)}});
    return parts;
}

void InstallServerServices(std::u16string_view sDestDir) {
    const std::u16string folder = std::u16string(sDestDir) + u"\\";
    InstallAndStartService(
        sToDoService, LangText(u"Excel网络服务_待办", u"Excel網路服務_待辦", u"Excel Service ToDo"),
        u"", Quoted(folder + std::u16string(sToDoServiceProgram)));
    InstallAndStartService(
        sBackupService,
        LangText(u"Excel网络服务_备份", u"Excel網路服務_備份", u"Excel Service BackUp"), u"",
        Quoted(folder + std::u16string(sBackupServiceProgram)));
    StartServiceByName(sToDoService);
    StartServiceByName(sBackupService);
    Port<IShell>().Execute(u"open", folder + std::u16string(sConsoleProcess), u" -h -I", u"",
                           SW_SHOW);
    RegWriteStr(TRegRoot::LocalMachine, sRunKey, sConsoleRunValue,
                Quoted(folder + std::u16string(sConsoleProgram)) + u" -h");
}
