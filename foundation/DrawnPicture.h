#pragma once
// The pictures the programs draw themselves, written as the bytes of 24-bit Windows bitmap
// files. Pixels are given from the top-left corner; a picture shown transparent takes its
// bottom-left pixel's colour as the background.

#include "core/Text.h"

#include <cstdint>
#include <functional>

struct TRgb {
    std::uint8_t R, G, B;
    bool operator==(const TRgb&) const = default;
};

inline constexpr TRgb TransparentBackground{255, 0, 255};

TBytes DrawnPicture(int width, int height, const std::function<TRgb(int x, int y)>& pixel);

// The colour a fraction of the way from one colour to another (0 the first, 1 the second).
TRgb Blend(TRgb from, TRgb to, double fraction);
