/*
 * Runs the COM+ administration functions against a fake catalog and checks what they leave behind.
 * A test seeds Catalog with applications, components, libraries or accounts, calls the functions,
 * then reads back the stored values, the order of property writes and the log of catalog calls.
 * The fixture supplies the fake machine, two libraries, one valid account and a chosen language,
 * all built anew for each test. Several tests end by checking that OpenConnections is back at 0,
 * so a function that keeps its connection fails there, on error paths too.
 */
#include "integration/unCOMPlusAdmin.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/unLanguage.h"
#include "tests/support/FakeMachine.h"

#include <gtest/gtest.h>

namespace {

using TStrings = std::vector<std::u16string>;

// Compared as a whole vector, so both the set of properties and their order are fixed: a seventh
// write, a missing one or two swapped ones fail the component tests.
const TStrings cComponentWrites{u"Transaction",          u"Description", u"EventTrackingEnabled",
                                u"ObjectPoolingEnabled", u"MinPoolSize", u"JustInTimeActivation"};

class ComPlusAdmin : public ::testing::Test, public TFakeMachine {
protected:
    // Only setupadmin with s3cret is known to the catalog, so other pairs stand for a wrong login.
    // The language is set to A, and tests that need another one switch it themselves.
    ComPlusAdmin() {
        Catalog.AddLibrary(u"C:\\Velkor\\PC\\Hubcore.dll",
                           {u"Hubcore.Relay", u"Hubcore.Relay_NoTransaction"});
        Catalog.AddLibrary(u"C:\\Velkor\\PC\\Auxserv.dll", {u"Auxserv.AuxservObj"});
        Catalog.AddAccount(u"setupadmin", u"s3cret");
        UseLanguage(u"A");
    }

    // The registry value must be written before the loaded state is cleared and the flag is read
    // again. Tests that go through A, B and C in one run depend on this order to see each switch
    // take effect.
    void UseLanguage(std::u16string flag) {
        Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", flag);
        ClearLangLoaded();
        GetLangFlag();
    }

    // Collects every application whose name matches exactly, in catalog order, because the catalog
    // may hold two of the same name. The pointers lead into Catalog.Applications, so call this
    // after the function under test and don't keep the result across adding or removing
    // applications.
    std::vector<const TFakeComAdmin::TApplication*> Named(std::u16string_view name) const {
        std::vector<const TFakeComAdmin::TApplication*> found;
        for (const auto& app : Catalog.Applications)
            if (app.Name == name)
                found.push_back(&app);
        return found;
    }
    static TStrings ComponentNames(const TFakeComAdmin::TApplication& app) {
        TStrings names;
        for (const auto& component : app.Components)
            names.push_back(component.Name);
        return names;
    }
    // Appends the whole list the given number of times: the six component properties with times 2
    // give twelve entries, the first six followed by the same six again.
    static TStrings Repeated(const TStrings& items, int times) {
        TStrings all;
        for (int i = 0; i < times; ++i)
            all.insert(all.end(), items.begin(), items.end());
        return all;
    }
};

} // namespace

// The identity is written only if both account and password are filled. One of them alone is
// dropped without an error, and the application is still created with just its name.
TEST_F(ComPlusAdmin, RunAsAccountIsSetOnlyWithAccountAndPassword) {
    struct {
        std::u16string account;
        std::u16string password;
        bool identity;
    } cases[] = {
        {u"", u"s3cret", false},
        {u"setupadmin", u"", false},
        {u"", u"", false},
        {u"setupadmin", u"s3cret", true},
    };
    for (const auto& c : cases) {
        // Without clearing, the applications of earlier cases would stay, and index 0 would still
        // be the one from the first case.
        Catalog.Applications.clear();
        CreateComPlusApp(sComPlusAppName, c.account, c.password);
        ASSERT_EQ(Catalog.Applications.size(), 1u);
        const auto& app = Catalog.Applications[0];
        EXPECT_EQ(app.Name, sComPlusAppName);
        // Counting the key tests for presence alone, so the three incomplete cases prove that the
        // property was never written, not merely written as empty text.
        EXPECT_EQ(app.Values.count(u"Identity"), c.identity ? 1u : 0u);
        EXPECT_EQ(app.Values.count(u"Password"), c.identity ? 1u : 0u);
        EXPECT_EQ(app.Writes,
                  c.identity ? (TStrings{u"Name", u"Identity", u"Password"}) : TStrings{u"Name"});
    }
    EXPECT_EQ(Catalog.OpenConnections, 0);
}

// The blanks around both arguments are deliberate: the catalog knows the account without them, yet
// the check succeeds. An application under the test name is seeded first, as an interrupted
// earlier check would leave it.
TEST_F(ComPlusAdmin, AccountTestRemovesTheLeftoverAndLeavesNoApplication) {
    Catalog.AddApplication(sTestComPlusAppName);
    Catalog.AddApplication(u"Other");
    EXPECT_TRUE(CheckComPlusAccount(u"  setupadmin ", u" s3cret  "));
    EXPECT_TRUE(Named(sTestComPlusAppName).empty());
    // Clearing up goes by name, so the unrelated application has to survive it.
    ASSERT_EQ(Catalog.Applications.size(), 1u);
    EXPECT_EQ(Catalog.Applications[0].Name, u"Other");
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Catalog.OpenConnections, 0);
}

// A rejected login is reported by one message box and a false result, not by an exception.
TEST_F(ComPlusAdmin, AccountTestWithAWrongAccountShowsTheMessageInEachLanguage) {
    struct {
        std::u16string flag;
        std::u16string message;
    } cases[] = {
        {u"A", u"你输入的管理员账户或者密码不对，请重新输入！"},
        {u"B", u"你輸入的管理員帳戶或者密碼不對，請重新輸入！"},
        {u"C", u"You enter the wrong password or administrator account,please re-enter!"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        Boxes.Clear();
        // Seeded anew for each language, so the empty catalog below shows that neither the
        // leftover nor a trial application remains after a failed check.
        Catalog.AddApplication(sTestComPlusAppName);
        EXPECT_FALSE(CheckComPlusAccount(u"setupadmin", u"wrong"));
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Shown()[0].Text, c.message);
        EXPECT_TRUE(Catalog.Applications.empty());
        EXPECT_EQ(Catalog.OpenConnections, 0);
    }
}

// A blank field means there is nothing to check, which counts as success. A password of two blanks
// is treated like an empty one.
TEST_F(ComPlusAdmin, AccountTestIsSkippedWhenAFieldIsBlank) {
    // Deduction turns the literals into pointers, so all three pairs have one type despite their
    // different lengths and can share an initializer list.
    for (const auto& [account, password] :
         {std::pair{u"", u"s3cret"}, std::pair{u"setupadmin", u"  "}, std::pair{u" ", u""}}) {
        EXPECT_TRUE(CheckComPlusAccount(account, password));
    }
    // An empty log means that not even a connection was made, since connecting would add an entry.
    EXPECT_TRUE(Catalog.Log.empty());
    EXPECT_TRUE(Boxes.Shown().empty());
}

// Failures before the login is tried must not be mistaken for a wrong password. They pass through
// as exceptions, and no message box appears.
TEST_F(ComPlusAdmin, ErrorsWhileClearingTheLeftoverReachTheCaller) {
    class TUnreachable : public IComAdmin {
    public:
        std::unique_ptr<IComAdminCatalog> Connect() override {
            throw Exception(u"The COM+ System Application service is not running");
        }
    } unreachable;
    // Puts the failing port in place of the fixture's catalog while it is in scope. It is declared
    // after the object it refers to and is therefore destroyed before it.
    TPortBinding<IComAdmin> binding(unreachable);
    EXPECT_THROW(CheckComPlusAccount(u"setupadmin", u"s3cret"), Exception);
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(ComPlusAdmin, InstallingALibraryAddsItsComponentsUnconfigured) {
    // Placed ahead of the target, so code that took the first application instead of matching the
    // name would be caught.
    Catalog.AddApplication(u"Other");
    Catalog.AddApplication(sComPlusAppName);
    InstallComPlusComponent(sComPlusAppName, u"C:\\Velkor\\PC\\Hubcore.dll");
    // The full sequence matters: a single connection covers the install and the save, and the
    // release comes last. An install without the save would change this list.
    EXPECT_EQ(Catalog.Log,
              (TStrings{u"connect", u"install ZORVATEKServer C:\\Velkor\\PC\\Hubcore.dll [] []",
                        u"save Applications", u"release"}));
    const auto apps = Named(sComPlusAppName);
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(ComponentNames(*apps[0]),
              (TStrings{u"Hubcore.Relay", u"Hubcore.Relay_NoTransaction"}));
    // Their properties are the configuration's to set.
    for (const auto& component : apps[0]->Components)
        EXPECT_TRUE(component.Writes.empty());
    const auto others = Named(u"Other");
    ASSERT_EQ(others.size(), 1u);
    EXPECT_TRUE(others[0]->Components.empty());
    EXPECT_EQ(Catalog.OpenConnections, 0);
}

// Each component gets the same six settings; only the description depends on its name. The two
// Hubcore names get the text without M, the other four the text with M, including
// Auxserv.AuxservObj.
TEST_F(ComPlusAdmin, EveryServerComponentIsConfiguredWithItsDescription) {
    const struct {
        std::u16string progId;
        std::u16string description;
    } cases[] = {
        {u"Hubcore.Relay", u"ZORVATEK服务组件"},
        {u"Hubcore.Relay_NoTransaction", u"ZORVATEK服务组件"},
        {u"HubcoreM.RelayM", u"ZORVATEKM服务组件"},
        {u"HubcoreM.Relay_NoTransactionM", u"ZORVATEKM服务组件"},
        {u"Hubcore2.Hubcore2", u"ZORVATEKM服务组件"},
        {u"Auxserv.AuxservObj", u"ZORVATEKM服务组件"},
    };
    auto& added = Catalog.AddApplication(sComPlusAppName);
    for (const auto& c : cases)
        Catalog.AddComponent(added, c.progId);
    ConfigureComPlusComponents(sComPlusAppName);
    const auto& components = Catalog.Applications[0].Components;
    // Sizes must agree before the loop, which pairs component i with case i by position.
    ASSERT_EQ(components.size(), std::size(cases));
    for (std::size_t i = 0; i < components.size(); ++i) {
        SCOPED_TRACE(TextToUtf8(cases[i].progId));
        EXPECT_EQ(components[i].Writes, cComponentWrites);
        const auto& v = components[i].Values;
        // Expected values are built with explicit types: 32-bit integers for Transaction and
        // MinPoolSize, booleans for the three switches.
        EXPECT_EQ(v.at(u"Transaction"), TCatalogValue(std::int32_t{1}));
        EXPECT_EQ(v.at(u"Description"), TCatalogValue(cases[i].description));
        EXPECT_EQ(v.at(u"EventTrackingEnabled"), TCatalogValue(false));
        EXPECT_EQ(v.at(u"ObjectPoolingEnabled"), TCatalogValue(true));
        EXPECT_EQ(v.at(u"MinPoolSize"), TCatalogValue(std::int32_t{0}));
        EXPECT_EQ(v.at(u"JustInTimeActivation"), TCatalogValue(true));
    }
    EXPECT_EQ(Catalog.OpenConnections, 0);
}

// Configuration keeps no memory of earlier runs. After two calls the first component has twelve
// writes, while the one added in between has six.
TEST_F(ComPlusAdmin, ConfiguringAgainSetsTheComponentsConfiguredBeforeOnceMore) {
    auto& added = Catalog.AddApplication(sComPlusAppName);
    Catalog.AddComponent(added, u"Hubcore.Relay");
    ConfigureComPlusComponents(sComPlusAppName);
    Catalog.AddComponent(Catalog.Applications[0], u"Auxserv.AuxservObj");
    ConfigureComPlusComponents(sComPlusAppName);
    const auto& components = Catalog.Applications[0].Components;
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0].Writes, Repeated(cComponentWrites, 2));
    EXPECT_EQ(components[1].Writes, cComponentWrites);
    EXPECT_EQ(components[1].Values.at(u"Description"),
              TCatalogValue(std::u16string(u"ZORVATEKM服务组件")));
}

// The description is the same text under all three language flags, unlike the account message.
// QCAuthenticateMsgs is written last, so the six settings before it don't depend on it.
TEST_F(ComPlusAdmin, ApplicationPropertiesInOrderWithTheirKinds) {
    for (const char16_t* flag : {u"A", u"B", u"C"}) {
        UseLanguage(flag);
        Catalog.Applications.clear();
        Catalog.AddApplication(sComPlusAppName);
        ConfigureComPlusApp(sComPlusAppName);
        const auto& app = Catalog.Applications[0];
        EXPECT_EQ(app.Writes, (TStrings{u"Description", u"RunForever", u"AccessChecksLevel",
                                        u"Authentication", u"ImpersonationLevel",
                                        u"ApplicationAccessChecksEnabled", u"QCAuthenticateMsgs"}));
        const auto& v = app.Values;
        EXPECT_EQ(v.at(u"Description"), TCatalogValue(std::u16string(u"ZORVATEK服务程序")));
        EXPECT_EQ(v.at(u"RunForever"), TCatalogValue(true));
        EXPECT_EQ(v.at(u"AccessChecksLevel"), TCatalogValue(std::int32_t{0}));
        EXPECT_EQ(v.at(u"Authentication"), TCatalogValue(std::int32_t{1}));
        EXPECT_EQ(v.at(u"ImpersonationLevel"), TCatalogValue(std::int32_t{1}));
        EXPECT_EQ(v.at(u"ApplicationAccessChecksEnabled"), TCatalogValue(false));
        EXPECT_EQ(v.at(u"QCAuthenticateMsgs"), TCatalogValue(std::int32_t{1}));
    }
}

// A property the catalog doesn't know is skipped without an error: six of the seven writes remain,
// and the changes are still saved before the connection is released.
TEST_F(ComPlusAdmin, ACatalogWithoutQueuedComponentsStillConfigures) {
    Catalog.RemoveProperty(u"QCAuthenticateMsgs");
    Catalog.AddApplication(sComPlusAppName);
    ConfigureComPlusApp(sComPlusAppName);
    const auto& app = Catalog.Applications[0];
    EXPECT_EQ(app.Writes.size(), 6u);
    EXPECT_EQ(app.Values.count(u"QCAuthenticateMsgs"), 0u);
    EXPECT_EQ(app.Values.at(u"ApplicationAccessChecksEnabled"), TCatalogValue(false));
    EXPECT_EQ(Catalog.Log.back(), u"release");
    EXPECT_EQ(Catalog.Log[Catalog.Log.size() - 2], u"save Applications");
}

TEST_F(ComPlusAdmin, AComponentOfAnotherNameKeepsItsDefaults) {
    auto& app = Catalog.AddApplication(sComPlusAppName);
    // Differs from a known name only in the small r, so the match is case-sensitive. Both unknown
    // names stand before the known one, which shows that the loop passes over them instead of
    // stopping.
    Catalog.AddComponent(app, u"Hubcore.relay");
    Catalog.AddComponent(app, u"Other.Component");
    Catalog.AddComponent(app, u"Hubcore2.Hubcore2");
    ConfigureComPlusComponents(sComPlusAppName);
    const auto& components = Catalog.Applications[0].Components;
    EXPECT_TRUE(components[0].Writes.empty());
    EXPECT_TRUE(components[1].Writes.empty());
    EXPECT_EQ(components[2].Writes, cComponentWrites);
}

TEST_F(ComPlusAdmin, TwoApplicationsOfOneName) {
    auto& first = Catalog.AddApplication(sComPlusAppName);
    Catalog.AddComponent(first, u"Hubcore.Relay");
    auto& second = Catalog.AddApplication(sComPlusAppName);
    Catalog.AddComponent(second, u"Hubcore.Relay");
    // The keys are copied now because removal moves the second application to index 0. Names can't
    // tell the two apart, so only the key shows which one survived.
    const std::u16string firstKey = Catalog.Applications[0].Key;
    const std::u16string secondKey = Catalog.Applications[1].Key;

    // Application configuration: the first only.
    ConfigureComPlusApp(sComPlusAppName);
    EXPECT_EQ(Catalog.Applications[0].Values.count(u"Description"), 1u);
    EXPECT_EQ(Catalog.Applications[1].Values.count(u"Description"), 0u);

    // Component configuration: both.
    ConfigureComPlusComponents(sComPlusAppName);
    EXPECT_EQ(Catalog.Applications[0].Components[0].Writes, cComponentWrites);
    EXPECT_EQ(Catalog.Applications[1].Components[0].Writes, cComponentWrites);

    // Component installation: both.
    Catalog.Log.clear();
    // An empty library is enough here: the log alone shows how many applications were visited, and
    // no components are added.
    Catalog.AddLibrary(u"C:\\X.dll", {});
    InstallComPlusComponent(sComPlusAppName, u"C:\\X.dll");
    EXPECT_EQ(std::count(Catalog.Log.begin(), Catalog.Log.end(),
                         u"install ZORVATEKServer C:\\X.dll [] []"),
              2);

    // Shutdown: the first only; the collection is saved whether or not one matched.
    Catalog.Log.clear();
    ShutdownComPlusApp(sComPlusAppName);
    ShutdownComPlusApp(u"Missing");
    // The first call logs four entries. The call for the missing name logs three, the same ones
    // without the shutdown.
    EXPECT_EQ(Catalog.Log, (TStrings{u"connect", u"shutdown ZORVATEKServer", u"save Applications",
                                     u"release", u"connect", u"save Applications", u"release"}));

    // Removal: the first only, after its shutdown, with a fresh connection.
    Catalog.Log.clear();
    RemoveComPlusApp(sComPlusAppName);
    EXPECT_EQ(Catalog.Log, (TStrings{u"connect", u"shutdown ZORVATEKServer", u"save Applications",
                                     u"release", u"connect", u"save Applications", u"release"}));
    // The log has no entry of its own for the removal, so the catalog's contents have to prove it.
    ASSERT_EQ(Catalog.Applications.size(), 1u);
    EXPECT_EQ(Catalog.Applications[0].Key, secondKey);
    EXPECT_NE(firstKey, secondKey);
}

TEST_F(ComPlusAdmin, MissingApplicationsAreNoError) {
    EXPECT_NO_THROW(RemoveComPlusApp(u"Missing"));
    EXPECT_NO_THROW(ConfigureComPlusApp(u"Missing"));
    EXPECT_NO_THROW(ConfigureComPlusComponents(u"Missing"));
    EXPECT_NO_THROW(InstallComPlusComponent(u"Missing", u"C:\\Velkor\\PC\\Hubcore.dll"));
    EXPECT_TRUE(Catalog.Applications.empty());
    // Removal connects twice, once for the shutdown and once to remove; the other three calls
    // connect once each, which makes 2 + 1 + 1 + 1 = 5.
    EXPECT_EQ(std::count(Catalog.Log.begin(), Catalog.Log.end(), u"connect"), 5);
}

// Two failures are provoked, a library the catalog doesn't have and an unknown account. The count
// of 1 shows that the failed creation left no half-made application, and the connection is
// released even as the exception leaves the function.
TEST_F(ComPlusAdmin, CatalogErrorsReachTheCallerAndReleaseTheConnection) {
    Catalog.AddApplication(sComPlusAppName);
    EXPECT_THROW(InstallComPlusComponent(sComPlusAppName, u"C:\\Velkor\\PC\\Missing.dll"),
                 Exception);
    EXPECT_THROW(CreateComPlusApp(sComPlusAppName, u"nobody", u"x"), Exception);
    EXPECT_EQ(Catalog.Applications.size(), 1u);
    EXPECT_EQ(Catalog.OpenConnections, 0);
}
