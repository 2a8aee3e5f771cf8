/*
 * Converts between late-bound VARIANTs and catalog values, with GetText building on GetValue.
 */
#include "platform/win32/com/Win32CatalogValues.h"

#include "core/Text.h"

TCatalogValue GetValue(const TDispatch& object, std::u16string_view member,
                       std::initializer_list<TVariant> args) {
    const TVariant result = object.Get(member, args);
    // Booleans are taken first, or the text conversion at the end would catch them.
    if (result.Value().vt == VT_BOOL)
        return result.Value().boolVal != VARIANT_FALSE;
    const std::u16string name(member);
    // A VT_I8 of 5000000000 does not fit VT_I4 and raises.
    if (result.IsInteger())
        return std::int32_t{
            result.As(VT_I4, name + u" gave an integer beyond 32 bits").Value().lVal};
    return FromBstr(result.As(VT_BSTR, name + u" gave a value that is not text").Value().bstrVal);
}

std::u16string GetText(const TDispatch& object, std::u16string_view member) {
    const TCatalogValue value = GetValue(object, member);
    if (const auto* text = std::get_if<std::u16string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return IntToStr(*number);
    // Text and integer have returned by now, so a boolean is what remains.
    return std::get<bool>(value) ? u"True" : u"False";
}

void PutValue(const TDispatch& object, std::u16string_view member,
              std::initializer_list<TVariant> args, const TCatalogValue& value) {
    // The visitor picks the TVariant constructor by the type held, so the kind of the value
    // decides the kind of the VARIANT.
    object.Put(member, args, std::visit([](const auto& v) { return TVariant(v); }, value));
}
