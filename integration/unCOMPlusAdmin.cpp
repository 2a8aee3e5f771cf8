/*
 * Drives the COM+ catalog to create, fill, configure, stop and remove an application found by its
 * exact name. An operation loads a fresh list of applications, walks it by index, changes the
 * match and commits with SaveChanges, so nothing passes between calls except what the catalog
 * stores. For setup the order is create, install libraries, then configure components: the later
 * steps find only what is already saved, and change nothing, without an error, when no name
 * matches. The account check reuses creation and removal on a throw-away application.
 */
#include "integration/unCOMPlusAdmin.h"

#include "core/Text.h"
#include "foundation/unGB2BIG5.h"
#include "foundation/unLanguage.h"
#include "foundation/unMsgDialog.h"
#include "platform/port/ComPlusCatalog.h"

#include <array>
#include <exception>
#include <memory>

namespace {

// A catalog connection with its populated "Applications" collection.
struct TApplications {
    std::unique_ptr<IComAdminCatalog> Catalog;
    // Declared after Catalog so that it is destroyed first: the collection is released while its
    // connection still exists.
    std::unique_ptr<ICatalogCollection> Items;
};

TApplications OpenApplications() {
    TApplications apps;
    apps.Catalog = Port<IComAdmin>().Connect();
    apps.Items = apps.Catalog->GetCollection(u"Applications");
    // Count and Item see only what Populate has read, so the loops below depend on this call.
    apps.Items->Populate();
    return apps;
}

// The server's components with their descriptions, in the order they are matched.
struct TServerComponent {
    std::u16string_view ProgID;
    std::u16string_view Description;
};
constexpr std::array<TServerComponent, 6> cServerComponents{{
    {u"Hubcore.Relay", u"ZORVATEK服务组件"},
    {u"Hubcore.Relay_NoTransaction", u"ZORVATEK服务组件"},
    {u"HubcoreM.RelayM", u"ZORVATEKM服务组件"},
    {u"HubcoreM.Relay_NoTransactionM", u"ZORVATEKM服务组件"},
    {u"Hubcore2.Hubcore2", u"ZORVATEKM服务组件"},
    {u"Auxserv.AuxservObj", u"ZORVATEKM服务组件"},
}};

// The descriptions are the same in every language; Traditional Chinese surroundings mark
// where they enter with ToTraditional.
std::u16string LocalDescription(std::u16string_view text) {
    // Only the flag "B" converts the text; under any other flag it is stored as written in the
    // source.
    if (GetLangFlag() == u"B")
        return ToTraditional(text);
    return std::u16string(text);
}

// Only sets values on the object; they reach the catalog when ConfigureComponentsOf saves the
// collection.
void ConfigureServerComponent(ICatalogObject& component, std::u16string_view description) {
    // No transactions, also for the components whose ProgID lacks "_NoTransaction".
    component.SetValue(u"Transaction", std::int32_t{1});
    component.SetValue(u"Description", LocalDescription(description));
    component.SetValue(u"EventTrackingEnabled", false);
    component.SetValue(u"ObjectPoolingEnabled", true);
    component.SetValue(u"MinPoolSize", std::int32_t{0});
    component.SetValue(u"JustInTimeActivation", true);
}

void ConfigureComponentsOf(ICatalogCollection& apps, ICatalogObject& app) {
    // The application's key selects its own components, so those of other applications are not
    // listed.
    auto components = apps.GetCollection(u"Components", app.Key());
    components->Populate();
    for (int i = 0; i < components->Count(); ++i) {
        auto component = components->Item(i);
        const std::u16string name = component->Name();
        for (const auto& known : cServerComponents) {
            // Whole names are compared, letter case included: "Hubcore.Relay_NoTransaction" does
            // not match the row "Hubcore.Relay" and goes on to its own. A component without a row
            // keeps its settings.
            if (name == known.ProgID) {
                ConfigureServerComponent(*component, known.Description);
                break;
            }
        }
    }
    // Component changes are pending in this collection, apart from the applications collection
    // that the caller saves.
    components->SaveChanges();
}

} // namespace

void ShutdownComPlusApp(std::u16string_view appName) {
    auto apps = OpenApplications();
    for (int i = 0; i < apps.Items->Count(); ++i) {
        if (apps.Items->Item(i)->Name() == appName) {
            apps.Catalog->ShutdownApplication(appName);
            break;
        }
    }
    apps.Items->SaveChanges();
}

void RemoveComPlusApp(std::u16string_view appName) {
    // Stops the running application before its entry is deleted, over a separate connection that
    // is closed again before the list is loaded here.
    ShutdownComPlusApp(appName);
    auto apps = OpenApplications();
    for (int i = 0; i < apps.Items->Count(); ++i) {
        if (apps.Items->Item(i)->Name() == appName) {
            // Removal shifts the later indexes, so the loop must end here; the deletion takes
            // effect with the save below.
            apps.Items->Remove(i);
            break;
        }
    }
    apps.Items->SaveChanges();
}

void CreateComPlusApp(std::u16string_view appName, std::u16string_view account,
                      std::u16string_view password) {
    auto apps = OpenApplications();
    auto app = apps.Items->Add();
    app->SetValue(u"Name", std::u16string(appName));
    if (!account.empty() && !password.empty()) {
        app->SetValue(u"Identity", std::u16string(account));
        app->SetValue(u"Password", std::u16string(password));
    }
    // A refused account raises its error here, which CheckComPlusAccount relies on.
    apps.Items->SaveChanges();
}

void InstallComPlusComponent(std::u16string_view appName, std::u16string_view library) {
    auto apps = OpenApplications();
    // There is no break, so applications sharing the name each receive the library.
    for (int i = 0; i < apps.Items->Count(); ++i) {
        auto app = apps.Items->Item(i);
        if (app->Name() == appName) {
            apps.Catalog->InstallComponent(app->Name(), library, u"", u"");
            apps.Items->SaveChanges();
        }
    }
}

void ConfigureComPlusComponents(std::u16string_view appName) {
    auto apps = OpenApplications();
    for (int i = 0; i < apps.Items->Count(); ++i) {
        auto app = apps.Items->Item(i);
        if (app->Name() == appName)
            ConfigureComponentsOf(*apps.Items, *app);
    }
    apps.Items->SaveChanges();
}

void ConfigureComPlusApp(std::u16string_view appName) {
    auto apps = OpenApplications();
    for (int i = 0; i < apps.Items->Count(); ++i) {
        auto app = apps.Items->Item(i);
        if (app->Name() != appName)
            continue;
        app->SetValue(u"Description", LocalDescription(u"ZORVATEK服务程序"));
        app->SetValue(u"RunForever", true);
        // Process-level checks only, no authentication, anonymous impersonation and no
        // role checks: the application defines no roles, so checks would refuse every client.
        app->SetValue(u"AccessChecksLevel", std::int32_t{0});
        app->SetValue(u"Authentication", std::int32_t{1});
        app->SetValue(u"ImpersonationLevel", std::int32_t{1});
        app->SetValue(u"ApplicationAccessChecksEnabled", false);
        // The try covers this one property, so a failure of any other setting still reaches the
        // caller.
        try {
            app->SetValue(u"QCAuthenticateMsgs", std::int32_t{1});
        } catch (const std::exception&) {
            // Catalogs without queued components lack the property; the rest still applies.
        }
        break;
    }
    apps.Items->SaveChanges();
}

bool CheckComPlusAccount(std::u16string_view account, std::u16string_view password) {
    const std::u16string user = Trim(account);
    const std::u16string secret = Trim(password);
    // A blank field means there is no account to test: "  " with password "x" trims to empty and
    // gives true without touching the catalog.
    if (user.empty() || secret.empty())
        return true;
    ShutdownComPlusApp(sTestComPlusAppName);
    RemoveComPlusApp(sTestComPlusAppName);
    try {
        // Uses the trimmed values, so surrounding spaces do not affect the test.
        CreateComPlusApp(sTestComPlusAppName, user, secret);
        ShutdownComPlusApp(sTestComPlusAppName);
        RemoveComPlusApp(sTestComPlusAppName);
    } catch (const std::exception&) {
        HintBox(u"你输入的管理员账户或者密码不对，请重新输入！",
                u"你輸入的管理員帳戶或者密碼不對，請重新輸入！",
                u"You enter the wrong password or administrator account,please re-enter!");
        return false;
    }
    return true;
}
