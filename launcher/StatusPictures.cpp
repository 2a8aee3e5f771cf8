#include "launcher/StatusPictures.h"

#include "foundation/DrawnPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int PictureSize = 24;

constexpr TRgb Background = TransparentBackground;
constexpr TRgb Tick{0, 160, 0};
constexpr TRgb Cross{210, 0, 0};

// Distance of p from the segment a→b.
double SegmentDistance(double ax, double ay, double bx, double by, double px, double py) {
    const double dx = bx - ax;
    const double dy = by - ay;
    // t is the place of p's projection along the segment. Clamping it makes points beyond an end
    // measure to that end, which rounds the strokes: for (3,13) and the segment (4,13) to (10,19),
    // t is -6/72, becomes 0, and the distance is 1. The two ends must differ, or the division is
    // by zero.
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A picture whose pixels are the colour where inked(x, y) holds, else the background.
TBytes Bitmap(TRgb colour, const std::function<bool(double, double)>& inked) {
    return DrawnPicture(PictureSize, PictureSize, [&](int x, int y) {
        return inked(x + 0.5, y + 0.5) ? colour : Background;
    });
}

} // namespace

TBytes TickPicture() {
    return Bitmap(Tick, [](double x, double y) {
        // 2.2 is half the stroke's width. y grows downwards here, so the tick falls to (10,19) and
        // then rises to (20,5).
        return SegmentDistance(4, 13, 10, 19, x, y) < 2.2 ||
               SegmentDistance(10, 19, 20, 5, x, y) < 2.2;
    });
}

TBytes CrossPicture() {
    return Bitmap(Cross, [](double x, double y) {
        return SegmentDistance(5, 5, 19, 19, x, y) < 2.2 ||
               SegmentDistance(19, 5, 5, 19, x, y) < 2.2;
    });
}
