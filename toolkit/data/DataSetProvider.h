#pragma once
// The provider between a client dataset and a database connection: it fetches a query's rows
// and writes a dataset's changes back to the table its columns come from, as inserts, updates
// and deletes in one transaction that stops at the first error.

#include "core/DataPacket.h"
#include "platform/port/Database.h"

#include <string_view>
#include <vector>

enum class TRowChangeKind { None, Inserted, Modified, Deleted };

// A changed row of a dataset, referring to the dataset's own values for the apply.
struct TRowChange {
    TRowChangeKind Kind = TRowChangeKind::None;
    const TDataRow& Original; // values as fetched (updated and deleted rows)
    const TDataRow& Values;   // values now (inserted and updated rows)
};

class TDataSetProvider {
public:
    explicit TDataSetProvider(IDbConnection& connection) : FConnection(connection) {}

    TQueryResult GetRecords(std::u16string_view commandText);
    // Writes the changes to the table of the columns' origins. Inserts name the fields that
    // are not null (so that the table's defaults apply to the others); updates set the fields
    // that changed; updates and deletes find their row by the key columns, or by all columns
    // but memo and blob ones when the table has no key, and fail when no row matches.
    void ApplyUpdates(const std::vector<TFieldDef>& fields,
                      const std::vector<TColumnOrigin>& origins,
                      const std::vector<TRowChange>& changes);

private:
    IDbConnection& FConnection;
};
