/*
 * Gives access to the COM+ catalog through late-bound calls, hidden behind the catalog interfaces.
 * Connect creates the catalog object, which hands out collections, which in turn hand out their
 * items or related collections. Each wrapper holds one TDispatch and forwards its methods to the
 * COM member concerned, so no catalog data is cached here. Edits to a collection and its items
 * take effect only when SaveChanges is called on that collection.
 */
#include "platform/win32/Win32ComAdmin.h"

#include "foundation/Text.h"
#include "platform/win32/Win32Dispatch.h"

namespace {

class TWin32CatalogObject : public ICatalogObject {
public:
    explicit TWin32CatalogObject(TDispatch object) : FObject(std::move(object)) {}

    std::u16string Name() override { return Text(FObject.Get(u"Name")); }
    std::u16string Key() override { return Text(FObject.Get(u"Key")); }
    // Value is a property with a parameter: the catalog property's name travels as the argument,
    // not as the member name.
    TCatalogValue Value(std::u16string_view property) override {
        return FObject.Get(u"Value", {std::u16string(property)});
    }
    void SetValue(std::u16string_view property, const TCatalogValue& value) override {
        FObject.Put(u"Value", {std::u16string(property)}, value);
    }

private:
    TDispatch FObject;

    // Names and keys are texts; a numeric one is shown as its digits.
    static std::u16string Text(const TCatalogValue& value) {
        if (const auto* text = std::get_if<std::u16string>(&value))
            return *text;
        if (const auto* number = std::get_if<std::int32_t>(&value))
            return IntToStr(*number);
        // The last kind expected is bool; std::get throws for anything else.
        return std::get<bool>(value) ? u"True" : u"False";
    }
};

class TWin32CatalogCollection : public ICatalogCollection {
public:
    explicit TWin32CatalogCollection(TDispatch collection) : FCollection(std::move(collection)) {}

    // A collection starts out empty, so this must run before Count and Item can show what the
    // catalog holds.
    void Populate() override { FCollection.Call(u"Populate"); }
    int Count() override { return std::get<std::int32_t>(FCollection.Get(u"Count")); }
    // Indexes run from 0 to Count() - 1.
    std::unique_ptr<ICatalogObject> Item(int index) override {
        return std::make_unique<TWin32CatalogObject>(FCollection.Object(u"Item", {index}));
    }
    std::unique_ptr<ICatalogObject> Add() override {
        return std::make_unique<TWin32CatalogObject>(FCollection.Object(u"Add"));
    }
    // Later items move down by one, so a loop that removes several should run from the highest
    // index to the lowest.
    void Remove(int index) override { FCollection.Call(u"Remove", {index}); }
    // This is a method of the COM object, but it goes through Get because the number it returns is
    // needed.
    int SaveChanges() override { return std::get<std::int32_t>(FCollection.Get(u"SaveChanges")); }
    // The key is that of an item in this collection: with an application's key, "Components"
    // yields the components of that application.
    std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name,
                                                      std::u16string_view key) override {
        return std::make_unique<TWin32CatalogCollection>(
            FCollection.Object(u"GetCollection", {std::u16string(name), std::u16string(key)}));
    }

private:
    TDispatch FCollection;
};

class TWin32Catalog : public IComAdminCatalog {
public:
    explicit TWin32Catalog(TDispatch catalog) : FCatalog(std::move(catalog)) {}

    std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name) override {
        return std::make_unique<TWin32CatalogCollection>(
            FCatalog.Object(u"GetCollection", {std::u16string(name)}));
    }
    void InstallComponent(std::u16string_view application, std::u16string_view library,
                          std::u16string_view typeLibrary,
                          std::u16string_view proxyStubLibrary) override {
        // The arguments are passed by position, so their order must stay that of the COM method.
        FCatalog.Call(u"InstallComponent",
                      {std::u16string(application), std::u16string(library),
                       std::u16string(typeLibrary), std::u16string(proxyStubLibrary)});
    }
    void ShutdownApplication(std::u16string_view application) override {
        FCatalog.Call(u"ShutdownApplication", {std::u16string(application)});
    }

private:
    TDispatch FCatalog;
};

} // namespace

std::unique_ptr<IComAdminCatalog> TWin32ComAdmin::Connect() {
    return std::make_unique<TWin32Catalog>(
        TDispatch::Create(std::make_shared<TComApartment>(), u"COMAdmin.COMAdminCatalog"));
}
