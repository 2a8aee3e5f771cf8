/*
 * Each service operation opens the service manager afresh, finds or creates its service through it
 * and reduces the outcome to a bool. A manager or service that cannot be opened ends the call
 * early, with false or, in the delete, silently. Processes are matched by bare file name against
 * one snapshot.
 */
#include "integration/unInstallService.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/Processes.h"
#include "platform/port/ServiceControl.h"

namespace {

constexpr std::size_t DescriptionLimit = 1024;

// Cuts after the last backslash or colon: "C:\Apps\a.exe" and "C:a.exe" both give "a.exe". A name
// with neither comes back whole.
std::u16string FileNamePart(const std::u16string& exe) {
    const std::size_t cut = exe.find_last_of(u"\\:");
    return cut == std::u16string::npos ? exe : exe.substr(cut + 1);
}

std::unique_ptr<IScManager> OpenManager() {
    // The error code is dropped; callers learn of a failure only from the null pointer.
    std::uint32_t error = 0;
    return Port<IServiceControl>().OpenManager(ScValue::ManagerAllAccess, error);
}

std::unique_ptr<IScService> OpenByName(IScManager& manager, std::u16string_view name) {
    std::uint32_t error = 0;
    return manager.OpenByName(name, ScValue::ServiceAllAccess, error);
}

} // namespace

bool KillProcessByExeName(std::u16string_view exeName) {
    auto& processes = Port<IProcesses>();
    std::vector<TProcessEntry> running;
    try {
        running = processes.Snapshot();
    } catch (const Exception&) {
        return false; // no snapshot, no process found
    }
    for (const auto& process : running) {
        if (SameText(FileNamePart(process.ExeFile), exeName)) {
            processes.Terminate(process.ProcessId, 0);
            return true;
        }
    }
    return false;
}

bool InstallAndStartService(std::u16string_view name, std::u16string_view displayName,
                            std::u16string_view description, std::u16string_view path) {
    auto manager = OpenManager();
    if (!manager)
        return false;
    std::uint32_t error = 0;
    auto service = manager->CreateOwnProcess(name, displayName, path, error);
    if (!service)
        return false;
    // substr shortens only texts above the limit. The result is not looked at, so a description
    // that cannot be set does not keep the service from starting.
    service->SetDescription(description.substr(0, DescriptionLimit));
    return service->Start() == WinError::Success;
}

bool StartServiceByName(std::u16string_view name) {
    auto manager = OpenManager();
    // Without a manager the service is null too, so one test covers both failures.
    auto service = manager ? OpenByName(*manager, name) : nullptr;
    if (!service)
        return false;
    const std::uint32_t error = service->Start();
    return error == WinError::Success || error == WinError::ServiceAlreadyRunning;
}

bool StopServiceByName(std::u16string_view name) {
    auto manager = OpenManager();
    auto service = manager ? OpenByName(*manager, name) : nullptr;
    return service && service->Stop() == WinError::Success;
}

void StopAndDeleteService(std::u16string_view name) {
    auto manager = OpenManager();
    auto service = manager ? OpenByName(*manager, name) : nullptr;
    if (!service)
        return;
    // The result is ignored on purpose of order: a service that is already stopped must still
    // reach Delete.
    service->Stop();
    service->Delete();
}
