/*
 * Pins down how Format fills % specifiers from an argument list and when it raises EConvertError
 * instead of returning text. The cases run from plain substitution through number layout to the
 * size limits and to arguments of the wrong kind. Each check calls Format afresh, so no state
 * passes between them.
 */
#include "core/Format.h"
#include "core/Errors.h"
#include "core/Text.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Format, BuildsTextsFromArguments) {
    EXPECT_EQ(Format(u"bin\\Hexamoor_%s.exe", {u"x64"}), u"bin\\Hexamoor_x64.exe");
    EXPECT_EQ(Format(u"\\Office\\%d.0\\Excel", {16}), u"\\Office\\16.0\\Excel");
    // An index also moves the position for the next plain specifier: after %1:s and %0:s the last
    // %s takes argument 1, so 16 appears twice.
    EXPECT_EQ(Format(u"%1:s-%0:s-%s", {u"x64", u"16"}), u"16-x64-16");
    EXPECT_EQ(Format(u"%S and %%", {u"x64"}), u"x64 and %");
    EXPECT_EQ(Format(u"[%5s][%-5s][%.2s]", {u"x64", u"x64", u"x64"}), u"[  x64][x64  ][x6]");
}

TEST(Format, NumbersWithWidthPrecisionAndHex) {
    EXPECT_EQ(Format(u"%.3d|%4d|%-4d|%d", {7, 42, 42, -5}), u"007|  42|42  |-5");
    // Here -1 is taken as 32 bits: 2^32 - 1 = 4294967295.
    EXPECT_EQ(Format(u"%x|%u", {255, -1}), u"FF|4294967295");
    EXPECT_EQ(Format(u"%.1f|%f", {2.25, 1.0}), u"2.2|1.00");
}

// Numbers at the ends of their ranges come out whole; a width, precision or index beyond the
// limit is refused rather than taken as any amount of memory.
TEST(Format, ExtremeNumbersAndLimits) {
    EXPECT_EQ(Format(u"%d|%d", {INT64_MIN, INT64_MAX}),
              u"-9223372036854775808|9223372036854775807");
    EXPECT_EQ(Format(u"%.1f", {1e300}).size(), 303u);
    // One digit, the point and 4096 decimals make 4098.
    EXPECT_EQ(Format(u"%.4096f", {1.0}).size(), 4098u);
    EXPECT_EQ(Format(u"%4096d", {1}).size(), 4096u);
    EXPECT_EQ(Format(u"%*d", {-3, 7}), u"7");
    // 4294967297 is 2^32 + 1, which a 32-bit counter would wrap to a width of 1.
    for (const char16_t* format : {u"%4097d", u"%.4097f", u"%4097:d", u"%4294967297d"})
        EXPECT_THROW(Format(format, {1}), EConvertError) << TextToUtf8(format);
    EXPECT_THROW(Format(u"%*d", {5000, 1}), EConvertError);
}

TEST(Format, WrongKindsAndMissingArgumentsRaise) {
    EXPECT_THROW(Format(u"%d", {u"text"}), EConvertError);
    EXPECT_THROW(Format(u"%s", {5}), EConvertError);
    EXPECT_THROW(Format(u"%s %s", {u"one"}), EConvertError);
    EXPECT_THROW(Format(u"%q", {u"x"}), EConvertError);
    EXPECT_THROW(Format(u"100%", {}), EConvertError);
    try {
        Format(u"%d", {u"x"});
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Format '%d' invalid or incompatible with argument");
    }
}
