// The pictures the programs draw themselves: whole bitmap files the toolkit accepts, with the
// pixels where the drawing put them.
#include "foundation/DrawnPicture.h"
#include "foundation/WarningPicture.h"
#include "installer/WizardPictures.h"
#include "launcher/StatusPictures.h"
#include "toolkit/forms/Graphics.h"

#include <gtest/gtest.h>

namespace {

// The colour of a pixel of a bottom-up 24-bit bitmap file, counted from the top-left corner.
TRgb PixelOf(const TBytes& bitmap, int x, int y) {
    const TSize size = BitmapSize(bitmap);
    const std::size_t stride = (static_cast<std::size_t>(size.Width) * 3 + 3) / 4 * 4;
    const std::size_t at = 54 + stride * static_cast<std::size_t>(size.Height - 1 - y) +
                           static_cast<std::size_t>(x) * 3;
    return {bitmap[at + 2], bitmap[at + 1], bitmap[at]};
}

TEST(DrawnPicture, PixelsLandWhereTheyWereDrawnWithRowsPadded) {
    for (const int width : {1, 2, 3, 4, 5}) {
        const TBytes bitmap = DrawnPicture(width, 3, [](int x, int y) {
            return TRgb{std::uint8_t(x), std::uint8_t(y), 7};
        });
        ASSERT_EQ(BitmapSize(bitmap), (TSize{width, 3}));
        EXPECT_EQ(bitmap.size(), 54 + (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4 * 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(PixelOf(bitmap, x, y), (TRgb{std::uint8_t(x), std::uint8_t(y), 7}));
    }
}

TEST(DrawnPicture, BlendGoesFromOneColourToTheOtherAndNoFurther) {
    const TRgb black{0, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(Blend(black, white, 0), black);
    EXPECT_EQ(Blend(black, white, 1), white);
    EXPECT_EQ(Blend(black, white, 0.5), (TRgb{128, 128, 128}));
    EXPECT_EQ(Blend(black, white, -3), black);
    EXPECT_EQ(Blend(black, white, 9), white);
}

TEST(DrawnPicture, ThePicturesHaveTheirSizesAndTheTransparentOnesTheirBackground) {
    const struct {
        const char* Name;
        TBytes Bitmap;
        TSize Size;
        bool Transparent;
    } cases[] = {
        {"warning", WarningPicture(), {33, 34}, true},
        {"tick", TickPicture(), {24, 24}, true},
        {"cross", CrossPicture(), {24, 24}, true},
        {"banner", BannerPicture(), {BannerWidth, BannerHeight}, false},
        {"folder", FolderPicture(), {FolderPictureSize, FolderPictureSize}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(BitmapSize(c.Bitmap), c.Size);
        const TRgb bottomLeft = PixelOf(c.Bitmap, 0, c.Size.Height - 1);
        EXPECT_EQ(bottomLeft == TransparentBackground, c.Transparent);
        // Something is drawn on the background.
        int drawn = 0;
        for (int y = 0; y < c.Size.Height; ++y)
            for (int x = 0; x < c.Size.Width; ++x)
                drawn += !(PixelOf(c.Bitmap, x, y) == bottomLeft);
        EXPECT_GT(drawn, c.Size.Width * c.Size.Height / 20);
    }
}

TEST(DrawnPicture, TheBannerIsWhiteUnderTheTextsAndDrawsItsDiscAtTheRight) {
    const TBytes banner = BannerPicture();
    const TRgb white{255, 255, 255};
    for (int y = 0; y < BannerHeight - 1; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(PixelOf(banner, x, y), white) << x << "," << y;
    const TRgb disc = PixelOf(banner, 440, 31);
    EXPECT_LT(disc.R, 160);
    EXPECT_GT(disc.B, disc.R);
    // The rule along the bottom edge.
    EXPECT_EQ(PixelOf(banner, 10, BannerHeight - 1), (TRgb{160, 160, 160}));
}

} // namespace
