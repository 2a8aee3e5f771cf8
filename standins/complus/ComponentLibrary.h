#pragma once
// What the stand-in catalog learns from a component library: the components that the library
// lists in its RCDATA resource "COMPONENTS" and the library's bitness. The resource is UTF-8
// text, one component a line: ProgID, CLSID in braces and threading model, separated by blanks
// ("Hubcore.Relay {5A0F...} Both").

#include "core/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TLibraryComponent {
    std::u16string ProgID;
    std::u16string CLSID;            // upper case, in braces
    std::int32_t ThreadingModel = 0; // the catalog's numbering: Apartment 0 ... Neutral 4
};

struct TComponentLibrary {
    std::int32_t Bitness = 0; // the catalog's numbering: 1 for 32-bit, 2 for 64-bit
    std::vector<TLibraryComponent> Components;
};

// Reads the library file through the file-system port.
TComponentLibrary ReadComponentLibrary(std::u16string_view fileName);
// Reads a library image; raises an error naming the file when it is no DLL or lists no
// components.
TComponentLibrary ParseComponentLibrary(const TBytes& image, std::u16string_view fileName);
