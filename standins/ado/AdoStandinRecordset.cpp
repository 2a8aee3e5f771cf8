/*
 * Serves a query result held in memory through a row index that moves forward by one or returns to
 * the start. Opening runs a command, either the caller's or a temporary one built from a text and
 * a connection, and Fill takes over its rows. The members that read data go through Rows or
 * Current, which throw when the recordset is closed or has no current row.
 */
#include "standins/ado/AdoStandinRecordset.h"

#include "standins/ado/AdoErrors.h"
#include "standins/ado/AdoStandinCommand.h"
#include "standins/ado/AdoStandinFields.h"

namespace {

enum : long { adStateClosed = 0, adStateOpen = 1 };

} // namespace

TAdoStandinRecordset::TAdoStandinRecordset() {
    // Builds a setter that refuses changes while open. The reference it captures names a member of
    // this object, so it stays valid after the constructor returns.
    auto closedOnly = [this](long& target) {
        return [this, &target](const TAutomationArgs& args) {
            if (FOpen)
                throw adErrObjectOpen;
            target = LongOf(args.Value(), adErrDataConversion);
        };
    };
    Property(
        u"CursorLocation",
        [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FCursorLocation); },
        closedOnly(FCursorLocation));
    Property(
        u"CursorType", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FCursorType); },
        closedOnly(FCursorType));
    Property(
        u"LockType", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FLockType); },
        closedOnly(FLockType));
    Property(u"State", [this](const TAutomationArgs&, VARIANT& r) {
        SetLong(r, FOpen ? adStateOpen : adStateClosed);
    });
    Property(u"ActiveConnection",
             [this](const TAutomationArgs&, VARIANT& r) { SetObject(r, FConnection); });
    Property(u"EOF", [this](const TAutomationArgs&, VARIANT& r) {
        SetBool(r, Rows().Packet.Rows.size() <= FPosition);
    });
    // No move goes before the first row, so this is true just for an empty result.
    Property(u"BOF", [this](const TAutomationArgs&, VARIANT& r) {
        SetBool(r, Rows().Packet.Rows.empty());
    });
    Property(u"RecordCount", [this](const TAutomationArgs&, VARIANT& r) {
        SetLong(r, static_cast<long>(Rows().Packet.Rows.size()));
    });
    Property(u"Fields", [this](const TAutomationArgs&, VARIANT& r) {
        // Called for its exception: a closed recordset gives no Fields.
        Rows();
        auto* fields = new TAdoStandinFields(*this);
        SetObject(r, fields);
        fields->Release();
    });
    Method(u"Open", 0, 5, [this](const TAutomationArgs& args, VARIANT&) { OpenSource(args); });
    Method(u"MoveNext", 0, 0, [this](const TAutomationArgs&, VARIANT&) {
        // Throws at the end, so the index never passes the row count: with two rows it goes 0, 1,
        // 2, and a third call fails.
        Current();
        ++FPosition;
    });
    Method(u"MoveFirst", 0, 0, [this](const TAutomationArgs&, VARIANT&) {
        Rows();
        FPosition = 0;
    });
    Method(u"Close", 0, 0, [this](const TAutomationArgs&, VARIANT&) {
        if (!FOpen)
            throw adErrObjectClosed;
        FOpen = false;
        FRows = {};
        Keep(nullptr);
    });
}

TAdoStandinRecordset::~TAdoStandinRecordset() {
    Keep(nullptr);
}

void TAdoStandinRecordset::Keep(TAdoStandinConnection* connection) {
    // Taking the new reference before dropping the old one keeps the object alive when both are
    // the same connection.
    if (connection)
        connection->AddRef();
    if (FConnection)
        FConnection->Release();
    FConnection = connection;
}

void TAdoStandinRecordset::Fill(TQueryResult rows, TAdoStandinConnection* connection) {
    // Columns decide, not rows: a query that finds nothing still opens, while a statement without
    // columns leaves the recordset closed and holding no connection.
    FOpen = !rows.Packet.Fields.empty();
    FRows = FOpen ? std::move(rows) : TQueryResult{};
    FPosition = 0;
    Keep(FOpen ? connection : nullptr);
}

const TQueryResult& TAdoStandinRecordset::Rows() const {
    if (!FOpen)
        throw adErrObjectClosed;
    return FRows;
}

const TDataRow& TAdoStandinRecordset::Current() const {
    const auto& rows = Rows().Packet.Rows;
    if (FPosition >= rows.size())
        throw adErrNoCurrentRecord;
    return rows[FPosition];
}

// Open's arguments: Source (a command object or a text), ActiveConnection (a connection
// object or a connection string, for a text), CursorType, LockType, Options.
void TAdoStandinRecordset::OpenSource(const TAutomationArgs& args) {
    if (FOpen)
        throw adErrObjectOpen;
    if (!args.Given(0))
        throw adErrInvalidConnection;
    if (args.Given(2))
        FCursorType = LongOf(args[2], adErrDataConversion);
    if (args.Given(3))
        FLockType = LongOf(args[3], adErrDataConversion);
    TQueryResult rows;
    if (auto* command = dynamic_cast<TAdoStandinCommand*>(From(args[0]))) {
        if (args.Given(1))
            throw adErrInvalidConnection; // a command brings its own connection
        command->Run(&rows);
        // Reached only when Run succeeds, so a failed run leaves the recordset closed.
        Fill(std::move(rows), command->Connection());
        return;
    }
    if (!args.Given(1))
        throw adErrInvalidConnection;
    auto* command = new TAdoStandinCommand;
    try {
        command->SetConnection(args[1]);
        command->SetCommandText(TextOf(args[0], adErrInvalidArgument));
        command->Run(&rows);
        Fill(std::move(rows), command->Connection());
    } catch (...) {
        command->Release();
        throw;
    }
    // By now Fill holds its own reference to the connection, so the temporary command can go.
    command->Release();
}
