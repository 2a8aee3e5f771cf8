#include "foundation/DrawnPicture.h"

#include <algorithm>
#include <cmath>

namespace {

void PutLittleEndian(TBytes& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint8_t Channel(std::uint8_t from, std::uint8_t to, double fraction) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * fraction));
}

} // namespace

TBytes DrawnPicture(int width, int height, const std::function<TRgb(int x, int y)>& pixel) {
    const auto rowSize = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
    constexpr std::uint32_t headers = 14 + 40;
    const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(height);
    TBytes bitmap{'B', 'M'};
    PutLittleEndian(bitmap, headers + imageSize, 4);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, headers, 4);
    PutLittleEndian(bitmap, 40, 4);
    PutLittleEndian(bitmap, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(bitmap, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(bitmap, 1, 2);
    PutLittleEndian(bitmap, 24, 2);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, imageSize, 4);
    PutLittleEndian(bitmap, 2835, 4);
    PutLittleEndian(bitmap, 2835, 4);
    PutLittleEndian(bitmap, 0, 4);
    PutLittleEndian(bitmap, 0, 4);
    // Rows from the bottom up, blue-green-red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const TRgb colour = pixel(x, y);
            bitmap.insert(bitmap.end(), {colour.B, colour.G, colour.R});
        }
        bitmap.resize(bitmap.size() + (rowSize - static_cast<std::uint32_t>(width) * 3), 0);
    }
    return bitmap;
}

TRgb Blend(TRgb from, TRgb to, double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    return {Channel(from.R, to.R, fraction), Channel(from.G, to.G, fraction),
            Channel(from.B, to.B, fraction)};
}
