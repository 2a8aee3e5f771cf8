#include "platform/win32/com/Win32Dispatch.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

#include <oleauto.h>

#include <iterator>
#include <utility>
#include <vector>

namespace {

// The cast to unsigned keeps the familiar form of a failure code, which is negative as an HRESULT:
// access denied reads 0x80070005.
std::u16string HresultText(HRESULT hr) {
    return Format(u"%s (0x%.8x)",
                  {SysErrorMessage(static_cast<unsigned long>(hr)), static_cast<unsigned>(hr)});
}

// The length is passed explicitly, so the text needs no terminator and may contain nulls. The
// caller owns the result and must free it or hand it to a VARIANT that does.
BSTR NewBstr(std::u16string_view text) {
    BSTR result = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                    static_cast<UINT>(text.size()));
    if (!result)
        throw Exception(u"Out of memory for an automation string");
    return result;
}

// What an object reports about a call that raised an error. The object may leave its texts to
// be filled in when they are asked for; they are freed at the end.
class TExcepInfo {
public:
    TExcepInfo() = default;
    ~TExcepInfo() {
        SysFreeString(FInfo.bstrSource);
        SysFreeString(FInfo.bstrDescription);
        SysFreeString(FInfo.bstrHelpFile);
    }
    TExcepInfo(const TExcepInfo&) = delete;
    TExcepInfo& operator=(const TExcepInfo&) = delete;

    EXCEPINFO* Get() { return &FInfo; }

    // The object's own description, trimmed; empty when it gives none.
    std::u16string Description() {
        // A callback set here means that the strings are not filled in yet, so it has to run
        // before the description is read.
        if (FInfo.pfnDeferredFillIn)
            FInfo.pfnDeferredFillIn(&FInfo);
        // Clearing the callback keeps a second call from filling the strings again and losing
        // those already allocated.
        FInfo.pfnDeferredFillIn = nullptr;
        return Trim(FromBstr(FInfo.bstrDescription));
    }
    // The object's error code; the call's when it names none.
    HRESULT Code(HRESULT hr) const { return FInfo.scode ? FInfo.scode : hr; }

private:
    // Zeroed because the destructor frees the strings and Description tests the callback even when
    // the call has filled in nothing; freeing a null string does nothing.
    EXCEPINFO FInfo{};
};

} // namespace

std::u16string FromBstr(BSTR text) {
    return text ? std::u16string(reinterpret_cast<const char16_t*>(text), SysStringLen(text))
                : std::u16string();
}

// --- TComApartment ---------------------------------------------------------------------------

TComApartment::TComApartment() {
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // A thread already in another apartment keeps it and must not be uninitialised here.
    if (hr == RPC_E_CHANGED_MODE)
        return;
    if (FAILED(hr))
        throw Exception(u"COM cannot be initialised: " + HresultText(hr));
    // S_FALSE, for a thread already initialised in this mode, counts as success too and needs its
    // own CoUninitialize, so it sets the flag just as S_OK does.
    FInitialized = true;
}

TComApartment::~TComApartment() {
    if (FInitialized)
        CoUninitialize();
}

// --- TVariant --------------------------------------------------------------------------------

TVariant::TVariant() {
    VariantInit(&FValue);
}

TVariant::~TVariant() {
    VariantClear(&FValue);
}

// Delegating to the default constructor makes the value a valid empty one first: VariantCopy
// clears its target before it writes, and the destructor runs if the copy throws.
TVariant::TVariant(const TVariant& other) : TVariant() {
    *this = other;
}

TVariant& TVariant::operator=(const TVariant& other) {
    if (this != &other) {
        // VariantCopy frees the old contents, duplicates a string and adds a reference to an
        // object, so the two values are then cleared independently. The source is only read; the
        // cast satisfies the API's signature.
        const HRESULT hr = VariantCopy(&FValue, const_cast<VARIANT*>(&other.FValue));
        if (FAILED(hr))
            throw Exception(u"An automation value cannot be copied: " + HresultText(hr));
    }
    return *this;
}

// The bits are taken over as they are, without a new string or reference. The source must then be
// reset to empty, or both destructors would free the same contents.
TVariant::TVariant(TVariant&& other) noexcept : FValue(other.FValue) {
    VariantInit(&other.FValue);
}

TVariant& TVariant::operator=(TVariant&& other) noexcept {
    if (this != &other) {
        VariantClear(&FValue);
        FValue = other.FValue;
        VariantInit(&other.FValue);
    }
    return *this;
}

TVariant::TVariant(std::int32_t value) : TVariant() {
    FValue.vt = VT_I4;
    FValue.lVal = value;
}

TVariant::TVariant(long value) : TVariant() {
    FValue.vt = VT_I4;
    FValue.lVal = value;
}

TVariant::TVariant(bool value) : TVariant() {
    FValue.vt = VT_BOOL;
    // Automation's true is -1, all bits set, not the 1 that a C++ bool would convert to.
    FValue.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

TVariant::TVariant(std::u16string_view text) : TVariant() {
    // The type is set after the allocation: if NewBstr throws, the value is still empty and the
    // destructor finds nothing to free.
    FValue.bstrVal = NewBstr(text);
    FValue.vt = VT_BSTR;
}

TVariant::TVariant(const char16_t* text) : TVariant(std::u16string_view(text)) {}

TVariant::TVariant(IDispatch* object) : TVariant() {
    FValue.vt = VT_DISPATCH;
    FValue.pdispVal = object;
    // Clearing a VT_DISPATCH value releases its object, so the value needs a reference of its own;
    // a null object is allowed and stays null.
    if (object)
        object->AddRef();
}

TVariant TVariant::Missing() {
    TVariant missing;
    missing.FValue.vt = VT_ERROR;
    missing.FValue.scode = DISP_E_PARAMNOTFOUND;
    return missing;
}

TVariant TVariant::Reference(TVariant& target) {
    // A by-reference VARIANT owns nothing: clearing it leaves the target alone.
    TVariant reference;
    reference.FValue.vt = VT_VARIANT | VT_BYREF;
    reference.FValue.pvarVal = &target.FValue;
    return reference;
}

bool TVariant::IsNull() const {
    return FValue.vt == VT_NULL || FValue.vt == VT_EMPTY;
}

bool TVariant::IsInteger() const {
    switch (FValue.vt) {
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
        return true;
    default:
        return false;
    }
}

// The conversion goes into a fresh value and leaves this one unchanged. VariantChangeType follows
// automation's rules: the text "42" becomes 42 under VT_I4, while a 64-bit integer outside the
// 32-bit range fails.
TVariant TVariant::As(VARTYPE type, std::u16string_view failure) const {
    TVariant converted;
    const HRESULT hr = VariantChangeType(&converted.FValue, const_cast<VARIANT*>(&FValue), 0, type);
    if (FAILED(hr))
        throw Exception(std::u16string(failure) + u": " + HresultText(hr));
    return converted;
}

// An empty value converts to 0, but VT_NULL does not convert and raises the error; callers that
// expect nulls test IsNull first.
std::int32_t TVariant::AsInteger() const {
    return As(VT_I4, u"The value is not a 32-bit integer").FValue.lVal;
}

std::u16string TVariant::AsText() const {
    // Tested before converting, since VT_NULL has no conversion to a string and would raise an
    // error instead of giving the empty text.
    if (IsNull())
        return {};
    return FromBstr(As(VT_BSTR, u"The value is not a text").FValue.bstrVal);
}

// --- TDispatch -------------------------------------------------------------------------------

// The members called so far, by name as the caller spells it: an object has few.
struct TDispatch::TMemberIds {
    // Searched from the front with an exact comparison, so the same member spelled in another case
    // gets a second entry with the same id.
    std::vector<std::pair<std::u16string, DISPID>> Known;
};

TDispatch::TDispatch(IDispatch* object) : TDispatch(nullptr, object) {}

// Adds no reference: the one passed in becomes this object's own and is released by the
// destructor.
TDispatch::TDispatch(std::shared_ptr<TComApartment> apartment, IDispatch* object)
    : FApartment(std::move(apartment)), FObject(object), FIds(std::make_shared<TMemberIds>()) {}

TDispatch TDispatch::Create(std::u16string_view progId) {
    return Create(nullptr, progId);
}

TDispatch TDispatch::Create(std::shared_ptr<TComApartment> apartment, std::u16string_view progId) {
    return TComClass(progId).New(std::move(apartment));
}

TDispatch::TDispatch(const TDispatch& other)
    : FApartment(other.FApartment), FObject(other.FObject), FIds(other.FIds) {
    if (FObject)
        FObject->AddRef();
}

TDispatch& TDispatch::operator=(const TDispatch& other) {
    if (this != &other)
        *this = TDispatch(other);
    return *this;
}

// The source is left without object and id table. It can still be destroyed or assigned to, and
// Invoke refuses it because its object is null.
TDispatch::TDispatch(TDispatch&& other) noexcept
    : FApartment(std::move(other.FApartment)), FObject(std::exchange(other.FObject, nullptr)),
      FIds(std::move(other.FIds)) {}

TDispatch& TDispatch::operator=(TDispatch&& other) noexcept {
    if (this != &other) {
        // The object goes before the apartment that it may need.
        if (FObject)
            FObject->Release();
        FObject = std::exchange(other.FObject, nullptr);
        FApartment = std::move(other.FApartment);
        FIds = std::move(other.FIds);
    }
    return *this;
}

// The body runs before the members are destroyed, so the object is released while FApartment still
// holds COM open, even if this is the apartment's last user.
TDispatch::~TDispatch() {
    if (FObject)
        FObject->Release();
}

// Looks in the shared table first and asks the object only for a name not seen yet. It needs a
// non-null object and table, which Invoke ensures by testing FObject before calling.
DISPID TDispatch::MemberId(std::u16string_view member) const {
    for (const auto& [name, id] : FIds->Known)
        if (name == member)
            return id;
    const std::u16string name(member);
    LPOLESTR names[] = {const_cast<LPOLESTR>(W(name))};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = FObject->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        throw Exception(u"The automation member " + name + u" is unknown: " + HresultText(hr));
    // Reached only on success, so an unknown name is not remembered and is asked for again at the
    // next call.
    FIds->Known.emplace_back(name, id);
    return id;
}

TVariant TDispatch::Invoke(std::u16string_view member, WORD flags,
                           std::initializer_list<TVariant> args, const TVariant* value) const {
    if (!FObject)
        throw Exception(u"No automation object for " + std::u16string(member));
    const DISPID id = MemberId(member);
    // The object takes the arguments last first; a value put comes first, named as such. The
    // copies share what the arguments own: the call only reads them. They are few, and kept on
    // the stack: commands run once per row, where a heap block per call adds up.
    VARIANT onStack[6];
    std::vector<VARIANT> onHeap;
    const std::size_t count = args.size() + (value ? 1 : 0);
    VARIANT* values = onStack;
    // Six values fit on the stack, the value put included: a put with six index arguments makes
    // seven and goes to the heap.
    if (count > std::size(onStack)) {
        onHeap.resize(count);
        values = onHeap.data();
    }
    std::size_t next = 0;
    if (value)
        values[next++] = value->Value();
    // For Put(u"Value", {property}, v) this gives values[0] = v and values[1] = property, with a
    // count of 2. No copy is cleared afterwards, since the TVariants in args still own the
    // contents.
    for (auto it = std::rbegin(args); it != std::rend(args); ++it)
        values[next++] = it->Value();
    // A property put must mark its new value with this reserved id as the one named argument, for
    // a put by reference as well; other calls pass no names.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{values, value ? &named : nullptr, static_cast<UINT>(count), value ? 1u : 0u};
    TVariant result;
    TExcepInfo info;
    UINT badArgument = 0;
    HRESULT hr = FObject->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                 value ? nullptr : result.Get(), info.Get(), &badArgument);
    // An object's own description is the message as the object wrote it (a provider's text
    // reaches the user unchanged); without one the member and the system's text say what failed.
    if (hr == DISP_E_EXCEPTION) {
        const std::u16string description = info.Description();
        if (!description.empty())
            throw Exception(description);
        // DISP_E_EXCEPTION says only that the object raised an error, so its own code takes over
        // for the message where it gives one.
        hr = info.Code(hr);
    }
    if (FAILED(hr))
        throw Exception(std::u16string(member) + u" failed: " + HresultText(hr));
    return result;
}

TVariant TDispatch::Get(std::u16string_view member, std::initializer_list<TVariant> args) const {
    // Both flags are passed because the caller need not know whether the name is a property or a
    // method with a result.
    return Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
}

TDispatch TDispatch::Object(std::u16string_view member,
                            std::initializer_list<TVariant> args) const {
    const TVariant result = Get(member, args);
    if (result.Value().vt != VT_DISPATCH || !result.Value().pdispVal)
        throw Exception(std::u16string(member) + u" gave no automation object");
    IDispatch* object = result.Value().pdispVal;
    // The TVariant releases its reference when this function returns, so the new TDispatch needs
    // one of its own.
    object->AddRef();
    // Passing the apartment on keeps COM initialised for as long as the object reached from this
    // one lives.
    return TDispatch(FApartment, object);
}

TVariant TDispatch::Call(std::u16string_view member, std::initializer_list<TVariant> args) const {
    return Invoke(member, DISPATCH_METHOD, args);
}

void TDispatch::Put(std::u16string_view member, const TVariant& value) const {
    Put(member, {}, value);
}

void TDispatch::Put(std::u16string_view member, std::initializer_list<TVariant> args,
                    const TVariant& value) const {
    Invoke(member, DISPATCH_PROPERTYPUT, args, &value);
}

void TDispatch::PutRef(std::u16string_view member, const TDispatch& object) const {
    // Holds its own reference to the object during the call; an empty TDispatch is passed as a
    // null object.
    const TVariant reference(object.Interface());
    Invoke(member, DISPATCH_PROPERTYPUTREF, {}, &reference);
}

// --- TComClass -------------------------------------------------------------------------------

TComClass::~TComClass() {
    if (FFactory)
        FFactory->Release();
}

TDispatch TComClass::New(std::shared_ptr<TComApartment> apartment) {
    HRESULT hr = S_OK;
    if (!FFactory) {
        CLSID clsid;
        hr = CLSIDFromProgID(W(FProgId), &clsid);
        if (SUCCEEDED(hr))
            hr = CoGetClassObject(clsid, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, nullptr,
                                  IID_IClassFactory, reinterpret_cast<void**>(&FFactory));
    }
    IDispatch* object = nullptr;
    if (SUCCEEDED(hr))
        hr = FFactory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object));
    if (FAILED(hr))
        throw Exception(u"The automation object " + FProgId + u" cannot be created: " +
                        HresultText(hr));
    return TDispatch(std::move(apartment), object);
}
