#pragma once
// The service control manager through the Win32 API. The service description is set through
// ChangeServiceConfig2W found at start: only on NT-family systems from version 5 on, taken from
// the loaded advapi32.dll or loaded for it, and released at the end only when loaded here.

#include "platform/port/ServiceControl.h"

class TWin32ServiceControl : public IServiceControl {
public:
    TWin32ServiceControl();
    ~TWin32ServiceControl() override;
    TWin32ServiceControl(const TWin32ServiceControl&) = delete;
    TWin32ServiceControl& operator=(const TWin32ServiceControl&) = delete;

    std::unique_ptr<IScManager> OpenManager(std::uint32_t access, std::uint32_t& error) override;

    struct TDescriptionFacility;

private:
    std::unique_ptr<TDescriptionFacility> FDescription;
};
