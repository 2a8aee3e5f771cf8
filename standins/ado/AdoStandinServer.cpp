// The in-process COM server of the ADO stand-in: its classes under ADO's ProgIDs, and its
// registration, which also names the data root of the SQL Server stand-in (a folder beside the
// library).

#include "payloads/comserver/ComRegistration.h"
#include "standins/ado/AdoStandinCommand.h"
#include "standins/ado/AdoStandinConnection.h"
#include "standins/ado/AdoStandinRecordset.h"
#include "standins/common/SqlStandinInstall.h"
#include "standins/common/StandinComServer.h"

#include <filesystem>

namespace {

template <class T> IDispatch* Make() {
    return new T;
}

const TStandinClass cClasses[] = {
    {L"ADODB.Connection", L"{79595D53-EEB9-471A-B333-9900D4F5A2AA}",
     L"SQL Server stand-in ADO Connection", Make<TAdoStandinConnection>},
    {L"ADODB.Command", L"{D7815F8C-6B05-4084-877E-7B899A3B0908}",
     L"SQL Server stand-in ADO Command", Make<TAdoStandinCommand>},
    {L"ADODB.Recordset", L"{1AF5D95E-45D3-435C-94C0-9E5F64329DA4}",
     L"SQL Server stand-in ADO Recordset", Make<TAdoStandinRecordset>},
};

void Install() {
    const auto root = std::filesystem::path(ComModulePath()).parent_path() / L"SqlServerData";
    std::filesystem::create_directories(root);
    SetSqlStandinDataRoot(root);
}

} // namespace

const TStandinServer cStandinServer{{cClasses, sizeof cClasses / sizeof cClasses[0]},
                                    Install,
                                    RegisterStandinClasses,
                                    RemoveSqlStandinDataRoot};
