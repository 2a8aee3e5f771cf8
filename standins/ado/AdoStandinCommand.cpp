/*
 * Keeps a command's text, settings, parameters and connection, and runs them on the connection's
 * engine. The constructor registers the automation members as lambdas over these fields; Execute
 * turns its arguments into a call of Run and wraps the rows in a recordset. FBatch caches the
 * prepared text between runs and is valid only for the current connection and text, so each change
 * of either drops it. A connection must be set before Run.
 */
#include "standins/ado/AdoStandinCommand.h"

#include "standins/ado/AdoErrors.h"
#include "standins/ado/AdoStandinRecordset.h"

namespace {

enum : long {
    adCmdText = 1,
    adCmdUnknown = 8,
    adExecuteNoRecords = 0x80,
    adCmdTypeMask = 0x0F,
};

} // namespace

TAdoStandinCommand::TAdoStandinCommand() : FParameters(new TAdoStandinParameters) {
    auto connection = [this](const TAutomationArgs& args) { SetConnection(args.Value()); };
    Property(
        u"ActiveConnection",
        [this](const TAutomationArgs&, VARIANT& r) { SetObject(r, FConnection); }, connection,
        connection);
    Property(
        u"CommandText", [this](const TAutomationArgs&, VARIANT& r) { SetText(r, FText); },
        [this](const TAutomationArgs& args) {
            SetCommandText(TextOf(args.Value(), adErrDataConversion));
        });
    Property(
        u"CommandType", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FType); },
        [this](const TAutomationArgs& args) { FType = LongOf(args.Value(), adErrDataConversion); });
    Property(
        u"CommandTimeout", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FTimeout); },
        [this](const TAutomationArgs& args) {
            const long seconds = LongOf(args.Value(), adErrDataConversion);
            // Checked before storing, so a refused value leaves the earlier timeout in force.
            if (seconds < 0)
                throw adErrInvalidArgument;
            FTimeout = seconds;
        });
    Property(
        u"Prepared", [this](const TAutomationArgs&, VARIANT& r) { SetBool(r, FPrepared); },
        [this](const TAutomationArgs& args) {
            FPrepared = BoolOf(args.Value(), adErrDataConversion);
            if (!FPrepared)
                FBatch.reset();
        });
    Property(u"Parameters",
             [this](const TAutomationArgs&, VARIANT& r) { SetObject(r, FParameters); });
    Method(u"CreateParameter", 0, 5, [](const TAutomationArgs& args, VARIANT& r) {
        // The reference from new belongs to this function and is given up on both paths; after
        // success the result's own reference keeps the parameter alive.
        auto* parameter = new TAdoStandinParameter;
        try {
            parameter->Define(args);
        } catch (...) {
            parameter->Release();
            throw;
        }
        SetObject(r, parameter);
        parameter->Release();
    });
    Method(u"Execute", 0, 3, [this](const TAutomationArgs& args, VARIANT& r) {
        if (args.Given(1))
            throw adErrInvalidArgument; // values are given through Parameters
        // -1 stands for no options given. It has every bit set, so it must be ruled out before the
        // adExecuteNoRecords bit is tested, or a plain Execute would return no recordset.
        const long options = args.Given(2) ? LongOf(args[2], adErrDataConversion) : -1;
        TQueryResult rows;
        const bool noRecords = options != -1 && (options & adExecuteNoRecords) != 0;
        const std::int64_t affected = Run(noRecords ? nullptr : &rows);
        // The count goes back through the caller's first argument when there is one to write to;
        // -1 means unknown.
        if (VARIANT* target = args.Target(0))
            SetLong(*target, static_cast<long>(affected));
        if (noRecords) {
            SetObject(r, nullptr);
            return;
        }
        auto* recordset = new TAdoStandinRecordset;
        recordset->Fill(std::move(rows), FConnection);
        SetObject(r, recordset);
        recordset->Release();
    });
}

TAdoStandinCommand::~TAdoStandinCommand() {
    // The batch belongs to the connection's engine connection: it goes first.
    FBatch.reset();
    if (FConnection)
        FConnection->Release();
    FParameters->Release();
}

// The new connection is obtained and checked in full before the old one is released, so a failure
// leaves the command as it was. Every path ends with one reference owned by FConnection: a
// connection string creates the object, a given object gets an AddRef, which also keeps it alive
// when it is assigned to itself. Empty, Null and a null object pointer leave the command without a
// connection.
void TAdoStandinCommand::SetConnection(const VARIANT& value) {
    TAdoStandinConnection* connection = nullptr;
    if (value.vt == VT_BSTR) {
        connection = new TAdoStandinConnection;
        try {
            connection->Connect(TextOf(value, adErrDataConversion));
        } catch (...) {
            connection->Release();
            throw;
        }
    } else if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) {
        connection = dynamic_cast<TAdoStandinConnection*>(From(value));
        if (value.pdispVal && !connection)
            throw adErrInvalidArgument;
        if (connection && !connection->IsOpen())
            throw adErrInvalidConnection;
        if (connection)
            connection->AddRef();
    } else if (value.vt != VT_EMPTY && value.vt != VT_NULL) {
        throw adErrInvalidArgument;
    }
    // The batch goes before the release, which may destroy the engine connection it was prepared
    // on.
    FBatch.reset();
    if (FConnection)
        FConnection->Release();
    FConnection = connection;
}

void TAdoStandinCommand::SetCommandText(std::u16string text) {
    FText = std::move(text);
    FBatch.reset();
}

std::int64_t TAdoStandinCommand::Run(TQueryResult* rows) {
    if (!FConnection)
        throw adErrInvalidConnection;
    TSqlStandinConnection& engine = FConnection->Open();
    // Only the low four bits name the type: 0x81 is adCmdText with adExecuteNoRecords and still
    // passes as 1.
    const long type = FType & adCmdTypeMask;
    if (type != adCmdText && type != adCmdUnknown)
        throw Exception(u"The stand-in runs command texts only (CommandType adCmdText).");
    const auto& parameters = FParameters->Items();
    // Values are matched to the markers by position, in the order of the collection. Resizing the
    // member rather than building a new vector lets ValueInto reuse what the last run allocated.
    std::vector<TFieldValue>& values = FValues;
    values.resize(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i]->ValueInto(values[i]);
    // Preparing and running both happen inside Provider, so an engine error of either lands in the
    // connection's Errors; the checks above throw without touching that collection.
    return FConnection->Provider([&] {
        engine.SetCommandTimeout(FTimeout);
        // Without Prepared the text is prepared for each run; with it, only when no batch is left
        // from an earlier run.
        if (!FBatch || !FPrepared)
            FBatch = engine.Prepare(FText);
        const std::int64_t affected = engine.Run(*FBatch, values, rows);
        // The engine connection is shared with the connection object, so the command's own timeout
        // gives way to the connection's once the run returns.
        engine.SetCommandTimeout(FConnection->CommandTimeout());
        return affected;
    });
}
