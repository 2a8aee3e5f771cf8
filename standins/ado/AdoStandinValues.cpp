#include "standins/ado/AdoStandinValues.h"

#include "standins/ado/AdoErrors.h"

#include <oleauto.h>

#include <cstdint>
#include <cstring>

namespace {

enum : long {
    adEmpty = 0,
    adTinyInt = 16,
    adSmallInt = 2,
    adInteger = 3,
    adBigInt = 20,
    adUnsignedTinyInt = 17,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDecimal = 14,
    adNumeric = 131,
    adBoolean = 11,
    adDate = 7,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adBSTR = 8,
    adChar = 129,
    adVarChar = 200,
    adLongVarChar = 201,
    adWChar = 130,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adBinary = 128,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

enum : long {
    adFldUpdatable = 0x4,
    adFldUnknownUpdatable = 0x8,
    adFldFixed = 0x10,
    adFldIsNullable = 0x20,
    adFldMayBeNull = 0x40,
    adFldLong = 0x80,
};

// Picks the VARIANT type that holds a value of an ADO type. Decimal and numeric are kept as
// double, and a number not listed becomes text.
VARTYPE VariantTypeOf(long adoType) {
    switch (adoType) {
    case adTinyInt:
        return VT_I1;
    case adUnsignedTinyInt:
        return VT_UI1;
    case adSmallInt:
        return VT_I2;
    case adInteger:
        return VT_I4;
    case adBigInt:
        return VT_I8;
    case adSingle:
        return VT_R4;
    case adCurrency:
        return VT_CY;
    case adDouble:
    case adDecimal:
    case adNumeric:
        return VT_R8;
    case adBoolean:
        return VT_BOOL;
    case adDate:
    case adDBDate:
    case adDBTime:
    case adDBTimeStamp:
        return VT_DATE;
    case adBinary:
    case adVarBinary:
    case adLongVarBinary:
        return VT_ARRAY | VT_UI1;
    case adEmpty:
        return VT_EMPTY;
    default:
        return VT_BSTR;
    }
}

TBytes BytesOf(SAFEARRAY* array) {
    // Bounds are inclusive: 0 to 3 means four bytes. An empty array has its upper bound one below
    // the lower, which gives a count of 0, as do these start values.
    LONG low = 0, high = -1;
    SafeArrayGetLBound(array, 1, &low);
    SafeArrayGetUBound(array, 1, &high);
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    TBytes out(bytes, bytes + (high - low + 1));
    SafeArrayUnaccessData(array);
    return out;
}

} // namespace

// The value must not be the same VARIANT as target, since target is cleared first.
void ConvertToAdoType(VARIANT& target, const VARIANT& value, long adoType) {
    VariantClear(&target);
    const VARTYPE type = VariantTypeOf(adoType);
    // Null and empty pass unchanged whatever the type, so a parameter can carry a null; type 0
    // accepts a value as it is.
    if (value.vt == VT_NULL || value.vt == VT_EMPTY || type == VT_EMPTY || value.vt == type) {
        if (FAILED(VariantCopy(&target, const_cast<VARIANT*>(&value))))
            throw adErrDataConversion;
        return;
    }
    // Past the branch above, nothing else is turned into bytes: text given for a binary type is
    // refused.
    if (type == (VT_ARRAY | VT_UI1))
        throw adErrDataConversion;
    if (FAILED(VariantChangeType(&target, const_cast<VARIANT*>(&value), 0, type)))
        throw adErrDataConversion;
}

// The long types 201, 203 and 205 are not among these, so TAdoStandinParameters accepts them
// without a size.
bool IsVariableLengthAdoType(long adoType) {
    switch (adoType) {
    case adChar:
    case adVarChar:
    case adWChar:
    case adVarWChar:
    case adBinary:
    case adVarBinary:
        return true;
    default:
        return false;
    }
}

void AssignEngineValue(TFieldValue& target, const VARIANT& value) {
    if (value.vt == VT_BSTR) {
        const auto* text = reinterpret_cast<const char16_t*>(value.bstrVal);
        if (auto* held = std::get_if<std::u16string>(&target))
            held->assign(text, SysStringLen(value.bstrVal));
        else
            target.emplace<std::u16string>(text, SysStringLen(value.bstrVal));
        return;
    }
    target = EngineValue(value);
}

TFieldValue EngineValue(const VARIANT& value) {
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return std::monostate{};
    case VT_BOOL:
        // VARIANT_TRUE is -1, so testing against false takes any nonzero value as true.
        return value.boolVal != VARIANT_FALSE;
    case VT_DATE:
        return TDateTime{value.date};
    case VT_BSTR:
        // The stored length is used, so zero characters inside the text are kept.
        return std::u16string(reinterpret_cast<const char16_t*>(value.bstrVal),
                              SysStringLen(value.bstrVal));
    case VT_ARRAY | VT_UI1:
        return BytesOf(value.parray);
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL: {
        VARIANT number;
        VariantInit(&number);
        if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_R8)))
            throw adErrDataConversion;
        return number.dblVal;
    }
    // The integer types arrive here and widen to 64 bits, for example a VT_I2 of 7 to an int64 of
    // 7; what cannot become an integer throws.
    default: {
        VARIANT number;
        VariantInit(&number);
        if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_I8)))
            throw adErrDataConversion;
        return std::int64_t{number.llVal};
    }
    }
}

void SetEngineValue(VARIANT& target, const TFieldValue& value) {
    // Frees what target held, so it must be an initialised VARIANT.
    VariantClear(&target);
    if (IsNull(value)) {
        target.vt = VT_NULL;
    } else if (const auto* n = std::get_if<std::int64_t>(&value)) {
        // Uses the smaller type where it fits: 2147483647 goes out as VT_I4, 2147483648 as VT_I8.
        if (*n >= INT32_MIN && *n <= INT32_MAX) {
            target.vt = VT_I4;
            target.lVal = static_cast<LONG>(*n);
        } else {
            target.vt = VT_I8;
            target.llVal = *n;
        }
    } else if (const auto* d = std::get_if<double>(&value)) {
        target.vt = VT_R8;
        target.dblVal = *d;
    } else if (const auto* b = std::get_if<bool>(&value)) {
        SetBool(target, *b);
    } else if (const auto* t = std::get_if<TDateTime>(&value)) {
        target.vt = VT_DATE;
        target.date = t->Value;
    } else if (const auto* s = std::get_if<std::u16string>(&value)) {
        SetText(target, *s);
    } else {
        const TBytes& bytes = std::get<TBytes>(value);
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
        if (!array)
            throw EAutomationError{E_OUTOFMEMORY, u"Out of memory"};
        void* data = nullptr;
        SafeArrayAccessData(array, &data);
        // An empty value still gives an array, of length 0, not a null; its data pointer may be
        // null, so memcpy is skipped.
        if (!bytes.empty())
            std::memcpy(data, bytes.data(), bytes.size());
        SafeArrayUnaccessData(array);
        // Set only once the array is filled; from here target owns it.
        target.vt = VT_ARRAY | VT_UI1;
        target.parray = array;
    }
}

long AdoTypeOf(const TFieldDef& field) {
    switch (field.DataType) {
    case TFieldType::String:
        return adVarChar;
    case TFieldType::WideString:
        return adVarWChar;
    case TFieldType::Integer:
        return adInteger;
    case TFieldType::Float:
        return adDouble;
    case TFieldType::Boolean:
        return adBoolean;
    case TFieldType::DateTime:
        return adDBTimeStamp;
    case TFieldType::Memo:
        return adLongVarWChar;
    case TFieldType::Blob:
        return adLongVarBinary;
    }
    return adVarWChar;
}

long AdoDefinedSizeOf(const TFieldDef& field) {
    switch (field.DataType) {
    case TFieldType::String:
    case TFieldType::WideString:
        return field.Size;
    case TFieldType::Integer:
        return 4;
    case TFieldType::Float:
        return 8;
    case TFieldType::Boolean:
        return 2;
    case TFieldType::DateTime:
        return 16;
    case TFieldType::Memo:
        return 1073741823;
    case TFieldType::Blob:
        return 2147483647;
    }
    return 0;
}

long AdoAttributesOf(const TFieldDef& field) {
    // A nullable integer gets 0x4 + 0x8 + 0x20 + 0x40 + 0x10 = 0x7C; a required blob gets 0x4 +
    // 0x8 + 0x80 = 0x8C.
    long attributes = adFldUpdatable | adFldUnknownUpdatable;
    if (!field.Required)
        attributes |= adFldIsNullable | adFldMayBeNull;
    if (field.DataType == TFieldType::Memo || field.DataType == TFieldType::Blob)
        attributes |= adFldLong;
    else if (field.DataType != TFieldType::String && field.DataType != TFieldType::WideString)
        attributes |= adFldFixed;
    return attributes;
}
