// The content files: a container around a master packet whose rows carry each table's
// definition and its rows as a packet of their own, read through client data sets as the
// import reads them.

#include "core/DataPacket.h"
#include "core/Errors.h"
#include "foundation/unZipLib.h"
#include "tests/fuzz/FuzzSupport.h"
#include "toolkit/data/ClientDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        TClientDataSet master;
        master.SetData(BytesToDataPacket(UnZipBytes(FuzzBytes(data, size), FuzzMaxContainerData)));
        for (master.First(); !master.Eof(); master.Next()) {
            master.FieldByName(u"tabName").AsString();
            master.FieldByName(u"CreateTableSQL").AsString();
            TClientDataSet rows;
            rows.SetData(BytesToDataPacket(master.FieldByName(u"BackupData").AsBytes()));
            for (rows.First(); !rows.Eof(); rows.Next())
                for (int i = 0; i < rows.FieldCount(); ++i)
                    rows.Fields(i).AsString();
        }
    } catch (const Exception&) {
    }
    return 0;
}
