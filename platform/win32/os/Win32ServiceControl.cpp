/*
 * Wraps service control manager handles in objects that close them when destroyed: OpenManager
 * yields a manager, and the manager enumerates, opens and creates services or locks the database.
 * Plain operations return a Win32 error code, ERROR_SUCCESS when they worked; functions that hand
 * out an object return null on failure and write error only then, so callers test the pointer
 * first. The manager and its services borrow the one description facility owned by
 * TWin32ServiceControl, which therefore has to outlive them.
 */
#include "platform/win32/os/Win32ServiceControl.h"

#include "platform/win32/os/Win32Text.h"

#include <windows.h>

using TChangeServiceConfig2W = BOOL(WINAPI*)(SC_HANDLE, DWORD, LPVOID);

// Holds the run-time address of ChangeServiceConfig2W. A null Change means that descriptions
// cannot be set here, and SetDescription tests for that before it calls.
struct TWin32ServiceControl::TDescriptionFacility {
    HMODULE Library = nullptr;
    bool LoadedHere = false;
    TChangeServiceConfig2W Change = nullptr;

    TDescriptionFacility() {
        OSVERSIONINFOW info{};
        info.dwOSVersionInfoSize = sizeof info;
        // Leaving early keeps the three members at their null defaults. NT 4.0, for example,
        // reports major version 4 and stops here, while Windows 2000 reports 5 and goes on.
        if (!GetVersionExW(&info) || info.dwPlatformId != VER_PLATFORM_WIN32_NT ||
            info.dwMajorVersion < 5)
            return;
        // GetModuleHandleW adds no reference to the module, so a library found this way must not
        // be freed. LoadedHere records the other case, where LoadLibraryW took a reference that
        // the destructor gives back.
        Library = GetModuleHandleW(L"advapi32.dll");
        if (!Library) {
            Library = LoadLibraryW(L"advapi32.dll");
            LoadedHere = Library != nullptr;
        }
        if (Library)
            Change = reinterpret_cast<TChangeServiceConfig2W>(
                reinterpret_cast<void*>(GetProcAddress(Library, "ChangeServiceConfig2W")));
    }
    ~TDescriptionFacility() {
        if (LoadedHere)
            FreeLibrary(Library);
    }
};

namespace {

// Reads the thread's last error, so it has to follow the API call directly: another call in
// between could overwrite the code.
DWORD Result(BOOL ok) {
    return ok ? ERROR_SUCCESS : GetLastError();
}

// Owns the service handle from construction on and closes it at the end. The description facility
// is only borrowed.
class TWin32Service : public IScService {
public:
    TWin32Service(SC_HANDLE handle, TWin32ServiceControl::TDescriptionFacility& description)
        : FHandle(handle), FDescription(description) {}
    ~TWin32Service() override { CloseServiceHandle(FHandle); }

    std::uint32_t Start() override { return Result(StartServiceW(FHandle, 0, nullptr)); }
    // Success means that the stop request was delivered, not that the service has stopped. It may
    // still be stopping, which a caller learns by polling QueryState.
    std::uint32_t Stop() override {
        SERVICE_STATUS status{};
        return Result(ControlService(FHandle, SERVICE_CONTROL_STOP, &status));
    }
    std::uint32_t QueryState(std::uint32_t& currentState) override {
        SERVICE_STATUS status{};
        const BOOL ok = QueryServiceStatus(FHandle, &status);
        currentState = status.dwCurrentState;
        return Result(ok);
    }
    // The system only marks the service for deletion. It disappears once it is stopped and its
    // open handles are closed, including the one held here.
    std::uint32_t Delete() override { return Result(DeleteService(FHandle)); }
    std::uint32_t ChangeStartType(std::uint32_t startType) override {
        // SERVICE_NO_CHANGE and the null pointers leave the other settings as they are, so only
        // the start type is replaced.
        return Result(ChangeServiceConfigW(FHandle, SERVICE_NO_CHANGE, startType, SERVICE_NO_CHANGE,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr));
    }
    std::uint32_t SetDescription(std::u16string_view description) override {
        if (!FDescription.Change)
            return ERROR_CALL_NOT_IMPLEMENTED;
        // A view need not end in a zero, and the structure wants a pointer to non-const text, so
        // the description is copied into a string that lives through the call.
        std::u16string text(description);
        SERVICE_DESCRIPTIONW info{const_cast<wchar_t*>(W(text))};
        return Result(FDescription.Change(FHandle, SERVICE_CONFIG_DESCRIPTION, &info));
    }

private:
    SC_HANDLE FHandle;
    TWin32ServiceControl::TDescriptionFacility& FDescription;
};

// Holds the database lock for as long as the object lives; destroying it is the way to unlock.
class TWin32Lock : public IScLock {
public:
    explicit TWin32Lock(SC_LOCK lock) : FLock(lock) {}
    ~TWin32Lock() override { UnlockServiceDatabase(FLock); }

private:
    SC_LOCK FLock;
};

class TWin32Manager : public IScManager {
public:
    TWin32Manager(SC_HANDLE handle, TWin32ServiceControl::TDescriptionFacility& description)
        : FHandle(handle), FDescription(description) {}
    ~TWin32Manager() override { CloseServiceHandle(FHandle); }

    // Reads one page of service names and appends them to names without clearing it. Start with
    // resume at 0; while the result is ERROR_MORE_DATA, call again with the resume value handed
    // back, and the listing continues after the last service returned. bytesNeeded tells how much
    // room the remaining entries take.
    std::uint32_t EnumServices(std::uint32_t bufferBytes, std::uint32_t& resume,
                               std::vector<std::u16string>& names,
                               std::uint32_t& bytesNeeded) override {
        std::vector<BYTE> buffer(bufferBytes);
        DWORD needed = 0, returned = 0, position = resume;
        const BOOL ok = EnumServicesStatusW(FHandle, SERVICE_TYPE_ALL, SERVICE_STATE_ALL,
                                            reinterpret_cast<ENUM_SERVICE_STATUSW*>(buffer.data()),
                                            bufferBytes, &needed, &returned, &position);
        // Fetched before the names are copied, since the allocations in push_back could change the
        // last error.
        const DWORD error = Result(ok);
        // ERROR_MORE_DATA is a partial success: the first returned entries in the buffer are
        // valid. After other errors nothing is read from it.
        if (ok || error == ERROR_MORE_DATA) {
            const auto* entries = reinterpret_cast<const ENUM_SERVICE_STATUSW*>(buffer.data());
            // lpServiceName points into the local buffer, so each name is copied out before the
            // buffer goes.
            for (DWORD i = 0; i < returned; ++i)
                names.push_back(FromW(entries[i].lpServiceName));
        }
        resume = position;
        bytesNeeded = needed;
        return error;
    }
    std::unique_ptr<IScService> OpenByName(std::u16string_view name, std::uint32_t access,
                                           std::uint32_t& error) override {
        const std::u16string text(name);
        return Wrap(OpenServiceW(FHandle, W(text), access), error);
    }
    std::unique_ptr<IScService> CreateOwnProcess(std::u16string_view name,
                                                 std::u16string_view displayName,
                                                 std::u16string_view path,
                                                 std::uint32_t& error) override {
        // The copies supply the terminating zeros and outlive the call to Wrap, so freeing them
        // cannot disturb the last error that Wrap reads. The path goes to the system as given; one
        // with spaces needs its quotes from the caller. With no account named, the service runs as
        // LocalSystem.
        const std::u16string n(name), d(displayName), p(path);
        return Wrap(CreateServiceW(FHandle, W(n), W(d), SERVICE_ALL_ACCESS,
                                   SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START,
                                   SERVICE_ERROR_IGNORE, W(p), nullptr, nullptr, nullptr, nullptr,
                                   nullptr),
                    error);
    }
    std::unique_ptr<IScLock> LockDatabase(std::uint32_t& error) override {
        SC_LOCK lock = LockServiceDatabase(FHandle);
        if (!lock) {
            error = GetLastError();
            return nullptr;
        }
        return std::make_unique<TWin32Lock>(lock);
    }
    std::uint32_t QueryLockStatus(std::uint32_t bufferBytes) override {
        auto* status = static_cast<QUERY_SERVICE_LOCK_STATUSW*>(
            HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bufferBytes));
        if (!status)
            return ERROR_NOT_ENOUGH_MEMORY;
        DWORD needed = 0;
        // The code is saved before HeapFree, which could replace the last error. The lock details
        // themselves are dropped: only the outcome of the query is reported.
        const DWORD error = Result(QueryServiceLockStatusW(FHandle, status, bufferBytes, &needed));
        HeapFree(GetProcessHeap(), 0, status);
        return error;
    }

private:
    SC_HANDLE FHandle;
    TWin32ServiceControl::TDescriptionFacility& FDescription;

    // Takes over a handle fresh from OpenServiceW or CreateServiceW. It must be called straight
    // after them, because for a null handle it reads their last error.
    std::unique_ptr<IScService> Wrap(SC_HANDLE service, std::uint32_t& error) {
        if (!service) {
            error = GetLastError();
            return nullptr;
        }
        return std::make_unique<TWin32Service>(service, FDescription);
    }
};

} // namespace

TWin32ServiceControl::TWin32ServiceControl() : FDescription(new TDescriptionFacility) {}

// Defined here, where TDescriptionFacility is a complete type; the unique_ptr could not delete it
// from the header.
TWin32ServiceControl::~TWin32ServiceControl() = default;

std::unique_ptr<IScManager> TWin32ServiceControl::OpenManager(std::uint32_t access,
                                                              std::uint32_t& error) {
    // The two nulls select the local computer and its active services database.
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, access);
    if (!manager) {
        error = GetLastError();
        return nullptr;
    }
    return std::make_unique<TWin32Manager>(manager, *FDescription);
}
