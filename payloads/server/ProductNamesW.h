#pragma once
// The product's names (foundation/ProductNames.h) as the Windows API takes them: on Windows a
// wchar_t is a UTF-16 unit, as a char16_t is, and every name is a literal that ends in a null.
#include "foundation/ProductNames.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* WideName(std::u16string_view name) {
    return reinterpret_cast<const wchar_t*>(name.data());
}
