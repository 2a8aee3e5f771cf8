/*
 * Computes each mark pixel by pixel from the distance to two line segments and returns it as an
 * uncompressed bitmap. TickPicture and CrossPicture give Bitmap a colour and a stroke test; Bitmap
 * writes the headers, then asks the test about each pixel. Nothing is cached, so each call builds
 * the bytes again.
 */
#include "launcher/StatusPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int PictureSize = 24;

struct TRgb {
    std::uint8_t R, G, B;
};

constexpr TRgb Background{255, 0, 255};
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

void PutLittleEndian(TBytes& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A picture whose pixels are the colour where inked(x, y) holds, else the background.
TBytes Bitmap(TRgb colour, const std::function<bool(double, double)>& inked) {
    // Bitmap rows fill whole groups of four bytes: 24 pixels take 72 bytes as they are, 25 would
    // take 75 and be rounded up to 76.
    constexpr int rowSize = (PictureSize * 3 + 3) / 4 * 4;
    constexpr std::uint32_t headers = 14 + 40;
    TBytes bitmap{'B', 'M'};
    // The file size: 54 + 72 * 24 = 1782, stored as F6 06 00 00.
    PutLittleEndian(bitmap, headers + rowSize * PictureSize, 4);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, headers, 4);
    PutLittleEndian(bitmap, 40, 4);
    PutLittleEndian(bitmap, PictureSize, 4);
    // A positive height declares bottom-up rows, so the pixel loop must keep running from the last
    // y to 0.
    PutLittleEndian(bitmap, PictureSize, 4);
    PutLittleEndian(bitmap, 1, 2);
    PutLittleEndian(bitmap, 24, 2);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, rowSize * PictureSize, 4);
    PutLittleEndian(bitmap, 2835, 4);
    PutLittleEndian(bitmap, 2835, 4);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, 0, 4);
    // Rows from the bottom up, blue-green-red.
    for (int y = PictureSize - 1; y >= 0; --y) {
        for (int x = 0; x < PictureSize; ++x) {
            const TRgb pixel = inked(x + 0.5, y + 0.5) ? colour : Background;
            bitmap.insert(bitmap.end(), {pixel.B, pixel.G, pixel.R});
        }
        bitmap.resize(bitmap.size() + (rowSize - PictureSize * 3), 0);
    }
    return bitmap;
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
