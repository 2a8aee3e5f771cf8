#pragma once
// The service control manager of the local machine. Calls give the Win32 error code (0 on
// success) so that the operations choose their own texts and results.

#include "platform/port/Port.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Win32 error codes the service operations tell apart.
namespace WinError {
inline constexpr std::uint32_t Success = 0;
inline constexpr std::uint32_t AccessDenied = 5;             // ERROR_ACCESS_DENIED
inline constexpr std::uint32_t InvalidHandle = 6;            // ERROR_INVALID_HANDLE
inline constexpr std::uint32_t InvalidParameter = 87;        // ERROR_INVALID_PARAMETER
inline constexpr std::uint32_t CallNotImplemented = 120;     // ERROR_CALL_NOT_IMPLEMENTED
inline constexpr std::uint32_t MoreData = 234;               // ERROR_MORE_DATA
inline constexpr std::uint32_t ServiceDatabaseLocked = 1055; // ERROR_SERVICE_DATABASE_LOCKED
inline constexpr std::uint32_t ServiceAlreadyRunning = 1056; // ERROR_SERVICE_ALREADY_RUNNING
inline constexpr std::uint32_t ServiceDoesNotExist = 1060;   // ERROR_SERVICE_DOES_NOT_EXIST
inline constexpr std::uint32_t ServiceNotActive = 1062;      // ERROR_SERVICE_NOT_ACTIVE
inline constexpr std::uint32_t ServiceMarkedDeleted = 1072;  // ERROR_SERVICE_MARKED_FOR_DELETE
inline constexpr std::uint32_t DatabaseDoesNotExist = 1065;  // ERROR_DATABASE_DOES_NOT_EXIST
inline constexpr std::uint32_t ServiceExists = 1073;         // ERROR_SERVICE_EXISTS
} // namespace WinError

// Access rights, states and start types of the Win32 API.
namespace ScValue {
inline constexpr std::uint32_t ManagerAllAccess = 0xF003F;       // SC_MANAGER_ALL_ACCESS
inline constexpr std::uint32_t ManagerLock = 0x0008;             // SC_MANAGER_LOCK
inline constexpr std::uint32_t ManagerQueryLockStatus = 0x0010;  // SC_MANAGER_QUERY_LOCK_STATUS
inline constexpr std::uint32_t GenericReadExecute = 0xA0000000u; // GENERIC_READ | GENERIC_EXECUTE
inline constexpr std::uint32_t ServiceAllAccess = 0xF01FF;       // SERVICE_ALL_ACCESS
inline constexpr std::uint32_t ServiceChangeConfig = 0x0002;     // SERVICE_CHANGE_CONFIG
inline constexpr std::uint32_t Stopped = 1;                      // SERVICE_STOPPED
inline constexpr std::uint32_t Running = 4;                      // SERVICE_RUNNING
inline constexpr std::uint32_t AutoStart = 2;                    // SERVICE_AUTO_START
inline constexpr std::uint32_t DemandStart = 3;                  // SERVICE_DEMAND_START
} // namespace ScValue

// An open service handle; closed when destroyed.
class IScService {
public:
    virtual ~IScService() = default;
    virtual std::uint32_t Start() = 0;
    // Sends SERVICE_CONTROL_STOP; does not wait for the stopped state.
    virtual std::uint32_t Stop() = 0;
    virtual std::uint32_t QueryState(std::uint32_t& currentState) = 0;
    virtual std::uint32_t Delete() = 0;
    // Changes the start type alone (SERVICE_NO_CHANGE for everything else).
    virtual std::uint32_t ChangeStartType(std::uint32_t startType) = 0;
    // Sets the description; ERROR_CALL_NOT_IMPLEMENTED when the system has no facility for it.
    virtual std::uint32_t SetDescription(std::u16string_view description) = 0;
};

// The held service database lock; released when destroyed.
class IScLock {
public:
    virtual ~IScLock() = default;
};

// An open service control manager handle; closed when destroyed.
class IScManager {
public:
    virtual ~IScManager() = default;
    // One enumeration call of all services in every state into a buffer of bufferBytes bytes,
    // from and advancing resume. Gives 0 when the enumeration is complete, ERROR_MORE_DATA
    // with bytesNeeded set when more entries follow, or another error.
    virtual std::uint32_t EnumServices(std::uint32_t bufferBytes, std::uint32_t& resume,
                                       std::vector<std::u16string>& names,
                                       std::uint32_t& bytesNeeded) = 0;
    virtual std::unique_ptr<IScService> OpenByName(std::u16string_view name, std::uint32_t access,
                                                   std::uint32_t& error) = 0;
    // Own process, automatic start, errors ignored, LocalSystem, no group or dependencies.
    virtual std::unique_ptr<IScService> CreateOwnProcess(std::u16string_view name,
                                                         std::u16string_view displayName,
                                                         std::u16string_view path,
                                                         std::uint32_t& error) = 0;
    virtual std::unique_ptr<IScLock> LockDatabase(std::uint32_t& error) = 0;
    // Reads the lock status into a buffer of bufferBytes zero-filled bytes.
    virtual std::uint32_t QueryLockStatus(std::uint32_t bufferBytes) = 0;
};

class IServiceControl {
public:
    virtual ~IServiceControl() = default;
    virtual std::unique_ptr<IScManager> OpenManager(std::uint32_t access, std::uint32_t& error) = 0;
};
