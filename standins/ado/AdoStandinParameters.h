#pragma once
// "ADODB.Parameter" (Name, Type, Direction, Size, Value, Precision, NumericScale) and the
// Parameters collection of a command (Count, Item by position or name, Append, Delete). A value
// is converted to the parameter's type when assigned; a variable-length parameter cannot be
// appended without a size.

#include "core/DataValue.h"
#include "standins/common/AutomationObject.h"

class TAdoStandinParameter : public TAutomationObject {
public:
    TAdoStandinParameter();
    ~TAdoStandinParameter() override;
    void Define(const TAutomationArgs& args);
    const std::u16string& Name() const { return FName; }
    long Type() const { return FType; }
    long Size() const { return FSize; }
    TFieldValue Value() const;
    void ValueInto(TFieldValue& target) const;

protected:
    std::u16string Source() const override { return u"ADODB.Parameter"; }

private:
    std::u16string FName;
    long FType = 0;
    long FDirection = 1;
    long FSize = 0;
    long FPrecision = 0;
    long FScale = 0;
    VARIANT FValue;
};

class TAdoStandinParameters : public TAutomationObject {
public:
    TAdoStandinParameters();
    ~TAdoStandinParameters() override;
    const std::vector<TAdoStandinParameter*>& Items() const { return FItems; }

protected:
    std::u16string Source() const override { return u"ADODB.Parameters"; }

private:
    std::vector<TAdoStandinParameter*> FItems;

    std::size_t IndexOf(const VARIANT& index) const;
};
