#pragma once
// Automation objects created by ProgID ("Excel.Application"). Every failure raises an
// Exception, so that a caller can treat a program that cannot be started as absent.

#include "platform/port/Port.h"

#include <memory>
#include <string>
#include <string_view>

class IAutomationObject {
public:
    // Releases the object.
    virtual ~IAutomationObject() = default;
    // A property's value as text ("16.0").
    virtual std::u16string GetText(std::u16string_view property) = 0;
    // Calls a method without arguments (Quit).
    virtual void Call(std::u16string_view method) = 0;
};

class IAutomation {
public:
    virtual ~IAutomation() = default;
    virtual std::unique_ptr<IAutomationObject> Create(std::u16string_view progId) = 0;
};
