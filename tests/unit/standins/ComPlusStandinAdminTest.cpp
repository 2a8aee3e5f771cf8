#include "standins/complus/ComPlusStandinAdmin.h"

#include "core/Errors.h"
#include "core/Streams.h"
#include "foundation/unLanguage.h"
#include "integration/unCOMPlusAdmin.h"
#include "platform/headless/ScriptedMessageBoxes.h"
#include "platform/port/FileSystem.h"
#include "standins/complus/ComPlusStandinSettings.h"
#include "tests/fakes/FakeRegistry.h"
#include "tests/support/ComponentLibraryImage.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using TStrings = std::vector<std::u16string>;

constexpr std::string_view cHubcore =
    "Hubcore.Relay {6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11} Both\r\n"
    "Hubcore.Relay_NoTransaction {6C1B2E41-3F7A-4D21-9B8E-0A5D7C3E9F11} Both\r\n";
constexpr std::string_view cAuxserv =
    "Auxserv.AuxservObj {2D8F4A10-91C3-4B7E-A6D2-5E0F3B8C7A24} Both\n";
constexpr std::string_view cOther = "Other.Thing {2D8F4A11-91C3-4B7E-A6D2-5E0F3B8C7A24} Apartment";

class ComPlusStandinAdmin : public ::testing::Test {
protected:
    TTempFolder Folder;
    TComPlusStandinAdmin Catalog{Folder.Path()};
    TFakeRegistry Registry;
    TScriptedMessageBoxes Boxes;
    TPortBinding<IComAdmin> CatalogBinding{Catalog};
    TPortBinding<IRegistry> RegistryBinding{Registry};
    TPortBinding<IMessageBoxes> BoxesBinding{Boxes};
    const std::u16string Hubcore = Folder / u"Hubcore.dll";
    const std::u16string Auxserv = Folder / u"Auxserv.dll";

    ComPlusStandinAdmin() {
        ClearLangLoaded();
        GetLangFlag();
        Settings().SetAccount(u"setupadmin", u"s3cret");
        WriteLibraries(0x8664);
    }

    TComPlusStandinSettings Settings() {
        return TComPlusStandinSettings(Catalog.SettingsFileName());
    }
    void WriteLibraries(std::uint16_t machine) {
        SaveFileBytes(Hubcore, MakeComponentLibraryImage(cHubcore, machine));
        SaveFileBytes(Auxserv, MakeComponentLibraryImage(cAuxserv, machine));
    }

    // The pipeline's calls for the kind-2 payloads of one build.
    void InstallLibraries(const TStrings& libraries, std::u16string_view account = u"setupadmin",
                          std::u16string_view password = u"s3cret") {
        for (std::size_t i = 0; i < libraries.size(); ++i) {
            if (i == 0) {
                ShutdownComPlusApp(sComPlusAppName);
                RemoveComPlusApp(sComPlusAppName);
                CreateComPlusApp(sComPlusAppName, account, password);
                ConfigureComPlusApp(sComPlusAppName);
            }
            InstallComPlusComponent(sComPlusAppName, libraries[i]);
            ConfigureComPlusComponents(sComPlusAppName);
            ShutdownComPlusApp(sComPlusAppName);
        }
    }

    // A fresh view of the saved catalog.
    struct TView {
        std::unique_ptr<IComAdminCatalog> Connection;
        std::unique_ptr<ICatalogCollection> Apps;
        std::unique_ptr<ICatalogObject> App(int i) { return Apps->Item(i); }
        std::unique_ptr<ICatalogCollection> Components(int i) {
            auto components = Apps->GetCollection(u"Components", App(i)->Key());
            components->Populate();
            return components;
        }
    };
    TView View() {
        TView view{Catalog.Connect(), nullptr};
        view.Apps = view.Connection->GetCollection(u"Applications");
        view.Apps->Populate();
        return view;
    }
    TStrings AppNames() {
        auto view = View();
        TStrings names;
        for (int i = 0; i < view.Apps->Count(); ++i)
            names.push_back(view.App(i)->Name());
        return names;
    }
    static TStrings Names(ICatalogCollection& collection) {
        TStrings names;
        for (int i = 0; i < collection.Count(); ++i)
            names.push_back(collection.Item(i)->Name());
        return names;
    }
    std::string CatalogText() {
        const TBytes bytes = LoadFileBytes(Catalog.CatalogFileName());
        return std::string(bytes.begin(), bytes.end());
    }
    static void ExpectServerComponent(ICatalogObject& c, std::u16string_view description) {
        EXPECT_EQ(c.Value(u"Transaction"), TCatalogValue(std::int32_t{1}));
        EXPECT_EQ(c.Value(u"Description"), TCatalogValue(std::u16string(description)));
        EXPECT_EQ(c.Value(u"EventTrackingEnabled"), TCatalogValue(false));
        EXPECT_EQ(c.Value(u"ObjectPoolingEnabled"), TCatalogValue(true));
        EXPECT_EQ(c.Value(u"MinPoolSize"), TCatalogValue(std::int32_t{0}));
        EXPECT_EQ(c.Value(u"JustInTimeActivation"), TCatalogValue(true));
    }
};

} // namespace

TEST_F(ComPlusStandinAdmin, RunAsAccountIsSetOnlyWithAccountAndPasswordAndNeverStored) {
    CreateComPlusApp(u"NoIdentity", u"", u"s3cret");
    CreateComPlusApp(u"NoPassword", u"setupadmin", u"");
    CreateComPlusApp(u"WithIdentity", u"setupadmin", u"s3cret");
    auto view = View();
    ASSERT_EQ(view.Apps->Count(), 3);
    EXPECT_EQ(view.App(0)->Value(u"Identity"), TCatalogValue(std::u16string(u"Interactive User")));
    EXPECT_EQ(view.App(1)->Value(u"Identity"), TCatalogValue(std::u16string(u"Interactive User")));
    EXPECT_EQ(view.App(2)->Value(u"Identity"), TCatalogValue(std::u16string(u"setupadmin")));
    EXPECT_THROW(view.App(2)->Value(u"Password"), Exception);
    EXPECT_EQ(CatalogText().find("s3cret"), std::string::npos);
}

TEST_F(ComPlusStandinAdmin, AccountTestAcceptsTheMachinesAccountAndRemovesTheLeftover) {
    CreateComPlusApp(sTestComPlusAppName, u"", u"");
    CreateComPlusApp(u"Other", u"", u"");
    for (const char16_t* account : {u"setupadmin", u" SetupAdmin ", u".\\setupadmin"})
        EXPECT_TRUE(CheckComPlusAccount(account, u"s3cret"));
    EXPECT_EQ(AppNames(), TStrings{u"Other"});
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(ComPlusStandinAdmin, AccountTestRefusesWrongAccountsAndLeavesNoApplication) {
    for (const auto& [account, password] :
         {std::pair{u"setupadmin", u"S3cret"}, std::pair{u"nobody", u"s3cret"},
          std::pair{u"OTHERPC\\setupadmin", u"s3cret"}}) {
        Boxes.Clear();
        EXPECT_FALSE(CheckComPlusAccount(account, password));
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Shown()[0].Text, u"你输入的管理员账户或者密码不对，请重新输入！");
        EXPECT_TRUE(AppNames().empty());
    }
}

TEST_F(ComPlusStandinAdmin, The64BitOrderInstallsHubcoreOnly) {
    InstallLibraries({Hubcore});
    auto view = View();
    ASSERT_EQ(AppNames(), TStrings{u"ZORVATEKServer"});
    auto app = view.App(0);
    EXPECT_EQ(app->Value(u"Identity"), TCatalogValue(std::u16string(u"setupadmin")));
    EXPECT_EQ(app->Value(u"Description"), TCatalogValue(std::u16string(u"ZORVATEK服务程序")));
    EXPECT_EQ(app->Value(u"RunForever"), TCatalogValue(true));
    EXPECT_EQ(app->Value(u"AccessChecksLevel"), TCatalogValue(std::int32_t{0}));
    EXPECT_EQ(app->Value(u"Authentication"), TCatalogValue(std::int32_t{1}));
    EXPECT_EQ(app->Value(u"ImpersonationLevel"), TCatalogValue(std::int32_t{1}));
    EXPECT_EQ(app->Value(u"ApplicationAccessChecksEnabled"), TCatalogValue(false));
    EXPECT_EQ(app->Value(u"QCAuthenticateMsgs"), TCatalogValue(std::int32_t{1}));
    auto components = view.Components(0);
    ASSERT_EQ(Names(*components), (TStrings{u"Hubcore.Relay", u"Hubcore.Relay_NoTransaction"}));
    for (int i = 0; i < 2; ++i) {
        auto c = components->Item(i);
        ExpectServerComponent(*c, u"ZORVATEK服务组件");
        EXPECT_EQ(c->Value(u"DLL"), TCatalogValue(Hubcore));
        EXPECT_EQ(c->Value(u"Bitness"), TCatalogValue(std::int32_t{2}));
        EXPECT_EQ(c->Value(u"ThreadingModel"), TCatalogValue(std::int32_t{3}));
        EXPECT_EQ(c->Value(u"ApplicationID"), TCatalogValue(app->Key()));
    }
    EXPECT_EQ(components->Item(0)->Key(), u"{6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11}");
}

TEST_F(ComPlusStandinAdmin, The32BitOrderInstallsHubcoreThenAuxservIntoAReplacedApplication) {
    WriteLibraries(0x14C);
    InstallLibraries({Hubcore, Auxserv});
    const std::u16string firstKey = View().App(0)->Key();
    // A reinstallation replaces the application and its components.
    InstallLibraries({Hubcore, Auxserv});
    auto view = View();
    ASSERT_EQ(AppNames(), TStrings{u"ZORVATEKServer"});
    EXPECT_NE(view.App(0)->Key(), firstKey);
    auto components = view.Components(0);
    ASSERT_EQ(Names(*components),
              (TStrings{u"Hubcore.Relay", u"Hubcore.Relay_NoTransaction", u"Auxserv.AuxservObj"}));
    ExpectServerComponent(*components->Item(0), u"ZORVATEK服务组件");
    ExpectServerComponent(*components->Item(1), u"ZORVATEK服务组件");
    ExpectServerComponent(*components->Item(2), u"ZORVATEKM服务组件");
    EXPECT_EQ(components->Item(2)->Value(u"Bitness"), TCatalogValue(std::int32_t{1}));
}

TEST_F(ComPlusStandinAdmin, AComponentOfAnotherNameKeepsTheCatalogDefaults) {
    const std::u16string other = Folder / u"Other.dll";
    SaveFileBytes(other, MakeComponentLibraryImage(cOther));
    InstallLibraries({Hubcore, other});
    auto components = View().Components(0);
    ASSERT_EQ(components->Count(), 3);
    auto c = components->Item(2);
    EXPECT_EQ(c->Name(), u"Other.Thing");
    EXPECT_EQ(c->Value(u"Description"), TCatalogValue(std::u16string()));
    EXPECT_EQ(c->Value(u"EventTrackingEnabled"), TCatalogValue(true));
    EXPECT_EQ(c->Value(u"ObjectPoolingEnabled"), TCatalogValue(false));
    EXPECT_EQ(c->Value(u"JustInTimeActivation"), TCatalogValue(false));
    EXPECT_EQ(c->Value(u"MaxPoolSize"), TCatalogValue(std::int32_t{1048576}));
    EXPECT_EQ(c->Value(u"ThreadingModel"), TCatalogValue(std::int32_t{0}));
}

TEST_F(ComPlusStandinAdmin, TwoApplicationsOfOneName) {
    CreateComPlusApp(sComPlusAppName, u"", u"");
    CreateComPlusApp(sComPlusAppName, u"", u"");
    auto view = View();
    const std::u16string first = view.App(0)->Key(), second = view.App(1)->Key();
    // One component library in each, installed by the application's ID.
    view.Connection->InstallComponent(first, Hubcore, u"", u"");
    view.Connection->InstallComponent(second, Auxserv, u"", u"");

    ConfigureComPlusApp(sComPlusAppName);
    ConfigureComPlusComponents(sComPlusAppName);
    view = View();
    EXPECT_EQ(view.App(0)->Value(u"RunForever"), TCatalogValue(true));
    EXPECT_EQ(view.App(1)->Value(u"RunForever"), TCatalogValue(false));
    ExpectServerComponent(*view.Components(0)->Item(0), u"ZORVATEK服务组件");
    ExpectServerComponent(*view.Components(1)->Item(0), u"ZORVATEKM服务组件");

    RemoveComPlusApp(sComPlusAppName);
    view = View();
    ASSERT_EQ(view.Apps->Count(), 1);
    EXPECT_EQ(view.App(0)->Key(), second);
}

TEST_F(ComPlusStandinAdmin, ACatalogWithoutQueuedComponentsStillConfigures) {
    Settings().SetSystem(TCatalogSystem::Windows2000);
    InstallLibraries({Hubcore});
    auto view = View();
    auto app = view.App(0);
    EXPECT_EQ(app->Value(u"ApplicationAccessChecksEnabled"), TCatalogValue(false));
    EXPECT_EQ(app->Value(u"RunForever"), TCatalogValue(true));
    EXPECT_THROW(app->Value(u"QCAuthenticateMsgs"), Exception);
    ExpectServerComponent(*view.Components(0)->Item(1), u"ZORVATEK服务组件");
    // The newer catalog knows the property and shows its default.
    Settings().SetSystem(TCatalogSystem::WindowsServer2003);
    EXPECT_EQ(View().App(0)->Value(u"QCAuthenticateMsgs"), TCatalogValue(std::int32_t{0}));
}

TEST_F(ComPlusStandinAdmin, RefusesWhatTheCatalogRefuses) {
    CreateComPlusApp(u"App", u"", u"");
    InstallComPlusComponent(u"App", Hubcore);
    auto view = View();
    auto app = view.App(0);
    const struct {
        const char* what;
        std::function<void()> call;
        std::u16string message;
    } cases[] = {
        {"unknown property", [&] { app->SetValue(u"RunForEver", true); },
         u"The property RunForEver is not a property of the Applications collection"},
        {"reading an unknown property", [&] { app->Value(u"Roles"); },
         u"The property Roles is not a property of the Applications collection"},
        {"read-only key", [&] { app->SetValue(u"ID", std::u16string(u"{X}")); },
         u"The property ID is read-only"},
        {"wrong kind", [&] { app->SetValue(u"RunForever", std::int32_t{1}); },
         u"The value of the property RunForever must be a boolean"},
        {"out of range", [&] { app->SetValue(u"Authentication", std::int32_t{7}); },
         u"The value 7 of the property Authentication is outside its range 0 to 6"},
        {"adding a component", [&] { view.Components(0)->Add(); },
         u"The Components collection does not support Add: components are installed with "
         u"InstallComponent"},
        {"installing twice", [&] { view.Connection->InstallComponent(u"App", Hubcore, u"", u""); },
         u"The component Hubcore.Relay {6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11} is already "
         u"installed in the COM+ application \"App\""},
        {"missing application",
         [&] { view.Connection->InstallComponent(u"Missing", Auxserv, u"", u""); },
         u"The COM+ application \"Missing\" does not exist"},
        {"other collections", [&] { view.Connection->GetCollection(u"Roles"); },
         u"The stand-in catalog does not keep the collection Roles"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
    }
    EXPECT_EQ(View().Components(0)->Count(), 2);
}

TEST_F(ComPlusStandinAdmin, NamesAreTrimmedAndTextsKeepTheirLineBreaks) {
    auto view = View();
    auto app = view.Apps->Add();
    EXPECT_EQ(app->Name(), u"New Application");
    const std::u16string key = app->Key();
    ASSERT_EQ(key.size(), 38u);
    EXPECT_TRUE(key.front() == u'{' && key[9] == u'-' && key[24] == u'-' && key.back() == u'}');
    EXPECT_EQ(key, UpperCase(key));
    EXPECT_EQ(key[15], u'4');
    app->SetValue(u"Name", std::u16string(u"  Spaced Name "));
    app->SetValue(u"Description", std::u16string(u"100% sure\r\nsecond line"));
    EXPECT_EQ(view.Apps->SaveChanges(), 1);
    auto saved = View().App(0);
    EXPECT_EQ(saved->Name(), u"Spaced Name");
    EXPECT_EQ(saved->Value(u"Description"),
              TCatalogValue(std::u16string(u"100% sure\r\nsecond line")));
}

TEST_F(ComPlusStandinAdmin, UnsavedChangesAreDroppedAndSavesMergeWithOtherConnections) {
    CreateComPlusApp(u"Kept", u"", u"");
    auto first = View();
    auto second = View();
    first.App(0)->SetValue(u"Description", std::u16string(u"from the first"));
    second.Apps->Add()->SetValue(u"Name", std::u16string(u"Added"));
    second.Apps->SaveChanges();
    first.Apps->SaveChanges();
    auto view = View();
    EXPECT_EQ(AppNames(), (TStrings{u"Kept", u"Added"}));
    EXPECT_EQ(view.App(0)->Value(u"Description"), TCatalogValue(std::u16string(u"from the first")));
    view.App(0)->SetValue(u"Description", std::u16string(u"dropped"));
    view.Apps->Populate();
    EXPECT_EQ(view.App(0)->Value(u"Description"), TCatalogValue(std::u16string(u"from the first")));
}

TEST_F(ComPlusStandinAdmin, AccountsAreKeptAsSaltedHashes) {
    auto settings = Settings();
    settings.SetAccount(u"second", u"s3cret");
    const TBytes bytes = LoadFileBytes(Catalog.SettingsFileName());
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    // The same password under two accounts gives two different hashes.
    const auto hashOf = [&](std::string_view account) {
        const auto line = text.substr(text.find(std::string(account) + "="));
        return line.substr(0, line.find('\r')).substr(account.size());
    };
    EXPECT_NE(hashOf("setupadmin"), hashOf("second"));
    const auto reread = Settings();
    EXPECT_TRUE(reread.CheckAccount(u"second", u"s3cret"));
    EXPECT_FALSE(reread.CheckAccount(u"second", u"s3cret "));
    settings.SetAccount(u"SECOND", u"changed");
    EXPECT_TRUE(Settings().CheckAccount(u"second", u"changed"));
    EXPECT_FALSE(Settings().CheckAccount(u"second", u"s3cret"));
}

TEST_F(ComPlusStandinAdmin, MalformedFilesNameTheirLine) {
    const struct {
        std::u16string file;
        std::string text;
        std::u16string message;
    } cases[] = {
        {Catalog.SettingsFileName(), "[Accounts]\r\nsetupadmin=s3cret\r\n",
         u"ComPlusSandbox.ini, line 2: an account must be written "
         u"name=pbkdf2-sha256:iterations:salt:hash"},
        {Catalog.SettingsFileName(),
         "[Accounts]\nsetupadmin=pbkdf2-sha256:2000000000:00:" + std::string(64, 'a') + "\n",
         u"ComPlusSandbox.ini, line 2: an account must be written "
         u"name=pbkdf2-sha256:iterations:salt:hash"},
        {Catalog.SettingsFileName(), "[Catalog]\nSystem=95\n",
         u"ComPlusSandbox.ini, line 2: System must be 2000, XP or 2003"},
        {Catalog.CatalogFileName(), "[Application {A}]\nName=X\nRunForever=1\n",
         u"ComPlusCatalog.txt, line 3: unknown property or malformed value: RunForever=1"},
        {Catalog.CatalogFileName(), "Name=X\n",
         u"ComPlusCatalog.txt, line 1: a property must be written name=value inside a section"},
    };
    for (const auto& c : cases) {
        SaveFileBytes(c.file, TBytes(c.text.begin(), c.text.end()));
        try {
            View();
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const Exception& e) {
            EXPECT_TRUE(EndsStr(c.message, e.Message())) << e.what();
        }
        SaveFileBytes(c.file, {});
    }
}
