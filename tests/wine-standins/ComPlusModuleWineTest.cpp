// The COM+ module's operations and the catalog's refusals on the real catalog adapter of the
// composition root, through the stand-in "COMAdmin.COMAdminCatalog" that scripts/standins
// registers, with the real component libraries.

#include "core/Errors.h"
#include "foundation/unLanguage.h"
#include "integration/unCOMPlusAdmin.h"
#include "platform/headless/ScriptedMessageBoxes.h"
#include "platform/port/ComPlusCatalog.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/common/StandinLocations.h"
#include "standins/complus/ComPlusStandinAdmin.h"
#include "standins/complus/ComPlusStandinSettings.h"
#include "tests/support/wine/ComPlusLibraries.h"
#include "tests/support/wine/StandinPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

constexpr std::u16string_view cAccount = u"velkor_setup";
constexpr std::u16string_view cScratchApp = u"VelkorStandinScratch";

// The applications of that name, read through the catalog adapter.
int CountApps(std::u16string_view name) {
    auto catalog = Port<IComAdmin>().Connect();
    auto apps = catalog->GetCollection(u"Applications");
    apps->Populate();
    int count = 0;
    for (int i = 0; i < apps->Count(); ++i)
        count += apps->Item(i)->Name() == name ? 1 : 0;
    return count;
}

class ComPlusModuleOnTheCatalog : public ::testing::Test {
protected:
    std::u16string Folder;
    std::u16string Password = RandomPassword();
    TScriptedMessageBoxes Boxes;
    TPortBinding<IMessageBoxes> BoxesBinding{Boxes};

    void SetUp() override {
        if (!ProgIdNames(u"COMAdmin.COMAdminCatalog", u"{2C6310F7-A614-4994-B3D7-0B97B0227BB2}"))
            FAIL() << "COMAdmin.COMAdminCatalog is not the stand-in: run scripts/standins register";
        Folder = StandinLocation(L"ComPlus", L"CatalogFolder").u16string() + u"\\";
        Settings().SetAccount(cAccount, Password);
        ClearLangLoaded();
        RemoveApps();
    }
    void TearDown() override {
        Settings().SetSystem(TCatalogSystem::WindowsServer2003);
        RemoveApps();
    }

    TComPlusStandinSettings Settings() const {
        return TComPlusStandinSettings(TComPlusStandinAdmin(Folder).SettingsFileName());
    }
    // The catalog file read without the COM server.
    std::unique_ptr<IComAdminCatalog> CatalogFile() const {
        return TComPlusStandinAdmin(Folder).Connect();
    }

    static void RemoveApps() {
        for (auto name : {sComPlusAppName, sTestComPlusAppName, cScratchApp})
            for (int left = CountApps(name); left > 0; --left)
                RemoveComPlusApp(name);
    }
};

TEST_F(ComPlusModuleOnTheCatalog, InstallsConfiguresAndRemovesTheServerApplication) {
    ShutdownComPlusApp(sComPlusAppName);
    RemoveComPlusApp(sComPlusAppName);
    CreateComPlusApp(sComPlusAppName, cAccount, Password);
    ConfigureComPlusApp(sComPlusAppName);
    for (const auto& library : cComPlusLibraries) {
        InstallComPlusComponent(sComPlusAppName, ProgramFolder() + library.File);
        ConfigureComPlusComponents(sComPlusAppName);
        ShutdownComPlusApp(sComPlusAppName);
    }

    auto catalog = CatalogFile();
    auto apps = catalog->GetCollection(u"Applications");
    apps->Populate();
    std::unique_ptr<ICatalogObject> app;
    for (int i = 0; i < apps->Count(); ++i)
        if (auto item = apps->Item(i); item->Name() == sComPlusAppName)
            app = std::move(item);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->Value(u"Identity"), TCatalogValue(std::u16string(cAccount)));
    EXPECT_EQ(app->Value(u"RunForever"), TCatalogValue(true));
    EXPECT_EQ(app->Value(u"AccessChecksLevel"), TCatalogValue(std::int32_t{0}));
    EXPECT_EQ(app->Value(u"Authentication"), TCatalogValue(std::int32_t{1}));
    EXPECT_EQ(app->Value(u"ImpersonationLevel"), TCatalogValue(std::int32_t{1}));
    EXPECT_EQ(app->Value(u"ApplicationAccessChecksEnabled"), TCatalogValue(false));
    EXPECT_EQ(app->Value(u"QCAuthenticateMsgs"), TCatalogValue(std::int32_t{1}));
    EXPECT_NE(std::get<std::u16string>(app->Value(u"Description")), u"");

    auto components = apps->GetCollection(u"Components", app->Key());
    components->Populate();
    int i = 0;
    for (const auto& library : cComPlusLibraries) {
        for (const auto& [progId, clsid] : library.Classes) {
            ASSERT_LT(i, components->Count());
            auto component = components->Item(i++);
            SCOPED_TRACE(TextToUtf8(progId));
            EXPECT_EQ(component->Name(), progId);
            EXPECT_EQ(component->Key(), clsid);
            EXPECT_EQ(component->Value(u"DLL"), TCatalogValue(ProgramFolder() + library.File));
            EXPECT_EQ(component->Value(u"Bitness"), TCatalogValue(cLibraryBitness));
            EXPECT_EQ(component->Value(u"Transaction"), TCatalogValue(std::int32_t{1}));
            EXPECT_EQ(component->Value(u"EventTrackingEnabled"), TCatalogValue(false));
            EXPECT_EQ(component->Value(u"ObjectPoolingEnabled"), TCatalogValue(true));
            EXPECT_EQ(component->Value(u"MinPoolSize"), TCatalogValue(std::int32_t{0}));
            EXPECT_EQ(component->Value(u"JustInTimeActivation"), TCatalogValue(true));
            EXPECT_NE(std::get<std::u16string>(component->Value(u"Description")), u"");
        }
    }
    EXPECT_EQ(components->Count(), i);

    RemoveComPlusApp(sComPlusAppName);
    EXPECT_EQ(CountApps(sComPlusAppName), 0);
}

// Catalogs without queued components lack QCAuthenticateMsgs; the other settings still apply.
TEST_F(ComPlusModuleOnTheCatalog, ConfiguresTheApplicationOnACatalogWithoutQueuedComponents) {
    Settings().SetSystem(TCatalogSystem::Windows2000);
    CreateComPlusApp(sComPlusAppName, u"", u"");
    ConfigureComPlusApp(sComPlusAppName);

    auto catalog = Port<IComAdmin>().Connect();
    auto apps = catalog->GetCollection(u"Applications");
    apps->Populate();
    ASSERT_EQ(apps->Item(apps->Count() - 1)->Name(), sComPlusAppName);
    auto app = apps->Item(apps->Count() - 1);
    EXPECT_EQ(app->Value(u"RunForever"), TCatalogValue(true));
    EXPECT_EQ(app->Value(u"Identity"), TCatalogValue(std::u16string(u"Interactive User")));
    EXPECT_THROW(app->Value(u"QCAuthenticateMsgs"), Exception);
}

TEST_F(ComPlusModuleOnTheCatalog, TheAccountTestAcceptsOnlyAnAccountOfTheMachine) {
    struct TCase {
        const char* Name;
        std::u16string Account, Password;
        bool Accepted;
    } const cases[] = {
        {"the account and its password", std::u16string(cAccount), Password, true},
        {"with the machine's prefix", u".\\" + std::u16string(cAccount), Password, true},
        {"a wrong password", std::u16string(cAccount), Password + u"x", false},
        {"an unknown account", u"nobody_here", Password, false},
        {"no password: nothing is tested", std::u16string(cAccount), u"  ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Clear();
        EXPECT_EQ(CheckComPlusAccount(c.Account, c.Password), c.Accepted);
        EXPECT_EQ(Boxes.Shown().size(), c.Accepted ? 0u : 1u);
        EXPECT_EQ(CountApps(sTestComPlusAppName), 0);
    }
}

TEST_F(ComPlusModuleOnTheCatalog, SavingCountsTheChangedObjectsAndKeysNameThem) {
    auto catalog = Port<IComAdmin>().Connect();
    auto apps = catalog->GetCollection(u"Applications");
    apps->Populate();
    const int before = apps->Count();
    for (int i = 0; i < 2; ++i)
        apps->Add()->SetValue(u"Name", std::u16string(cScratchApp));
    EXPECT_EQ(apps->SaveChanges(), 2);
    EXPECT_EQ(apps->SaveChanges(), 0);

    apps->Populate();
    ASSERT_EQ(apps->Count(), before + 2);
    auto first = apps->Item(before);
    const std::u16string key = first->Key();
    EXPECT_EQ(key.size(), 38u);
    EXPECT_EQ(key.front(), u'{');
    catalog->ShutdownApplication(key);
    first->SetValue(u"Description", std::u16string(u"changed"));
    EXPECT_EQ(apps->SaveChanges(), 1);

    apps->Remove(before + 1);
    apps->Remove(before);
    EXPECT_EQ(apps->SaveChanges(), 2);
    EXPECT_EQ(CountApps(cScratchApp), 0);
}

TEST_F(ComPlusModuleOnTheCatalog, TheCatalogsRefusalsReachTheCallerWithItsText) {
    CreateComPlusApp(cScratchApp, u"", u"");
    const std::u16string notALibrary = Folder + u"NotALibrary.dll";
    std::ofstream(std::filesystem::path(notALibrary.begin(), notALibrary.end())) << "text";
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::u16string program = FromW(self);
    const std::u16string hubcore = ProgramFolder() + u"Hubcore.dll";

    auto catalog = Port<IComAdmin>().Connect();
    auto apps = catalog->GetCollection(u"Applications");
    apps->Populate();
    auto scratch = apps->Item(apps->Count() - 1);
    ASSERT_EQ(scratch->Name(), cScratchApp);

    struct TCase {
        const char* Name;
        std::function<void()> Call;
        std::u16string Text;
    } const cases[] = {
        {"reading an unknown property", [&] { scratch->Value(u"NoSuchProperty"); },
         u"The parameter is incorrect."},
        {"writing an unknown property",
         [&] { scratch->SetValue(u"NoSuchProperty", std::int32_t{1}); },
         u"The parameter is incorrect."},
        {"a number out of the property's range",
         [&] { scratch->SetValue(u"AccessChecksLevel", std::int32_t{7}); },
         u"The property value is too large"},
        {"a text for a boolean",
         [&] { scratch->SetValue(u"RunForever", std::u16string(u"maybe")); }, u"0x80020005"},
        {"writing a read-only property", [&] { scratch->SetValue(u"IsSystem", true); },
         u"Access is denied."},
        {"an item beyond the collection", [&] { apps->Item(apps->Count()); },
         u"The parameter is incorrect."},
        {"a run-as account with a wrong password",
         [&] {
             auto app = apps->Add();
             app->SetValue(u"Name", std::u16string(cScratchApp));
             app->SetValue(u"Identity", std::u16string(cAccount));
             app->SetValue(u"Password", Password + u"x");
             apps->SaveChanges();
         },
         u"The identity or password set on the application is not valid"},
        {"installing a missing file",
         [&] { catalog->InstallComponent(cScratchApp, Folder + u"Missing.dll", u"", u""); },
         u"The component file does not exist"},
        {"installing a file that is no library",
         [&] { catalog->InstallComponent(cScratchApp, notALibrary, u"", u""); },
         u"The DLL could not be loaded"},
        {"installing a program that is no COM library",
         [&] { catalog->InstallComponent(cScratchApp, program, u"", u""); },
         u"The file does not contain components or component information"},
        {"installing a library twice",
         [&] {
             catalog->InstallComponent(cScratchApp, hubcore, u"", u"");
             catalog->InstallComponent(cScratchApp, hubcore, u"", u"");
         },
         u"The object is already registered"},
        {"installing into a missing application",
         [&] { catalog->InstallComponent(u"NoSuchApplication", hubcore, u"", u""); },
         u"The specified object does not exist"},
        {"shutting a missing application down",
         [&] { catalog->ShutdownApplication(u"NoSuchApplication"); },
         u"The specified object does not exist"},
        {"a collection the stand-in does not keep",
         [&] { apps->GetCollection(u"Roles", scratch->Key()); }, u"Roles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Call();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(c.Text), std::u16string::npos) << e.what();
        }
    }
    std::filesystem::remove(std::filesystem::path(notALibrary.begin(), notALibrary.end()));
}

} // namespace
