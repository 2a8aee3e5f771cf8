#include "foundation/Errors.h"
#include "foundation/unLanguage.h"
#include "integration/unCOMPlusAdmin.h"
#include "platform/sandbox/ComPlusSandboxSettings.h"
#include "platform/sandbox/SandboxComAdmin.h"
#include "platform/win32/Win32CatalogValues.h"
#include "platform/win32/Win32ComAdmin.h"
#include "platform/win32/Win32Text.h"
#include "tests/fakes/FakeRegistry.h"
#include "tests/support/TempFolder.h"

#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

namespace {

struct TLibrary {
    std::u16string File;
    std::vector<std::u16string> ProgIDs;
};
const TLibrary cLibraries[] = {
    {u"Hubcore.dll", {u"Hubcore.Relay", u"Hubcore.Relay_NoTransaction"}},
    {u"Auxserv.dll", {u"Auxserv.AuxservObj"}},
};

// The folder of this program, where the build puts the libraries.
std::u16string ProgramFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::u16string folder(reinterpret_cast<char16_t*>(path), length);
    return folder.substr(0, folder.rfind(u'\\') + 1);
}

// Runs the system's RegSvr32 silently and returns its exit code.
DWORD RegSvr32(std::u16string_view options, std::u16string_view library) {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    std::u16string command(1, u'"');
    command.append(FromW(system)).append(u"\\regsvr32.exe\" ").append(options);
    command.append(u" \"").append(library).append(u"\"");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(command.data()), nullptr, nullptr,
                        FALSE, 0, nullptr, nullptr, &startup, &process))
        throw Exception(u"RegSvr32 cannot be started");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The CLSID registered for a ProgID, or nothing.
std::u16string RegisteredClsid(const std::u16string& progId) {
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(W(progId), &clsid)))
        return {};
    wchar_t text[40];
    StringFromGUID2(clsid, text, 40);
    return FromW(text);
}

// The ProgID with which the object that the library serves for the CLSID answers, asked
// without the registry.
std::u16string ServedProgID(const std::u16string& library, const std::u16string& clsidText) {
    HMODULE module = LoadLibraryW(W(library));
    if (!module)
        return u"(not loaded)";
    using TGetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    const auto getClassObject = reinterpret_cast<TGetClassObject>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "DllGetClassObject")));
    std::u16string answer = u"(no object)";
    CLSID clsid;
    IClassFactory* factory = nullptr;
    if (getClassObject && SUCCEEDED(CLSIDFromString(W(clsidText), &clsid)) &&
        SUCCEEDED(getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)))) {
        IDispatch* object = nullptr;
        if (SUCCEEDED(factory->CreateInstance(nullptr, IID_IDispatch,
                                              reinterpret_cast<void**>(&object)))) {
            LPOLESTR names[] = {const_cast<LPOLESTR>(L"Ping")};
            DISPID id = DISPID_UNKNOWN;
            DISPPARAMS none{};
            VARIANT result;
            VariantInit(&result);
            if (SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) &&
                SUCCEEDED(object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr,
                                         nullptr)) &&
                result.vt == VT_BSTR)
                answer = FromW(result.bstrVal);
            VariantClear(&result);
            object->Release();
        }
        factory->Release();
    }
    FreeLibrary(module);
    return answer;
}

std::u16string ThreadingModel(const std::u16string& clsid) {
    const std::u16string key = u"CLSID\\" + clsid + u"\\InprocServer32";
    wchar_t value[32];
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CLASSES_ROOT, W(key), L"ThreadingModel", RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return {};
    return FromW(value);
}

class ComPlusLibraries : public ::testing::Test {
protected:
    const std::u16string Folder = ProgramFolder();
    std::shared_ptr<TComApartment> Apartment = std::make_shared<TComApartment>();

    ComPlusLibraries() { Unregister(); }
    ~ComPlusLibraries() override { Unregister(); }
    // The registrations of the libraries live in the shared prefix: none before or after.
    void Unregister() {
        for (const auto& library : cLibraries)
            RegSvr32(u"/u /s", Folder + library.File);
    }
};

} // namespace

TEST_F(ComPlusLibraries, RegisterWithRegSvr32AndTheirObjectsAnswerByProgID) {
    for (const auto& library : cLibraries)
        ASSERT_EQ(RegSvr32(u"/s", Folder + library.File), 0u) << TextToUtf8(library.File);
    for (const auto& library : cLibraries) {
        for (const auto& progId : library.ProgIDs) {
            EXPECT_EQ(ThreadingModel(RegisteredClsid(progId)), u"Both");
            auto object = TDispatch::Create(Apartment, progId);
            EXPECT_EQ(GetValue(object, u"Ping"), TCatalogValue(progId));
            EXPECT_THROW(object.Get(u"Pong"), Exception);
            EXPECT_THROW(object.Call(u"Ping", {std::int32_t{1}}), Exception);
        }
    }
    for (const auto& library : cLibraries) {
        ASSERT_EQ(RegSvr32(u"/u /s", Folder + library.File), 0u);
        for (const auto& progId : library.ProgIDs) {
            EXPECT_EQ(RegisteredClsid(progId), u"");
            EXPECT_THROW(TDispatch::Create(Apartment, progId), Exception);
        }
    }
}

// Registry-free, so that it can run beside the registration test.
TEST(ComPlusStandIn, LearnsTheComponentsTheLibrariesServe) {
    const std::u16string Folder = ProgramFolder();
    TTempFolder temp;
    TSandboxComAdmin catalog(temp.Path());
    TFakeRegistry registry;
    TPortBinding<IComAdmin> catalogBinding(catalog);
    TPortBinding<IRegistry> registryBinding(registry);
    ClearLangLoaded();
    GetLangFlag();
    TComPlusSandboxSettings(catalog.SettingsFileName()).SetAccount(u"setupadmin", u"s3cret");

    // The 32-bit build's order, with the real libraries.
    ShutdownComPlusApp(sComPlusAppName);
    RemoveComPlusApp(sComPlusAppName);
    CreateComPlusApp(sComPlusAppName, u"setupadmin", u"s3cret");
    ConfigureComPlusApp(sComPlusAppName);
    for (const auto& library : cLibraries) {
        InstallComPlusComponent(sComPlusAppName, Folder + library.File);
        ConfigureComPlusComponents(sComPlusAppName);
        ShutdownComPlusApp(sComPlusAppName);
    }

    auto connection = catalog.Connect();
    auto apps = connection->GetCollection(u"Applications");
    apps->Populate();
    ASSERT_EQ(apps->Count(), 1);
    auto components = apps->GetCollection(u"Components", apps->Item(0)->Key());
    components->Populate();
    std::size_t i = 0;
    for (const auto& library : cLibraries) {
        for (const auto& progId : library.ProgIDs) {
            ASSERT_LT(static_cast<int>(i), components->Count());
            auto component = components->Item(static_cast<int>(i++));
            EXPECT_EQ(component->Name(), progId);
            EXPECT_EQ(ServedProgID(Folder + library.File, component->Key()), progId);
            EXPECT_EQ(component->Value(u"DLL"), TCatalogValue(Folder + library.File));
            EXPECT_EQ(component->Value(u"Bitness"), TCatalogValue(std::int32_t{2}));
            EXPECT_EQ(component->Value(u"ThreadingModel"), TCatalogValue(std::int32_t{3}));
            EXPECT_EQ(component->Value(u"JustInTimeActivation"), TCatalogValue(true));
        }
    }
    EXPECT_EQ(components->Count(), static_cast<int>(i));
}

TEST(ComPlusCatalog, TheRealCatalogIsReachedOrReportedMissing) {
    TWin32ComAdmin admin;
    try {
        auto catalog = admin.Connect();
        auto apps = catalog->GetCollection(u"Applications");
        apps->Populate();
        EXPECT_GE(apps->Count(), 0);
    } catch (const Exception& e) {
        // Wine has no COM+ catalog: the error names what could not be created.
        EXPECT_NE(e.Message().find(u"COMAdmin.COMAdminCatalog"), std::u16string::npos) << e.what();
    }
}
