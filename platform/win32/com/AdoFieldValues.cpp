/*
 * Converts field values to VARIANTs for ADO and back. ToVariant fills the VARIANT that matches the
 * value's own type; FromVariant folds ADO's wider choice into fewer kinds, so integers become
 * 64-bit and single, currency and decimal numbers become double. Byte arrays are copied both ways,
 * so neither side keeps a pointer into the other's memory.
 */
#include "platform/win32/com/AdoFieldValues.h"

#include "core/Errors.h"
#include "core/Text.h"

#include <windows.h>

#include <oleauto.h>

#include <cstring>

namespace {

TBytes FromByteArray(SAFEARRAY* array) {
    void* data = nullptr;
    LONG low = 0, high = -1;
    SafeArrayGetLBound(array, 1, &low);
    SafeArrayGetUBound(array, 1, &high);
    SafeArrayAccessData(array, &data);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // Both bounds are inclusive: 0 to 9 gives 10 bytes, and an empty array, 0 to -1, gives none.
    TBytes out(bytes, bytes + (high - low + 1));
    SafeArrayUnaccessData(array);
    return out;
}

} // namespace

TVariant ToVariant(const TFieldValue& value) {
    if (auto b = std::get_if<bool>(&value))
        return TVariant(*b);
    if (auto s = std::get_if<std::u16string>(&value))
        return TVariant(*s);
    TVariant out;
    VARIANT& v = *out.Get();
    // Null is tested first, because the last branch takes whatever is left to be bytes.
    if (IsNull(value)) {
        v.vt = VT_NULL;
    } else if (auto n = std::get_if<std::int64_t>(&value)) {
        v.vt = VT_I8;
        v.llVal = *n;
    } else if (auto d = std::get_if<double>(&value)) {
        v.vt = VT_R8;
        v.dblVal = *d;
    } else if (auto t = std::get_if<TDateTime>(&value)) {
        v.vt = VT_DATE; // the same day count as TDateTime
        v.date = t->Value;
    } else {
        const TBytes& bytes = std::get<TBytes>(value);
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
        if (!array)
            throw Exception(u"Out of memory");
        void* data = nullptr;
        SafeArrayAccessData(array, &data);
        if (!bytes.empty())
            std::memcpy(data, bytes.data(), bytes.size());
        // Unlocked before out takes ownership, since a locked array cannot be destroyed.
        SafeArrayUnaccessData(array);
        v.vt = VT_ARRAY | VT_UI1;
        v.parray = array;
    }
    return out;
}

TFieldValue FromVariant(const TVariant& value) {
    // Raises for an unsigned 64-bit value above the signed range.
    if (value.IsInteger())
        return std::int64_t{value.As(VT_I8, u"An integer that does not convert").Value().llVal};
    const VARIANT& v = value.Value();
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
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL:
        return value.As(VT_R8, u"A number that does not convert to floating point").Value().dblVal;
    case VT_ARRAY | VT_UI1:
        return FromByteArray(v.parray);
    default:
        throw Exception(u"A value of a kind the data layer does not hold (VARIANT type " +
                        IntToStr(v.vt) + u")");
    }
}
