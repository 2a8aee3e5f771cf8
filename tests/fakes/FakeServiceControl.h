#pragma once
// An in-memory service control manager with services, states, the database lock and
// injectable failures. Every call that changes something is written to Log.

#include "platform/port/ServiceControl.h"

#include <map>
#include <optional>

class TFakeServiceControl : public IServiceControl {
public:
    struct TService {
        std::u16string Name;
        std::u16string DisplayName;
        std::u16string Path;
        std::u16string Description;
        std::uint32_t State = ScValue::Stopped;
        // The start type the service was last asked for: a service set up for a test has demand
        // start, one the port creates has none, since creation takes none and leaves it to the
        // manager's default.
        std::optional<std::uint32_t> StartType = ScValue::DemandStart;
        bool MarkedForDelete = false;
        std::uint32_t StartError = 0; // error the next starts give
        std::uint32_t StopError = 0;  // error the next stops give, the service running on
    };

    std::unique_ptr<IScManager> OpenManager(std::uint32_t access, std::uint32_t& error) override;

    TService& Add(std::u16string name, std::uint32_t state = ScValue::Stopped);
    TService* Find(std::u16string_view name);
    // Names in the manager's order.
    std::vector<std::u16string> Names() const;

    std::uint32_t OpenManagerError = 0;
    std::uint32_t EnumError = 0;    // given instead of success at the end
    std::uint32_t EntryBytes = 100; // buffer bytes one enumerated entry takes
    bool LockedByOther = false;
    std::uint32_t LockStatusError = 0;
    bool HasDescriptionFacility = true;
    bool Locked = false;
    std::u16string ThrowOnOpen; // a service whose opening raises

    std::vector<std::u16string> Log;
    std::vector<std::uint32_t> EnumBufferSizes;

private:
    friend class TFakeScManager;
    friend class TFakeScService;
    std::vector<TService> FServices;
};
