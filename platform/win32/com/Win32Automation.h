#pragma once
// Automation servers through COM late binding (IDispatch).

#include "platform/port/Automation.h"

class TWin32Automation : public IAutomation {
public:
    std::unique_ptr<IAutomationObject> Create(std::u16string_view progId) override;
};
