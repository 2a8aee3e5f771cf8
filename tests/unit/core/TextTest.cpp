/*
 * Checks the text helpers on fixed samples: conversion between UTF-16 and UTF-8 or the ANSI code
 * page, integer parsing, case-blind comparison, path and replace helpers, and the two text forms
 * of Exception. Expected bytes are spelled out in places because a round trip alone would hide an
 * error made the same way in both directions.
 */
#include "core/Text.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

TEST(Text, Utf8RoundTripKeepsChineseAndSupplementaryCharacters) {
    const std::u16string text = u"请输入OK：\U0001F600";
    EXPECT_EQ(Utf8ToText(TextToUtf8(text)), text);
    EXPECT_EQ(TextToUtf8(u"确定"), "\xE7\xA1\xAE\xE5\xAE\x9A");
}

TEST(Text, MalformedUtf8BecomesReplacementCharacter) {
    // The literal is split because a hex escape takes every hex digit after it, and b is one.
    EXPECT_EQ(Utf8ToText("a\xFF"
                         "b"),
              u"a\uFFFDb");
}

TEST(Text, AnsiCodePageIsGbkByDefault) {
    // The expected GBK bytes belong to code page 936, so a system with another one skips the test
    // instead of failing.
    if (AnsiCodePage() != 936)
        GTEST_SKIP() << "the process code page of this system is " << AnsiCodePage();
    EXPECT_EQ(TextToAnsi(u"中abc"), "\xD6\xD0"
                                    "abc");
    EXPECT_EQ(AnsiToText("\xD6\xD0"
                         "abc"),
              u"中abc");
}

TEST(Text, AnsiConversionReplacesWhatTheCodePageLacks) {
    // No ANSI code page of a Chinese system has this character.
    EXPECT_EQ(TextToAnsi(u"a\u0E01b"), "a?b");
    EXPECT_EQ(TextToAnsi(u""), "");
    EXPECT_EQ(AnsiToText(""), u"");
}

TEST(Text, StrToIntAcceptsSignsAndBlanksAndRejectsTheRest) {
    EXPECT_EQ(StrToInt(u" -12 "), -12);
    EXPECT_EQ(StrToInt(u"+2147483647"), 2147483647);
    EXPECT_EQ(StrToInt(u"-2147483648"), -2147483647 - 1);
    for (const char16_t* bad : {u"", u"-", u"12a", u"2147483648", u"1 2"})
        EXPECT_THROW(StrToInt(bad), EConvertError) << TextToUtf8(bad);
}

TEST(Text, CaseAndPathHelpers) {
    EXPECT_EQ(UpperCase(u"Open3"), u"OPEN3");
    EXPECT_TRUE(SameText(u"SoftWare\\Velkor", u"SOFTWARE\\velkor"));
    // Case is ignored and digits compare as characters: 1 sorts before 9, so OPEN10 comes before
    // open9.
    EXPECT_LT(CompareText(u"OPEN10", u"open9"), 0);
    EXPECT_EQ(Trim(u"\t OK \r\n"), u"OK");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"C:\\Velkor"), u"C:\\Velkor\\");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"C:\\Velkor\\"), u"C:\\Velkor\\");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(u"C:\\Velkor\\"), u"C:\\Velkor");
    EXPECT_EQ(StringReplace(u"a<go>b<go>", u"<go>", u";"), u"a;b;");
}

TEST(Errors, ExceptionKeepsItsTextInBothEncodings) {
    const Exception e(u"不能建立目录：C:\\x");
    EXPECT_EQ(e.Message(), u"不能建立目录：C:\\x");
    EXPECT_STREQ(e.what(), TextToUtf8(u"不能建立目录：C:\\x").c_str());
}
