#pragma once
// An in-memory COM+ catalog: collections are copies that SaveChanges writes back, every call
// that reaches the catalog is logged, saves check run-as accounts against a list, libraries
// install the components they are given, and properties can be taken away to stand for an
// older catalog.

#include "platform/port/ComPlusCatalog.h"

#include <map>
#include <set>
#include <vector>

class TFakeComAdmin : public IComAdmin {
public:
    struct TObject {
        std::u16string Key;
        std::u16string Name;
        std::map<std::u16string, TCatalogValue> Values;
        // Properties in the order they were written, over all saved changes.
        std::vector<std::u16string> Writes;
    };
    struct TApplication : TObject {
        std::vector<TObject> Components;
    };

    std::unique_ptr<IComAdminCatalog> Connect() override;

    // Set-up: a saved application, a component in it, a library with its components'
    // ProgIDs, an account of the machine, a property the catalog lacks.
    TApplication& AddApplication(std::u16string_view name);
    void AddComponent(TApplication& app, std::u16string_view progId);
    void AddLibrary(std::u16string_view path, std::vector<std::u16string> progIds);
    void AddAccount(std::u16string_view account, std::u16string_view password);
    void RemoveProperty(std::u16string_view property) { FMissing.emplace(property); }

    // The applications of the saved catalog, in catalog order.
    std::vector<TApplication> Applications;
    // "connect", "release", "shutdown <app>", "install <app> <library> [<tlb>] [<proxy>]",
    // "save Applications", "save Components".
    std::vector<std::u16string> Log;
    int OpenConnections = 0;

private:
    friend class TFakeCatalog;
    friend class TFakeCollection;
    friend class TFakeObject;
    std::map<std::u16string, std::vector<std::u16string>> FLibraries;
    std::map<std::u16string, std::u16string> FAccounts;
    std::set<std::u16string, std::less<>> FMissing;
    int FNextKey = 1;

    std::u16string NewKey();
    TApplication* FindApplication(std::u16string_view nameOrKey);
    void CheckProperty(std::u16string_view property) const;
    void CheckIdentity(const TObject& app) const;
};
