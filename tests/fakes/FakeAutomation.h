#pragma once
// Automation servers that answer properties from a table; a missing ProgID or property raises
// as the real late-bound call does. Creations, calls and releases are logged.

#include "core/Errors.h"
#include "platform/port/Automation.h"

#include <map>
#include <vector>

class TFakeAutomation : public IAutomation {
public:
    // ProgID → property → text.
    std::map<std::u16string, std::map<std::u16string, std::u16string>> Servers;
    std::vector<std::u16string> Log;

    std::unique_ptr<IAutomationObject> Create(std::u16string_view progId) override;
};
