#pragma once
// A minimal DLL image without code that carries an RCDATA resource, as the component libraries
// carry their component lists: for tests of the stand-in catalog where no real library can be
// built.

#include "core/Text.h"

#include <string_view>

// machine: 0x14C (32-bit) or 0x8664 (64-bit).
TBytes MakeComponentLibraryImage(std::string_view resourceText, std::uint16_t machine = 0x8664,
                                 std::u16string_view resourceName = u"COMPONENTS");
