#pragma once
// A stand-in for the COM+ catalog of a machine that has none (Wine, the development machine),
// kept in a folder: the catalog file "ComPlusCatalog.txt" and the settings file
// "ComPlusSandbox.ini" (the system whose catalog it stands for, the machine's accounts).
// It keeps applications with their properties and components, refuses what that system's
// catalog does not know, checks a run-as account and its password when the application is
// saved, and learns a library's components from the library itself. It runs no server
// processes: shutting an application down changes nothing.

#include "platform/port/ComPlusCatalog.h"

#include <string>

class TComPlusStandinAdmin : public IComAdmin {
public:
    // The folder must exist; in a real run it is the all-users application data folder.
    explicit TComPlusStandinAdmin(std::u16string folder);

    std::unique_ptr<IComAdminCatalog> Connect() override;

    std::u16string CatalogFileName() const;
    std::u16string SettingsFileName() const;

private:
    std::u16string FFolder;
};
