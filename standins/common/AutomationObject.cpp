/*
 * Answers late-bound calls on objects whose members are a table of named callbacks. Property,
 * IndexedProperty and Method fill the table; GetIDsOfNames turns a name into its table position
 * plus one, and Invoke takes that number back, hands the entry to Dispatch and turns what a
 * callback throws into an HRESULT and EXCEPINFO. Dispatch checks the kind of call and the
 * arguments before it runs the callback on a TAutomationArgs, which points into the caller's
 * DISPPARAMS and is valid for that call alone. The constructor and destructor keep a count of live
 * objects, and the value helpers at the end fill and convert VARIANTs for the callbacks.
 */
#include "standins/common/AutomationObject.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"

#include <oleauto.h>

namespace {

// Asks an object whether it is one of ours; answered only inside this library.
const IID IID_StandinObject = {
    0x6c0b1e52, 0x3d7a, 0x4f4e, {0x9a, 0x51, 0x2b, 0x8f, 0x0d, 0x63, 0x7e, 0x14}};

// Automation callers mark an omitted optional argument with this error code instead of shortening
// the list.
bool IsMissing(const VARIANTARG& arg) {
    return arg.vt == VT_ERROR && arg.scode == DISP_E_PARAMNOTFOUND;
}

void Fill(EXCEPINFO* info, const std::u16string& source, const std::u16string& text, HRESULT code) {
    if (!info)
        return;
    *info = EXCEPINFO{};
    info->bstrSource = SysAllocString(W(source));
    info->bstrDescription = SysAllocString(W(text));
    info->scode = code;
}

} // namespace

// --- arguments ----------------------------------------------------------------------------

TAutomationArgs::TAutomationArgs(const DISPPARAMS& params, bool put) {
    UINT positional = params.cArgs;
    if (put) {
        // The value put is the argument named DISPID_PROPERTYPUT.
        for (UINT i = 0; i < params.cNamedArgs; ++i)
            if (params.rgdispidNamedArgs[i] == DISPID_PROPERTYPUT)
                FValue = &params.rgvarg[i];
        if (!FValue)
            throw EAutomationError{DISP_E_PARAMNOTOPTIONAL, u"No value to put"};
        positional = params.cArgs - 1;
    } else if (params.cNamedArgs != 0) {
        throw EAutomationError{DISP_E_NONAMEDARGS, u"Named arguments are not accepted"};
    }
    // DISPPARAMS stores arguments last to first with the named ones in front, so walking down from
    // the end restores the call order. A method call (a, b) has b in rgvarg[0] and a in rgvarg[1],
    // giving FArgs {a, b}. A put of v at index x has cArgs 2, positional 1 and first 1, so just
    // rgvarg[1], the x, is taken.
    const UINT first = params.cArgs - positional;
    for (UINT i = params.cArgs; i > first; --i)
        FArgs.push_back(&params.rgvarg[i - 1]);
}

bool TAutomationArgs::Given(std::size_t index) const {
    // The range is checked first, because reading past the end throws std::out_of_range.
    return index < FArgs.size() && !IsMissing((*this)[index]);
}

const VARIANT& TAutomationArgs::operator[](std::size_t index) const {
    const VARIANTARG* arg = FArgs.at(index);
    if (arg->vt == (VT_VARIANT | VT_BYREF) && arg->pvarVal)
        return *arg->pvarVal;
    return *arg;
}

VARIANT* TAutomationArgs::Target(std::size_t index) const {
    VARIANTARG* arg = FArgs.at(index);
    return arg->vt == (VT_VARIANT | VT_BYREF) ? arg->pvarVal : nullptr;
}

// --- the object ---------------------------------------------------------------------------

namespace {
LONG gLiveObjects = 0;
}

TAutomationObject::TAutomationObject() {
    InterlockedIncrement(&gLiveObjects);
}
TAutomationObject::~TAutomationObject() {
    InterlockedDecrement(&gLiveObjects);
}

long LiveAutomationObjects() {
    return gLiveObjects;
}

HRESULT STDMETHODCALLTYPE TAutomationObject::QueryInterface(REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    // The private IID hands out the same IDispatch pointer as the public ones, which From relies
    // on when it casts the result back.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID_StandinObject)) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE TAutomationObject::AddRef() {
    return InterlockedIncrement(&FReferences);
}

ULONG STDMETHODCALLTYPE TAutomationObject::Release() {
    const LONG left = InterlockedDecrement(&FReferences);
    if (left == 0)
        delete this;
    // FReferences is gone once the object is deleted, so the local copy is returned.
    return left;
}

HRESULT STDMETHODCALLTYPE TAutomationObject::GetTypeInfoCount(UINT* count) {
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TAutomationObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info)
        *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE TAutomationObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count,
                                                           LCID, DISPID* ids) {
    if (!names || !ids || count == 0)
        return E_INVALIDARG;
    // Every id is set even on failure. Names after the first would be named arguments, which no
    // member here accepts.
    for (UINT i = 0; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    if (count != 1)
        return DISP_E_UNKNOWNNAME;
    const std::u16string name = FromW(names[0]);
    for (std::size_t i = 0; i < FMembers.size(); ++i) {
        if (SameText(FMembers[i].Name, name)) {
            // Ids start at 1 because 0 is DISPID_VALUE, the default member. The order of
            // registration decides them: the third member registered gets 3, and Invoke reads
            // FMembers[2]. With a repeated name the first one wins.
            ids[0] = static_cast<DISPID>(i + 1);
            return S_OK;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT STDMETHODCALLTYPE TAutomationObject::Invoke(DISPID id, REFIID, LCID, WORD flags,
                                                    DISPPARAMS* params, VARIANT* result,
                                                    EXCEPINFO* info, UINT*) {
    if (id < 1 || static_cast<std::size_t>(id) > FMembers.size())
        return DISP_E_MEMBERNOTFOUND;
    if (!params)
        return E_INVALIDARG;
    // The object stays alive while its member runs, whatever the member releases.
    AddRef();
    HRESULT hr = S_OK;
    try {
        hr = Dispatch(FMembers[id - 1], flags, *params, result);
    } catch (const EAutomationError& e) {
        // A wrong call is answered as IDispatch answers it; anything else is the object's error.
        if (HRESULT_FACILITY(e.Code) == FACILITY_DISPATCH) {
            // DISP_E_ codes such as DISP_E_TYPEMISMATCH go back directly and leave EXCEPINFO
            // alone; E_INVALIDARG belongs to another facility and becomes DISP_E_EXCEPTION with
            // its text.
            hr = e.Code;
        } else {
            Fill(info, Source(), e.Text, e.Code);
            hr = DISP_E_EXCEPTION;
        }
    } catch (const Exception& e) {
        Fill(info, ProviderSource(), e.Message(), E_FAIL);
        hr = DISP_E_EXCEPTION;
    } catch (const std::exception&) {
        Fill(info, Source(), u"Unspecified error", E_FAIL);
        hr = DISP_E_EXCEPTION;
    }
    // This may destroy the object, so from here on just the local hr is used.
    Release();
    return hr;
}

HRESULT TAutomationObject::Dispatch(const TMember& member, WORD flags, const DISPPARAMS& params,
                                    VARIANT* result) {
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        if (member.IsMethod)
            return DISP_E_MEMBERNOTFOUND;
        const TAutomationArgs args(params, true);
        if (args.Count() > member.Most || args.Count() < member.Required)
            return DISP_E_BADPARAMCOUNT;
        const bool byReference = (flags & DISPATCH_PROPERTYPUTREF) != 0;
        // A put by reference falls back to the plain put when the member has no separate handler
        // for it.
        const TPut& put = byReference && member.PutRef ? member.PutRef : member.Put;
        if (!put)
            return DISP_E_MEMBERNOTFOUND;
        put(args);
        return S_OK;
    }
    // Script callers may set the method and property-get flags together, so one matching bit is
    // enough.
    const bool wanted =
        member.IsMethod ? (flags & DISPATCH_METHOD) != 0 : (flags & DISPATCH_PROPERTYGET) != 0;
    if (!wanted)
        return DISP_E_MEMBERNOTFOUND;
    const TAutomationArgs args(params, false);
    if (args.Count() > member.Most)
        return DISP_E_BADPARAMCOUNT;
    // An argument can be counted and still be the omitted marker, so each required one is tested
    // as well.
    for (unsigned i = 0; i < member.Required; ++i)
        if (!args.Given(i))
            return DISP_E_PARAMNOTOPTIONAL;
    // A caller that discards the result passes null. The callback then writes to the local, and
    // clearing it releases any string or object it received.
    VARIANT local;
    VariantInit(&local);
    member.Get(args, result ? *result : local);
    VariantClear(&local);
    return S_OK;
}

TAutomationObject* TAutomationObject::From(const VARIANT& value) {
    const VARIANT& v =
        value.vt == (VT_VARIANT | VT_BYREF) && value.pvarVal ? *value.pvarVal : value;
    IUnknown* unknown = nullptr;
    if (v.vt == VT_DISPATCH)
        unknown = v.pdispVal;
    else if (v.vt == VT_UNKNOWN)
        unknown = v.punkVal;
    if (!unknown)
        return nullptr;
    // An object that does not know the private IID yields null, so the casts below act on nothing
    // but a TAutomationObject.
    void* ours = nullptr;
    if (FAILED(unknown->QueryInterface(IID_StandinObject, &ours)))
        return nullptr;
    // The caller holds the VARIANT's own reference for as long as it uses the object.
    auto* object = static_cast<TAutomationObject*>(static_cast<IDispatch*>(ours));
    object->Release();
    return object;
}

void TAutomationObject::Property(std::u16string_view name, TCall get, TPut put, TPut putRef) {
    FMembers.push_back(
        {std::u16string(name), false, 0, 0, std::move(get), std::move(put), std::move(putRef)});
}

void TAutomationObject::IndexedProperty(std::u16string_view name, TCall get, TPut put) {
    FMembers.push_back({std::u16string(name), false, 1, 1, std::move(get), std::move(put), {}});
}

void TAutomationObject::Method(std::u16string_view name, unsigned required, unsigned most,
                               TCall call) {
    FMembers.push_back({std::u16string(name), true, required, most, std::move(call), {}, {}});
}

// --- values -------------------------------------------------------------------------------

void SetText(VARIANT& target, std::u16string_view text) {
    // Clearing first frees what the target held, so the target must be an initialised VARIANT and
    // the text must not lie in its own string.
    VariantClear(&target);
    target.vt = VT_BSTR;
    target.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                       static_cast<UINT>(text.size()));
}

void SetLong(VARIANT& target, long value) {
    VariantClear(&target);
    target.vt = VT_I4;
    target.lVal = value;
}

void SetBool(VARIANT& target, bool value) {
    VariantClear(&target);
    target.vt = VT_BOOL;
    target.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void SetObject(VARIANT& target, IDispatch* object) {
    VariantClear(&target);
    target.vt = VT_DISPATCH;
    target.pdispVal = object;
    if (object)
        object->AddRef();
}

namespace {

// The value as the type; the caller clears what it gets.
VARIANT ChangeType(const VARIANT& value, VARTYPE type, const EAutomationError& wrongType) {
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, type)))
        throw wrongType;
    return converted;
}

} // namespace

std::u16string TextOf(const VARIANT& value, const EAutomationError& wrongType) {
    VARIANT converted = ChangeType(value, VT_BSTR, wrongType);
    // The length comes from the BSTR, so embedded null characters survive.
    std::u16string text(reinterpret_cast<const char16_t*>(converted.bstrVal),
                        SysStringLen(converted.bstrVal));
    VariantClear(&converted);
    return text;
}

long LongOf(const VARIANT& value, const EAutomationError& wrongType) {
    // A VT_I4 owns nothing, so there is nothing to clear. Text "12" gives 12; text "abc" or the
    // number 3000000000, too large for 32 bits, throws wrongType.
    return ChangeType(value, VT_I4, wrongType).lVal;
}

bool BoolOf(const VARIANT& value, const EAutomationError& wrongType) {
    return ChangeType(value, VT_BOOL, wrongType).boolVal != VARIANT_FALSE;
}
