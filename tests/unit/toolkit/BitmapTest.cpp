// Bitmaps the picture accepts: the system's painter reads as much as a bitmap's headers
// describe, so every described byte must be there.

#include "core/Errors.h"
#include "toolkit/forms/Graphics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// Writes the lowest count bytes of value in little-endian order, as bitmap headers store them; 54
// in four bytes becomes 54, 0, 0, 0. The caller must leave room for them.
void Put(TBytes& bytes, std::size_t at, std::uint32_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A bottom-up 24-bit bitmap of width × height, rows padded to four bytes.
TBytes Bitmap24(int width, int height) {
    // Rounds a row up to a multiple of four bytes. Width 5 needs 15 bytes and gets 16, so a 5 by 3
    // bitmap takes 54 + 48 = 102 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    TBytes bytes(54 + stride * static_cast<std::size_t>(height), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    Put(bytes, 10, 54, 4);
    Put(bytes, 14, 40, 4);
    Put(bytes, 18, static_cast<std::uint32_t>(width), 4);
    Put(bytes, 22, static_cast<std::uint32_t>(height), 4);
    Put(bytes, 26, 1, 2);
    Put(bytes, 28, 24, 2);
    return bytes;
}

TEST(Bitmap, ASoundBitmapGivesItsSizeTopDownOrBottomUp) {
    EXPECT_EQ(BitmapSize(Bitmap24(5, 3)), (TSize{5, 3}));
    TBytes topDown = Bitmap24(5, 3);
    // A negative height marks rows stored from the top down; the size reported must still be
    // positive.
    Put(topDown, 22, static_cast<std::uint32_t>(-3), 4);
    EXPECT_EQ(BitmapSize(topDown), (TSize{5, 3}));
}

TEST(Bitmap, BitmapsDescribingMoreThanTheyHoldAreRefused) {
    // Every case starts from the same good bitmap and spoils one thing, so a refusal can only come
    // from that damage. Pixels placed at 60, for example, would need 60 + 48 = 108 bytes where 102
    // exist.
    const struct {
        const char* Fault;
        std::function<void(TBytes&)> Damage;
    } cases[] = {
        {"rows cut short", [](TBytes& b) { b.resize(b.size() - 1); }},
        {"pixels placed past the end", [](TBytes& b) { Put(b, 10, 60, 4); }},
        {"a header size between the two kinds", [](TBytes& b) { Put(b, 14, 13, 4); }},
        {"a height that cannot be negated", [](TBytes& b) { Put(b, 22, 0x80000000u, 4); }},
        {"a huge width", [](TBytes& b) { Put(b, 18, 0x7FFFFFFFu, 4); }},
        {"run-length compression", [](TBytes& b) { Put(b, 30, 1, 4); }},
        {"a colour table larger than the room for it",
         [](TBytes& b) {
             // Eight bits per pixel bring in a colour table. Its 200 entries of four bytes take
             // 800 bytes, far more than lie between the headers and the pixels.
             Put(b, 28, 8, 2);
             Put(b, 46, 200, 4);
         }},
        {"no bitmap at all",
         [](TBytes& b) {
             b = {'P', 'K', 3, 4};
         }},
    };
    for (const auto& c : cases) {
        TBytes bitmap = Bitmap24(5, 3);
        c.Damage(bitmap);
        EXPECT_THROW(BitmapSize(bitmap), Exception) << c.Fault;
    }
}

} // namespace
