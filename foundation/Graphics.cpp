/*
 * Keeps a font's point size and pixel height in step at a fixed 96 pixels per inch, and reads a
 * bitmap's dimensions from its header before a picture takes the bytes. Changes to either object
 * are passed to its owner through PropertyChanged.
 */
#include "foundation/Graphics.h"

#include "foundation/Errors.h"

#include <cstdlib>

namespace {

constexpr int PixelsPerInch = 96;

// Adding half the divisor rounds to the nearest pixel: 11 points give (1056 + 36) / 72 = 15, and
// PixelsToPoints turns 15 back into 11.
int PointsToPixels(int points) {
    return (points * PixelsPerInch + 36) / 72;
}

int PixelsToPoints(int pixels) {
    return (pixels * 72 + PixelsPerInch / 2) / PixelsPerInch;
}

// The lowest byte comes first: 2C 01 gives 44 + 256 = 300.
std::uint32_t LittleEndian(const TBytes& bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

} // namespace

TFont& TFont::operator=(const TFontData& data) {
    // Assigning equal data ends here, so the owner gets no notice.
    if (data == Data())
        return *this;
    Name.Store(data.Name);
    Height.Store(data.Height);
    // Size is derived from the new height; the owner hears once, after all fields are set.
    Size.Store(PixelsToPoints(data.Height));
    Style.Store(data.Style);
    Color.Store(data.Color);
    FOwner->PropertyChanged(this);
    return *this;
}

void TFont::PropertyChanged(const void* property) {
    if (property == &Size)
        Height.Store(PointsToPixels(Size));
    else if (property == &Height)
        Size.Store(PixelsToPoints(Height));
    FOwner->PropertyChanged(this);
}

TSize BitmapSize(const TBytes& bitmap) {
    constexpr std::size_t FileHeader = 14;
    const auto invalid = [] { return Exception(u"Bitmap image is not valid"); };
    if (bitmap.size() < FileHeader + 12 || bitmap[0] != 'B' || bitmap[1] != 'M')
        throw invalid();
    const std::uint32_t infoSize = LittleEndian(bitmap, FileHeader, 4);
    const std::uint32_t bitsOffset = LittleEndian(bitmap, 10, 4);
    if (infoSize < 12 || FileHeader + infoSize > bitmap.size() || bitsOffset >= bitmap.size())
        throw invalid();
    int width = 0;
    int height = 0;
    unsigned bitCount = 0;
    // The 12-byte header stores width and height in 16 bits, the longer ones in 32 bits with a
    // sign.
    if (infoSize == 12) {
        width = static_cast<int>(LittleEndian(bitmap, FileHeader + 4, 2));
        height = static_cast<int>(LittleEndian(bitmap, FileHeader + 6, 2));
        bitCount = LittleEndian(bitmap, FileHeader + 10, 2);
    } else {
        width = static_cast<std::int32_t>(LittleEndian(bitmap, FileHeader + 4, 4));
        height = static_cast<std::int32_t>(LittleEndian(bitmap, FileHeader + 8, 4));
        bitCount = LittleEndian(bitmap, FileHeader + 14, 2);
    }
    const bool knownDepth = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                            bitCount == 24 || bitCount == 32;
    if (width <= 0 || height == 0 || !knownDepth)
        throw invalid();
    // A negative height marks rows stored top down, so -48 is reported as 48.
    return {width, std::abs(height)};
}

void TPicture::LoadFromBytes(const TBytes& bitmap) {
    // BitmapSize throws on an invalid image before anything is stored, so the old picture stays.
    FSize = BitmapSize(bitmap);
    FBytes = bitmap;
    FOwner->PropertyChanged(this);
}
