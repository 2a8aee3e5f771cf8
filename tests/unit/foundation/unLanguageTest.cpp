/*
 * Checks how the stored language flag selects texts, list positions and message box titles, with a
 * fake registry and fake message boxes. The flag is read once and then cached together with three
 * globals that tell the language. A changed registry value therefore takes effect only after the
 * cache is cleared, or when the change goes through ChangeLangFlag.
 */
#include "foundation/unLanguage.h"
#include "foundation/unGB2BIG5.h"
#include "foundation/unMsgDialog.h"
#include "foundation/unReg_File.h"
#include "tests/support/FakeMachine.h"

#include <gtest/gtest.h>

namespace {

class Language : public ::testing::Test, public TFakeMachine {
protected:
    // The cache outlives a single test, so a flag from an earlier one has to be dropped first.
    Language() { ClearLangLoaded(); }
    void UseFlag(std::u16string flag) {
        Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", flag);
        ClearLangLoaded();
    }
};

} // namespace

TEST_F(Language, NoStoredFlagMeansSimplifiedAndWritesNothing) {
    EXPECT_EQ(GetLangFlag(), u"A");
    EXPECT_TRUE(bIsSimplified);
    EXPECT_FALSE(bIsTraditional || bIsEnglish);
    EXPECT_EQ(Registry.Writes, 0);
    EXPECT_EQ(Registry.KeyCount(), 0u);
}

TEST_F(Language, TextsFollowTheFlagAndFallBackToSimplified) {
    struct {
        std::u16string flag;
        std::u16string hint;
        std::u16string emptyTraditional;
    } cases[] = {
        {u"A", u"提示", u"简"},
        {u"B", u"提示", u"简"},
        {u"C", u"Hint", u"E"},
        // A flag outside A, B and C selects no language: every text comes out in English.
        {u"b", u"Hint", u"E"},
    };
    for (const auto& c : cases) {
        UseFlag(c.flag);
        EXPECT_EQ(GetLangFlag(), c.flag);
        EXPECT_EQ(LangText(u"提示", u"提示", u"Hint"), c.hint);
        EXPECT_EQ(LangText(u"简", u"", u"E"), c.emptyTraditional);
        // An empty text falls back to Simplified. Here English is empty, so "C" and the unknown
        // "b" both give the Simplified text, and only "B" has one of its own.
        EXPECT_EQ(LangText(u"简", u"繁", u""), c.flag == u"B" ? u"繁" : u"简");
    }
    EXPECT_FALSE(bIsSimplified || bIsTraditional || bIsEnglish);
}

TEST_F(Language, TheCacheHoldsUntilCleared) {
    UseFlag(u"C");
    EXPECT_EQ(GetLangFlag(), u"C");
    Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", u"B");
    EXPECT_EQ(GetLangFlag(), u"C");
    ClearLangLoaded();
    EXPECT_EQ(GetLangFlag(), u"B");
}

TEST_F(Language, ListPositionsMapToFlags) {
    EXPECT_EQ(LangFlagToIndex(u"A"), 0);
    EXPECT_EQ(LangFlagToIndex(u"B"), 1);
    EXPECT_EQ(LangFlagToIndex(u"C"), 2);
    // An unknown flag maps to the first position, but an index past the end maps to the last flag,
    // C.
    EXPECT_EQ(LangFlagToIndex(u"x"), 0);
    EXPECT_EQ(LangIndexToFlag(0), u"A");
    EXPECT_EQ(LangIndexToFlag(1), u"B");
    EXPECT_EQ(LangIndexToFlag(2), u"C");
    EXPECT_EQ(LangIndexToFlag(7), u"C");
    ChangeLangFlag(1);
    EXPECT_EQ(UserRegReadStr(u"SoftWare\\Velkor", u"CurLang"), u"B");
    // The global is up to date at once, without ClearLangLoaded.
    EXPECT_TRUE(bIsTraditional);
}

TEST_F(Language, ToTraditionalKeepsTheText) {
    EXPECT_EQ(ToTraditional(u"数据库"), u"数据库");
}

TEST_F(Language, MessageBoxTitlesAndBodiesFollowTheFlag) {
    for (const char16_t* flag : {u"A", u"B", u"C"}) {
        UseFlag(flag);
        // Loads the flag before the first box is shown.
        GetLangFlag();
        Boxes.Clear();
        HintBox(u"X");
        // A title passed by the caller replaces the translated one under every flag.
        HintBox(u"完成", u"完成", u"Done", false, u"Hexamoor");
        // With true as the fourth argument the Simplified text is shown even in English, and its
        // "%s" is not filled in.
        HintBox(u"错误：%s", u"", u"Error", true);
        // The answer must be queued before the box that asks for it.
        Boxes.Answer(idNo);
        EXPECT_EQ(ConfirmBox(u"继续？", u"", u"Continue?"), idNo);
        // The flag is a pointer here, so it is compared as a string to compare the characters and
        // not the addresses.
        const bool english = flag == std::u16string(u"C");
        const auto& shown = Boxes.Shown();
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[0].Text, u"X");
        EXPECT_EQ(shown[0].Title, english ? u"Hint" : u"提示");
        EXPECT_EQ(shown[0].Flags, mbOk | mbIconInformation);
        EXPECT_EQ(shown[1].Title, u"Hexamoor");
        EXPECT_EQ(shown[1].Text, english ? u"Done" : u"完成");
        EXPECT_EQ(shown[2].Text, u"错误：%s");
        EXPECT_EQ(shown[3].Text, english ? u"Continue?" : u"继续？");
        EXPECT_EQ(shown[3].Title, english                        ? u"Confirm"
                                  : flag == std::u16string(u"B") ? u"確認"
                                                                 : u"确认");
        EXPECT_EQ(shown[3].Flags, mbYesNo | mbIconQuestion);
    }
}
