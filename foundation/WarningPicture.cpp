/*
 * Computes a small warning sign pixel by pixel and returns it as a complete bitmap file in memory.
 * WarningPicture writes the headers, then asks PixelAt for each colour, which follows from the
 * pixel's distance to the triangle's edges.
 */
#include "foundation/WarningPicture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PictureWidth = 33;
constexpr int PictureHeight = 34;

struct TRgb {
    std::uint8_t R, G, B;
};

constexpr TRgb Background{255, 0, 255};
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
    // The cross product divided by the edge's length gives pixels; swapping a and b flips the
    // sign, so the corners must be passed in the order apex, right, left.
    return ((p.Y - a.Y) * dx - (p.X - a.X) * dy) / std::hypot(dx, dy);
}

TRgb PixelAt(int x, int y) {
    const TPointF p{x + 0.5, y + 0.5};
    const TPointF apex{16.5, 1.0}, right{32.0, 31.5}, left{1.0, 31.5};
    // The nearest edge decides: a negative minimum lies outside at least one edge, and below 1.8
    // falls in the border band.
    const double inside = std::min(
        {EdgeDistance(apex, right, p), EdgeDistance(right, left, p), EdgeDistance(left, apex, p)});
    if (inside < 0)
        return Background;
    if (inside < 1.8)
        return Border;
    const bool bar = x >= 15 && x <= 17 && y >= 10 && y <= 22;
    const bool dot = x >= 15 && x <= 17 && y >= 25 && y <= 27;
    return bar || dot ? Mark : Face;
}

void PutLittleEndian(TBytes& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

TBytes WarningPicture() {
    // Bitmap rows are padded to a multiple of four bytes: 33 pixels take 99 bytes, rounded up to
    // 100, so the file has 54 + 100 * 34 = 3454 bytes.
    constexpr int rowSize = (PictureWidth * 3 + 3) / 4 * 4;
    constexpr std::uint32_t headers = 14 + 40;
    constexpr std::uint32_t fileSize = headers + rowSize * PictureHeight;
    TBytes bitmap{'B', 'M'};
    PutLittleEndian(bitmap, fileSize, 4);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, headers, 4);
    PutLittleEndian(bitmap, 40, 4);
    PutLittleEndian(bitmap, PictureWidth, 4);
    // A positive height declares the rows bottom-up, which the loop below must match.
    PutLittleEndian(bitmap, PictureHeight, 4);
    PutLittleEndian(bitmap, 1, 2);
    PutLittleEndian(bitmap, 24, 2);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, rowSize * PictureHeight, 4);
    PutLittleEndian(bitmap, 2835, 4);
    PutLittleEndian(bitmap, 2835, 4);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, 0, 4);
    // Rows from the bottom up, blue-green-red.
    for (int y = PictureHeight - 1; y >= 0; --y) {
        for (int x = 0; x < PictureWidth; ++x) {
            const TRgb pixel = PixelAt(x, y);
            bitmap.insert(bitmap.end(), {pixel.B, pixel.G, pixel.R});
        }
        bitmap.resize(bitmap.size() + (rowSize - PictureWidth * 3), 0);
    }
    return bitmap;
}
