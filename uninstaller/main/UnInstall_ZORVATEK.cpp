// UnInstall_ZORVATEK.exe, the program the installation leaves for its removal: the real
// adapters, the install record in its own folder, the switches /SILENT, /LOG=file and
// /DROPDATABASE, and the database dropped through the installer's database module when the
// person asks for it.
#include "core/Errors.h"
#include "core/Text.h"
#include "database/unDB.h"
#include "foundation/InstallLog.h"
#include "foundation/unReg_File.h"
#include "platform/bind/PlatformPorts.h"
#include "platform/port/MessageBoxes.h"
#include "platform/port/ProgramImage.h"
#include "uninstaller/UninstallRun.h"

#include <memory>
#include <optional>

namespace {

// The database as the installation recorded it, with the login it saved.
void DropDatabase(const std::u16string& server, const std::u16string& name) {
    TDM dm;
    const std::u16string user = RegReadStr(TRegRoot::LocalMachine, sProductKey, u"User");
    const std::u16string password = RegReadStr(TRegRoot::LocalMachine, sProductKey, u"Password");
    if (!dm.ConnectToSvr(server, user, password, false, true))
        throw Exception(u"Cannot connect to the database server " + server);
    dm.DropDB(name);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    LoadLibrariesFromSystemFolderOnly();
    // The database and the COM+ catalog are COM objects used on this thread.
    const auto ports = BindProgramPorts({.bComApartment = true});
    std::vector<std::u16string> params;
    for (int i = 1; i < argc; ++i)
        params.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    const TUninstallSwitches switches = ParseUninstallSwitches(params);

    std::unique_ptr<TInstallLog> log;
    std::optional<TPortBinding<TInstallLog>> logBinding;
    if (switches.LogFile) {
        try {
            log = std::make_unique<TInstallLog>(*switches.LogFile);
            logBinding.emplace(*log);
        } catch (const Exception& e) {
            if (!switches.bSilent)
                Port<IMessageBoxes>().Show(e.Message(), u"UnInstall", mbOk | mbIconError);
            return ueNotRun;
        }
    }
    TRemovalOptions options;
    options.OwnProgram = RunningProgramPath();
    options.InstallFolder = ExcludeTrailingPathDelimiter(RunningProgramFolder());
    options.DropDatabase = DropDatabase;
    options.Log = RunLog;
    try {
        return RunUninstall(switches, options);
    } catch (const Exception& e) {
        RunLog(u"ERROR", e.Message());
        if (!switches.bSilent)
            Port<IMessageBoxes>().Show(e.Message(), u"UnInstall", mbOk | mbIconError);
        return ueLeft;
    }
}
