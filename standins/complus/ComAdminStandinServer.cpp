// The in-process COM server of the COM+ catalog stand-in under the catalog's ProgID. Its
// registration creates the catalog's folder beside the library and records where it is.

#include "standins/common/StandinComServer.h"
#include "standins/common/StandinLocations.h"
#include "standins/complus/ComAdminStandinCatalog.h"

namespace {

const TStandinClass cClasses[] = {
    {L"COMAdmin.COMAdminCatalog", L"{2C6310F7-A614-4994-B3D7-0B97B0227BB2}",
     L"COM+ catalog stand-in", NewComAdminStandinCatalog},
};

void Install() {
    const auto folder = ComAdminStandinFolder();
    std::filesystem::create_directories(folder);
    SetStandinLocation(L"ComPlus", L"CatalogFolder", folder);
}

void Uninstall() {
    RemoveStandinLocations(L"ComPlus");
}

} // namespace

const TStandinServer cStandinServer{
    {cClasses, sizeof cClasses / sizeof cClasses[0]}, Install, RegisterStandinClasses, Uninstall};
