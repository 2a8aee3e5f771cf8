#include "integration/unServerSteps.h"

#include "integration/unInstallService.h"

namespace {

// Runs one action of a step whose failures must not stop the next action.
template <class F> void Guarded(F&& action) {
    try {
        action();
    } catch (...) {
        // Swallowed: the step goes on with its next action.
    }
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
        for (const char16_t* exe : {u"HOSTPANELSVC_ToDo.EXE", u"HOSTPANELSVC_Backup.EXE",
                                    u"HOSTPANELSVC_WxSMS.EXE", u"HOSTPANELSVC_EMailSMS.EXE",
                                    u"HOSTPANELSVC_AutoFill.EXE"})
            KillProcessByExeName(exe);
    });
    Guarded([] {
        for (const char16_t* service : {u"TabveroSvc_ToDo", u"TabveroSvc_Backup",
                                        u"TabveroSvc_WxSMS", u"TabveroSvc_EMailSMS",
                                        u"TabveroSvc_AutoFill"})
            StopAndDelete(service);
    });
}
