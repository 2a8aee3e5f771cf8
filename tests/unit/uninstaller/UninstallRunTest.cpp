// The uninstaller's run: its questions in the person's language, the database dropped only on
// request, the name its boxes go by, and a damaged record that removes nothing.
#include "uninstaller/UninstallRun.h"

#include "foundation/unBranding.h"
#include "tests/support/RemovalFixture.h"

#include <gtest/gtest.h>

#include <tuple>

using ProductRemoval = TRemovalTest;

// Each case starts from a new installation and runs the uninstaller once. Where that removed the
// product, it is run twice more, with windows and silently, to show that an empty system counts as
// removed and not as an error.
TEST_F(ProductRemoval, TheUninstallerAsksDropsOnRequestAndFindsNothingTheSecondTime) {
    struct TCase {
        const char* Name;
        std::vector<std::u16string> Params;
        // Queued before the run and used in the order of the questions: first the removal, then
        // the database. Silent runs queue none, as they show no box.
        std::vector<int> Answers;
        int Exit;
        // Three boxes are the two questions and the closing report, which needs no answer.
        // Declining the first question ends the run after one.
        std::size_t Boxes;
        bool Removed;
        bool DatabaseDropped;
    };
    // The wrong switches come with /SILENT, so they must end in ueNotRun without a box. The
    // lower-case spellings show that case does not matter.
    const std::vector<TCase> cases = {
        {"asked, database kept", {}, {idYes, idNo}, ueRemoved, 3, true, false},
        {"asked, database dropped", {}, {idYes, idYes}, ueRemoved, 3, true, true},
        {"declined", {}, {idNo}, ueNotRun, 1, false, false},
        {"silent keeps the database", {u"/SILENT"}, {}, ueRemoved, 0, true, false},
        {"silent drops on request", {u"/silent", u"/DROPDATABASE"}, {}, ueRemoved, 0, true, true},
        {"wrong switch", {u"/SILENT", u"/QUIET"}, {}, ueNotRun, 0, false, false},
        {"a log switch without a file", {u"/SILENT", u"/LOG"}, {}, ueNotRun, 0, false, false},
        {"a log switch with an empty name", {u"/SILENT", u"/log="}, {}, ueNotRun, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Install();
        // Drops the boxes of the pass before, so the count below is that of this run.
        Boxes.Clear();
        Dropped.clear();
        for (const int answer : c.Answers)
            Boxes.Answer(answer);
        EXPECT_EQ(RunUninstall(ParseUninstallSwitches(c.Params), Options()), c.Exit);
        EXPECT_EQ(Boxes.Shown().size(), c.Boxes);
        EXPECT_EQ(Exists(In(u"Hubcore.dll")), !c.Removed);
        EXPECT_EQ(Dropped.size(), c.DatabaseDropped ? 1u : 0u);
        if (c.DatabaseDropped) {
            EXPECT_EQ(Dropped[0],
                      (std::pair<std::u16string, std::u16string>{u"(local)", u"ZORVATEK"}));
        }
        // With the second button as default, pressing Enter at the database question means No and
        // keeps the data.
        if (c.Boxes >= 2) {
            EXPECT_EQ(Boxes.Shown()[1].Flags, mbYesNo | mbIconWarning | mbDefButton2);
        }
        // A run that was declined or stopped leaves the product installed, so a second one would
        // not find the system empty.
        if (!c.Removed)
            continue;
        // Nothing is left the second time, in a run with windows and in a silent one.
        Boxes.Clear();
        EXPECT_EQ(RunUninstall(ParseUninstallSwitches({}), Options()), ueRemoved);
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Shown()[0].Text, u"Nothing is left to remove.");
        // The boxes are not cleared before this silent run: a count still at 1 means that it
        // showed none.
        EXPECT_EQ(RunUninstall(ParseUninstallSwitches({u"/SILENT"}), Options()), ueRemoved);
        EXPECT_EQ(Boxes.Shown().size(), 1u);
    }
}

// The first pass uses the installation the fixture starts with; later ones use the one made at the
// end of the pass before.
TEST_F(ProductRemoval, TheQuestionsAreInThePersonsLanguage) {
    for (const auto& [flag, confirm, database] :
         {std::tuple{u"A", u"确定要从计算机中卸载 Tabvero 吗？", u"是否同时删除数据库 ZORVATEK？"},
          std::tuple{u"B", u"確定要從電腦中卸載 Tabvero 嗎？", u"是否同時刪除資料庫 ZORVATEK？"},
          std::tuple{u"C", u"Do you want to remove Tabvero from this computer?",
                     u"Delete the database ZORVATEK as well?"}}) {
        Registry.Set(HKCU, u"SoftWare\\Velkor", u"CurLang", std::u16string(flag));
        // Makes the run read the flag just written. A language loaded in an earlier pass would
        // otherwise stay in use.
        ClearLangLoaded();
        Boxes.Clear();
        Boxes.Answer(idYes);
        Boxes.Answer(idNo);
        EXPECT_EQ(RunUninstall({}, Options()), ueRemoved);
        ASSERT_GE(Boxes.Shown().size(), 2u);
        EXPECT_EQ(Boxes.Shown()[0].Text, confirm);
        EXPECT_EQ(Boxes.Shown()[0].Title, u"Tabvero");
        // Compares the beginning alone, so the question may go on after this sentence.
        EXPECT_TRUE(Boxes.Shown()[1].Text.starts_with(database));
        // The run above has removed the product, and the next language needs one to ask about.
        Install();
    }
}

// The silent run takes the product and its entry away. The folder is then made again with nothing
// but a branding file, whose a12 text must become the title of the box.
TEST_F(ProductRemoval, WithoutItsEntryTheUninstallerGoesByTheBrandedName) {
    EXPECT_EQ(RunUninstall(ParseUninstallSwitches({u"/SILENT"}), Options()), ueRemoved);
    Temp.Files().CreateFolder(Folder);
    SaveFileBytes(In(u"PInfo.dat"), MakeBrandingFile({{u"a12", u"青岚表格"}}, {}));
    Boxes.Clear();
    EXPECT_EQ(RunUninstall({}, Options()), ueRemoved);
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Title, u"青岚表格");
}

TEST_F(ProductRemoval, ADamagedRecordRemovesNothing) {
    // The record exists but holds just six letters, so this is the case of a file that cannot be
    // read, not of one that is absent.
    SaveFileBytes(InstallRecordPath(Folder), TBytes{'V', 'e', 'l', 'k', 'o', 'r'});
    // No answer is queued: the single box is the message, shown before any question and before
    // anything is removed.
    EXPECT_EQ(RunUninstall(ParseUninstallSwitches({}), Options()), ueNotRun);
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_NE(Boxes.Shown()[0].Text.find(u"no install record"), std::u16string::npos);
    EXPECT_TRUE(Exists(In(u"Hubcore.dll")));
    EXPECT_EQ(Services.Names().size(), 3u);
}

TEST_F(ProductRemoval, ARefusedDatabaseIsNotAskedAbout) {
    RecordInstall(Folder, {{TRecordKind::Database, {u"evil.example", u"Other"}}});
    // The first answer confirms the removal, the second the drop of the product's own database. A
    // question about the refused one would raise the count of boxes above three.
    Boxes.Answer(idYes);
    Boxes.Answer(idYes);
    EXPECT_EQ(RunUninstall({}, Options()), ueLeft);
    // The question, one about the product's database, and the report.
    ASSERT_EQ(Boxes.Shown().size(), 3u);
    EXPECT_TRUE(Boxes.Shown()[1].Text.starts_with(u"Delete the database ZORVATEK"));
    // The report names the refused entry as server\database on a line of its own.
    EXPECT_NE(Boxes.Shown()[2].Text.find(u"These entries of the install record are not this "
                                         u"product's and were left alone:\r\n"
                                         u"evil.example\\Other"),
              std::u16string::npos);
    EXPECT_EQ(Dropped,
              (std::vector<std::pair<std::u16string, std::u16string>>{{u"(local)", u"ZORVATEK"}}));
}
