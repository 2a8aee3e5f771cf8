/*
 * Wraps COM automation so that callers deal in C++ values and exceptions. TAdoVariant owns one
 * VARIANT and clears it when destroyed; TAdoObject owns one reference to an IDispatch. Call,
 * GetProperty and SetProperty all go through Invoke, which looks the member up by name, passes the
 * arguments and turns a failed HRESULT into an Exception. ToVariant and FromVariant translate
 * between VARIANTs and the field values of the data layer. COM must already be initialized on the
 * calling thread.
 */
#include "platform/win32/AdoDispatch.h"

#include "foundation/Errors.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Text.h"

#include <vector>
#include <windows.h>

namespace {

// The length comes from the BSTR itself, so embedded zero characters survive. A null BSTR is a
// regular way to write an empty string.
std::u16string FromBstr(BSTR text) {
    return text ? std::u16string(reinterpret_cast<const char16_t*>(text), SysStringLen(text))
                : std::u16string();
}

// The caller owns the new BSTR. Here it goes into a TAdoVariant, whose destructor frees it.
BSTR ToBstr(std::u16string_view text) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                             static_cast<UINT>(text.size()));
}

// The server's own description wins over the general system text for hr. Its text is copied into
// the exception, so the caller may free info afterwards.
[[noreturn]] void Fail(std::u16string_view what, HRESULT hr, const EXCEPINFO* info = nullptr) {
    if (info && info->bstrDescription && SysStringLen(info->bstrDescription) > 0)
        throw Exception(FromBstr(info->bstrDescription));
    throw Exception(std::u16string(what) + u": " + SysErrorMessage(static_cast<unsigned long>(hr)));
}

} // namespace

// --- TAdoVariant -----------------------------------------------------------------------------

TAdoVariant::TAdoVariant() {
    VariantInit(&FValue);
}
TAdoVariant::~TAdoVariant() {
    VariantClear(&FValue);
}
// The default constructor runs first because VariantCopy clears its target, which must therefore
// be a valid VARIANT. The copy gets its own string or array, or a further reference to an object.
TAdoVariant::TAdoVariant(const TAdoVariant& other) : TAdoVariant() {
    VariantCopy(&FValue, const_cast<VARIANT*>(&other.FValue));
}
TAdoVariant& TAdoVariant::operator=(const TAdoVariant& other) {
    if (this != &other)
        VariantCopy(&FValue, const_cast<VARIANT*>(&other.FValue));
    return *this;
}
TAdoVariant::TAdoVariant(long value) : TAdoVariant() {
    FValue.vt = VT_I4;
    FValue.lVal = value;
}
TAdoVariant::TAdoVariant(bool value) : TAdoVariant() {
    FValue.vt = VT_BOOL;
    // Automation's true is VARIANT_TRUE, which is -1, not the 1 that a C++ bool would convert to.
    FValue.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}
TAdoVariant::TAdoVariant(std::u16string_view text) : TAdoVariant() {
    FValue.vt = VT_BSTR;
    FValue.bstrVal = ToBstr(text);
}
TAdoVariant::TAdoVariant(IDispatch* object) : TAdoVariant() {
    FValue.vt = VT_DISPATCH;
    FValue.pdispVal = object;
    // VariantClear releases the object in the destructor, so the variant needs a reference of its
    // own.
    if (object)
        object->AddRef();
}
TAdoVariant TAdoVariant::Missing() {
    TAdoVariant v;
    v.FValue.vt = VT_ERROR;
    v.FValue.scode = DISP_E_PARAMNOTFOUND;
    return v;
}
// VT_EMPTY counts as null too; it is what a result holds when a call returned nothing.
bool TAdoVariant::IsNull() const {
    return FValue.vt == VT_NULL || FValue.vt == VT_EMPTY;
}
// Converts as automation does: the text "12" gives 12 and VT_EMPTY gives 0, but VT_NULL raises the
// error. A VT_I4 owns no memory, so the converted value needs no clearing.
long TAdoVariant::AsLong() const {
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&FValue), 0, VT_I4)))
        throw Exception(u"Not a number");
    return converted.lVal;
}
std::u16string TAdoVariant::AsText() const {
    if (IsNull())
        return {};
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&FValue), 0, VT_BSTR)))
        throw Exception(u"Not a text");
    // The conversion allocated this BSTR, so the text is copied out before VariantClear frees it.
    std::u16string text = FromBstr(converted.bstrVal);
    VariantClear(&converted);
    return text;
}

TAdoVariant ToVariant(const TFieldValue& value) {
    TAdoVariant out;
    VARIANT& v = *out.Get();
    if (IsNull(value)) {
        v.vt = VT_NULL;
    } else if (auto n = std::get_if<std::int64_t>(&value)) {
        v.vt = VT_I8;
        v.llVal = *n;
    } else if (auto d = std::get_if<double>(&value)) {
        v.vt = VT_R8;
        v.dblVal = *d;
    } else if (auto b = std::get_if<bool>(&value)) {
        v.vt = VT_BOOL;
        v.boolVal = *b ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (auto t = std::get_if<TDateTime>(&value)) {
        v.vt = VT_DATE; // the same day count as TDateTime
        v.date = t->Value;
    } else if (auto s = std::get_if<std::u16string>(&value)) {
        v.vt = VT_BSTR;
        v.bstrVal = ToBstr(*s);
    } else {
        // Bytes are the remaining case. A kind newly added to TFieldValue needs a branch above, or
        // std::get throws here.
        const TBytes& bytes = std::get<TBytes>(value);
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
        if (!array)
            throw Exception(u"Out of memory");
        void* data = nullptr;
        SafeArrayAccessData(array, &data);
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!bytes.empty())
            memcpy(data, bytes.data(), bytes.size());
        SafeArrayUnaccessData(array);
        // From here on the variant owns the array, and VariantClear destroys it.
        v.vt = VT_ARRAY | VT_UI1;
        v.parray = array;
    }
    return out;
}

// The result is an independent copy; v stays with the caller, who still has to clear it. The type
// must match exactly, so a value passed by reference (VT_BYREF) ends in the error.
TFieldValue FromVariant(const VARIANT& v) {
    switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return std::monostate{};
    case VT_BOOL:
        return v.boolVal != VARIANT_FALSE;
    case VT_DATE:
        return TDateTime{v.date};
    case VT_BSTR:
        return FromBstr(v.bstrVal);
    // Currency and decimal values become doubles too, so digits beyond about the fifteenth can be
    // lost.
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL: {
        VARIANT d;
        VariantInit(&d);
        if (FAILED(VariantChangeType(&d, const_cast<VARIANT*>(&v), 0, VT_R8)))
            throw Exception(u"A number that does not convert to floating point");
        return d.dblVal;
    }
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_INT:
    case VT_UINT: {
        VARIANT n;
        VariantInit(&n);
        if (FAILED(VariantChangeType(&n, const_cast<VARIANT*>(&v), 0, VT_I8)))
            throw Exception(u"An integer that does not convert");
        return static_cast<std::int64_t>(n.llVal);
    }
    case VT_ARRAY | VT_UI1: {
        void* data = nullptr;
        LONG low = 0, high = -1;
        SafeArrayGetLBound(v.parray, 1, &low);
        SafeArrayGetUBound(v.parray, 1, &high);
        SafeArrayAccessData(v.parray, &data);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // Both bounds are inclusive: 0 and 4 give five bytes, while an empty array with 0 and -1
        // gives none.
        TBytes out(bytes, bytes + (high - low + 1));
        SafeArrayUnaccessData(v.parray);
        return out;
    }
    default:
        throw Exception(u"A value of a kind the data layer does not hold (VARIANT type " +
                        IntToStr(v.vt) + u")");
    }
}

// --- TAdoObject ----------------------------------------------------------------------------

TAdoObject::TAdoObject(IDispatch* object) : FObject(object) {}
TAdoObject::~TAdoObject() {
    if (FObject)
        FObject->Release();
}
TAdoObject::TAdoObject(const TAdoObject& other) : FObject(other.FObject) {
    if (FObject)
        FObject->AddRef();
}
// The new reference is taken before the old one is released. In a self-assignment the other order
// could destroy the object while it is still needed.
TAdoObject& TAdoObject::operator=(const TAdoObject& other) {
    if (other.FObject)
        other.FObject->AddRef();
    if (FObject)
        FObject->Release();
    FObject = other.FObject;
    return *this;
}

TAdoObject TAdoObject::Create(const wchar_t* progId) {
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(progId, &clsid);
    if (FAILED(hr))
        Fail(u"Class " + FromW(progId) + u" is not registered", hr);
    IDispatch* object = nullptr;
    // The server may be a DLL in this process or a separate local program. The reference obtained
    // here passes to the TAdoObject without another AddRef.
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(&object));
    if (FAILED(hr))
        Fail(u"Cannot create " + FromW(progId), hr);
    return TAdoObject(object);
}

// The name is resolved again on each call, and no member ids are kept.
TAdoVariant TAdoObject::Invoke(std::u16string_view name, WORD flags,
                               std::initializer_list<TAdoVariant> args) {
    if (!FObject)
        throw Exception(u"No automation object for " + std::u16string(name));
    std::u16string member(name);
    LPOLESTR names[] = {reinterpret_cast<LPOLESTR>(member.data())};
    DISPID id = 0;
    HRESULT hr = FObject->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        Fail(u"Unknown member " + member, hr);
    // Arguments go in reverse order.
    std::vector<VARIANT> values(args.size());
    // The array holds plain bitwise copies whose strings and objects still belong to args, so it
    // is not cleared. With two arguments, the first lands in values[1] and the second in
    // values[0].
    std::size_t k = args.size();
    for (const auto& arg : args)
        values[--k] = arg.Value();
    DISPPARAMS params{values.data(), nullptr, static_cast<UINT>(values.size()), 0};
    // Automation requires the new value of a property to be passed as a named argument with this
    // id. Named arguments come first in the array, and the value, given last, is at index 0 after
    // the reversal.
    DISPID named = DISPID_PROPERTYPUT;
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.rgdispidNamedArgs = &named;
        params.cNamedArgs = 1;
    }
    TAdoVariant result;
    EXCEPINFO info{};
    UINT badArg = 0;
    hr = FObject->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result.Get(), &info,
                         &badArg);
    if (FAILED(hr)) {
        const std::u16string what = u"Call of " + member;
        // Fail always throws. The strings in info belong to the caller of IDispatch::Invoke, so
        // they are freed here once the exception has copied the message.
        try {
            Fail(what, hr, &info);
        } catch (...) {
            SysFreeString(info.bstrSource);
            SysFreeString(info.bstrDescription);
            SysFreeString(info.bstrHelpFile);
            throw;
        }
    }
    return result;
}

TAdoVariant TAdoObject::Call(std::u16string_view name, std::initializer_list<TAdoVariant> args) {
    return Invoke(name, DISPATCH_METHOD, args);
}

TAdoVariant TAdoObject::GetProperty(std::u16string_view name,
                                    std::initializer_list<TAdoVariant> args) {
    // Both flags are set, so a member that the server implements as a method with a result can be
    // read as well.
    return Invoke(name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args);
}

TAdoObject TAdoObject::GetObject(std::u16string_view name,
                                 std::initializer_list<TAdoVariant> args) {
    TAdoVariant value = GetProperty(name, args);
    if (value.Value().vt != VT_DISPATCH || !value.Value().pdispVal)
        throw Exception(u"The member " + std::u16string(name) + u" is not an object");
    IDispatch* object = value.Value().pdispVal;
    // The local variant drops its reference on return, so the returned object needs another one.
    object->AddRef();
    return TAdoObject(object);
}

void TAdoObject::SetProperty(std::u16string_view name, const TAdoVariant& value) {
    Invoke(name, DISPATCH_PROPERTYPUT, {value});
}

// Assigns the object itself, like Set in VBScript, whereas SetProperty makes a plain value
// assignment.
void TAdoObject::SetReference(std::u16string_view name, const TAdoObject& object) {
    Invoke(name, DISPATCH_PROPERTYPUTREF, {TAdoVariant(object.Get())});
}
