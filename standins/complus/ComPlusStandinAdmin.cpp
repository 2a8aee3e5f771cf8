#include "standins/complus/ComPlusStandinAdmin.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "platform/port/PasswordHashing.h"
#include "standins/complus/ComPlusCatalogFile.h"
#include "standins/complus/ComPlusProperties.h"
#include "standins/complus/ComPlusStandinSettings.h"
#include "standins/complus/ComponentLibrary.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

constexpr std::u16string_view cInteractiveUser = u"Interactive User";

// What every object and collection of one connection shares.
struct TConnection {
    std::u16string CatalogFile;
    TComPlusStandinSettings Settings;
};

// An object of a populated collection with its unsaved changes.
struct TItem {
    std::u16string Key;
    std::map<std::u16string, TCatalogValue> Values;
    std::set<std::u16string> Changed;
    // Checked with the identity when saved, then forgotten.
    std::optional<std::u16string> Password;
    bool Added = false;
};

std::u16string_view CollectionName(TCatalogCollectionKind kind) {
    return kind == TCatalogCollectionKind::Applications ? u"Applications" : u"Components";
}
std::u16string_view NameProperty(TCatalogCollectionKind kind) {
    return kind == TCatalogCollectionKind::Applications ? u"Name" : u"ProgID";
}
std::u16string_view KeyProperty(TCatalogCollectionKind kind) {
    return kind == TCatalogCollectionKind::Applications ? u"ID" : u"CLSID";
}

std::u16string NewGuid() {
    TBytes b = RandomBytes(16);
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::u16string text = u"{";
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += u'-';
        text += Format(u"%.2X", {static_cast<int>(b[i])});
    }
    return text + u"}";
}

// The value an object holds, or the property's default.
TCatalogValue StoredValue(const std::map<std::u16string, TCatalogValue>& values,
                          const TCatalogProperty& property) {
    const auto it = values.find(std::u16string(property.Name));
    return it != values.end() ? it->second : DefaultValue(property);
}

std::u16string ApplicationName(const TStoredApplication& app) {
    const auto it = app.Values.find(u"Name");
    return it != app.Values.end() ? std::get<std::u16string>(it->second) : u"New Application";
}

// An application given by ID, or else the first of that name in catalog order.
TStoredApplication* ResolveApplication(TCatalogState& state, std::u16string_view idOrName) {
    for (auto& app : state)
        if (SameText(app.Key, idOrName))
            return &app;
    for (auto& app : state)
        if (ApplicationName(app) == idOrName)
            return &app;
    throw Exception(u"The COM+ application \"" + std::u16string(idOrName) + u"\" does not exist");
}

class TStandinObject : public ICatalogObject {
public:
    TStandinObject(std::shared_ptr<TConnection> connection, TCatalogCollectionKind kind,
                   std::shared_ptr<TItem> item)
        : FConnection(std::move(connection)), FKind(kind), FItem(std::move(item)) {}

    std::u16string Name() override { return std::get<std::u16string>(Value(NameProperty(FKind))); }
    std::u16string Key() override { return FItem->Key; }

    TCatalogValue Value(std::u16string_view name) override {
        const auto& property = Property(name);
        if (property.Access == TPropertyAccess::WriteOnly)
            throw Exception(u"The property " + std::u16string(name) + u" cannot be read");
        if (name == KeyProperty(FKind))
            return FItem->Key;
        return StoredValue(FItem->Values, property);
    }

    void SetValue(std::u16string_view name, const TCatalogValue& value) override {
        const auto& property = Property(name);
        if (property.Access == TPropertyAccess::ReadOnly ||
            property.Access == TPropertyAccess::WriteOnce)
            throw Exception(u"The property " + std::u16string(name) + u" is read-only");
        CheckPropertyValue(property, value);
        const std::u16string key(name);
        if (key == u"Password")
            FItem->Password = std::get<std::u16string>(value);
        else if (key == u"Name")
            FItem->Values[key] = TrimSpaces(std::get<std::u16string>(value));
        else
            FItem->Values[key] = value;
        FItem->Changed.insert(key);
    }

private:
    std::shared_ptr<TConnection> FConnection;
    TCatalogCollectionKind FKind;
    std::shared_ptr<TItem> FItem;

    const TCatalogProperty& Property(std::u16string_view name) const {
        const auto* property = FindCatalogProperty(FKind, name, FConnection->Settings.System());
        if (!property)
            throw Exception(u"The property " + std::u16string(name) +
                            u" is not a property of the " + std::u16string(CollectionName(FKind)) +
                            u" collection");
        return *property;
    }
    // The catalog strips blanks from both ends of an application's name.
    static std::u16string TrimSpaces(std::u16string_view text) {
        const auto first = text.find_first_not_of(u' ');
        if (first == std::u16string_view::npos)
            return {};
        return std::u16string(text.substr(first, text.find_last_not_of(u' ') - first + 1));
    }
};

class TStandinCollection : public ICatalogCollection {
public:
    TStandinCollection(std::shared_ptr<TConnection> connection, TCatalogCollectionKind kind,
                       std::u16string parentKey)
        : FConnection(std::move(connection)), FKind(kind), FParentKey(std::move(parentKey)) {}

    void Populate() override {
        FItems.clear();
        FRemoved.clear();
        auto state = LoadCatalogState(FConnection->CatalogFile);
        for (const auto& object : Stored(state))
            FItems.push_back(
                std::make_shared<TItem>(TItem{object.Key, object.Values, {}, {}, false}));
    }
    int Count() override { return Size(); }
    std::unique_ptr<ICatalogObject> Item(int index) override {
        return std::make_unique<TStandinObject>(FConnection, FKind, FItems[Index(index)]);
    }
    std::unique_ptr<ICatalogObject> Add() override {
        if (FKind == TCatalogCollectionKind::Components)
            throw Exception(u"The Components collection does not support Add: components are "
                            u"installed with InstallComponent");
        FItems.push_back(std::make_shared<TItem>(TItem{NewGuid(), {}, {}, {}, true}));
        return Item(Count() - 1);
    }
    void Remove(int index) override {
        const auto at = FItems.begin() + static_cast<std::ptrdiff_t>(Index(index));
        if (!(*at)->Added)
            FRemoved.push_back((*at)->Key);
        FItems.erase(at);
    }
    int SaveChanges() override {
        if (FKind == TCatalogCollectionKind::Applications)
            for (const auto& item : FItems)
                CheckIdentity(*item);
        auto state = LoadCatalogState(FConnection->CatalogFile);
        const int changed = Apply(state);
        SaveCatalogState(FConnection->CatalogFile, state);
        FRemoved.clear();
        for (auto& item : FItems) {
            item->Changed.clear();
            item->Password.reset();
            item->Added = false;
        }
        return changed;
    }
    std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name,
                                                      std::u16string_view key) override {
        if (FKind != TCatalogCollectionKind::Applications || name != u"Components")
            throw Exception(u"The stand-in catalog does not keep the collection " +
                            std::u16string(name) + u" of " + std::u16string(CollectionName(FKind)));
        return std::make_unique<TStandinCollection>(FConnection, TCatalogCollectionKind::Components,
                                                    std::u16string(key));
    }

private:
    std::shared_ptr<TConnection> FConnection;
    TCatalogCollectionKind FKind;
    std::u16string FParentKey;
    std::vector<std::shared_ptr<TItem>> FItems;
    std::vector<std::u16string> FRemoved;

    std::size_t Index(int index) const {
        if (index < 0 || index >= Size())
            throw Exception(Format(u"The index %d is outside the %s collection",
                                   {index, CollectionName(FKind)}));
        return static_cast<std::size_t>(index);
    }
    int Size() const { return static_cast<int>(FItems.size()); }

    TStoredApplication& Parent(TCatalogState& state) const {
        for (auto& app : state)
            if (app.Key == FParentKey)
                return app;
        throw Exception(u"The COM+ application " + FParentKey + u" does not exist");
    }
    // The stored objects of this collection: applications, or one application's components.
    std::vector<TStoredObject> Stored(TCatalogState& state) const {
        if (FKind == TCatalogCollectionKind::Components)
            return Parent(state).Components;
        return {state.begin(), state.end()};
    }

    // The catalog checks a changed identity and its password before it saves anything.
    void CheckIdentity(const TItem& item) const {
        if (!item.Added && !item.Changed.count(u"Identity") && !item.Changed.count(u"Password"))
            return;
        const auto identity = item.Values.find(u"Identity");
        if (identity == item.Values.end() ||
            SameText(std::get<std::u16string>(identity->second), cInteractiveUser))
            return;
        const std::u16string& account = std::get<std::u16string>(identity->second);
        if (!FConnection->Settings.CheckAccount(account, item.Password.value_or(u"")))
            throw Exception(u"The run-as account \"" + account +
                            u"\" or its password is not valid; the application was not saved");
    }

    int Apply(TCatalogState& state) const {
        int changed = static_cast<int>(FRemoved.size());
        if (FKind == TCatalogCollectionKind::Applications)
            return changed + ApplyTo(state, FRemoved);
        auto& components = Parent(state).Components;
        return changed + ApplyTo(components, FRemoved);
    }

    template <class TStored>
    int ApplyTo(std::vector<TStored>& stored, const std::vector<std::u16string>& removed) const {
        std::erase_if(stored, [&](const TStored& object) {
            return std::find(removed.begin(), removed.end(), object.Key) != removed.end();
        });
        int changed = 0;
        for (const auto& item : FItems) {
            if (item->Added) {
                TStored object;
                object.Key = item->Key;
                object.Values = item->Values;
                stored.push_back(std::move(object));
                ++changed;
                continue;
            }
            if (item->Changed.empty())
                continue;
            const auto found = std::find_if(stored.begin(), stored.end(),
                                            [&](const TStored& o) { return o.Key == item->Key; });
            if (found == stored.end())
                throw Exception(u"The object " + item->Key + u" of the " +
                                std::u16string(CollectionName(FKind)) +
                                u" collection no longer exists");
            for (const auto& name : item->Changed)
                if (name != u"Password")
                    found->Values[name] = item->Values.at(name);
            ++changed;
        }
        return changed;
    }
};

class TStandinCatalog : public IComAdminCatalog {
public:
    explicit TStandinCatalog(std::shared_ptr<TConnection> connection)
        : FConnection(std::move(connection)) {}

    std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name) override {
        if (name != u"Applications")
            throw Exception(u"The stand-in catalog does not keep the collection " +
                            std::u16string(name));
        return std::make_unique<TStandinCollection>(FConnection,
                                                    TCatalogCollectionKind::Applications, u"");
    }

    void InstallComponent(std::u16string_view application, std::u16string_view library,
                          std::u16string_view typeLibrary,
                          std::u16string_view proxyStubLibrary) override {
        if (!typeLibrary.empty() || !proxyStubLibrary.empty())
            throw Exception(u"The stand-in catalog learns components from the library itself; "
                            u"it takes no type library or proxy-stub library");
        const TComponentLibrary components = ReadComponentLibrary(library);
        auto state = LoadCatalogState(FConnection->CatalogFile);
        auto& target = *ResolveApplication(state, application);
        for (const auto& component : components.Components)
            CheckNotInstalled(state, component);
        for (const auto& component : components.Components) {
            TStoredObject object{component.CLSID, {}};
            object.Values[u"ProgID"] = component.ProgID;
            object.Values[u"DLL"] = std::u16string(library);
            object.Values[u"ApplicationID"] = target.Key;
            object.Values[u"ThreadingModel"] = component.ThreadingModel;
            object.Values[u"Bitness"] = components.Bitness;
            target.Components.push_back(std::move(object));
        }
        SaveCatalogState(FConnection->CatalogFile, state);
    }

    void ShutdownApplication(std::u16string_view application) override {
        auto state = LoadCatalogState(FConnection->CatalogFile);
        ResolveApplication(state, application);
    }

private:
    std::shared_ptr<TConnection> FConnection;

    // A component lives in one application only.
    static void CheckNotInstalled(const TCatalogState& state, const TLibraryComponent& component) {
        for (const auto& app : state)
            for (const auto& installed : app.Components)
                if (SameText(installed.Key, component.CLSID))
                    throw Exception(u"The component " + component.ProgID + u" " + component.CLSID +
                                    u" is already installed in the COM+ application \"" +
                                    ApplicationName(app) + u"\"");
    }
};

} // namespace

TComPlusStandinAdmin::TComPlusStandinAdmin(std::u16string folder)
    : FFolder(IncludeTrailingPathDelimiter(folder)) {}

std::unique_ptr<IComAdminCatalog> TComPlusStandinAdmin::Connect() {
    return std::make_unique<TStandinCatalog>(std::make_shared<TConnection>(
        TConnection{CatalogFileName(), TComPlusStandinSettings(SettingsFileName())}));
}

std::u16string TComPlusStandinAdmin::CatalogFileName() const {
    return FFolder + u"ComPlusCatalog.txt";
}

std::u16string TComPlusStandinAdmin::SettingsFileName() const {
    return FFolder + u"ComPlusSandbox.ini";
}
