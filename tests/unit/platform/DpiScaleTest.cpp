// The one rounding rule by which the 96-DPI design of the forms reaches screens of other DPI.
#include "platform/port/DpiScale.h"

#include <gtest/gtest.h>

namespace {

TEST(DpiScale, LengthsRoundToTheNearestPixelWithHalvesAwayFromZero) {
    struct TCase {
        int Dpi, Design, Screen;
    };
    const TCase cases[] = {
        {96, 75, 75},  {144, 75, 113}, {144, 21, 32}, {144, 1, 2},   {120, 1, 1},
        {120, 2, 3},   {192, 22, 44},  {144, -1, -2}, {144, -3, -5}, {168, 513, 898},
        {0, 500, 500}, {-5, 9, 9},     {144, 0, 0},   {72, 3, 2},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TDpiScale(c.Dpi).ToScreen(c.Design), c.Screen) << c.Dpi << " " << c.Design;
}

TEST(DpiScale, RectanglesScaleByTheirEdgesSoThatNeighboursStillTouch) {
    const TDpiScale scale(144);
    // 1.5 and 1.5 make 3, yet each alone rounds to 2: the edges decide the width.
    const TRect left = scale.ToScreen(TRect{1, 1, 1, 1});
    const TRect right = scale.ToScreen(TRect{2, 1, 1, 1});
    EXPECT_EQ(left, (TRect{2, 2, 1, 1}));
    EXPECT_EQ(left.Right(), right.Left);
    EXPECT_EQ(scale.ToScreen(TRect{8, 72, 484, 261}), (TRect{12, 108, 726, 392}));
    EXPECT_EQ(TDpiScale().ToScreen(TRect{3, 4, 5, 6}), (TRect{3, 4, 5, 6}));
}

TEST(DpiScale, AMeasuredExtentScaledBackIsNeverSmallerThanTheText) {
    for (const int dpi : {96, 108, 120, 144, 168, 192, 240, 288})
        for (int pixels = 0; pixels < 600; ++pixels) {
            const TDpiScale scale(dpi);
            const TSize design = scale.ExtentToDesign({pixels, pixels});
            ASSERT_GE(scale.ToScreen(design.Width), pixels) << dpi;
            // Also from any left edge: the box's edges round, its width with them.
            for (const int left : {0, 1, 7})
                ASSERT_GE(scale.ToScreen(TRect{left, 0, design.Width, 0}).Width, pixels) << dpi;
        }
}

TEST(DpiScale, AScreenPositionComesBackToItsDesign) {
    const TDpiScale scale(144);
    for (int design = -50; design < 400; ++design)
        EXPECT_EQ(scale.ToDesign(scale.ToScreen(design)), design);
    EXPECT_EQ(scale.ToDesign(100), 67);
}

} // namespace
