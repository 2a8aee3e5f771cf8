/*
 * Checks process closing, service control and the server install and removal steps against a fake
 * machine. Tests seed Services, Processes, Registry or Shell, call a function, and compare its
 * result with the state and log that the fakes kept. Failures are switched on through fields such
 * as SnapshotFails, StartError, OpenManagerError and ThrowOnOpen. These stay in force until
 * changed, so the order of lines within a test matters.
 */
#include "integration/unInstallService.h"
#include "core/Text.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "foundation/unServiceState.h"
#include "integration/unInstallService2.h"
#include "integration/unServerSteps.h"
#include "tests/support/FakeMachine.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the fake machine. The framework builds a new fixture for each test, so services,
// processes and failure switches don't carry over.
class ServiceOperations : public ::testing::Test, public TFakeMachine {};

} // namespace

// One call closes one process, so a caller that wants all instances gone has to repeat it until it
// returns false.
TEST_F(ServiceOperations, KillClosesOnlyTheFirstMatchByFileNameIgnoringCase) {
    const auto first = Processes.Start(u"C:\\Velkor\\PC\\Hostpanel.exe");
    Processes.Start(u"D:\\elsewhere\\HOSTPANEL.EXE");
    Processes.Start(u"C:\\Velkor\\PC\\HostpanelSvc_ToDo.exe");
    EXPECT_TRUE(KillProcessByExeName(u"hostpanel.exe"));
    EXPECT_EQ(Processes.Terminated, std::vector<std::uint32_t>{first});
    EXPECT_EQ(Processes.Running.size(), 2u);
    EXPECT_TRUE(KillProcessByExeName(u"HOSTPANELSVC_ToDo.EXE"));
    // The whole file name must match: Panel.exe is only the tail of Hostpanel.exe.
    EXPECT_FALSE(KillProcessByExeName(u"Panel.exe"));
    // Two matches are now running, the one on D: and this one, whose name follows a drive colon
    // without a backslash. The .bak entry is no match, so two calls succeed and the third returns
    // false.
    Processes.Start(u"X:Hostpanel.exe");
    Processes.Start(u"Hostpanel.exe.bak");
    EXPECT_TRUE(KillProcessByExeName(u"Hostpanel.exe"));
    EXPECT_TRUE(KillProcessByExeName(u"Hostpanel.exe"));
    EXPECT_FALSE(KillProcessByExeName(u"Hostpanel.exe"));
    Processes.Start(u"Hostpanel.exe");
    // If the process list can't be read, the result is false even though a matching process is
    // running.
    Processes.SnapshotFails = true;
    EXPECT_FALSE(KillProcessByExeName(u"Hostpanel.exe"));
}

TEST_F(ServiceOperations, InstallAndStartCreatesAutomaticServicesWithCutDescriptions) {
    // Longer than the limit on purpose: of 1500 characters the first 1024 are kept, and the
    // service is still created and started.
    const std::u16string longText(1500, u'x');
    EXPECT_TRUE(InstallAndStartService(u"TabveroSvc_ToDo", u"Excel Service ToDo", longText,
                                       u"C:\\Velkor\\PC\\HostpanelSvc_ToDo.exe"));
    const auto* s = Services.Find(u"TabveroSvc_ToDo");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->State, ScValue::Running);
    // Automatic start is what the port's creation gives; the operation asks for no start type
    // of its own, neither when it creates the service nor afterwards.
    EXPECT_EQ(s->StartType, std::nullopt);
    EXPECT_EQ(s->Description, std::u16string(1024, u'x'));
    EXPECT_EQ(s->Path, u"C:\\Velkor\\PC\\HostpanelSvc_ToDo.exe");
    EXPECT_EQ(s->DisplayName, u"Excel Service ToDo");

    // A system that can't store descriptions is no reason to fail. The service is created without
    // one and the call still returns true.
    Services.HasDescriptionFacility = false;
    EXPECT_TRUE(InstallAndStartService(u"Other", u"Other", u"text", u"C:\\o.exe"));
    EXPECT_EQ(Services.Find(u"Other")->Description, u"");
    EXPECT_EQ(Services.Find(u"Other")->StartType, std::nullopt);
}

// False here means that the name is already taken. The existing service keeps its path and isn't
// started either, so a caller that wants it running must start it separately.
TEST_F(ServiceOperations, InstallAndStartLeavesAnExistingServiceAlone) {
    auto& existing = Services.Add(u"TabveroSvc_ToDo");
    existing.Path = u"C:\\old\\HostpanelSvc_ToDo.exe";
    EXPECT_FALSE(InstallAndStartService(u"TabveroSvc_ToDo", u"New", u"", u"C:\\new.exe"));
    EXPECT_EQ(Services.Find(u"TabveroSvc_ToDo")->Path, u"C:\\old\\HostpanelSvc_ToDo.exe");
    EXPECT_EQ(Services.Find(u"TabveroSvc_ToDo")->State, ScValue::Stopped);
}

TEST_F(ServiceOperations, StartStopAndDelete) {
    Services.Add(u"Running", ScValue::Running);
    Services.Add(u"Stopped");
    // A service that is already running counts as started.
    EXPECT_TRUE(StartServiceByName(u"Running"));
    EXPECT_TRUE(StartServiceByName(u"Stopped"));
    EXPECT_FALSE(StartServiceByName(u"Missing"));
    // The earlier start left it running, which would count as success, so it is stopped by hand
    // before the start error is set.
    Services.Find(u"Stopped")->State = ScValue::Stopped;
    Services.Find(u"Stopped")->StartError = 1053;
    EXPECT_FALSE(StartServiceByName(u"Stopped"));

    EXPECT_TRUE(StopServiceByName(u"Running"));
    EXPECT_FALSE(StopServiceByName(u"Missing"));
    // Cleared so that the empty log below can only come from the next call, which must not touch
    // anything for a missing service.
    Services.Log.clear();
    StopAndDeleteService(u"Missing");
    EXPECT_TRUE(Services.Log.empty());
    StopAndDeleteService(u"Stopped");
    EXPECT_FALSE(Services.Find(u"Stopped"));

    // Set last, because from here on no service can be reached: even the one that exists yields
    // false.
    Services.OpenManagerError = WinError::AccessDenied;
    EXPECT_FALSE(StartServiceByName(u"Running"));
    EXPECT_FALSE(StopServiceByName(u"Running"));
    EXPECT_FALSE(InstallAndStartService(u"X", u"X", u"", u"C:\\x.exe"));
}

// The log shows the pairing: the lock is taken before the change and given back after it. The 2 in
// the entry is the automatic start type.
TEST_F(ServiceOperations, StartTypeIsChangedUnderTheLockOrWithoutItWhenAnotherHoldsIt) {
    Services.Add(u"MSDTC");
    EXPECT_TRUE(SetServiceStartType(u"MSDTC", true));
    EXPECT_EQ(Services.Find(u"MSDTC")->StartType, ScValue::AutoStart);
    EXPECT_EQ(Services.Log,
              (std::vector<std::u16string>{u"lock", u"start type MSDTC 2", u"unlock"}));
    EXPECT_FALSE(Services.Locked);

    // With the lock held elsewhere the change goes ahead without it, but only if the lock's status
    // can be read. Once that query fails too, the result is false.
    Services.LockedByOther = true;
    EXPECT_TRUE(SetServiceStartType(u"MSDTC", false));
    EXPECT_EQ(Services.Find(u"MSDTC")->StartType, ScValue::DemandStart);
    Services.LockStatusError = WinError::AccessDenied;
    EXPECT_FALSE(SetServiceStartType(u"MSDTC", true));

    // The status error is still set but plays no part when the lock is free. For a missing service
    // the lock is taken and must still be released.
    Services.LockedByOther = false;
    Services.Log.clear();
    EXPECT_FALSE(SetServiceStartType(u"Missing", true));
    EXPECT_EQ(Services.Log, (std::vector<std::u16string>{u"lock", u"unlock"}));
}

TEST_F(ServiceOperations, DependencyServicesEachGetTheirStartType) {
    using namespace ScValue;
    // Each starts with the other start type, so that every change shows.
    const struct {
        const char16_t* name;
        std::uint32_t before, after;
    } cases[] = {
        {u"RpcSs", DemandStart, AutoStart},
        {u"SENS", DemandStart, DemandStart}, // its opening raises: left as it was
        {u"MSDTC", AutoStart, DemandStart},
        {u"EventSystem", AutoStart, DemandStart},
        {u"COMSysApp", AutoStart, DemandStart},
    };
    for (const auto& c : cases)
        Services.Add(c.name).StartType = c.before;
    // SENS is second of the five, so the changes expected for the three after it prove that one
    // exception doesn't end the run.
    Services.ThrowOnOpen = u"SENS";
    PrepareDependencyServices();
    for (const auto& c : cases)
        EXPECT_EQ(Services.Find(c.name)->StartType, c.after) << TextToUtf8(c.name);
    EXPECT_EQ(Services.Log.back(), u"unlock");
}

// Results are 1 for already running, 2 for started by this call, 3 for a failed start, 0 for a
// missing or empty name, and 4 if the service manager can't be opened.
TEST_F(ServiceOperations, EnsureServiceRunningCodes) {
    Services.Add(u"MSSQLSERVER", ScValue::Running);
    Services.Add(u"MSSQL$STOPPED");
    Services.Add(u"MSSQL$BROKEN").StartError = 1053;
    EXPECT_EQ(EnsureServiceRunning(u"MSSQLSERVER"), 1);
    EXPECT_EQ(EnsureServiceRunning(u"MSSQL$STOPPED"), 2);
    EXPECT_EQ(Services.Find(u"MSSQL$STOPPED")->State, ScValue::Running);
    EXPECT_EQ(EnsureServiceRunning(u"MSSQL$BROKEN"), 3);
    EXPECT_EQ(EnsureServiceRunning(u"Missing"), 0);
    EXPECT_EQ(EnsureServiceRunning(u""), 0);
    // Comes last because it hides the other outcomes: the same service that gave 1 above now gives
    // 4.
    Services.OpenManagerError = WinError::AccessDenied;
    EXPECT_EQ(EnsureServiceRunning(u"MSSQLSERVER"), 4);
}

// Seven services and eight programs have to go. Keep and explorer.exe are there to show that only
// the listed names are touched.
TEST_F(ServiceOperations, RemoveOldServerClearsEverythingAndGuardsEachAction) {
    for (const char16_t* name :
         {u"TabveroSvc", u"TabveroSvc2", u"TabveroSvc_ToDo", u"TabveroSvc_Backup",
          u"TabveroSvc_WxSMS", u"TabveroSvc_EMailSMS", u"TabveroSvc_AutoFill", u"Keep"})
        Services.Add(name, ScValue::Running);
    for (const char16_t* exe :
         {u"Hostpanel.exe", u"HostpanelSvc.exe", u"HostpanelSvc2.exe", u"HostpanelSvc_ToDo.exe",
          u"HostpanelSvc_Backup.exe", u"HostpanelSvc_WxSMS.exe", u"HostpanelSvc_EMailSMS.exe",
          u"HostpanelSvc_AutoFill.exe", u"explorer.exe"})
        Processes.Start(std::u16string(u"C:\\Velkor\\PC\\") + exe);
    RemoveOldServer();
    EXPECT_EQ(Services.Names(), std::vector<std::u16string>{u"Keep"});
    ASSERT_EQ(Processes.Running.size(), 1u);
    EXPECT_EQ(Processes.Running[0].ExeFile, u"C:\\Velkor\\PC\\explorer.exe");
}

// Closing processes fails throughout and opening the first service raises, yet the two services
// after it are still deleted. Only the one that couldn't be opened is left.
TEST_F(ServiceOperations, RemoveOldServerGoesOnAfterFailingActions) {
    Services.Add(u"TabveroSvc", ScValue::Running);
    Services.Add(u"TabveroSvc2", ScValue::Running);
    Services.Add(u"TabveroSvc_ToDo", ScValue::Running);
    Processes.SnapshotFails = true;
    Services.ThrowOnOpen = u"TabveroSvc";
    RemoveOldServer();
    EXPECT_EQ(Services.Names(), std::vector<std::u16string>{u"TabveroSvc"});
}

namespace {

// Fixes the language to C before each test, clearing the loaded state first so that an earlier
// test's language can't linger.
class ServerSteps : public ServiceOperations {
protected:
    ServerSteps() {
        Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", u"C");
        ClearLangLoaded();
        GetLangFlag();
    }
};

// Windows starts the programs listed under this key when a user logs on.
const std::u16string RunKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\run";

} // namespace

TEST_F(ServerSteps, InstallServerServicesCreatesStartsAndRegistersTheConsole) {
    // Lets the fake shell start the console. The next test leaves this out to get a console that
    // can't be started.
    Shell.Startable.insert(u"C:\\Program Files\\Velkor\\PC\\HOSTPANEL.EXE");
    InstallServerServices(u"C:\\Program Files\\Velkor\\PC");
    const auto* todo = Services.Find(u"TabveroSvc_ToDo");
    const auto* backup = Services.Find(u"TabveroSvc_Backup");
    ASSERT_TRUE(todo && backup);
    EXPECT_EQ(todo->DisplayName, u"Excel Service ToDo");
    EXPECT_EQ(backup->DisplayName, u"Excel Service BackUp");
    // Quoted, so that the folder's blank cannot name another program.
    EXPECT_EQ(todo->Path, u"\"C:\\Program Files\\Velkor\\PC\\HostpanelSvc_ToDo.exe\"");
    EXPECT_EQ(backup->State, ScValue::Running);
    EXPECT_EQ(todo->Description, u"");
    ASSERT_EQ(Shell.Starts.size(), 1u);
    EXPECT_EQ(Shell.Starts[0].Verb, u"open");
    EXPECT_EQ(Shell.Starts[0].File, u"C:\\Program Files\\Velkor\\PC\\HOSTPANEL.EXE");
    // The immediate start passes -h and -I, while the entry for later logons below carries only
    // -h.
    EXPECT_EQ(Shell.Starts[0].Parameters, u" -h -I");
    EXPECT_EQ(Shell.Starts[0].ShowCommand, SW_SHOW);
    EXPECT_FALSE(Shell.Starts[0].Waited);
    EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine, RunKey, u"ExcelHostpanel"),
              u"\"C:\\Program Files\\Velkor\\PC\\Hostpanel.exe\" -h");
}

// Installing refuses a name that exists and leaves it stopped, so the running state at the end
// shows that the step starts such services itself. Path and display name stay as they were, even
// where they point to another folder.
TEST_F(ServerSteps, ExistingServicesAreStartedUnchanged) {
    auto& old = Services.Add(u"TabveroSvc_ToDo");
    old.Path = u"D:\\old\\HostpanelSvc_ToDo.exe";
    old.DisplayName = u"old";
    InstallServerServices(u"C:\\Velkor\\PC");
    EXPECT_EQ(Services.Find(u"TabveroSvc_ToDo")->Path, u"D:\\old\\HostpanelSvc_ToDo.exe");
    EXPECT_EQ(Services.Find(u"TabveroSvc_ToDo")->DisplayName, u"old");
    EXPECT_EQ(Services.Find(u"TabveroSvc_ToDo")->State, ScValue::Running);
    // A console that cannot be started and failing services do not stop the step.
    EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine, RunKey, u"ExcelHostpanel"),
              u"\"C:\\Velkor\\PC\\Hostpanel.exe\" -h");
}
