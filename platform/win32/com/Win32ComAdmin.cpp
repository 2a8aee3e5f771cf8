/*
 * Drives the COM+ administration catalog through late-bound calls: each wrapper holds one
 * TDispatch and turns an interface method into a call by member name. Connect creates the root
 * object; collections come from it or from another collection, objects come from collections, and
 * every result is wrapped in turn. A TDispatch gained through Object shares the apartment of the
 * one it came from, so a collection or object may outlive the catalog that gave it.
 */
#include "platform/win32/com/Win32ComAdmin.h"

#include "platform/win32/com/Win32CatalogValues.h"

namespace {

class TWin32CatalogObject : public ICatalogObject {
public:
    explicit TWin32CatalogObject(TDispatch object) : FObject(std::move(object)) {}

    // Names and keys are texts; a numeric one is shown as its digits.
    std::u16string Name() override { return GetText(FObject, u"Name"); }
    std::u16string Key() override { return GetText(FObject, u"Key"); }
    TCatalogValue Value(std::u16string_view property) override {
        return GetValue(FObject, u"Value", {property});
    }
    void SetValue(std::u16string_view property, const TCatalogValue& value) override {
        PutValue(FObject, u"Value", {property}, value);
    }

private:
    TDispatch FObject;
};

class TWin32CatalogCollection : public ICatalogCollection {
public:
    explicit TWin32CatalogCollection(TDispatch collection) : FCollection(std::move(collection)) {}

    void Populate() override { FCollection.Call(u"Populate"); }
    // std::get takes the 32-bit integer alternative as it stands and converts nothing: a value of
    // another kind raises std::bad_variant_access.
    int Count() override { return std::get<std::int32_t>(GetValue(FCollection, u"Count")); }
    std::unique_ptr<ICatalogObject> Item(int index) override {
        return std::make_unique<TWin32CatalogObject>(FCollection.Object(u"Item", {index}));
    }
    std::unique_ptr<ICatalogObject> Add() override {
        return std::make_unique<TWin32CatalogObject>(FCollection.Object(u"Add"));
    }
    void Remove(int index) override { FCollection.Call(u"Remove", {index}); }
    int SaveChanges() override {
        // The member is called for its effect and for its integer result, so it goes through
        // GetValue where Populate and Remove use a plain Call.
        return std::get<std::int32_t>(GetValue(FCollection, u"SaveChanges"));
    }
    std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name,
                                                      std::u16string_view key) override {
        return std::make_unique<TWin32CatalogCollection>(
            FCollection.Object(u"GetCollection", {name, key}));
    }

private:
    TDispatch FCollection;
};

class TWin32Catalog : public IComAdminCatalog {
public:
    explicit TWin32Catalog(TDispatch catalog) : FCatalog(std::move(catalog)) {}

    std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name) override {
        return std::make_unique<TWin32CatalogCollection>(FCatalog.Object(u"GetCollection", {name}));
    }
    void InstallComponent(std::u16string_view application, std::u16string_view library,
                          std::u16string_view typeLibrary,
                          std::u16string_view proxyStubLibrary) override {
        FCatalog.Call(u"InstallComponent", {application, library, typeLibrary, proxyStubLibrary});
    }
    void ShutdownApplication(std::u16string_view application) override {
        FCatalog.Call(u"ShutdownApplication", {application});
    }

private:
    TDispatch FCatalog;
};

} // namespace

std::unique_ptr<IComAdminCatalog> TWin32ComAdmin::Connect() {
    // The apartment is initialised on the calling thread and left when the last TDispatch sharing
    // it goes, so whatever is reached from this catalog must also be released on this thread.
    return std::make_unique<TWin32Catalog>(
        TDispatch::Create(std::make_shared<TComApartment>(), u"COMAdmin.COMAdminCatalog"));
}
