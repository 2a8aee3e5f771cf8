/*
 * Imitates the COM+ catalog in memory: a connection gives the Applications collection, which gives
 * the Components collection of one application. A collection works on copies that Populate takes
 * from the owner, and edits reach the owner only through SaveChanges, which writes the whole list
 * back. So Populate has to come before a change and SaveChanges after it. Installing a component
 * skips the collections and changes the owner at once. Connections, collections and objects all
 * refer to the owner, which must outlive them.
 */
#include "tests/fakes/FakeComAdmin.h"

#include "core/Errors.h"
#include "core/Text.h"

using TObject = TFakeComAdmin::TObject;

class TFakeObject : public ICatalogObject {
public:
    TFakeObject(TFakeComAdmin& owner, std::shared_ptr<TObject> object, bool component)
        : FOwner(owner), FObject(std::move(object)), FComponent(component) {}

    std::u16string Name() override { return FObject->Name; }
    std::u16string Key() override { return FObject->Key; }
    TCatalogValue Value(std::u16string_view property) override {
        FOwner.CheckProperty(property);
        const auto it = FObject->Values.find(std::u16string(property));
        if (it == FObject->Values.end())
            throw Exception(u"The fake catalog holds no value for " + std::u16string(property));
        return it->second;
    }
    void SetValue(std::u16string_view property, const TCatalogValue& value) override {
        FOwner.CheckProperty(property);
        const std::u16string name(property);
        // An application's name is kept twice, as the field that Name and FindApplication use and
        // as a value, so both must change together. A component's Name field, its ProgID, stays as
        // it is.
        if (!FComponent && name == u"Name")
            FObject->Name = std::get<std::u16string>(value);
        FObject->Values[name] = value;
        // Keeps every write in order, repeats included. The list is saved and copied with the
        // object, so it grows across saves.
        FObject->Writes.push_back(name);
    }

private:
    TFakeComAdmin& FOwner;
    std::shared_ptr<TObject> FObject;
    bool FComponent;
};

class TFakeCollection : public ICatalogCollection {
public:
    TFakeCollection(TFakeComAdmin& owner, std::u16string name, std::u16string parentKey)
        : FOwner(owner), FName(std::move(name)), FParentKey(std::move(parentKey)) {}

    void Populate() override {
        // Objects handed out before this keep their old records, which no longer belong to the
        // list; edits to them are not saved.
        FItems.clear();
        if (!Components()) {
            for (const auto& app : FOwner.Applications)
                FItems.push_back(std::make_shared<TObject>(app));
            return;
        }
        for (const auto& component : Parent().Components)
            FItems.push_back(std::make_shared<TObject>(component));
    }
    int Count() override { return static_cast<int>(FItems.size()); }
    std::unique_ptr<ICatalogObject> Item(int index) override {
        return std::make_unique<TFakeObject>(FOwner, FItems.at(Index(index)), Components());
    }
    std::unique_ptr<ICatalogObject> Add() override {
        if (Components())
            throw Exception(u"The Components collection does not support Add");
        auto item = std::make_shared<TObject>();
        item->Key = FOwner.NewKey();
        // The list and the returned object share one record, so values set after Add are part of
        // the next save.
        FItems.push_back(item);
        return std::make_unique<TFakeObject>(FOwner, item, false);
    }
    void Remove(int index) override { FItems.erase(FItems.begin() + Index(index)); }
    int SaveChanges() override {
        FOwner.Log.push_back(u"save " + FName);
        if (Components()) {
            auto& components = Parent().Components;
            // The list replaces the stored components entirely: one that was removed, or never
            // populated, is gone after the save.
            components.clear();
            for (const auto& item : FItems)
                components.push_back(*item);
            return Count();
        }
        // Every identity is checked before anything is replaced, so one bad account leaves the
        // stored applications as they were. The "save" line is in the log even then.
        for (const auto& item : FItems)
            FOwner.CheckIdentity(*item);
        std::vector<TFakeComAdmin::TApplication> saved;
        for (const auto& item : FItems) {
            TFakeComAdmin::TApplication app;
            static_cast<TObject&>(app) = *item;
            // Items have no components of their own, so those of the stored application with the
            // same key are carried over; a newly added one finds none and starts empty.
            if (const auto* old = FOwner.FindApplication(item->Key))
                app.Components = old->Components;
            saved.push_back(std::move(app));
        }
        FOwner.Applications = std::move(saved);
        return Count();
    }
    std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name,
                                                      std::u16string_view key) override {
        if (name != u"Components" || Components())
            throw Exception(u"The fake catalog has no collection " + std::u16string(name));
        // The key is not looked up here; an unknown application raises only at Populate or
        // SaveChanges.
        return std::make_unique<TFakeCollection>(FOwner, std::u16string(name), std::u16string(key));
    }

private:
    TFakeComAdmin& FOwner;
    std::u16string FName;
    std::u16string FParentKey;
    std::vector<std::shared_ptr<TObject>> FItems;

    // An empty parent key marks the Applications collection, so a Components collection needs a
    // key that is not empty.
    bool Components() const { return !FParentKey.empty(); }
    TFakeComAdmin::TApplication& Parent() {
        // Looked up on each use, because saving the applications replaces their vector and would
        // leave a kept pointer dangling.
        auto* app = FOwner.FindApplication(FParentKey);
        if (!app)
            throw Exception(u"The fake catalog has no application " + FParentKey);
        return *app;
    }
    std::size_t Index(int index) const {
        if (index < 0 || index >= static_cast<int>(FItems.size()))
            throw Exception(u"Catalog index out of range");
        return static_cast<std::size_t>(index);
    }
};

class TFakeCatalog : public IComAdminCatalog {
public:
    explicit TFakeCatalog(TFakeComAdmin& owner) : FOwner(owner) {
        ++FOwner.OpenConnections;
        FOwner.Log.push_back(u"connect");
    }
    ~TFakeCatalog() override {
        --FOwner.OpenConnections;
        FOwner.Log.push_back(u"release");
    }

    std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name) override {
        if (name != u"Applications")
            throw Exception(u"The fake catalog has no collection " + std::u16string(name));
        return std::make_unique<TFakeCollection>(FOwner, std::u16string(name), u"");
    }
    void InstallComponent(std::u16string_view application, std::u16string_view library,
                          std::u16string_view typeLibrary,
                          std::u16string_view proxyStubLibrary) override {
        // Logged before the checks, so refused installations appear too.
        FOwner.Log.push_back(u"install " + std::u16string(application) + u" " +
                             std::u16string(library) + u" [" + std::u16string(typeLibrary) +
                             u"] [" + std::u16string(proxyStubLibrary) + u"]");
        auto* app = FOwner.FindApplication(application);
        const auto found = FOwner.FLibraries.find(std::u16string(library));
        if (!app || found == FOwner.FLibraries.end())
            throw Exception(u"The fake catalog cannot install " + std::u16string(library));
        // Installing the same library again adds its ProgIDs a second time, under new keys.
        for (const auto& progId : found->second)
            FOwner.AddComponent(*app, progId);
    }
    void ShutdownApplication(std::u16string_view application) override {
        FOwner.Log.push_back(u"shutdown " + std::u16string(application));
    }

private:
    TFakeComAdmin& FOwner;
};

std::unique_ptr<IComAdminCatalog> TFakeComAdmin::Connect() {
    return std::make_unique<TFakeCatalog>(*this);
}

TFakeComAdmin::TApplication& TFakeComAdmin::AddApplication(std::u16string_view name) {
    TApplication app;
    app.Key = NewKey();
    app.Name = name;
    app.Values[u"Name"] = std::u16string(name);
    Applications.push_back(std::move(app));
    // The reference points into a vector: adding another application or saving the collection can
    // invalidate it.
    return Applications.back();
}

void TFakeComAdmin::AddComponent(TApplication& app, std::u16string_view progId) {
    TObject component;
    // No values are stored, so Name() answers the ProgID while reading the property "Name" raises
    // until it is set.
    component.Key = NewKey();
    component.Name = progId;
    app.Components.push_back(std::move(component));
}

void TFakeComAdmin::AddLibrary(std::u16string_view path, std::vector<std::u16string> progIds) {
    FLibraries[std::u16string(path)] = std::move(progIds);
}

void TFakeComAdmin::AddAccount(std::u16string_view account, std::u16string_view password) {
    FAccounts[std::u16string(account)] = password;
}

std::u16string TFakeComAdmin::NewKey() {
    // Applications and components draw on the same counter, so their keys do not collide.
    return u"{FAKE-" + IntToStr(FNextKey++) + u"}";
}

TFakeComAdmin::TApplication* TFakeComAdmin::FindApplication(std::u16string_view nameOrKey) {
    for (auto& app : Applications)
        if (app.Key == nameOrKey || app.Name == nameOrKey)
            return &app;
    return nullptr;
}

void TFakeComAdmin::CheckProperty(std::u16string_view property) const {
    if (FMissing.find(property) != FMissing.end())
        throw Exception(u"The catalog has no property " + std::u16string(property));
}

void TFakeComAdmin::CheckIdentity(const TObject& app) const {
    const auto identity = app.Values.find(u"Identity");
    // Without an Identity nothing is checked, even if a Password is set.
    if (identity == app.Values.end())
        return;
    const auto password = app.Values.find(u"Password");
    const auto account = FAccounts.find(std::get<std::u16string>(identity->second));
    // The account must be known and the password both present and equal; the order of the tests
    // keeps the end iterators from being read.
    if (account == FAccounts.end() || password == app.Values.end() ||
        std::get<std::u16string>(password->second) != account->second)
        throw Exception(u"The identity or password of the application is not valid");
}
