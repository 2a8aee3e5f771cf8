/*
 * Plays the service manager on one list of services held by TFakeServiceControl. OpenManager gives
 * a manager that remembers the access asked for; from it come service handles and the database
 * lock, which all refer back to the fake and must not outlive it. A service handle keeps only the
 * name and looks the service up again on each call, so it survives growth of the list and notices
 * when its service has been deleted.
 */
#include "tests/fakes/FakeServiceControl.h"

#include "core/Errors.h"
#include "core/Text.h"

class TFakeScService : public IScService {
public:
    TFakeScService(TFakeServiceControl& scm, std::u16string name)
        : FScm(scm), FName(std::move(name)) {}

    std::uint32_t Start() override {
        auto* s = Service();
        if (!s)
            return WinError::InvalidHandle;
        // The injected error comes before the state check, so it is returned even for a service
        // that is already running, and the state stays as it was.
        if (s->StartError) {
            FScm.Log.push_back(u"start failed " + FName);
            return s->StartError;
        }
        if (s->State != ScValue::Stopped)
            return WinError::ServiceAlreadyRunning;
        s->State = ScValue::Running;
        FScm.Log.push_back(u"start " + FName);
        return 0;
    }
    std::uint32_t Stop() override {
        auto* s = Service();
        // A deleted service is answered like a stopped one, and StopError takes effect only on a
        // running service.
        if (!s || s->State == ScValue::Stopped)
            return 1062; // ERROR_SERVICE_NOT_ACTIVE
        if (s->StopError) {
            FScm.Log.push_back(u"stop failed " + FName);
            return s->StopError;
        }
        s->State = ScValue::Stopped;
        FScm.Log.push_back(u"stop " + FName);
        return 0;
    }
    std::uint32_t QueryState(std::uint32_t& state) override {
        auto* s = Service();
        if (!s)
            return WinError::InvalidHandle;
        state = s->State;
        return 0;
    }
    std::uint32_t Delete() override {
        // Logged whether or not a service of that name is left; the entry goes at once, whatever
        // its state.
        FScm.Log.push_back(u"delete " + FName);
        auto& list = FScm.FServices;
        std::erase_if(list, [&](const auto& s) { return SameText(s.Name, FName); });
        return 0;
    }
    std::uint32_t ChangeStartType(std::uint32_t startType) override {
        auto* s = Service();
        if (!s)
            return WinError::InvalidHandle;
        s->StartType = startType;
        FScm.Log.push_back(u"start type " + FName + u" " + IntToStr(startType));
        return 0;
    }
    std::uint32_t SetDescription(std::u16string_view description) override {
        auto* s = Service();
        if (!FScm.HasDescriptionFacility)
            return WinError::CallNotImplemented;
        if (s)
            s->Description = std::u16string(description);
        return 0;
    }

private:
    TFakeServiceControl& FScm;
    std::u16string FName;
    TFakeServiceControl::TService* Service() { return FScm.Find(FName); }
};

class TFakeScLock : public IScLock {
public:
    // The lock lasts as long as this object: Locked is set here and cleared by the destructor,
    // which also logs the release.
    explicit TFakeScLock(TFakeServiceControl& scm) : FScm(scm) { FScm.Locked = true; }
    ~TFakeScLock() override {
        FScm.Locked = false;
        FScm.Log.push_back(u"unlock");
    }

private:
    TFakeServiceControl& FScm;
};

class TFakeScManager : public IScManager {
public:
    TFakeScManager(TFakeServiceControl& scm, std::uint32_t access) : FScm(scm), FAccess(access) {}

    std::uint32_t EnumServices(std::uint32_t bufferBytes, std::uint32_t& resume,
                               std::vector<std::u16string>& names,
                               std::uint32_t& bytesNeeded) override {
        FScm.EnumBufferSizes.push_back(bufferBytes);
        // The resume value is an index into this list, so it holds its meaning only while no
        // service is added or deleted between calls.
        const auto all = FScm.Names();
        std::uint32_t used = 0;
        // With five services, 100 bytes an entry and a 250-byte buffer, the first call gives two
        // names, leaves resume at 2 and asks for 300 bytes more. Names are appended, so what the
        // caller already gathered stays.
        while (resume < all.size() && used + FScm.EntryBytes <= bufferBytes) {
            names.push_back(all[resume++]);
            used += FScm.EntryBytes;
        }
        if (resume < all.size()) {
            bytesNeeded = static_cast<std::uint32_t>(all.size() - resume) * FScm.EntryBytes;
            return WinError::MoreData;
        }
        // Reached only when the last name has been handed out, so an injected error arrives after
        // the complete list.
        return FScm.EnumError;
    }
    std::unique_ptr<IScService> OpenByName(std::u16string_view name, std::uint32_t,
                                           std::uint32_t& error) override {
        // The setting is tested for being empty first, so that by default no name raises. The
        // exception comes before the lookup and thus also for a service that does not exist.
        if (!FScm.ThrowOnOpen.empty() && SameText(name, FScm.ThrowOnOpen))
            throw Exception(u"The service cannot be opened");
        if (!FScm.Find(name)) {
            error = WinError::ServiceDoesNotExist;
            return nullptr;
        }
        return std::make_unique<TFakeScService>(FScm, std::u16string(name));
    }
    std::unique_ptr<IScService> CreateOwnProcess(std::u16string_view name,
                                                 std::u16string_view displayName,
                                                 std::u16string_view path,
                                                 std::uint32_t& error) override {
        if (FScm.Find(name)) {
            error = WinError::ServiceExists;
            return nullptr;
        }
        auto& s = FScm.Add(std::u16string(name));
        s.DisplayName = displayName;
        s.Path = path;
        // Add leaves the demand start that set-up services have; a created one must show none
        // until ChangeStartType is called.
        s.StartType.reset();
        FScm.Log.push_back(u"create " + std::u16string(name));
        return std::make_unique<TFakeScService>(FScm, std::u16string(name));
    }
    std::unique_ptr<IScLock> LockDatabase(std::uint32_t& error) override {
        // Rights are checked before the other holder's lock, so a manager opened without the lock
        // right gets access denied even while the database is locked.
        if (!Granted(ScValue::ManagerLock)) {
            error = WinError::AccessDenied;
            return nullptr;
        }
        if (FScm.LockedByOther) {
            error = WinError::ServiceDatabaseLocked;
            return nullptr;
        }
        FScm.Log.push_back(u"lock");
        return std::make_unique<TFakeScLock>(FScm);
    }
    std::uint32_t QueryLockStatus(std::uint32_t) override {
        return Granted(ScValue::ManagerQueryLockStatus) ? FScm.LockStatusError
                                                        : WinError::AccessDenied;
    }

private:
    TFakeServiceControl& FScm;
    std::uint32_t FAccess;

    // The manager's rights are checked where the system checks them strictly.
    bool Granted(std::uint32_t right) const { return (FAccess & right) == right; }
};

std::unique_ptr<IScManager> TFakeServiceControl::OpenManager(std::uint32_t access,
                                                             std::uint32_t& error) {
    // The error is written only on failure; on success the caller's variable keeps its value.
    if (OpenManagerError) {
        error = OpenManagerError;
        return nullptr;
    }
    return std::make_unique<TFakeScManager>(*this, access);
}

// The reference points into a vector: the next Add or a deletion can invalidate it. Names are not
// checked for duplicates, and Find returns the first match.
TFakeServiceControl::TService& TFakeServiceControl::Add(std::u16string name, std::uint32_t state) {
    FServices.push_back({});
    FServices.back().Name = std::move(name);
    FServices.back().State = state;
    return FServices.back();
}

TFakeServiceControl::TService* TFakeServiceControl::Find(std::u16string_view name) {
    for (auto& s : FServices)
        if (SameText(s.Name, name))
            return &s;
    return nullptr;
}

std::vector<std::u16string> TFakeServiceControl::Names() const {
    std::vector<std::u16string> names;
    for (const auto& s : FServices)
        names.push_back(s.Name);
    return names;
}
