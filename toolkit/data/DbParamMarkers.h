#pragma once
// Colon-prefixed parameter markers in a command text (":name"): each becomes one positional
// parameter "?". Markers are not looked for inside string literals, quoted or bracketed names
// and comments; "::" stands for one colon.

#include <string>
#include <string_view>
#include <vector>

struct TParamMarkers {
    std::u16string Text;               // the command text with "?" in place of each marker
    std::vector<std::u16string> Names; // the marker names, in order of appearance
};

TParamMarkers ParseParamMarkers(std::u16string_view text);
