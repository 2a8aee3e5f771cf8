#include "installer/WizardPictures.h"

#include "foundation/DrawnPicture.h"

#include <cmath>

namespace {

constexpr TRgb White{255, 255, 255};
constexpr TRgb Mist{214, 228, 247};
constexpr TRgb Rule{160, 160, 160};
constexpr TRgb DiscDark{38, 96, 178};
constexpr TRgb DiscLight{122, 174, 232};
constexpr TRgb Hub{236, 240, 246};
constexpr TRgb HubRing{150, 160, 176};

// The banner stays white under the texts (the headings reach x 400 at most) and turns to a light
// blue towards the disc.
constexpr int GradientStart = 400;
constexpr double DiscX = 458.0, DiscY = 31.5, DiscRadius = 25.0;
constexpr double HubRadius = 7.5, HubRingRadius = 10.0;

TRgb BannerBackground(int x) {
    return Blend(White, Mist,
                 static_cast<double>(x - GradientStart) / (BannerWidth - 1 - GradientStart));
}

// The disc's colour at a point, or the background's: shaded from the top left, with a hub.
TRgb BannerAt(double x, double y, TRgb background) {
    const double distance = std::hypot(x - DiscX, y - DiscY);
    if (distance > DiscRadius)
        return background;
    if (distance <= HubRadius)
        return Hub;
    if (distance <= HubRingRadius)
        return HubRing;
    const double light = ((DiscX - x) + (DiscY - y)) / (2 * DiscRadius) + 0.5;
    return Blend(DiscDark, DiscLight, light);
}

// Four by four samples a pixel, so that the disc's edges are smooth.
TRgb BannerPixel(int x, int y) {
    if (y == BannerHeight - 1)
        return Rule;
    const TRgb background = BannerBackground(x);
    if (x < DiscX - DiscRadius - 1)
        return background;
    int r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const TRgb sample = BannerAt(x + (i + 0.5) / 4, y + (j + 0.5) / 4, background);
            r += sample.R;
            g += sample.G;
            b += sample.B;
        }
    return {static_cast<std::uint8_t>(r / 16), static_cast<std::uint8_t>(g / 16),
            static_cast<std::uint8_t>(b / 16)};
}

constexpr TRgb FolderOutline{140, 98, 16};
constexpr TRgb FolderBack{222, 168, 38};
constexpr TRgb FolderFront{252, 212, 92};
constexpr TRgb FolderShine{255, 234, 160};

struct TBox {
    int Left, Top, Right, Bottom; // inclusive
    bool Holds(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
    bool Edge(int x, int y) const {
        return Holds(x, y) && (x == Left || x == Right || y == Top || y == Bottom);
    }
};

constexpr TBox Tab{2, 5, 13, 9};
constexpr TBox Back{2, 8, 29, 27};

// The front flap leans: its left edge moves right by one pixel every four rows upwards.
bool InFront(int x, int y) {
    if (y < 13 || y > 27)
        return false;
    const int lean = (27 - y) / 4;
    return x >= 2 + lean && x <= 29;
}

bool FrontEdge(int x, int y) {
    return InFront(x, y) && (y == 13 || y == 27 || x == 29 || !InFront(x - 1, y));
}

TRgb FolderPixel(int x, int y) {
    if (FrontEdge(x, y))
        return FolderOutline;
    if (InFront(x, y))
        return y == 14 ? FolderShine : FolderFront;
    if (Back.Edge(x, y) || (Tab.Edge(x, y) && y < Back.Top + 1))
        return FolderOutline;
    if (Back.Holds(x, y) || Tab.Holds(x, y))
        return FolderBack;
    return TransparentBackground;
}

} // namespace

TBytes BannerPicture() {
    return DrawnPicture(BannerWidth, BannerHeight, BannerPixel);
}

TBytes FolderPicture() {
    return DrawnPicture(FolderPictureSize, FolderPictureSize, FolderPixel);
}
