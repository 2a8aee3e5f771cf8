#include "standins/complus/ComAdminStandinCatalog.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "payloads/comserver/ComRegistration.h"
#include "platform/port/Port.h"
#include "platform/win32/os/Win32FileSystem.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/complus/ComAdminErrors.h"
#include "standins/complus/ComPlusProperties.h"
#include "standins/complus/ComPlusStandinAdmin.h"
#include "standins/complus/ComPlusStandinSettings.h"
#include "standins/complus/ComponentLibrary.h"

#include <map>
#include <memory>
#include <optional>

namespace {

constexpr std::u16string_view cInteractiveUser = u"Interactive User";

// The stand-in catalog reaches its files through the file-system port of this library.
void BindFiles() {
    // Local statics are built once, at the first catalog, and stay bound until the library goes.
    // The file system is declared first so that it outlives the binding.
    static TWin32FileSystem files;
    static TPortBinding<IFileSystem> binding(files);
}

// What the objects of one catalog connection share: the system whose catalog it stands for and
// the settings file with the machine's accounts.
struct TSession {
    // Kept as a name because CheckAccounts builds the settings from it anew at every save, while
    // System is fixed when the catalog is created.
    std::u16string SettingsFile;
    TCatalogSystem System;
};

// The changes of an application that the catalog checks the run-as account for when saving.
struct TPending {
    bool Added = false;
    bool IdentityChanged = false;
    // No value means that no password was set since the last Populate or save; the check then uses
    // an empty one.
    std::optional<std::u16string> Password;
};
using TPendingChanges = std::map<std::u16string, TPending>; // by the application's key

void SetValue(VARIANT& target, const TCatalogValue& value) {
    if (const auto* text = std::get_if<std::u16string>(&value))
        SetText(target, *text);
    else if (const auto* number = std::get_if<std::int32_t>(&value))
        SetLong(target, *number);
    else
        SetBool(target, std::get<bool>(value));
}

// An argument that may be left out, as a text.
std::u16string OptionalText(const TAutomationArgs& args, std::size_t index) {
    return args.Given(index) ? TextOf(args[index], comWrongType) : std::u16string();
}

// Hands a new object of ours to the caller.
void SetNewObject(VARIANT& target, IDispatch* object) {
    // The object starts with one reference and SetObject adds a second; dropping the first leaves
    // the VARIANT as sole owner.
    SetObject(target, object);
    object->Release();
}

// One item of a collection, with its values reached by property name. The callbacks hold a bare
// this, which stays valid because they live in the object's own member table and the object cannot
// be copied.
class TCatalogObject : public TAutomationObject {
public:
    TCatalogObject(std::shared_ptr<const TSession> session, TCatalogCollectionKind kind,
                   std::unique_ptr<ICatalogObject> object, std::shared_ptr<TPendingChanges> pending)
        : FSession(std::move(session)), FKind(kind), FObject(std::move(object)),
          FPending(std::move(pending)) {
        Property(u"Name",
                 [this](const TAutomationArgs&, VARIANT& r) { SetText(r, FObject->Name()); });
        Property(u"Key",
                 [this](const TAutomationArgs&, VARIANT& r) { SetText(r, FObject->Key()); });
        IndexedProperty(
            u"Value",
            [this](const TAutomationArgs& args, VARIANT& r) {
                SetValue(r, FObject->Value(Known(args[0]).Name));
            },
            [this](const TAutomationArgs& args) { Put(Known(args[0]), args.Value()); });
    }

protected:
    std::u16string Source() const override { return u"COMAdmin.COMAdminCatalogObject"; }

private:
    std::shared_ptr<const TSession> FSession;
    TCatalogCollectionKind FKind;
    std::unique_ptr<ICatalogObject> FObject;
    std::shared_ptr<TPendingChanges> FPending;

    // The lookup depends on the collection kind and the system, and a name it does not find is an
    // invalid argument. Callers go on with the property's own Name, not the spelling they were
    // given.
    const TCatalogProperty& Known(const VARIANT& name) const {
        const auto* property =
            FindCatalogProperty(FKind, TextOf(name, comWrongType), FSession->System);
        if (!property)
            throw comInvalidArgument;
        return *property;
    }

    // The catalog takes any value that converts to the property's kind.
    void Put(const TCatalogProperty& property, const VARIANT& value) {
        if (property.Access == TPropertyAccess::ReadOnly ||
            property.Access == TPropertyAccess::WriteOnce)
            throw comNotWritable;
        TCatalogValue converted;
        switch (property.Kind) {
        case TPropertyKind::Text:
            converted = TextOf(value, comWrongType);
            break;
        case TPropertyKind::Integer: {
            const std::int32_t number = LongOf(value, comWrongType);
            // Both bounds are allowed: with a Maximum of 10, 10 passes and 11 throws.
            if (number < property.Minimum || number > property.Maximum)
                throw comOutOfRange;
            converted = number;
            break;
        }
        case TPropertyKind::Boolean:
            converted = BoolOf(value, comWrongType);
            break;
        }
        // The value is set first, so a value refused with an exception leaves no pending entry.
        FObject->SetValue(property.Name, converted);
        if (FKind != TCatalogCollectionKind::Applications)
            return;
        if (property.Name == u"Identity")
            (*FPending)[FObject->Key()].IdentityChanged = true;
        else if (property.Name == u"Password")
            (*FPending)[FObject->Key()].Password = std::get<std::u16string>(converted);
    }
};

// A collection and the changes pending on it. Each has its own pending map, shared with the items
// it hands out through Wrap.
class TCatalogCollection : public TAutomationObject {
public:
    TCatalogCollection(std::shared_ptr<const TSession> session, TCatalogCollectionKind kind,
                       std::unique_ptr<ICatalogCollection> items)
        : FSession(std::move(session)), FKind(kind), FItems(std::move(items)),
          FPending(std::make_shared<TPendingChanges>()) {
        Method(u"Populate", 0, 0, [this](const TAutomationArgs&, VARIANT&) {
            FItems->Populate();
            FPending->clear();
        });
        Property(u"Count",
                 [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FItems->Count()); });
        IndexedProperty(u"Item", [this](const TAutomationArgs& args, VARIANT& r) {
            SetNewObject(r, Wrap(FItems->Item(Index(args[0]))));
        });
        Method(u"Add", 0, 0, [this](const TAutomationArgs&, VARIANT& r) {
            // The key must be read before the item is moved into its wrapper.
            auto item = FItems->Add();
            (*FPending)[item->Key()].Added = true;
            SetNewObject(r, Wrap(std::move(item)));
        });
        Method(u"Remove", 1, 1, [this](const TAutomationArgs& args, VARIANT&) {
            const int index = Index(args[0]);
            // Looks the key up while the index still points at this item; after the removal it may
            // name another.
            FPending->erase(FItems->Item(index)->Key());
            FItems->Remove(index);
        });
        Method(u"SaveChanges", 0, 0, [this](const TAutomationArgs&, VARIANT& r) {
            // A wrong account throws before anything is saved and keeps the pending entries, so
            // the next save checks them again.
            if (FKind == TCatalogCollectionKind::Applications)
                CheckAccounts();
            SetLong(r, FItems->SaveChanges());
            FPending->clear();
        });
        Method(u"GetCollection", 2, 2, [this](const TAutomationArgs& args, VARIANT& r) {
            // The arguments are the collection's name and the key of the item it belongs to. The
            // result is handled as Components whatever name was given.
            auto related =
                FItems->GetCollection(TextOf(args[0], comWrongType), TextOf(args[1], comWrongType));
            SetNewObject(r, new TCatalogCollection(FSession, TCatalogCollectionKind::Components,
                                                   std::move(related)));
        });
    }

protected:
    std::u16string Source() const override { return u"COMAdmin.COMAdminCatalogCollection"; }

private:
    std::shared_ptr<const TSession> FSession;
    TCatalogCollectionKind FKind;
    std::unique_ptr<ICatalogCollection> FItems;
    std::shared_ptr<TPendingChanges> FPending;

    int Index(const VARIANT& value) const {
        // Indexes start at 0: with a Count of 3, 0 to 2 are valid, and 3 or -1 throws.
        const long index = LongOf(value, comWrongType);
        if (index < 0 || index >= FItems->Count())
            throw comInvalidArgument;
        return static_cast<int>(index);
    }

    IDispatch* Wrap(std::unique_ptr<ICatalogObject> item) const {
        return new TCatalogObject(FSession, FKind, std::move(item), FPending);
    }

    // An added application, or one whose identity or password changed, must name an account
    // of the machine with its password unless it runs as the interactive user.
    void CheckAccounts() const {
        const TComPlusStandinSettings settings(FSession->SettingsFile);
        for (int i = 0; i < FItems->Count(); ++i) {
            const auto item = FItems->Item(i);
            // An entry exists for an application that was added or had its identity or password
            // set; one without an entry is not checked again.
            const auto pending = FPending->find(item->Key());
            if (pending == FPending->end())
                continue;
            const auto identity = std::get<std::u16string>(item->Value(u"Identity"));
            if (SameText(identity, cInteractiveUser))
                continue;
            // Setting just the identity leaves no password here, so the account is checked with an
            // empty one.
            if (!settings.CheckAccount(identity, pending->second.Password.value_or(u"")))
                throw comWrongAccount;
        }
    }
};

class TCatalog : public TAutomationObject {
public:
    TCatalog() {
        // The files are bound before the settings are read through them. A failure leaves the
        // constructor as an exception, which the class factory turns into an error code.
        BindFiles();
        TComPlusStandinAdmin admin(ComAdminStandinFolder().u16string());
        FSession = std::make_shared<TSession>(TSession{
            admin.SettingsFileName(), TComPlusStandinSettings(admin.SettingsFileName()).System()});
        FCatalog = admin.Connect();
        Method(u"GetCollection", 1, 1, [this](const TAutomationArgs& args, VARIANT& r) {
            auto items = FCatalog->GetCollection(TextOf(args[0], comWrongType));
            SetNewObject(r, new TCatalogCollection(FSession, TCatalogCollectionKind::Applications,
                                                   std::move(items)));
        });
        Method(u"InstallComponent", 2, 4, [this](const TAutomationArgs& args, VARIANT&) {
            const std::u16string application = TextOf(args[0], comWrongType);
            const std::u16string library = TextOf(args[1], comWrongType);
            // The order decides which error is reported: an unknown application hides a missing
            // file. Nothing is installed until both checks pass.
            CheckApplication(application);
            CheckInstallable(library);
            FCatalog->InstallComponent(application, library, OptionalText(args, 2),
                                       OptionalText(args, 3));
        });
        Method(u"ShutdownApplication", 1, 1, [this](const TAutomationArgs& args, VARIANT&) {
            const std::u16string application = TextOf(args[0], comWrongType);
            CheckApplication(application);
            FCatalog->ShutdownApplication(application);
        });
    }

protected:
    std::u16string Source() const override { return u"COMAdmin.COMAdminCatalog"; }

private:
    std::shared_ptr<const TSession> FSession;
    std::unique_ptr<IComAdminCatalog> FCatalog;

    std::unique_ptr<ICatalogCollection> Applications() const {
        // Fetched and populated anew for each check, apart from the collections handed to the
        // caller.
        auto apps = FCatalog->GetCollection(u"Applications");
        apps->Populate();
        return apps;
    }

    // An application given by its ID or its name.
    void CheckApplication(std::u16string_view idOrName) const {
        const auto apps = Applications();
        for (int i = 0; i < apps->Count(); ++i) {
            const auto app = apps->Item(i);
            // The ID is compared with SameText, but the name must match exactly.
            if (SameText(app->Key(), idOrName) || app->Name() == idOrName)
                return;
        }
        throw comNoApplication;
    }

    // The catalog installs a component library whose classes it learns and none of whose
    // classes it has installed already.
    void CheckInstallable(const std::u16string& library) const {
        if (GetFileAttributesW(W(library)) == INVALID_FILE_ATTRIBUTES)
            throw comNoFile;
        // Mapped as data, the file is tested for being an image without running its DllMain; the
        // handle is not needed afterwards.
        HMODULE image = LoadLibraryExW(W(library), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!image)
            throw comNotALibrary;
        FreeLibrary(image);
        TComponentLibrary components;
        try {
            components = ReadComponentLibrary(library);
        } catch (const Exception&) {
            throw comNoComponents;
        }
        const auto apps = Applications();
        // Compares the classes of the library with the components of every application, so one
        // class already installed, even in another application, rejects the whole library.
        for (int i = 0; i < apps->Count(); ++i) {
            auto installed = apps->GetCollection(u"Components", apps->Item(i)->Key());
            installed->Populate();
            for (int j = 0; j < installed->Count(); ++j)
                for (const auto& component : components.Components)
                    if (SameText(installed->Item(j)->Key(), component.CLSID))
                        throw comAlreadyInstalled;
        }
    }
};

} // namespace

std::filesystem::path ComAdminStandinFolder() {
    return std::filesystem::path(ComModulePath()).parent_path() / L"ComPlusData";
}

IDispatch* NewComAdminStandinCatalog() {
    // Returned with the one reference from its construction, which the caller must release.
    return new TCatalog;
}
