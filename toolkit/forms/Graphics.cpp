/*
 * Converts font sizes between points and pixels, and checks Windows bitmaps before a picture keeps
 * them. A font keeps its height and size in step whichever is assigned, then reports itself, not
 * the single field, to its owner. A picture takes its bytes in through BitmapSize, which refuses a
 * file whose headers describe more data than it holds.
 */
#include "toolkit/forms/Graphics.h"

#include "core/Errors.h"

#include <cstdlib>

namespace {

constexpr int PixelsPerInch = 96;

// Half the divisor is added so that the division rounds to the nearest: 8 points give (768 + 36) /
// 72 = 11 pixels.
int PointsToPixels(int points) {
    return (points * PixelsPerInch + 36) / 72;
}

int PixelsToPoints(int pixels) {
    return (pixels * 72 + PixelsPerInch / 2) / PixelsPerInch;
}

// The caller has to check that the bytes exist; count may be 4 at most, the width of the result.
std::uint32_t LittleEndian(const TBytes& bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

} // namespace

TFont& TFont::operator=(const TFontData& data) {
    if (data == Data())
        return *this;
    // Store keeps the single fields silent, so that the owner hears of one change instead of five.
    // Size is worked out because TFontData carries only the height.
    Name.Store(data.Name);
    Height.Store(data.Height);
    Size.Store(PixelsToPoints(data.Height));
    Style.Store(data.Style);
    Color.Store(data.Color);
    FOwner->PropertyChanged(this);
    return *this;
}

// The partner field is set with Store, because an assignment would call this method again.
void TFont::PropertyChanged(const void* property) {
    if (property == &Size)
        Height.Store(PointsToPixels(Size));
    else if (property == &Height)
        Size.Store(PixelsToPoints(Height));
    FOwner->PropertyChanged(this);
}

TSize BitmapSize(const TBytes& bitmap) {
    constexpr std::size_t FileHeader = 14;
    constexpr std::size_t CoreHeader = 12;
    constexpr std::size_t InfoHeader = 40;
    constexpr std::uint32_t Rgb = 0;
    constexpr std::uint32_t BitFields = 3;
    const auto invalid = [] { return Exception(u"Bitmap image is not valid"); };
    if (bitmap.size() < FileHeader + CoreHeader || bitmap[0] != 'B' || bitmap[1] != 'M')
        throw invalid();
    const std::uint64_t infoSize = LittleEndian(bitmap, FileHeader, 4);
    const std::uint64_t bitsOffset = LittleEndian(bitmap, 10, 4);
    if ((infoSize != CoreHeader && infoSize < InfoHeader) || FileHeader + infoSize > bitmap.size())
        throw invalid();
    const bool core = infoSize == CoreHeader;
    std::int64_t width = 0;
    std::int64_t height = 0;
    unsigned bitCount = 0;
    std::uint32_t compression = Rgb;
    std::uint64_t colours = 0;
    if (core) {
        width = LittleEndian(bitmap, FileHeader + 4, 2);
        height = LittleEndian(bitmap, FileHeader + 6, 2);
        bitCount = LittleEndian(bitmap, FileHeader + 10, 2);
    } else {
        width = static_cast<std::int32_t>(LittleEndian(bitmap, FileHeader + 4, 4));
        height = static_cast<std::int32_t>(LittleEndian(bitmap, FileHeader + 8, 4));
        bitCount = LittleEndian(bitmap, FileHeader + 14, 2);
        compression = LittleEndian(bitmap, FileHeader + 16, 4);
        colours = LittleEndian(bitmap, FileHeader + 32, 4);
    }
    const bool knownDepth = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                            bitCount == 24 || bitCount == 32;
    const bool knownLayout =
        compression == Rgb || (compression == BitFields && (bitCount == 16 || bitCount == 32));
    if (width <= 0 || height == 0 || !knownDepth || !knownLayout)
        throw invalid();
    // A negative height marks rows stored from the top down; only the number of rows counts here.
    height = height < 0 ? -height : height;
    // The painter hands the header, its colour table and the rows to the system, which reads as
    // much as they describe: all of it must lie within the bytes.
    if (bitCount <= 8 && colours == 0)
        colours = std::uint64_t{1} << bitCount;
    std::uint64_t tableEnd = FileHeader + infoSize + colours * (core ? 3 : 4);
    // The three 4-byte colour masks follow a 40-byte header; longer headers contain them.
    if (compression == BitFields && infoSize == InfoHeader)
        tableEnd += 12;
    // Rows are padded to 4 bytes: 10 pixels at 24 bits take (240 + 31) / 32 * 4 = 32 bytes, not
    // 30.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    // The offset is checked before it is subtracted, as the unsigned difference would wrap.
    // Dividing by the height avoids a product that could overflow.
    if (tableEnd > bitsOffset || bitsOffset > bitmap.size() ||
        stride > (bitmap.size() - bitsOffset) / static_cast<std::uint64_t>(height))
        throw invalid();
    return {static_cast<int>(width), static_cast<int>(height)};
}

void TPicture::LoadFromBytes(const TBytes& bitmap) {
    // Measured first: if this throws, the old picture stays whole.
    FSize = BitmapSize(bitmap);
    FBytes = bitmap;
    FOwner->PropertyChanged(this);
}
