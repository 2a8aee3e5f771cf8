/*
 * Declares the COM implementation of the IAutomation port, which hands each created object to the
 * caller as its owner and cannot be copied.
 */
#pragma once
// Automation servers through COM late binding (IDispatch).

#include "platform/port/Automation.h"

class TWin32Automation : public IAutomation {
public:
    TWin32Automation();
    ~TWin32Automation() override;
    TWin32Automation(const TWin32Automation&) = delete;
    TWin32Automation& operator=(const TWin32Automation&) = delete;

    std::unique_ptr<IAutomationObject> Create(std::u16string_view progId) override;

private:
    bool FComInitialized = false;
};
