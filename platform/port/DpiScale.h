#pragma once
// The forms are designed at 96 DPI; a screen of another DPI shows them scaled. One rounding rule
// for every length: to the nearest pixel, halves away from zero (as MulDiv rounds). Rectangles
// scale by their edges, so that neighbours that touch in the design touch on the screen.

#include "platform/port/Canvas.h"

#include <cstdint>

class TDpiScale {
public:
    static constexpr int DesignDpi = 96;

    explicit constexpr TDpiScale(int dpi = DesignDpi) : FDpi(dpi > 0 ? dpi : DesignDpi) {}
    constexpr int Dpi() const { return FDpi; }
    constexpr bool Unscaled() const { return FDpi == DesignDpi; }

    // A design length (or coordinate) on the screen.
    constexpr int ToScreen(int design) const { return Rounded(design, FDpi, DesignDpi); }
    constexpr TRect ToScreen(const TRect& design) const {
        const int left = ToScreen(design.Left);
        const int top = ToScreen(design.Top);
        return {left, top, ToScreen(design.Left + design.Width) - left,
                ToScreen(design.Top + design.Height) - top};
    }
    // A screen coordinate in the design (a window the user moved).
    constexpr int ToDesign(int screen) const { return Rounded(screen, DesignDpi, FDpi); }
    // A measured extent in the design, rounded up: the design box scaled back to the screen
    // holds the whole extent, so that a caption sized by it is never clipped.
    constexpr TSize ExtentToDesign(TSize screen) const {
        return {Ceiling(screen.Width), Ceiling(screen.Height)};
    }

private:
    int FDpi;

    static constexpr int Rounded(int value, int numerator, int denominator) {
        const std::int64_t product = std::int64_t{value} * numerator;
        const std::int64_t half = denominator / 2;
        return static_cast<int>(product >= 0 ? (product + half) / denominator
                                             : -((-product + half) / denominator));
    }
    constexpr int Ceiling(int screen) const {
        const std::int64_t product = std::int64_t{screen} * DesignDpi;
        return static_cast<int>(product >= 0 ? (product + FDpi - 1) / FDpi : -(-product / FDpi));
    }
};
