#include "integration/unInstallService2.h"

#include "platform/port/ServiceControl.h"

namespace {

// The size of the lock-status record plus 256 bytes for the owner's name.
constexpr std::uint32_t LockStatusBufferBytes = 280;

} // namespace

bool SetServiceStartType(std::u16string_view name, bool automaticStart) {
    std::uint32_t error = 0;
    // Reading the status of another process's lock takes a right of its own.
    auto manager = Port<IServiceControl>().OpenManager(
        ScValue::ManagerLock | ScValue::ManagerQueryLockStatus, error);
    if (!manager)
        return false;
    auto lock = manager->LockDatabase(error);
    if (!lock) {
        if (error != WinError::ServiceDatabaseLocked)
            return false;
        // Another process holds the lock: go on without it once its status can be read.
        if (manager->QueryLockStatus(LockStatusBufferBytes) != WinError::Success)
            return false;
    }
    auto service = manager->OpenByName(name, ScValue::ServiceChangeConfig, error);
    if (!service)
        return false;
    return service->ChangeStartType(automaticStart ? ScValue::AutoStart : ScValue::DemandStart) ==
           WinError::Success;
}

void PrepareDependencyServices() {
    const struct {
        const char16_t* Name;
        bool Automatic;
    } services[] = {{u"RpcSs", true},  {u"SamSs", true},        {u"SENS", true},
                    {u"MSDTC", false}, {u"EventSystem", false}, {u"COMSysApp", false}};
    for (const auto& service : services) {
        try {
            SetServiceStartType(service.Name, service.Automatic);
        } catch (...) {
            // Each service is prepared on its own; a failure is not reported.
        }
    }
}
