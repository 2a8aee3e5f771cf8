/*
 * Runs queries for a dataset and writes its changed rows back as parameterised SQL. ApplyUpdates
 * makes one TApplyBatch per call, which picks the table and the writable columns from the column
 * origins, and feeds it the changes in order inside a transaction. The statement builders fill two
 * parallel lists, field numbers and value pointers, and Run binds them to the parameters by
 * position. A row that is no longer found raises an error, which rolls back a transaction begun
 * here.
 */
#include "toolkit/data/DataSetProvider.h"

#include "core/Errors.h"

#include <map>
#include <memory>

namespace {

// Doubling the closing bracket keeps it part of the name: a]b becomes [a]]b].
std::u16string Bracket(std::u16string_view name) {
    std::u16string out(1, u'[');
    out += StringReplace(name, u"]", u"]]");
    out += u']';
    return out;
}

// Values of different alternatives count as different and two nulls as equal, so a column that
// stays null is left out of an update.
bool SameStored(const TFieldValue& a, const TFieldValue& b) {
    return a.index() == b.index() && a == b;
}

// The statements of one apply; each distinct text is prepared once.
class TApplyBatch {
public:
    TApplyBatch(IDbConnection& connection, const std::vector<TFieldDef>& fields,
                const std::vector<TColumnOrigin>& origins)
        : FConnection(connection), FFields(fields), FOrigins(origins) {
        // The first column that has a table decides the target. In a join, the columns of the
        // other tables stay out of FWritable and are not written.
        for (std::size_t i = 0; i < origins.size() && FTable.empty(); ++i)
            FTable = origins[i].Table;
        if (FTable.empty())
            throw Exception(u"Unable to resolve the table to write to: the query has no column "
                            u"of a table");
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (i < origins.size() && SameText(origins[i].Table, FTable) &&
                !origins[i].Column.empty()) {
                FWritable.push_back(i);
                FHasKey = FHasKey || origins[i].Key;
            }
    }

    void Apply(const TRowChange& change) {
        switch (change.Kind) {
        case TRowChangeKind::Inserted:
            Insert(change.Values);
            break;
        case TRowChangeKind::Modified:
            Update(change.Original, change.Values);
            break;
        case TRowChangeKind::Deleted:
            Delete(change.Original);
            break;
        case TRowChangeKind::None:
            break;
        }
    }

private:
    IDbConnection& FConnection;
    const std::vector<TFieldDef>& FFields;
    const std::vector<TColumnOrigin>& FOrigins;
    std::u16string FTable;
    std::vector<std::size_t> FWritable;
    bool FHasKey = false;
    std::map<std::u16string, std::unique_ptr<IDbCommand>> FCommands;
    std::map<std::vector<std::size_t>, std::unique_ptr<IDbCommand>> FInserts;
    // The set columns and values of the row being inserted, kept from row to row.
    std::vector<std::size_t> FRowFields;
    std::vector<const TFieldValue*> FRowValues;

    std::u16string Column(std::size_t field) const { return Bracket(FOrigins[field].Column); }

    // Parameter p takes its type from fields[p] and its value from values[p], so both lists must
    // follow the order of the markers in the text. The types are set before Prepare, as a null
    // value could not supply one. On later calls the text is ignored and just the values change.
    std::int64_t Run(std::unique_ptr<IDbCommand>& command, const std::u16string& text,
                     const std::vector<std::size_t>& fields,
                     const std::vector<const TFieldValue*>& values) {
        if (!command) {
            command = FConnection.NewCommand();
            command->SetCommandText(text);
            auto& params = command->Parameters();
            for (std::size_t p = 0; p < params.size(); ++p)
                params[p].DataType = FFields[fields[p]].DataType;
            command->Prepare();
        }
        auto& params = command->Parameters();
        for (std::size_t p = 0; p < params.size(); ++p)
            params[p].Value = *values[p];
        return command->Execute();
    }

    std::int64_t Run(const std::u16string& text, const std::vector<std::size_t>& fields,
                     const std::vector<const TFieldValue*>& values) {
        // A new text gets an empty pointer in the map, which the other overload fills and later
        // rows reuse.
        return Run(FCommands[text], text, fields, values);
    }

    // Rows with the same columns set share one insert, found by those columns: its text is
    // made once.
    void Insert(const TDataRow& row) {
        FRowFields.clear();
        FRowValues.clear();
        for (std::size_t i : FWritable) {
            // Null columns are left out of the statement, so the database applies its own default
            // to them.
            if (IsNull(row[i]))
                continue;
            FRowFields.push_back(i);
            FRowValues.push_back(&row[i]);
        }
        auto found = FInserts.find(FRowFields);
        if (found == FInserts.end())
            found = FInserts.emplace(FRowFields, nullptr).first;
        auto& command = found->second;
        Run(command, command ? std::u16string() : InsertText(FRowFields), FRowFields, FRowValues);
    }

    // Fields {0, 2} named ID and Name give "([ID],[Name]) Values(:P0,:P1)": markers count places
    // in the list, not field numbers. An empty column list needs the Default Values form.
    std::u16string InsertText(const std::vector<std::size_t>& fields) const {
        if (fields.empty())
            return u"Insert Into " + Bracket(FTable) + u" Default Values";
        std::u16string names, markers;
        for (std::size_t p = 0; p < fields.size(); ++p) {
            if (p) {
                names += u',';
                markers += u',';
            }
            names += Column(fields[p]);
            markers += u":P" + IntToStr(p);
        }
        return u"Insert Into " + Bracket(FTable) + u"(" + names + u") Values(" + markers + u")";
    }

    // " Where ..." finding the row by its original values.
    std::u16string WhereClause(const TDataRow& original, std::vector<std::size_t>& fields,
                               std::vector<const TFieldValue*>& values) const {
        std::u16string where;
        for (std::size_t i : FWritable) {
            const TFieldType type = FFields[i].DataType;
            // With a key among the columns, the key alone finds the row. Without one, the other
            // writable columns must all still hold their original values, except memos and blobs.
            if (FHasKey ? !FOrigins[i].Key : (type == TFieldType::Memo || type == TFieldType::Blob))
                continue;
            where += where.empty() ? u" Where " : u" And ";
            // In SQL a comparison with null is not true, so "=" would miss the row. This condition
            // takes no parameter, so the lists do not grow.
            if (IsNull(original[i])) {
                where += Column(i) + u" Is Null";
                continue;
            }
            where += Column(i) + u"=:P" + IntToStr(fields.size());
            fields.push_back(i);
            values.push_back(&original[i]);
        }
        // Without a condition the statement would change every row of the table.
        if (where.empty())
            throw Exception(u"The record cannot be found: table " + FTable +
                            u" has no column to find it by");
        return where;
    }

    void CheckFound(std::int64_t rows) const {
        if (rows == 0)
            throw Exception(u"Record not found or changed by another user");
    }

    void Update(const TDataRow& original, const TDataRow& row) {
        std::u16string set;
        std::vector<std::size_t> fields;
        std::vector<const TFieldValue*> values;
        for (std::size_t i : FWritable) {
            if (SameStored(original[i], row[i]))
                continue;
            if (!set.empty())
                set += u',';
            set += Column(i);
            set += u"=:P" + IntToStr(fields.size());
            fields.push_back(i);
            values.push_back(&row[i]);
        }
        // An edit posted without a real difference is still marked Modified; it ends here with no
        // statement sent.
        if (set.empty())
            return;
        // Called after the Set list is complete, because the markers continue its numbering: "Set
        // [Name]=:P0 Where [ID]=:P1". The condition uses the original values, so a changed key
        // still finds its old row.
        const std::u16string where = WhereClause(original, fields, values);
        CheckFound(Run(u"Update " + Bracket(FTable) + u" Set " + set + where, fields, values));
    }

    void Delete(const TDataRow& original) {
        std::vector<std::size_t> fields;
        std::vector<const TFieldValue*> values;
        const std::u16string where = WhereClause(original, fields, values);
        CheckFound(Run(u"Delete From " + Bracket(FTable) + where, fields, values));
    }
};

} // namespace

TQueryResult TDataSetProvider::GetRecords(std::u16string_view commandText) {
    return FConnection.Query(commandText);
}

void TDataSetProvider::ApplyUpdates(const std::vector<TFieldDef>& fields,
                                    const std::vector<TColumnOrigin>& origins,
                                    const std::vector<TRowChange>& changes) {
    // Built before the transaction begins, so a query without a table fails with nothing to roll
    // back.
    TApplyBatch batch(FConnection, fields, origins);
    const bool ownTransaction = !FConnection.InTransaction();
    if (ownTransaction)
        FConnection.BeginTrans();
    try {
        for (const auto& change : changes)
            batch.Apply(change);
    } catch (...) {
        // A transaction the caller had already begun is left for the caller to end. InTransaction
        // is asked again because the error may itself have ended the transaction.
        if (ownTransaction && FConnection.InTransaction())
            FConnection.RollbackTrans();
        throw;
    }
    if (ownTransaction)
        FConnection.CommitTrans();
}
