#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/ProductParts.h"
#include "payloads/comserver/AddInExtensibility.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/wine/StandinPrograms.h"

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct TLibrary {
    std::u16string File;
    std::u16string ProgID;
    std::u16string CLSID;
    std::u16string LIBID;
};
const TLibrary cLibraries[] = {
    {u"Sheetlink.dll", u"Sheetlink.Connect", u"{B8406356-0D55-43D7-9429-C663BE27CC60}",
     u"{715C2AF0-FC09-4CFB-80B1-00A358AD3E7F}"},
    {u"Sheetcalc.dll", u"Sheetcalc.Functions", u"{3A2CF9E6-FAD4-4315-908C-8A75C60AA79A}",
     u"{3DF92866-7627-4CAE-B390-FFAFA00E4741}"},
    {u"ZORVATEKPC.dll", u"ZORVATEKPC.Client", u"{E40D036F-7C87-4F99-8B9C-23C1C91359C4}",
     u"{BC91A3F9-FAE6-4404-92FD-0FFE9FEC7279}"},
    {u"ZORVATEKWebConsole.ocx", u"ZORVATEKWebConsole.Console",
     u"{73BC66E4-82E8-4C98-8B27-237F7DFDEA2D}", u"{FB6C15E5-5512-4BC2-BFD4-2E28E140937A}"},
};

// Names the case in the test's report.
void PrintTo(const TLibrary& library, std::ostream* out) {
    *out << TextToUtf8(library.File);
}

// A text value under HKEY_CLASSES_ROOT, or nothing when the key or value is missing.
std::u16string ClassesValue(const std::u16string& key, const wchar_t* name) {
    wchar_t value[MAX_PATH];
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CLASSES_ROOT, W(key), name, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return {};
    return FromW(value);
}

bool ClassesKeyExists(const std::u16string& key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, W(key), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

std::u16string Upper(std::u16string text) {
    for (auto& c : text)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
    return text;
}

// What an object created by ProgID through the registry answers to a late-bound "Ping".
std::u16string PingByProgID(const std::u16string& progId) {
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(W(progId), &clsid)))
        return u"(no class)";
    IDispatch* object = nullptr;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(&object))))
        return u"(no object)";
    const std::u16string answer = PingAnswer(object);
    object->Release();
    return answer;
}

class SelfRegisteringLibraries : public testing::TestWithParam<TLibrary> {
protected:
    const std::u16string Folder = ProgramFolder();

    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override {
        RegSvr32ExitCode(u"/u /s", Folder + GetParam().File);
        CoUninitialize();
    }
};

TEST_P(SelfRegisteringLibraries, RegSvr32RegistersTheirClassesAndRemovesThemAgain) {
    const TLibrary& library = GetParam();
    const std::u16string file = Folder + library.File;
    const std::u16string classKey = u"CLSID\\" + library.CLSID;

    ASSERT_EQ(RegSvr32ExitCode(u"/s", file), 0u);
    EXPECT_EQ(Upper(ClassesValue(classKey + u"\\InprocServer32", nullptr)), Upper(file));
    EXPECT_EQ(ClassesValue(classKey + u"\\InprocServer32", L"ThreadingModel"), u"Both");
    EXPECT_EQ(ClassesValue(classKey + u"\\ProgID", nullptr), library.ProgID);
    EXPECT_EQ(ClassesValue(classKey + u"\\TypeLib", nullptr), library.LIBID);
    EXPECT_EQ(ClassesValue(library.ProgID + u"\\CLSID", nullptr), library.CLSID);
    EXPECT_TRUE(ClassesKeyExists(u"TypeLib\\" + library.LIBID));
    EXPECT_EQ(PingByProgID(library.ProgID), library.ProgID);
    CoFreeUnusedLibraries();

    ASSERT_EQ(RegSvr32ExitCode(u"/u /s", file), 0u);
    EXPECT_FALSE(ClassesKeyExists(classKey));
    EXPECT_FALSE(ClassesKeyExists(library.ProgID));
    EXPECT_FALSE(ClassesKeyExists(u"TypeLib\\" + library.LIBID));
    // A second removal, as a reinstall over a removed installation makes, finds nothing to do.
    EXPECT_EQ(RegSvr32ExitCode(u"/u /s", file), 0u);
}

// The spreadsheet program's application object as an add-in sees it: it counts the references
// the add-in holds.
class TApplication final : public IDispatch {
public:
    ULONG References = 1;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }
    ULONG STDMETHODCALLTYPE Release() override { return --References; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }
};

class SheetlinkAddIn : public testing::Test {
protected:
    const std::u16string File = ProgramFolder() + u"Sheetlink.dll";

    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override {
        CoFreeUnusedLibraries();
        RegSvr32ExitCode(u"/u /s", File);
        CoUninitialize();
    }
};

// The spreadsheet program takes the name of the add-in key as a ProgID, creates that class in
// process and drives it through its add-in interface.
TEST_F(SheetlinkAddIn, TheAddInKeyNamesAClassOfTheLibraryThatConnectsAsAnAddIn) {
    const std::u16string_view key = sSheetlinkAddInKey;
    const std::u16string progId(key.substr(key.rfind(u'\\') + 1));
    ASSERT_EQ(RegSvr32ExitCode(u"/s", File), 0u);

    CLSID clsid;
    ASSERT_TRUE(SUCCEEDED(CLSIDFromProgID(W(progId), &clsid))) << TextToUtf8(progId);
    wchar_t clsidText[40];
    StringFromGUID2(clsid, clsidText, 40);
    const std::u16string classKey = u"CLSID\\" + FromW(clsidText);
    EXPECT_EQ(Upper(ClassesValue(classKey + u"\\InprocServer32", nullptr)), Upper(File));
    EXPECT_EQ(ClassesValue(classKey + u"\\ProgID", nullptr), progId);

    IUnknown* object = nullptr;
    ASSERT_TRUE(SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                           reinterpret_cast<void**>(&object))));
    IID addInInterface;
    ASSERT_TRUE(
        SUCCEEDED(IIDFromString(L"{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}", &addInInterface)));
    IAddInExtensibility* addIn = nullptr;
    ASSERT_TRUE(SUCCEEDED(object->QueryInterface(addInInterface, reinterpret_cast<void**>(&addIn))))
        << "the class is no add-in";
    object->Release();
    EXPECT_EQ(PingByProgID(progId), progId);

    TApplication application;
    SAFEARRAY* custom = SafeArrayCreateVector(VT_VARIANT, 0, 0);
    const int startup = 1; // connected while the program starts
    EXPECT_EQ(addIn->OnConnection(&application, startup, nullptr, &custom), S_OK);
    EXPECT_GT(application.References, 1u) << "the add-in does not keep the application";
    EXPECT_EQ(addIn->OnAddInsUpdate(&custom), S_OK);
    EXPECT_EQ(addIn->OnStartupComplete(&custom), S_OK);
    EXPECT_EQ(addIn->OnBeginShutdown(&custom), S_OK);
    const int shutdown = 0; // disconnected as the program ends
    EXPECT_EQ(addIn->OnDisconnection(shutdown, &custom), S_OK);
    EXPECT_EQ(application.References, 1u) << "the add-in still holds the application";
    SafeArrayDestroy(custom);
    addIn->Release();
    CoFreeUnusedLibraries();

    ASSERT_EQ(RegSvr32ExitCode(u"/u /s", File), 0u);
    EXPECT_FALSE(ClassesKeyExists(classKey));
    EXPECT_FALSE(ClassesKeyExists(progId));
}

INSTANTIATE_TEST_SUITE_P(KindOne, SelfRegisteringLibraries, testing::ValuesIn(cLibraries),
                         [](const testing::TestParamInfo<TLibrary>& info) {
                             std::string name;
                             for (char16_t c : info.param.File)
                                 name += c == u'.' ? '_' : static_cast<char>(c);
                             return name;
                         });

} // namespace
