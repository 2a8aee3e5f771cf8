/*
 * Calls members of COM automation objects by name and turns the results into catalog values.
 * Object, Get, Put and Call share one helper, Invoke, which looks the name up on the object,
 * builds the argument VARIANTs, makes the call and raises an Exception if it fails. A TDispatch
 * owns one reference to its object and a share of the apartment, so the apartment lives until the
 * last object made from it is gone. For that reason an object is released before its share of the
 * apartment is dropped.
 */
#include "platform/win32/Win32Dispatch.h"

#include "foundation/Errors.h"
#include "foundation/Format.h"
#include "foundation/Text.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Text.h"

#include <windows.h>

#include <oleauto.h>

#include <iterator>
#include <utility>
#include <vector>

namespace {

// A VARIANT that clears itself.
struct TVariant {
    VARIANT V;
    TVariant() { VariantInit(&V); }
    explicit TVariant(const TCatalogValue& value) {
        VariantInit(&V);
        if (const auto* text = std::get_if<std::u16string>(&value)) {
            V.vt = VT_BSTR;
            // The length is passed, so embedded zero characters survive, and an empty text still
            // gives an allocated BSTR; a null result therefore means that memory ran out.
            V.bstrVal = SysAllocStringLen(W(*text), static_cast<UINT>(text->size()));
            if (!V.bstrVal)
                throw Exception(u"Out of memory for an automation string");
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            V.vt = VT_BOOL;
            V.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
        } else {
            V.vt = VT_I4;
            V.lVal = std::get<std::int32_t>(value);
        }
    }
    ~TVariant() { VariantClear(&V); }
    TVariant(const TVariant&) = delete;
    TVariant& operator=(const TVariant&) = delete;
};

bool IsInteger(VARTYPE type) {
    switch (type) {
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

std::u16string HresultText(HRESULT hr) {
    return Format(u"%s (0x%.8x)",
                  {SysErrorMessage(static_cast<unsigned long>(hr)), static_cast<unsigned>(hr)});
}

// Frees the strings the server handed over in info, so they must not be read after this call. The
// object's own description is preferred; without one the system's text for the code is used.
std::u16string ExceptionText(EXCEPINFO& info, HRESULT hr) {
    // A server may postpone filling in the strings until this callback runs, so it comes before
    // the description is read.
    if (info.pfnDeferredFillIn)
        info.pfnDeferredFillIn(&info);
    std::u16string text =
        info.bstrDescription ? Trim(FromW(info.bstrDescription)) : std::u16string();
    // The server's own code says more than hr, which is DISP_E_EXCEPTION here: with scode
    // 0x80070005 the message ends in that code, not in 0x80020009.
    const HRESULT code = info.scode ? info.scode : hr;
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    return text.empty() ? HresultText(code)
                        : Format(u"%s (0x%.8x)", {text, static_cast<unsigned>(code)});
}

} // namespace

TComApartment::TComApartment() {
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // A thread already in another apartment keeps it and must not be uninitialised here.
    if (hr == RPC_E_CHANGED_MODE)
        return;
    if (FAILED(hr))
        throw Exception(u"COM cannot be initialised: " + HresultText(hr));
    // S_FALSE, for a thread already initialised in this mode, lands here too and also has to be
    // balanced by CoUninitialize.
    FInitialized = true;
}

// Has to run on the thread that constructed the object, as COM counts initialisations per thread.
TComApartment::~TComApartment() {
    if (FInitialized)
        CoUninitialize();
}

TDispatch TDispatch::Create(std::shared_ptr<TComApartment> apartment, std::u16string_view progId) {
    const std::u16string name(progId);
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(W(name), &clsid);
    IDispatch* object = nullptr;
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(&object));
    if (FAILED(hr))
        throw Exception(u"The automation object " + name + u" cannot be created: " +
                        HresultText(hr));
    return TDispatch(std::move(apartment), object);
}

TDispatch::TDispatch(std::shared_ptr<TComApartment> apartment, IDispatch* object)
    : FApartment(std::move(apartment)), FObject(object) {}

TDispatch::TDispatch(TDispatch&& other) noexcept
    : FApartment(std::move(other.FApartment)), FObject(std::exchange(other.FObject, nullptr)) {}

TDispatch& TDispatch::operator=(TDispatch&& other) noexcept {
    if (this != &other) {
        // Released while the old apartment share is still held, since dropping that share may
        // uninitialise COM.
        if (FObject)
            FObject->Release();
        FObject = std::exchange(other.FObject, nullptr);
        FApartment = std::move(other.FApartment);
    }
    return *this;
}

TDispatch::~TDispatch() {
    if (FObject)
        FObject->Release();
}

namespace {

void Invoke(IDispatch* object, std::u16string_view member, WORD flags,
            std::initializer_list<TCatalogValue> args, const TCatalogValue* putValue,
            VARIANT* result) {
    std::u16string name(member);
    LPOLESTR names[] = {const_cast<LPOLESTR>(W(name))};
    DISPID id = DISPID_UNKNOWN;
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        throw Exception(u"The automation member " + name + u" is unknown: " + HresultText(hr));
    // Arguments go in reverse order, the value put last in the list first.
    std::vector<std::unique_ptr<TVariant>> held;
    // The put value is the named argument and must stand first: arguments a, b with value x become
    // x, b, a.
    if (putValue)
        held.push_back(std::make_unique<TVariant>(*putValue));
    for (auto it = std::rbegin(args); it != std::rend(args); ++it)
        held.push_back(std::make_unique<TVariant>(*it));
    // These are bitwise copies; held still owns the strings, so it must live past the call and the
    // copies must not be cleared.
    std::vector<VARIANT> values;
    for (const auto& v : held)
        values.push_back(v->V);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{values.data(), putValue ? &named : nullptr, static_cast<UINT>(values.size()),
                      putValue ? 1u : 0u};
    EXCEPINFO info{};
    UINT badArgument = 0;
    hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, &info,
                        &badArgument);
    if (hr == DISP_E_EXCEPTION)
        throw Exception(name + u" failed: " + ExceptionText(info, hr));
    if (FAILED(hr))
        throw Exception(name + u" failed: " + HresultText(hr));
}

} // namespace

TDispatch TDispatch::Object(std::u16string_view member, std::initializer_list<TCatalogValue> args) {
    TVariant result;
    // Both flags are given because the caller does not say whether the member is a method or a
    // property.
    Invoke(FObject, member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, nullptr, &result.V);
    if (result.V.vt != VT_DISPATCH || !result.V.pdispVal)
        throw Exception(std::u16string(member) + u" gave no automation object");
    IDispatch* object = result.V.pdispVal;
    // The local result releases its own reference on leaving, so the returned TDispatch needs one
    // for itself.
    object->AddRef();
    return TDispatch(FApartment, object);
}

TCatalogValue TDispatch::Get(std::u16string_view member,
                             std::initializer_list<TCatalogValue> args) {
    TVariant result;
    Invoke(FObject, member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, nullptr, &result.V);
    if (result.V.vt == VT_BOOL)
        return result.V.boolVal != VARIANT_FALSE;
    TVariant converted;
    HRESULT hr;
    if (IsInteger(result.V.vt)) {
        // VT_UI4 4294967295 overflows VT_I4 and raises, while VT_I8 5 comes back as 5.
        hr = VariantChangeType(&converted.V, &result.V, 0, VT_I4);
        if (FAILED(hr))
            throw Exception(std::u16string(member) + u" gave an integer beyond 32 bits: " +
                            HresultText(hr));
        return std::int32_t{converted.V.lVal};
    }
    // An empty VARIANT converts to an empty text, but VT_NULL does not convert and raises.
    hr = VariantChangeType(&converted.V, &result.V, 0, VT_BSTR);
    if (FAILED(hr))
        throw Exception(std::u16string(member) + u" gave a value that is not text: " +
                        HresultText(hr));
    return FromW(converted.V.bstrVal);
}

void TDispatch::Put(std::u16string_view member, std::initializer_list<TCatalogValue> args,
                    const TCatalogValue& value) {
    Invoke(FObject, member, DISPATCH_PROPERTYPUT, args, &value, nullptr);
}

void TDispatch::Call(std::u16string_view member, std::initializer_list<TCatalogValue> args) {
    TVariant result;
    Invoke(FObject, member, DISPATCH_METHOD, args, nullptr, &result.V);
}
