/*
 * Presents an engine connection as an ADO connection object, with its members registered by name
 * in the constructor. The engine connection is created on the first Connect and kept after Close,
 * so a null FConnection means never connected, not merely closed. Members check the open state
 * first and throw ADO's own errors for it; work on the engine goes through Provider. Commands use
 * the same object through Connect and Open.
 */
#include "standins/ado/AdoStandinConnection.h"

#include "standins/ado/AdoErrors.h"
#include "standins/ado/AdoStandinEngine.h"
#include "toolkit/data/DbConnectionString.h"

namespace {

enum : long { adStateClosed = 0, adStateOpen = 1, adAsyncConnect = 0x10, adOptionUnspecified = -1 };

// ADO's property values: a negative time-out is refused.
long TimeoutOf(const VARIANT& value) {
    // Assignments use the result only after this check, so a refused value leaves the former
    // time-out in place.
    const long seconds = LongOf(value, adErrDataConversion);
    if (seconds < 0)
        throw adErrInvalidArgument;
    return seconds;
}

} // namespace

TAdoStandinConnection::TAdoStandinConnection() : FErrors(new TAdoStandinErrors) {
    Property(u"State", [this](const TAutomationArgs&, VARIANT& r) {
        SetLong(r, IsOpen() ? adStateOpen : adStateClosed);
    });
    Property(
        u"ConnectionString",
        [this](const TAutomationArgs&, VARIANT& r) { SetText(r, FConnectionString); },
        [this](const TAutomationArgs& args) {
            if (IsOpen())
                throw adErrObjectOpen;
            FConnectionString = TextOf(args.Value(), adErrDataConversion);
        });
    Property(
        u"CommandTimeout",
        [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FCommandTimeout); },
        [this](const TAutomationArgs& args) {
            FCommandTimeout = TimeoutOf(args.Value());
            // An existing engine connection takes the new value at once; otherwise Connect hands
            // over the stored one later.
            if (FConnection)
                FConnection->SetCommandTimeout(FCommandTimeout);
        });
    Property(
        u"ConnectionTimeout",
        [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FConnectionTimeout); },
        [this](const TAutomationArgs& args) {
            if (IsOpen())
                throw adErrObjectOpen;
            FConnectionTimeout = TimeoutOf(args.Value());
        });
    Property(u"Errors", [this](const TAutomationArgs&, VARIANT& r) { SetObject(r, FErrors); });
    Property(u"Version", [](const TAutomationArgs&, VARIANT& r) { SetText(r, u"2.8"); });
    Method(u"Open", 0, 4, [this](const TAutomationArgs& args, VARIANT&) {
        if (IsOpen())
            throw adErrObjectOpen;
        // The unspecified value -1 must be excluded before the bit test: -1 & 0x10 is 0x10 and
        // would look like a request for an asynchronous open.
        if (args.Given(3) && LongOf(args[3], adErrDataConversion) != adOptionUnspecified &&
            (LongOf(args[3], adErrDataConversion) & adAsyncConnect) != 0)
            throw adErrInvalidArgument;
        std::u16string text = args.Given(0) ? TextOf(args[0], adErrDataConversion) : u"";
        // An empty or omitted string falls back on the ConnectionString property.
        if (text.empty())
            text = FConnectionString;
        // The user and password given to Open come after the string's, and so win.
        const std::u16string user = args.Given(1) ? TextOf(args[1], adErrDataConversion) : u"";
        const std::u16string password = args.Given(2) ? TextOf(args[2], adErrDataConversion) : u"";
        // Quoting keeps a semicolon inside the value from starting a new keyword in the joined
        // string.
        if (!user.empty())
            text += u";User ID=" + QuoteConnectionValue(user);
        if (!password.empty())
            text += u";Password=" + QuoteConnectionValue(password);
        Connect(text);
    });
    Method(u"Close", 0, 0, [this](const TAutomationArgs&, VARIANT&) {
        if (!IsOpen())
            throw adErrObjectClosed;
        // Only the engine connection is closed. This object stays, so it can be opened again, and
        // commands that hold it find it closed.
        FConnection->Close();
    });
    Method(u"BeginTrans", 0, 0, [this](const TAutomationArgs&, VARIANT& r) {
        TSqlStandinConnection& connection = Closable();
        Provider([&] { connection.BeginTrans(); });
        // The result stands for the nesting level, which is reported as 1 whenever the transaction
        // has begun.
        SetLong(r, 1);
    });
    Method(u"CommitTrans", 0, 0, [this](const TAutomationArgs&, VARIANT&) {
        TSqlStandinConnection& connection = Closable();
        Provider([&] {
            // The check sits inside Provider so that its exception takes the same route as a
            // failure of the engine.
            if (!connection.InTransaction())
                throw Exception(u"No transaction is active.");
            connection.CommitTrans();
        });
    });
    Method(u"RollbackTrans", 0, 0, [this](const TAutomationArgs&, VARIANT&) {
        TSqlStandinConnection& connection = Closable();
        Provider([&] {
            if (!connection.InTransaction())
                throw Exception(u"No transaction is active.");
            connection.RollbackTrans();
        });
    });
}

TAdoStandinConnection::~TAdoStandinConnection() {
    FConnection.reset();
    FErrors->Release();
}

// Opens the engine connection, creating it when there is none yet. Callers make sure that it is
// not open: the Open method checks, and a command calls this on a new object.
void TAdoStandinConnection::Connect(const std::u16string& connectionString) {
    Provider([&] {
        if (!FConnection)
            FConnection = std::make_unique<TSqlStandinConnection>(AdoStandinEngine());
        FConnection->SetCommandTimeout(FCommandTimeout);
        FConnection->Open(connectionString);
    });
    // Reached only when the opening succeeded, so a failed attempt leaves the ConnectionString
    // property unchanged.
    FConnectionString = connectionString;
}

// For callers that want to run something on the connection, such as a command: a closed one is
// reported as unusable for the operation.
TSqlStandinConnection& TAdoStandinConnection::Open() {
    if (!IsOpen())
        throw adErrInvalidConnection;
    return *FConnection;
}

// For the connection's own transaction methods, which report the same state as a closed object.
// The reference returned belongs to this object and is for immediate use.
TSqlStandinConnection& TAdoStandinConnection::Closable() {
    if (!IsOpen())
        throw adErrObjectClosed;
    return *FConnection;
}
