/*
 * Checks that the libraries listed in cComPlusLibraries register, serve and describe their COM
 * classes as the list says, and that the COM+ code can install them. Each entry has a file and
 * pairs of ProgID and CLSID, and an object proves which class it is by answering Ping with its
 * ProgID. The ComPlusLibraries fixture goes through regsvr32 and the shared registry, so it cleans
 * up before and after. Other tests load the DLL or its embedded type library directly. References
 * handed out by the helpers must be released before the TLoadedLibrary they came from is
 * destroyed.
 */
#include "tests/support/wine/ComPlusLibraries.h"
#include "core/Errors.h"
#include "foundation/unLanguage.h"
#include "integration/unCOMPlusAdmin.h"
#include "platform/win32/com/Win32CatalogValues.h"
#include "platform/win32/com/Win32ComAdmin.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/complus/ComPlusStandinAdmin.h"
#include "standins/complus/ComPlusStandinSettings.h"
#include "tests/fakes/FakeRegistry.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wine/StandinPrograms.h"

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <gtest/gtest.h>

namespace {

// Takes the registry form with braces. Throwing on other text makes a slip in a class list stop
// the test instead of passing on a useless GUID.
GUID Guid(const std::u16string& text) {
    GUID guid;
    if (FAILED(CLSIDFromString(W(text), &guid)))
        throw Exception(u"Not a GUID: " + text);
    return guid;
}

// The CLSID registered for a ProgID, or nothing.
std::u16string RegisteredClsid(const std::u16string& progId) {
    // Any failure of the lookup gives empty text, which the tests compare with u"" to see that a
    // ProgID is gone.
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(W(progId), &clsid)))
        return {};
    // A GUID as text has 38 characters with its braces and hyphens; the ending null makes 39, so
    // 40 is enough.
    wchar_t text[40];
    StringFromGUID2(clsid, text, 40);
    return FromW(text);
}

// A component library loaded by this program, asked without the registry.
class TLoadedLibrary {
public:
    // When loading fails the constructor throws, so the destructor does not run and no null module
    // is freed.
    explicit TLoadedLibrary(const std::u16string& file) : FModule(LoadLibraryW(W(file))) {
        if (!FModule)
            throw Exception(u"Cannot load " + file);
    }
    // May unmap the code of the library. A factory or object still held at that point could no
    // longer even be released.
    ~TLoadedLibrary() { FreeLibrary(FModule); }
    // A copy would free the same module a second time.
    TLoadedLibrary(const TLoadedLibrary&) = delete;
    TLoadedLibrary& operator=(const TLoadedLibrary&) = delete;

    // The class object of the CLSID; the caller releases it.
    IClassFactory* ClassObject(const std::u16string& clsid) const {
        using TGetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
        IClassFactory* factory = nullptr;
        // Calls the library's own export instead of asking COM for the class, which is why no
        // registration is needed.
        const HRESULT result = Export<TGetClassObject>("DllGetClassObject")(
            Guid(clsid), IID_IClassFactory, reinterpret_cast<void**>(&factory));
        if (FAILED(result))
            throw Exception(u"No class object for " + clsid);
        return factory;
    }
    // S_OK means that the library has no object left in use, S_FALSE that it has. The aggregation
    // test uses this to find a reference that was not given back.
    HRESULT CanUnloadNow() const {
        using TCanUnloadNow = HRESULT(STDAPICALLTYPE*)();
        return Export<TCanUnloadNow>("DllCanUnloadNow")();
    }

private:
    HMODULE FModule;

    template <class TFunction> TFunction Export(const char* name) const {
        // The step through void (*)() keeps GCC from warning about a cast between unlike function
        // types; the pointer stays the same.
        const auto function = reinterpret_cast<TFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(FModule, name)));
        if (!function)
            throw Exception(u"Missing export");
        return function;
    }
};

// The ProgID with which the object that the library serves for the CLSID answers, asked
// without the registry.
std::u16string ServedProgID(const std::u16string& library, const std::u16string& clsid) {
    // Declared first and so destroyed last, after the object and the factory have been released
    // below.
    TLoadedLibrary loaded(library);
    IClassFactory* factory = loaded.ClassObject(clsid);
    // Stays the answer when no object can be made, so the caller's comparison fails with a
    // readable text.
    std::u16string answer = u"(no object)";
    IDispatch* object = nullptr;
    if (SUCCEEDED(
            factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object)))) {
        answer = PingAnswer(object);
        object->Release();
    }
    factory->Release();
    return answer;
}

std::u16string ThreadingModel(const std::u16string& clsid) {
    const std::u16string key = u"CLSID\\" + clsid + u"\\InprocServer32";
    wchar_t value[32];
    // In bytes, not characters: 32 wide characters of two bytes make 64. A longer value makes the
    // call fail and counts as none.
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CLASSES_ROOT, W(key), L"ThreadingModel", RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return {};
    return FromW(value);
}

// The type library embedded in a component library, loaded without registering it; the caller
// releases it.
ITypeLib* EmbeddedTypeLib(const std::u16string& file) {
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLibEx(W(file), REGKIND_NONE, &library)))
        throw Exception(u"No type library in " + file);
    return library;
}

// Returns a copy, because the block that GetLibAttr hands out belongs to the library and must be
// given back to it. A failure is thrown after the library's release, so that path leaks nothing.
TLIBATTR TypeLibAttributes(const std::u16string& file) {
    ITypeLib* library = EmbeddedTypeLib(file);
    TLIBATTR* attributes = nullptr;
    const HRESULT result = library->GetLibAttr(&attributes);
    TLIBATTR copy{};
    if (SUCCEEDED(result)) {
        copy = *attributes;
        library->ReleaseTLibAttr(attributes);
    }
    library->Release();
    if (FAILED(result))
        throw Exception(u"No type library attributes in " + file);
    return copy;
}

// The file under which the type library is registered, or nothing.
std::u16string RegisteredTypeLibFile(const TLIBATTR& library) {
    BSTR path = nullptr;
    // The lookup goes by GUID, version and language together. It reads the registry, not the file,
    // so it shows what regsvr32 wrote or took away.
    if (FAILED(QueryPathOfRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum,
                                     library.lcid, &path)))
        return {};
    // The path is copied before its BSTR, which the caller owns, is freed.
    std::u16string file = FromW(path);
    SysFreeString(path);
    return file;
}

// Ignores case, as Windows file names do. It compares the text alone: two different spellings of a
// path to one file count as different.
bool SameFile(const std::u16string& a, const std::u16string& b) {
    return lstrcmpiW(W(a), W(b)) == 0;
}

// The default interface of the coclass of the CLSID, or null; the caller releases it.
ITypeInfo* DefaultInterface(ITypeLib* library, const std::u16string& clsid) {
    ITypeInfo* coclass = nullptr;
    // A CLSID the library does not describe gives null, which the caller has to test before using
    // the result.
    if (FAILED(library->GetTypeInfoOfGuid(Guid(clsid), &coclass)))
        return nullptr;
    TYPEATTR* attributes = nullptr;
    coclass->GetTypeAttr(&attributes);
    // The GUID might belong to an interface instead of a class. Both this and the count are copied
    // out, as the attributes are not valid after their release.
    const bool isCoclass = attributes->typekind == TKIND_COCLASS;
    const WORD count = attributes->cImplTypes;
    coclass->ReleaseTypeAttr(attributes);
    ITypeInfo* found = nullptr;
    // Walks the interfaces of the coclass until one flagged as default has been fetched. For
    // anything but a coclass the loop does not run and the result stays null.
    for (UINT i = 0; isCoclass && i < count && !found; ++i) {
        INT flags = 0;
        HREFTYPE reference = 0;
        if (SUCCEEDED(coclass->GetImplTypeFlags(i, &flags)) && (flags & IMPLTYPEFLAG_FDEFAULT) &&
            SUCCEEDED(coclass->GetRefTypeOfImplType(i, &reference)))
            coclass->GetRefTypeInfo(reference, &found);
    }
    coclass->Release();
    return found;
}

// How an interface of a type library describes itself and its "Ping".
struct TPingDescription {
    GUID IID{};
    TYPEKIND Kind = TKIND_MAX;
    MEMBERID Id = DISPID_UNKNOWN;
    // The starting values are ones that no good Ping has. A Ping without parameters gives 0, so -1
    // left in place fails the test instead of looking like a match.
    SHORT Parameters = -1;
    VARTYPE Result = VT_EMPTY;
};

// Reads the interface's own GUID and kind first, then finds the id of "Ping" by name and looks for
// the function with that id. Without a "Ping" it returns early, with Parameters and Result at
// their starting values.
TPingDescription DescribePing(ITypeInfo* info) {
    TPingDescription description;
    TYPEATTR* attributes = nullptr;
    info->GetTypeAttr(&attributes);
    description.IID = attributes->guid;
    description.Kind = attributes->typekind;
    const WORD functions = attributes->cFuncs;
    info->ReleaseTypeAttr(attributes);
    // GetIDsOfNames wants pointers to writable text but only reads the names, hence the
    // const_cast.
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"Ping")};
    if (FAILED(info->GetIDsOfNames(names, 1, &description.Id)))
        return description;
    // A function's index is not its member id, so all of them are compared. Each FUNCDESC fetched
    // must go back to the type info that gave it.
    for (UINT i = 0; i < functions; ++i) {
        FUNCDESC* function = nullptr;
        if (FAILED(info->GetFuncDesc(i, &function)))
            continue;
        if (function->memid == description.Id) {
            description.Parameters = function->cParams;
            description.Result = function->elemdescFunc.tdesc.vt;
        }
        info->ReleaseFuncDesc(function);
    }
    return description;
}

// A small object that aggregates a component: it answers IUnknown itself, hands every other
// request to the inner object and releases that when its own count ends.
class TOuter final : public IUnknown {
public:
    IUnknown* Inner = nullptr;
    // Starts at a value no real count reaches, so a 0 later proves both that the inner object was
    // released and that this was its last reference.
    ULONG InnerLeft = ~0u;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        // COM identity demands that an aggregate has one IUnknown, that of the outer object.
        // Passing this request on would reveal the inner one.
        if (IsEqualIID(riid, IID_IUnknown)) {
            *object = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        // No AddRef here: the interface that an aggregated object returns counts its references on
        // the outer object, so this call already raises FReferences.
        if (Inner)
            return Inner->QueryInterface(riid, object);
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
    // Does not delete the object, which the test keeps as a local variable. At zero it lets go of
    // the inner object and notes the count that one returned.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --FReferences;
        if (left == 0 && Inner) {
            InnerLeft = Inner->Release();
            Inner = nullptr;
        }
        return left;
    }

private:
    // The creator's own reference, which the test gives up with an explicit Release.
    ULONG FReferences = 1;
};

class ComPlusLibraries : public ::testing::Test {
protected:
    const std::u16string Folder = ProgramFolder();
    // Shared with the objects that TDispatch::Create makes. As a member it outlives the test body
    // and the Unregister call in the destructor.
    std::shared_ptr<TComApartment> Apartment = std::make_shared<TComApartment>();

    // The cleanup beforehand removes what an interrupted run may have left, which could make a
    // failed registration look like a good one.
    ComPlusLibraries() { Unregister(); }
    ~ComPlusLibraries() override { Unregister(); }
    // The registrations of the libraries live in the shared prefix: none before or after.
    void Unregister() {
        // The exit code is ignored, because this also runs when the library is not registered.
        for (const auto& library : cComPlusLibraries)
            RegSvr32ExitCode(u"/u /s", Folder + library.File);
    }
};

} // namespace

// All libraries are registered before the first check, so one that overwrites another's entries is
// noticed. They are then unregistered one at a time, and each is checked right after its turn.
TEST_F(ComPlusLibraries, RegisterWithRegSvr32AndTheirObjectsAnswerByProgID) {
    for (const auto& library : cComPlusLibraries)
        ASSERT_EQ(RegSvr32ExitCode(u"/s", Folder + library.File), 0u) << TextToUtf8(library.File);
    for (const auto& library : cComPlusLibraries) {
        const std::u16string file = Folder + library.File;
        // The GUID and version come from the file itself, and the registry must lead back to that
        // same file.
        EXPECT_TRUE(SameFile(RegisteredTypeLibFile(TypeLibAttributes(file)), file))
            << TextToUtf8(RegisteredTypeLibFile(TypeLibAttributes(file)));
        for (const auto& [progId, clsid] : library.Classes) {
            EXPECT_EQ(RegisteredClsid(progId), clsid);
            EXPECT_EQ(ThreadingModel(clsid), u"Both");
            auto object = TDispatch::Create(Apartment, progId);
            EXPECT_EQ(GetValue(object, u"Ping"), TCatalogValue(progId));
            // An unknown member and a surplus argument must both come back as errors instead of
            // being ignored.
            EXPECT_THROW(object.Get(u"Pong"), Exception);
            EXPECT_THROW(object.Call(u"Ping", {std::int32_t{1}}), Exception);
        }
    }
    for (const auto& library : cComPlusLibraries) {
        ASSERT_EQ(RegSvr32ExitCode(u"/u /s", Folder + library.File), 0u);
        EXPECT_EQ(RegisteredTypeLibFile(TypeLibAttributes(Folder + library.File)), u"");
        for (const auto& [progId, clsid] : library.Classes) {
            EXPECT_EQ(RegisteredClsid(progId), u"");
            // With the ProgID gone from the registry there is no way left to the class, so
            // creating the object has to fail.
            EXPECT_THROW(TDispatch::Create(Apartment, progId), Exception);
        }
    }
}

// The ProgID key is shared by the 32-bit and 64-bit registry views: unregistering leaves it when
// it names another class.
TEST_F(ComPlusLibraries, UnregisteringKeepsAProgIDThatNamesAnotherClass) {
    const std::u16string file = Folder + u"Hubcore.dll";
    ASSERT_EQ(RegSvr32ExitCode(u"/s", file), 0u);
    const std::wstring other = L"{0B1F2E3D-4C5B-4A69-8778-96A5B4C3D2E1}";
    // The null value name stands for the key's default value, where a ProgID keeps its CLSID. The
    // size is in bytes with the ending null: 38 characters and 1 make 39, times 2 is 78.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, L"Hubcore.Relay\\CLSID", nullptr, REG_SZ,
                              other.c_str(), static_cast<DWORD>((other.size() + 1) * 2)),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSvr32ExitCode(u"/u /s", file), 0u);
    // Read before the key is deleted and checked afterwards. The test has to delete the key
    // itself, as the library is expected to leave it, and does so before a check can fail.
    const std::u16string kept = RegisteredClsid(u"Hubcore.Relay");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"Hubcore.Relay");
    EXPECT_EQ(kept, FromW(other.c_str()));
    // This ProgID still named the library's own class, so unregistering must have taken it away.
    EXPECT_EQ(RegisteredClsid(u"Hubcore.Relay_NoTransaction"), u"");
}

// Registry-free: what a catalog reads from the libraries.
TEST(ComPlusTypeLibraries, HoldACoclassForEachComponentWhoseObjectsDescribeThemselves) {
    const std::u16string Folder = ProgramFolder();
    for (const auto& library : cComPlusLibraries) {
        const std::u16string file = Folder + library.File;
        ITypeLib* typeLib = EmbeddedTypeLib(file);
        TLoadedLibrary loaded(file);
        for (const auto& [progId, clsid] : library.Classes) {
            SCOPED_TRACE(TextToUtf8(progId));
            ITypeInfo* declared = DefaultInterface(typeLib, clsid);
            ASSERT_NE(declared, nullptr);
            const TPingDescription ping = DescribePing(declared);
            declared->Release();
            EXPECT_EQ(ping.Kind, TKIND_DISPATCH);
            EXPECT_EQ(ping.Parameters, 0);
            EXPECT_EQ(ping.Result, VT_BSTR);

            IClassFactory* factory = loaded.ClassObject(clsid);
            IDispatch* object = nullptr;
            ASSERT_EQ(
                factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object)),
                S_OK);
            factory->Release();
            UINT count = 0;
            EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
            // 1 says that the object offers type information, 0 that it has none; GetTypeInfo
            // below depends on it.
            EXPECT_EQ(count, 1u);
            ITypeInfo* served = nullptr;
            ASSERT_EQ(object->GetTypeInfo(0, 0, &served), S_OK);
            const TPingDescription servedPing = DescribePing(served);
            served->Release();
            EXPECT_TRUE(IsEqualGUID(servedPing.IID, ping.IID));
            EXPECT_EQ(servedPing.Id, ping.Id);
            // The object must also answer to the interface its type library declares, not just to
            // IDispatch.
            IUnknown* byInterface = nullptr;
            EXPECT_EQ(object->QueryInterface(ping.IID, reinterpret_cast<void**>(&byInterface)),
                      S_OK);
            if (byInterface)
                byInterface->Release();
            // The object goes before loaded does at the end of the loop body, while its code is
            // still mapped.
            object->Release();
        }
        typeLib->Release();
    }
}

// Pooled COM+ objects are aggregated: the object answers through its outer object, and every
// reference ends.
TEST(ComPlusAggregation, ObjectsAnswerThroughTheOuterObjectAndAreReleased) {
    const std::u16string Folder = ProgramFolder();
    for (const auto& library : cComPlusLibraries) {
        TLoadedLibrary loaded(Folder + library.File);
        for (const auto& [progId, clsid] : library.Classes) {
            SCOPED_TRACE(TextToUtf8(progId));
            IClassFactory* factory = loaded.ClassObject(clsid);
            TOuter outer;
            // Starts as a non-null pointer, so the check for null shows that the refusing call
            // cleared it.
            void* refused = &outer;
            EXPECT_EQ(factory->CreateInstance(&outer, IID_IDispatch, &refused),
                      CLASS_E_NOAGGREGATION);
            EXPECT_EQ(refused, nullptr);
            // In aggregation a new object may be asked for IUnknown alone. That pointer is the
            // inner object's own, which does not pass its counting on to the outer one and so can
            // end the inner object.
            ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown,
                                              reinterpret_cast<void**>(&outer.Inner)),
                      S_OK);
            factory->Release();

            IDispatch* object = nullptr;
            // The outer count goes from 1 to 2 here and to 3 with identity below. The two releases
            // bring it back to 2 and then 1, the value expected from object->Release().
            ASSERT_EQ(outer.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&object)), S_OK);
            EXPECT_EQ(PingAnswer(object), progId);
            IUnknown* identity = nullptr;
            ASSERT_EQ(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)),
                      S_OK);
            EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
            identity->Release();
            EXPECT_EQ(object->Release(), 1u);
            // The factory is already released, so what keeps the library busy is the aggregated
            // object, still held through outer.Inner.
            EXPECT_EQ(loaded.CanUnloadNow(), S_FALSE);

            // The last outer reference ends the inner object as well, after which the library must
            // report that it can be unloaded.
            EXPECT_EQ(outer.Release(), 0u);
            EXPECT_EQ(outer.InnerLeft, 0u);
            EXPECT_EQ(loaded.CanUnloadNow(), S_OK);
        }
    }
}

// Registry-free, so that it can run beside the registration test.
TEST(ComPlusStandIn, LearnsTheComponentsTheLibrariesServe) {
    const std::u16string Folder = ProgramFolder();
    TTempFolder temp;
    TComPlusStandinAdmin catalog(temp.Path());
    TFakeRegistry registry;
    // The bindings are declared after the catalog and the registry and so end before them. They
    // must be in place before the language is loaded and the COM+ functions are called.
    TPortBinding<IComAdmin> catalogBinding(catalog);
    TPortBinding<IRegistry> registryBinding(registry);
    ClearLangLoaded();
    GetLangFlag();
    // The account is set before CreateComPlusApp names it, with the same user and password.
    TComPlusStandinSettings(catalog.SettingsFileName()).SetAccount(u"setupadmin", u"s3cret");

    // The 32-bit build's order, with the real libraries.
    ShutdownComPlusApp(sComPlusAppName);
    // The catalog is new, so shutting down and removing also have to cope with an application that
    // is not there.
    RemoveComPlusApp(sComPlusAppName);
    CreateComPlusApp(sComPlusAppName, u"setupadmin", u"s3cret");
    ConfigureComPlusApp(sComPlusAppName);
    // Components are configured after each library, not once at the end, so later rounds also meet
    // those configured before.
    for (const auto& library : cComPlusLibraries) {
        InstallComPlusComponent(sComPlusAppName, Folder + library.File);
        ConfigureComPlusComponents(sComPlusAppName);
        ShutdownComPlusApp(sComPlusAppName);
    }

    auto connection = catalog.Connect();
    auto apps = connection->GetCollection(u"Applications");
    // A collection is filled by Populate; Count and Item are read after it.
    apps->Populate();
    ASSERT_EQ(apps->Count(), 1);
    auto components = apps->GetCollection(u"Components", apps->Item(0)->Key());
    components->Populate();
    // Runs on across the libraries, since the catalog holds one list for the application. The
    // components must therefore stand in the order in which the libraries were installed and list
    // their classes.
    std::size_t i = 0;
    for (const auto& library : cComPlusLibraries) {
        for (const auto& [progId, clsid] : library.Classes) {
            ASSERT_LT(static_cast<int>(i), components->Count());
            auto component = components->Item(static_cast<int>(i++));
            EXPECT_EQ(component->Name(), progId);
            EXPECT_EQ(component->Key(), clsid);
            // Takes the CLSID that the catalog learned and asks the real DLL for it, so a ProgID
            // stored beside the wrong class is found.
            EXPECT_EQ(ServedProgID(Folder + library.File, component->Key()), progId);
            EXPECT_EQ(component->Value(u"DLL"), TCatalogValue(Folder + library.File));
            EXPECT_EQ(component->Value(u"Bitness"), TCatalogValue(cLibraryBitness));
            EXPECT_EQ(component->Value(u"ThreadingModel"), TCatalogValue(std::int32_t{3}));
            EXPECT_EQ(component->Value(u"JustInTimeActivation"), TCatalogValue(true));
        }
    }
    // Together with the bound checked in the loop, this rules out components beyond those listed.
    EXPECT_EQ(components->Count(), static_cast<int>(i));
}

// Passes either way: with a catalog, its applications must be readable; without one, the exception
// must name the class that was missing. Any other exception message fails the test.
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
