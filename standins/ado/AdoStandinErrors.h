#pragma once
// The Errors collection of an ADO connection: the provider errors of its last failed operation
// (Count, Item, Clear), each an Error object (Description, Number, Source, SQLState,
// NativeError).

#include "standins/common/AutomationObject.h"

class TAdoStandinErrors : public TAutomationObject {
public:
    TAdoStandinErrors();
    void Clear() { FErrors.clear(); }
    void Add(std::u16string description);

protected:
    std::u16string Source() const override { return u"ADODB.Errors"; }

private:
    std::vector<std::u16string> FErrors;
};
