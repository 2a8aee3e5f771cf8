#pragma once
// "ADODB.Connection" on the SQL Server stand-in engine: Open with an OLE DB connection string
// (and the optional user and password, which override the string's), Close, State,
// ConnectionString, CommandTimeout, ConnectionTimeout, the transactions and the Errors of the
// last failed call to the provider.

#include "standins/ado/AdoErrors.h"
#include "standins/ado/AdoStandinErrors.h"
#include "standins/engine/SqlStandinConnection.h"

#include <memory>

class TAdoStandinConnection : public TAutomationObject {
public:
    TAdoStandinConnection();
    ~TAdoStandinConnection() override;

    bool IsOpen() const { return FConnection && FConnection->Connected(); }
    long CommandTimeout() const { return FCommandTimeout; }
    // The open connection of the engine; adErrInvalidConnection when closed.
    TSqlStandinConnection& Open();
    // Runs the provider's part of a call; its error goes to Errors and then to the caller.
    template <class F> auto Provider(F&& action) -> decltype(action()) {
        FErrors->Clear();
        try {
            return action();
        } catch (const Exception& e) {
            FErrors->Add(e.Message());
            throw;
        }
    }
    void Connect(const std::u16string& connectionString);

protected:
    std::u16string Source() const override { return u"ADODB.Connection"; }
    std::u16string ProviderSource() const override { return std::u16string(sProviderSource); }

private:
    std::unique_ptr<TSqlStandinConnection> FConnection;
    std::u16string FConnectionString;
    long FCommandTimeout = 30;
    long FConnectionTimeout = 15;
    TAdoStandinErrors* FErrors;

    TSqlStandinConnection& Closable();
};
