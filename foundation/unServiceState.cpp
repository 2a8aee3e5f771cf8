/*
 * Opens the service manager, then the service, and sends a start request only if the service is
 * stopped; each early return marks the step that ended the attempt.
 */
#include "foundation/unServiceState.h"

#include "platform/port/ServiceControl.h"

int EnsureServiceRunning(std::u16string_view serviceName) {
    std::uint32_t error = 0;
    auto manager = Port<IServiceControl>().OpenManager(ScValue::ManagerAllAccess, error);
    if (!manager)
        return 4;
    // An empty name never reaches the manager and is answered like a missing service.
    auto service = serviceName.empty()
                       ? nullptr
                       : manager->OpenByName(serviceName, ScValue::ServiceAllAccess, error);
    if (!service)
        return 0;
    std::uint32_t state = 0;
    // A failed query also returns 1, so a start is requested only for a service reported as
    // stopped.
    if (service->QueryState(state) != WinError::Success || state != ScValue::Stopped)
        return 1;
    return service->Start() == WinError::Success ? 2 : 3;
}
