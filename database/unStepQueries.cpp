#include "database/unStepQueries.h"

#include "core/Errors.h"

void ExecSQLQuietly(TDM& dm, std::u16string_view sSQL) {
    try {
        dm.ExecSQL(sSQL);
    } catch (const Exception&) {
        // The caller expects this failure: the object is missing or of the other kind.
    }
}

void LoadQuery(TDM& dm, TClientDataSet& dataSet, std::u16string_view sSQL) {
    dataSet.SetFiltered(false);
    dataSet.SetData(std::get<TDataPacket>(dm.GetData(sSQL)));
}
