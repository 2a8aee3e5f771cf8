/*
 * Colours each pixel by its distance from the triangle's nearest edge and leaves building the
 * bitmap to DrawnPicture.
 */
#include "foundation/WarningPicture.h"

#include "foundation/DrawnPicture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PictureWidth = 33;
constexpr int PictureHeight = 34;

constexpr TRgb Background = TransparentBackground;
constexpr TRgb Border{96, 64, 0};
constexpr TRgb Face{255, 204, 0};
constexpr TRgb Mark{0, 0, 0};

struct TPointF {
    double X, Y;
};

// Signed distance of p from the edge a→b; positive on the triangle's inner side.
double EdgeDistance(TPointF a, TPointF b, TPointF p) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    return ((p.Y - a.Y) * dx - (p.X - a.X) * dy) / std::hypot(dx, dy);
}

TRgb PixelAt(int x, int y) {
    const TPointF p{x + 0.5, y + 0.5};
    // The edges are taken in the order apex, right, left, which makes all three distances positive
    // inside; reversing one would turn the whole inside into background.
    const TPointF apex{16.5, 1.0}, right{32.0, 31.5}, left{1.0, 31.5};
    const double inside = std::min(
        {EdgeDistance(apex, right, p), EdgeDistance(right, left, p), EdgeDistance(left, apex, p)});
    if (inside < 0)
        return Background;
    // At x = 16, y = 30 lies 1.0 from the base and is border, while y = 29 lies 2.0 away and is
    // face.
    if (inside < 1.8)
        return Border;
    const bool bar = x >= 15 && x <= 17 && y >= 10 && y <= 22;
    const bool dot = x >= 15 && x <= 17 && y >= 25 && y <= 27;
    return bar || dot ? Mark : Face;
}

} // namespace

TBytes WarningPicture() {
    return DrawnPicture(PictureWidth, PictureHeight, PixelAt);
}
