/*
 * Checks Base64 in both directions, over text (taken as its ANSI bytes) and over raw bytes.
 * Expected strings pin the padding and the line breaks, and round trips cover the rest. The
 * decoder is held to be more lenient than the encoder: it must accept noise, missing padding and
 * joined outputs.
 */
#include "core/Base64.h"
#include "core/Text.h"

#include <gtest/gtest.h>

TEST(Base64, EncodesTheRfcExamples) {
    const struct {
        const char16_t* Text;
        const char16_t* Base64;
    } cases[] = {
        {u"", u""},
        {u"f", u"Zg=="},
        {u"fo", u"Zm8="},
        {u"foo", u"Zm9v"},
        {u"foob", u"Zm9vYg=="},
        {u"foobar", u"Zm9vYmFy"},
        {u"中文", u"1tDOxA=="}, // the ANSI bytes D6 D0 CE C4 of code page 936
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeBase64(c.Text), c.Base64) << TextToUtf8(c.Text);
        EXPECT_EQ(DecodeBase64(c.Base64), c.Text) << TextToUtf8(c.Text);
    }
}

TEST(Base64, BreaksTheLineAfterEvery76CharactersOfTheWholeOutput) {
    const std::u16string line(76, u'Y'); // "aaa" encodes as "YWFh"
    // 57 bytes are 19 groups of three, so exactly 76 characters: the break comes even when nothing
    // follows it.
    const std::u16string full = EncodeBase64(std::u16string(57, u'a'));
    EXPECT_EQ(full, StringReplace(line, u"YYYY", u"YWFh") + u"\r\n");
    const std::u16string more = EncodeBase64(std::u16string(58, u'a'));
    EXPECT_EQ(more, full + u"YQ==");
    const std::u16string two = EncodeBase64(std::u16string(114, u'a'));
    EXPECT_EQ(two, full + full);
    // A padded group that ends exactly at the column still takes its break.
    const std::u16string padded = EncodeBase64(std::u16string(56, u'a'));
    EXPECT_EQ(padded.size(), 78u);
    EXPECT_EQ(padded.substr(72), u"YWE=\r\n");
}

TEST(Base64, DecodingSkipsEverythingOutsideTheAlphabet) {
    // 62 ANSI bytes, the two Chinese characters taking two each, encode to 84 characters and so
    // need a break.
    const std::u16string text = u"Password 密码 with a long tail that needs more than one line!!";
    const std::u16string encoded = EncodeBase64(text);
    ASSERT_NE(encoded.find(u"\r\n"), std::u16string::npos);
    EXPECT_EQ(DecodeBase64(encoded), text);
    EXPECT_EQ(DecodeBase64(StringReplace(encoded, u"\r\n", u"")), text);
    std::u16string noisy;
    for (const char16_t c : encoded)
        noisy += std::u16string(1, c) + u" \t\n*中";
    EXPECT_EQ(DecodeBase64(noisy), text);
}

TEST(Base64, DecodesUnpaddedAndConcatenatedForms) {
    // Leftover characters give the whole bytes they hold: "Yg" has 12 bits for one byte, "YmE" 18
    // for two, and a lone "Z" 6 for none. Padding ends a group but not the input.
    EXPECT_EQ(DecodeBase64(u"Zm9vYg"), u"foob");
    EXPECT_EQ(DecodeBase64(u"Zm9vYmE"), u"fooba");
    EXPECT_EQ(DecodeBase64(u"Zg==Zm8="), u"ffo");
    EXPECT_EQ(DecodeBase64(u"Z"), u"");
}

TEST(Base64, EveryByteValueSurvivesTheRoundTrip) {
    std::string bytes;
    // 7 is odd, so each run of 256 steps meets every byte value once. As 256 leaves remainder 1 on
    // division by 3, the three runs put each value at all three positions of a group.
    for (int i = 0; i < 256 * 3; ++i)
        bytes += static_cast<char>(i * 7);
    EXPECT_EQ(DecodeBase64Bytes(EncodeBase64Bytes(bytes)), bytes);
}

TEST(Base64, FiveRoundsDecodeFiveTimes) {
    const std::u16string settings = u"[SysSetup]\r\nDestDir=C:\\Velkor\r\nServer=(local)\r\n";
    std::u16string encoded = settings;
    // The 47 bytes become 64 characters, then 88 with a break, so later rounds encode the breaks
    // of earlier ones.
    for (int round = 0; round < 5; ++round)
        encoded = EncodeBase64(encoded);
    for (int round = 0; round < 5; ++round)
        encoded = DecodeBase64(encoded);
    EXPECT_EQ(encoded, settings);
}
