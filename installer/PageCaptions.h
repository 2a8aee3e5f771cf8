#pragma once
// The heading and detail line of each wizard page in the three languages (Simplified,
// Traditional, English); "Tabvero" stands for the product name.

#include <array>
#include <string_view>

struct TPageCaption {
    std::array<std::u16string_view, 3> Heading;
    std::array<std::u16string_view, 3> Detail;
};

// The captions of the page of that name; empty texts for any other name.
TPageCaption PageCaption(std::u16string_view page);
