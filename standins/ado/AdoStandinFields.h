#pragma once
// The Fields collection of a stand-in recordset (Count, Item by position or name) and its Field
// objects (Name, Type, DefinedSize, ActualSize, Attributes, Value of the current row,
// Properties with BASETABLENAME, BASECOLUMNNAME and KEYCOLUMN).

#include "standins/ado/AdoStandinRecordset.h"

class TAdoStandinFields : public TAutomationObject {
public:
    explicit TAdoStandinFields(TAdoStandinRecordset& recordset);
    ~TAdoStandinFields() override;

protected:
    std::u16string Source() const override { return u"ADODB.Fields"; }

private:
    TAdoStandinRecordset& FRecordset;
};
