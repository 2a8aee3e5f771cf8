#pragma once
// "ADODB.Command" on the stand-in: ActiveConnection (an open connection object, or a connection
// string that opens one), CommandText with positional "?" markers, CommandType, CommandTimeout,
// Prepared, Parameters, CreateParameter and Execute. It runs on the connection object it was
// given; once that object is closed the command fails as ADO does, whatever other connection
// the caller has opened since.

#include "standins/ado/AdoErrors.h"
#include "standins/ado/AdoStandinConnection.h"
#include "standins/ado/AdoStandinParameters.h"
#include "standins/engine/SqlStandinConnection.h"

class TAdoStandinCommand : public TAutomationObject {
public:
    TAdoStandinCommand();
    ~TAdoStandinCommand() override;
    // Runs the text with the parameters' values; the rows of its first result set go to rows
    // when given. Returns the rows affected, -1 when unknown.
    std::int64_t Run(TQueryResult* rows);
    TAdoStandinConnection* Connection() const { return FConnection; }
    // An open connection object of ours or a connection string; nothing clears it.
    void SetConnection(const VARIANT& value);
    void SetCommandText(std::u16string text);

protected:
    std::u16string Source() const override { return u"ADODB.Command"; }
    std::u16string ProviderSource() const override { return std::u16string(sProviderSource); }

private:
    TAdoStandinConnection* FConnection = nullptr;
    std::u16string FText;
    long FType = 8; // adCmdUnknown
    long FTimeout = 30;
    bool FPrepared = false;
    TAdoStandinParameters* FParameters;
    std::unique_ptr<TSqlStandinBatch> FBatch;
    // The parameters' values of the last run, their storage kept for the next.
    std::vector<TFieldValue> FValues;
};
