#pragma once
// The properties that the objects of the stand-in catalog's two collections have, with their
// kinds, access, defaults, ranges and the first system whose catalog has them. A property that
// the chosen system's catalog lacks is unknown, as it is to that catalog.

#include "platform/port/ComPlusCatalog.h"

#include <cstdint>
#include <string_view>

enum class TCatalogSystem { Windows2000, WindowsXP, WindowsServer2003 };
enum class TCatalogCollectionKind { Applications, Components };
enum class TPropertyKind { Text, Integer, Boolean };
enum class TPropertyAccess { ReadWrite, ReadOnly, WriteOnly, WriteOnce };

struct TCatalogProperty {
    std::u16string_view Name;
    TPropertyKind Kind;
    TPropertyAccess Access;
    TCatalogSystem Since;
    std::u16string_view TextDefault;
    std::int32_t IntegerDefault; // also the boolean default (0 or 1)
    std::int32_t Minimum;
    std::int32_t Maximum;
};

// The property of that exact name in the catalog of the given system, or nullptr.
const TCatalogProperty* FindCatalogProperty(TCatalogCollectionKind collection,
                                            std::u16string_view name, TCatalogSystem system);
TCatalogValue DefaultValue(const TCatalogProperty& property);
// Raises the catalog's refusal when the value does not fit the property's kind and range.
void CheckPropertyValue(const TCatalogProperty& property, const TCatalogValue& value);
