// Late binding against an automation object of the test's own: the order and kind of the
// arguments the object receives, the references the holders keep, the error texts, and the
// catalog values on top.

#include "platform/win32/com/Win32Dispatch.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/com/Win32CatalogValues.h"

#include <windows.h>

#include <oleauto.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the late-binding holder, the variant type and the catalog value functions against a
// hand-written IDispatch. A test calls through a TDispatch, the scripted object's Invoke copies
// the flags, arguments and named ids it was given, and the test then compares those fields, which
// hold the last call only. Names become the ids below in GetIDsOfNames, which also logs each
// request, so the caching of ids can be checked. The failing ids and the child id have fixed
// answers, and the others return whatever the test put in Result.
enum : DISPID { cEcho = 1, cValue, cChild, cFail, cFailQuietly };

// Fills in the description only when asked, as objects that report errors lazily do.
HRESULT STDAPICALLTYPE FillInDescription(EXCEPINFO* info) {
    // Both strings are newly allocated, and the caller of this function has to free them. The
    // blanks and the line end around the description make the caller's trimming visible.
    info->bstrSource = SysAllocString(L"Scripted");
    info->bstrDescription = SysAllocString(L"  The provider's own message.\r\n");
    info->scode = static_cast<SCODE>(0x80040E14);
    return S_OK;
}

// Answers by member name, keeps what the last call brought and gives the result that the test
// sets. It lives on the test's stack: the count of references is only watched.
class TScriptedObject : public IDispatch {
public:
    WORD Flags = 0;
    std::vector<TVariant> Received; // as the object receives them: last argument first
    std::vector<DISPID> Named;
    TVariant Result;
    std::vector<std::wstring> Asked; // the names whose ids were asked for

    LONG References() const { return FReferences; }
    // The count goes up before the pointer is handed out, so the receiver owns one reference and
    // has to release it.
    IDispatch* NewReference() {
        AddRef();
        return this;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = NewReference();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
    ULONG STDMETHODCALLTYPE Release() override { return --FReferences; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override {
        return DISP_E_BADINDEX;
    }
    // Logs the name before looking it up, so names that turn out to be unknown are logged too.
    // Only the first name is resolved.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID,
                                            DISPID* ids) override {
        Asked.emplace_back(names[0]);
        static const struct {
            const wchar_t* Name;
            DISPID Id;
        } members[] = {{L"Echo", cEcho},
                       {L"Value", cValue},
                       {L"Child", cChild},
                       {L"Fail", cFail},
                       {L"FailQuietly", cFailQuietly}};
        for (const auto& member : members) {
            // Member names of automation objects are matched without regard to case.
            if (lstrcmpiW(names[0], member.Name) == 0) {
                ids[0] = member.Id;
                return S_OK;
            }
        }
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* info, UINT*) override {
        Flags = flags;
        Received.clear();
        for (UINT i = 0; i < params->cArgs; ++i) {
            Received.emplace_back();
            // A real copy is needed: the arguments belong to the caller and may be freed as soon
            // as Invoke returns.
            VariantCopy(Received.back().Get(), &params->rgvarg[i]);
        }
        Named.assign(params->rgdispidNamedArgs, params->rgdispidNamedArgs + params->cNamedArgs);
        switch (id) {
        case cFail:
            // The description is not filled in here. A caller that does not run this function
            // before reading the texts finds them empty.
            info->pfnDeferredFillIn = FillInDescription;
            return DISP_E_EXCEPTION;
        case cFailQuietly:
            info->scode = E_FAIL;
            return DISP_E_EXCEPTION;
        case cChild:
            result->vt = VT_DISPATCH;
            // The reference in the result passes to the caller, which is why it is counted here.
            result->pdispVal = NewReference();
            return S_OK;
        default:
            // A caller that has no use for the result may pass null.
            if (result)
                VariantCopy(result, Result.Get());
            return S_OK;
        }
    }

private:
    // Starts at the test's own reference. With the fixture's Object the count is 2, and balanced
    // holders bring it back to 1.
    LONG FReferences = 1;
};

class Win32Dispatch : public ::testing::Test {
protected:
    TScriptedObject Scripted;
    // Takes over the reference it is given without counting another. It is declared after Scripted
    // so that it is destroyed first and releases an object that still exists.
    TDispatch Object{Scripted.NewReference()};
};

} // namespace

TEST_F(Win32Dispatch, ArgumentsReachTheObjectLastFirstAndAValuePutComesFirstByName) {
    // The arguments 1, "two", true arrive as true, "two", 1, because automation passes them in
    // reverse.
    Object.Call(u"Echo", {1, u"two", true});
    EXPECT_EQ(Scripted.Flags, DISPATCH_METHOD);
    ASSERT_EQ(Scripted.Received.size(), 3u);
    EXPECT_EQ(Scripted.Received[0].Value().vt, VT_BOOL);
    EXPECT_EQ(Scripted.Received[1].AsText(), u"two");
    EXPECT_EQ(Scripted.Received[2].AsInteger(), 1);
    EXPECT_TRUE(Scripted.Named.empty());

    Object.Get(u"Value", {u"index"});
    // Both flags are set because a read with arguments may be implemented as a method or as a
    // property.
    EXPECT_EQ(Scripted.Flags, DISPATCH_METHOD | DISPATCH_PROPERTYGET);

    // The new value counts as the last argument, so it arrives at index 0 and the property's index
    // at 1. Only the value is named, with the id reserved for property puts.
    Object.Put(u"Value", {u"index"}, 5);
    EXPECT_EQ(Scripted.Flags, DISPATCH_PROPERTYPUT);
    ASSERT_EQ(Scripted.Received.size(), 2u);
    EXPECT_EQ(Scripted.Received[0].AsInteger(), 5);
    EXPECT_EQ(Scripted.Received[1].AsText(), u"index");
    EXPECT_EQ(Scripted.Named, std::vector<DISPID>{DISPID_PROPERTYPUT});

    Object.PutRef(u"Value", Object);
    EXPECT_EQ(Scripted.Flags, DISPATCH_PROPERTYPUTREF);
    ASSERT_EQ(Scripted.Received.size(), 1u);
    EXPECT_EQ(Scripted.Received[0].Value().pdispVal, &Scripted);
}

TEST_F(Win32Dispatch, TheIdOfAMemberIsAskedForOncePerObject) {
    Object.Call(u"Echo");
    Object.Put(u"Value", 1);
    Object.Get(u"Value");
    const TDispatch copy = Object;
    // A copy shares the ids already found: neither this call nor the read of Value above adds a
    // request. The log therefore holds Echo, Value and Child, then Echo once more for the child's
    // separate holder.
    copy.Call(u"Echo");
    // Another reference to the object, got anew, asks again.
    const TDispatch child = Object.Object(u"Child");
    child.Call(u"Echo");
    EXPECT_EQ(Scripted.Asked, (std::vector<std::wstring>{L"Echo", L"Value", L"Child", L"Echo"}));

    // A member the object does not know is asked for every time and fails alike.
    Scripted.Asked.clear();
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(Object.Call(u"Nope"), Exception);
    EXPECT_EQ(Scripted.Asked, (std::vector<std::wstring>{L"Nope", L"Nope"}));
}

TEST_F(Win32Dispatch, HoldersKeepOneReferenceEach) {
    {
        const TDispatch copy = Object;
        const TDispatch child = Object.Object(u"Child");
        EXPECT_EQ(child.Interface(), &Scripted);
        // Moving hands the reference over without counting. The four are the test's own and those
        // of copy, child and moved.
        TDispatch moved = std::move(Object);
        EXPECT_FALSE(Object);
        EXPECT_EQ(Scripted.References(), 4);
        // This makes five. The end of the block releases copy, child and moved, which leaves two.
        Object = moved;
    }
    EXPECT_EQ(Scripted.References(), 2);
    Object = TDispatch();
    EXPECT_EQ(Scripted.References(), 1);
    // An empty holder raises an error instead of calling through a null pointer.
    EXPECT_THROW(Object.Call(u"Echo"), Exception);
}

TEST_F(Win32Dispatch, FailuresNameTheMemberAndCarryTheObjectsText) {
    const struct {
        std::u16string_view Member;
        std::u16string Expected;
    } cases[] = {
        // Asked for and trimmed: the object's text as it wrote it.
        {u"Fail", u"The provider's own message."},
        // Without a description: the system's text of the object's code.
        {u"FailQuietly", u"FailQuietly failed: "},
        {u"Nope", u"The automation member Nope is unknown: "},
        {u"Echo", u"Echo gave no automation object"},
    };
    for (const auto& c : cases) {
        try {
            // Object looks up the id, invokes the member and then insists on an object, so one
            // call reaches all the failures: Nope stops at the lookup, the Fail members at the
            // invocation, and Echo at its empty result.
            Object.Object(c.Member);
            ADD_FAILURE() << TextToUtf8(c.Member);
        } catch (const Exception& e) {
            // Only the start is compared, since the system's own text follows in some cases and
            // depends on its language.
            EXPECT_EQ(e.Message().substr(0, c.Expected.size()), c.Expected) << e.what();
        }
    }
    try {
        Object.Call(u"FailQuietly");
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"(0x80004005)"), std::u16string::npos) << e.what();
    }
}

TEST(Win32Variant, OwnsItsValueAndConverts) {
    TVariant text(u"12");
    const TVariant copy = text;
    text = TVariant(true);
    EXPECT_EQ(copy.Value().vt, VT_BSTR); // a literal is text, not a pointer turned boolean
    EXPECT_EQ(copy.AsInteger(), 12);
    // Automation stores true as -1, not as 1.
    EXPECT_EQ(text.AsInteger(), -1);
    EXPECT_EQ(TVariant().AsText(), u"");
    EXPECT_THROW(TVariant(u"x").AsInteger(), Exception);
    EXPECT_EQ(TVariant::Missing().Value().scode, DISP_E_PARAMNOTFOUND);

    TVariant target;
    {
        // The reference points at target, so a write through pvarVal lands there. Its destruction
        // at the end of the block must leave the value in target alone.
        TVariant reference = TVariant::Reference(target);
        VariantCopy(reference.Get()->pvarVal, TVariant(u"12").Get());
    }
    EXPECT_EQ(target.AsText(), u"12");
}

TEST_F(Win32Dispatch, CatalogValuesComeAsTextIntegerOrBoolean) {
    const auto result = [&](VARTYPE type, LONGLONG number) {
        // Emptied first, because overwriting the type of a variant that holds a string would lose
        // the string without freeing it.
        Scripted.Result = TVariant();
        Scripted.Result.Get()->vt = type;
        Scripted.Result.Get()->llVal = number;
    };
    result(VT_I8, -7);
    EXPECT_EQ(GetValue(Object, u"Value"), TCatalogValue(std::int32_t{-7}));
    EXPECT_EQ(GetText(Object, u"Value"), u"-7");
    // 2 to the power of 40 does not fit a 32-bit integer; the value is refused, not cut off.
    result(VT_I8, 1LL << 40);
    EXPECT_THROW(GetValue(Object, u"Value"), Exception);
    Scripted.Result = TVariant(true);
    EXPECT_EQ(GetValue(Object, u"Value"), TCatalogValue(true));
    EXPECT_EQ(GetText(Object, u"Value"), u"True");
    result(VT_R8, 0);
    // Shares its storage with llVal, so it is set after the helper has written there.
    Scripted.Result.Get()->dblVal = 2.5;
    EXPECT_EQ(GetValue(Object, u"Value"), TCatalogValue(u"2.5"));

    PutValue(Object, u"Value", {u"Name"}, std::u16string(u"宽"));
    EXPECT_EQ(Scripted.Received[0].AsText(), u"宽");
    PutValue(Object, u"Value", {u"Count"}, std::int32_t{3});
    EXPECT_EQ(Scripted.Received[0].Value().vt, VT_I4);
}
