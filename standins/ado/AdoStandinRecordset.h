#pragma once
// "ADODB.Recordset" on the stand-in, read-only and forward as the adapter reads it: Open on a
// command object or on a text with a connection, CursorLocation, CursorType, LockType, State,
// EOF, BOF, RecordCount, MoveNext, MoveFirst, Close, and Fields whose Field objects give Name,
// Type, DefinedSize, Attributes, Value and the Properties BASETABLENAME, BASECOLUMNNAME and
// KEYCOLUMN. A text that returns no rows leaves the recordset closed, as ADO does.

#include "platform/port/Database.h"
#include "standins/ado/AdoErrors.h"
#include "standins/ado/AdoStandinConnection.h"

class TAdoStandinRecordset : public TAutomationObject {
public:
    TAdoStandinRecordset();
    ~TAdoStandinRecordset() override;
    // Takes the rows of a run; no fields leave the recordset closed.
    void Fill(TQueryResult rows, TAdoStandinConnection* connection);

    // For its fields: the result, and the current row (adErrNoCurrentRecord at either end).
    const TQueryResult& Rows() const;
    const TDataRow& Current() const;

protected:
    std::u16string Source() const override { return u"ADODB.Recordset"; }
    std::u16string ProviderSource() const override { return std::u16string(sProviderSource); }

private:
    TQueryResult FRows;
    bool FOpen = false;
    std::size_t FPosition = 0;
    long FCursorLocation = 2; // adUseServer
    long FCursorType = 0;     // adOpenForwardOnly
    long FLockType = 1;       // adLockReadOnly
    TAdoStandinConnection* FConnection = nullptr;

    void OpenSource(const TAutomationArgs& args);
    void Keep(TAdoStandinConnection* connection);
};
