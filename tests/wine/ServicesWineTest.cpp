// The service, process and probe operations against Wine's real service control manager.
#include "core/Text.h"
#include "foundation/unProbes.h"
#include "foundation/unReg_File.h"
#include "foundation/unServiceState.h"
#include "integration/unInstallService.h"
#include "integration/unInstallService2.h"
#include "integration/unServerSteps.h"
#include "platform/headless/ScriptedMessageBoxes.h"
#include "platform/port/Shell.h"
#include "platform/win32/os/Win32Processes.h"
#include "platform/win32/os/Win32ServiceControl.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

class RealServices : public ::testing::Test {
protected:
    TWin32ServiceControl Services;
    TWin32Processes Processes;
    TScriptedMessageBoxes Boxes;
    // The bindings are built from the adapters above, so they must stay below them: members are
    // destroyed in reverse order, and a binding has to end before its adapter.
    TPortBinding<IServiceControl> b1{Services};
    TPortBinding<IProcesses> b2{Processes};
    TPortBinding<IMessageBoxes> b3{Boxes};

    std::uint32_t State(std::u16string_view name) {
        std::uint32_t error = 0, state = 0;
        auto manager = Services.OpenManager(ScValue::ManagerAllAccess, error);
        auto service = manager->OpenByName(name, ScValue::ServiceAllAccess, error);
        if (!service)
            return 0;
        service->QueryState(state);
        return state;
    }
    bool WaitForState(std::u16string_view name, std::uint32_t state) {
        // Generous: a loaded machine starts a service slowly.
        return WaitUntil([&] { return State(name) == state; }, 20s, 50ms);
    }
    int CountProcesses(std::u16string_view exe) {
        int n = 0;
        for (const auto& p : Processes.Snapshot())
            n += SameText(p.ExeFile, exe);
        return n;
    }
};

const std::u16string ToDoExe = BuiltProgramPath(u"payloads\\server\\HostpanelSvc_ToDo.exe");

// The SQL Server engine services in the order the manager lists them, read with the system's
// own calls: the session's stand-ins are among them.
std::vector<std::u16string> SqlEngineServicesInManagerOrder() {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE);
    DWORD needed = 0, count = 0, resume = 0;
    // Called without a buffer, this only tells in needed how many bytes the list takes.
    EnumServicesStatusExW(manager, SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_STATE_ALL, nullptr,
                          0, &needed, &count, &resume, nullptr);
    std::vector<BYTE> buffer(needed);
    // The enumeration has to begin at the first service again.
    resume = 0;
    std::vector<std::u16string> names;
    if (EnumServicesStatusExW(manager, SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_STATE_ALL,
                              buffer.data(), needed, &needed, &count, &resume, nullptr)) {
        const auto* entries = reinterpret_cast<const ENUM_SERVICE_STATUS_PROCESSW*>(buffer.data());
        for (DWORD i = 0; i < count; ++i) {
            const std::u16string name(reinterpret_cast<const char16_t*>(entries[i].lpServiceName));
            // rfind from position 0 tests the beginning of the name: MSSQL$TEST matches,
            // SQLAgent$TEST does not.
            if (name == u"MSSQLSERVER" || name.rfind(u"MSSQL$", 0) == 0)
                names.push_back(name);
        }
    }
    CloseServiceHandle(manager);
    return names;
}

} // namespace

TEST_F(RealServices, ServiceLifeFromCreationToDeletion) {
    // A service left by an earlier run would make the installation below fail. Deletion may finish
    // later than the call, hence the wait.
    StopAndDeleteService(u"VelkorTest_ToDo");
    ASSERT_TRUE(WaitForState(u"VelkorTest_ToDo", 0));
    ASSERT_TRUE(InstallAndStartService(u"VelkorTest_ToDo", u"Test ToDo", std::u16string(2000, u'd'),
                                       ToDoExe));
    EXPECT_TRUE(WaitForState(u"VelkorTest_ToDo", ScValue::Running));
    // EnsureServiceRunning tells the cases apart: 1 when the service already runs, as here, 2 when
    // it had to be started and 0 when there is no such service. The lines below meet the other
    // two.
    EXPECT_EQ(EnsureServiceRunning(u"VelkorTest_ToDo"), 1);
    EXPECT_TRUE(StartServiceByName(u"VelkorTest_ToDo"));
    // The name is taken, so a second installation is refused.
    EXPECT_FALSE(InstallAndStartService(u"VelkorTest_ToDo", u"Again", u"", ToDoExe));

    EXPECT_TRUE(StopServiceByName(u"VelkorTest_ToDo"));
    EXPECT_TRUE(WaitForState(u"VelkorTest_ToDo", ScValue::Stopped));
    EXPECT_EQ(EnsureServiceRunning(u"VelkorTest_ToDo"), 2);
    EXPECT_TRUE(WaitForState(u"VelkorTest_ToDo", ScValue::Running));

    EXPECT_TRUE(SetServiceStartType(u"VelkorTest_ToDo", false));
    StopAndDeleteService(u"VelkorTest_ToDo");
    EXPECT_TRUE(WaitForState(u"VelkorTest_ToDo", 0));
    EXPECT_FALSE(StartServiceByName(u"VelkorTest_ToDo"));
    EXPECT_EQ(EnsureServiceRunning(u"VelkorTest_ToDo"), 0);
    // The entry in the manager and the process are separate things; the process must have ended
    // too.
    EXPECT_EQ(CountProcesses(u"HostpanelSvc_ToDo.exe"), 0);
}

// The start type is changed twice, first while this test holds the database lock and then after
// the inner block has ended the lock object.
TEST_F(RealServices, TheStartTypeChangesWhileAnotherHoldsTheDatabaseLock) {
    std::uint32_t error = 0;
    auto manager = Services.OpenManager(ScValue::ManagerAllAccess, error);
    ASSERT_TRUE(manager);
    manager->CreateOwnProcess(u"VelkorTest_Lock", u"Test lock", ToDoExe, error);
    {
        auto held = manager->LockDatabase(error);
        ASSERT_TRUE(held);
        EXPECT_TRUE(SetServiceStartType(u"VelkorTest_Lock", false));
    }
    EXPECT_TRUE(SetServiceStartType(u"VelkorTest_Lock", true));
    StopAndDeleteService(u"VelkorTest_Lock");
}

TEST_F(RealServices, FindSqlServiceFindsANamedInstance) {
    std::uint32_t error = 0;
    auto manager = Services.OpenManager(ScValue::ManagerAllAccess, error);
    ASSERT_TRUE(manager);
    // Taken before the new service is created. It decides below whether the new service must be
    // the answer, and what the answer must be once it is deleted.
    const auto before = SqlEngineServicesInManagerOrder();
    manager->CreateOwnProcess(u"MSSQL$TEST", u"SQL Server (TEST)", ToDoExe, error);
    const auto with = SqlEngineServicesInManagerOrder();
    ASSERT_NE(std::find(with.begin(), with.end(), u"MSSQL$TEST"), with.end());
    // The first engine service the manager lists: the named instance on a machine without
    // others (the session's stand-ins may come first).
    EXPECT_EQ(FindSqlService(), with.front());
    if (before.empty()) {
        EXPECT_EQ(FindSqlService(), u"MSSQL$TEST");
    }
    // The lookups so far gave their answer without showing a message box.
    EXPECT_TRUE(Boxes.Shown().empty());
    StopAndDeleteService(u"MSSQL$TEST");
    // With the named instance deleted, the answer falls back to the first engine service listed
    // before, or to an empty name if there was none.
    EXPECT_EQ(FindSqlService(), before.empty() ? u"" : before.front());
}

// Starts two copies of one program and kills by name. One call must end one copy, so a second call
// is needed for the other and a third finds nothing.
TEST_F(RealServices, KillClosesOneOfTwoConsoles) {
    const std::u16string console = BuiltProgramPath(u"payloads\\server\\Hostpanel.exe");
    PROCESS_INFORMATION started[2];
    for (auto& info : started) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // Built anew for each start, as CreateProcessW may change the text it is given.
        std::u16string commandLine = u"\"" + console + u"\" -h";
        ASSERT_TRUE(CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(commandLine.data()), nullptr,
                                   nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
        WaitForInputIdle(info.hProcess, 5000);
    }
    EXPECT_EQ(CountProcesses(u"Hostpanel.exe"), 2);
    // The calls spell the name in different cases, and the match must not depend on it.
    EXPECT_TRUE(KillProcessByExeName(u"HOSTPANEL.EXE"));
    // Only the first wait needs time. If copy 0 was killed it returns as soon as that one ends; if
    // copy 1 was killed it runs the full 5 seconds, by which time copy 1 has ended and the second
    // wait can look at once.
    const DWORD first = WaitForSingleObject(started[0].hProcess, 5000);
    const DWORD second = WaitForSingleObject(started[1].hProcess, 0);
    // Unequal booleans mean that one copy has ended and the other has not; both ended or both
    // running fails.
    EXPECT_NE(first == WAIT_OBJECT_0, second == WAIT_OBJECT_0) << "exactly one console ends";
    EXPECT_EQ(CountProcesses(u"Hostpanel.exe"), 1);
    EXPECT_TRUE(KillProcessByExeName(u"hostpanel.exe"));
    EXPECT_EQ(WaitForSingleObject(started[0].hProcess, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(started[1].hProcess, 5000), WAIT_OBJECT_0);
    // The handles stay open until here because the waits above need them even after the processes
    // have ended.
    for (auto& info : started) {
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
    EXPECT_FALSE(KillProcessByExeName(u"Hostpanel.exe"));
}

TEST_F(RealServices, InstalledServerIsRemovedWithoutTrace) {
    TTempFolder folder;
    for (const char16_t* exe :
         {u"HostpanelSvc_ToDo.exe", u"HostpanelSvc_Backup.exe", u"Hostpanel.exe"})
        ASSERT_TRUE(folder.Files().CopyFileTo(
            BuiltProgramPath(u"payloads\\server\\" + std::u16string(exe)), folder / exe, false));
    auto registry = MakePlatformRegistry();
    auto shell = MakePlatformShell();
    TPortBinding<IRegistry> r(*registry);
    TPortBinding<IShell> s(*shell);
    const std::u16string dest = ExcludeTrailingPathDelimiter(folder.Path());

    InstallServerServices(dest);
    EXPECT_TRUE(WaitForState(u"TabveroSvc_ToDo", ScValue::Running));
    EXPECT_TRUE(WaitForState(u"TabveroSvc_Backup", ScValue::Running));
    EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine,
                         u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", u"ExcelHostpanel"),
              u"\"" + dest + u"\\Hostpanel.exe\" -h");
    WaitUntil([&] { return CountProcesses(u"Hostpanel.exe") > 0; }, 20s, 50ms);
    EXPECT_EQ(CountProcesses(u"Hostpanel.exe"), 1);
    EXPECT_EQ(CountProcesses(u"HostpanelSvc_ToDo.exe"), 1);

    RemoveOldServer();
    EXPECT_TRUE(WaitForState(u"TabveroSvc_ToDo", 0));
    EXPECT_TRUE(WaitForState(u"TabveroSvc_Backup", 0));
    WaitUntil([&] { return CountProcesses(u"HostpanelSvc_Backup.exe") == 0; }, 20s, 50ms);
    for (const char16_t* exe :
         {u"Hostpanel.exe", u"HostpanelSvc_ToDo.exe", u"HostpanelSvc_Backup.exe"})
        EXPECT_EQ(CountProcesses(exe), 0) << TextToUtf8(exe);
}
