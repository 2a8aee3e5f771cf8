#pragma once
// The COM+ administration catalog of the local machine: its collections ("Applications" from
// the catalog root, "Components" related to one application by the application's Key), the
// objects in them with their named properties, and the catalog's own installation and shutdown
// operations. Failures raise an Exception carrying the catalog's text.

#include "platform/port/Port.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

// A property value as the catalog holds it: a COM string, a 32-bit signed integer or a COM
// boolean.
using TCatalogValue = std::variant<std::u16string, std::int32_t, bool>;

// One item of a collection. Writes take effect when the collection's changes are saved.
class ICatalogObject {
public:
    virtual ~ICatalogObject() = default;
    // The collection's name property (an application's Name, a component's ProgID).
    virtual std::u16string Name() = 0;
    // The collection's key property (an application's ID, a component's CLSID).
    virtual std::u16string Key() = 0;
    virtual TCatalogValue Value(std::u16string_view property) = 0;
    virtual void SetValue(std::u16string_view property, const TCatalogValue& value) = 0;
};

class ICatalogCollection {
public:
    virtual ~ICatalogCollection() = default;
    // Reads the collection's items from the catalog, dropping unsaved changes.
    virtual void Populate() = 0;
    virtual int Count() = 0;
    // Items are indexed from 0 in catalog order.
    virtual std::unique_ptr<ICatalogObject> Item(int index) = 0;
    // Appends a new item with the collection's defaults.
    virtual std::unique_ptr<ICatalogObject> Add() = 0;
    virtual void Remove(int index) = 0;
    // Writes the added, changed and removed items; returns how many objects changed.
    virtual int SaveChanges() = 0;
    // The collection of the given name related to the item whose key is given.
    virtual std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name,
                                                              std::u16string_view key) = 0;
};

// One connection to the catalog; releasing it closes the connection.
class IComAdminCatalog {
public:
    virtual ~IComAdminCatalog() = default;
    // A collection reached from the catalog root, not yet populated.
    virtual std::unique_ptr<ICatalogCollection> GetCollection(std::u16string_view name) = 0;
    // Installs the components of a library into the application given by name or ID.
    virtual void InstallComponent(std::u16string_view application, std::u16string_view library,
                                  std::u16string_view typeLibrary,
                                  std::u16string_view proxyStubLibrary) = 0;
    // Ends the server processes of the application given by name or ID.
    virtual void ShutdownApplication(std::u16string_view application) = 0;
};

// The port: opens connections to the catalog of the local machine.
class IComAdmin {
public:
    virtual ~IComAdmin() = default;
    virtual std::unique_ptr<IComAdminCatalog> Connect() = 0;
};
