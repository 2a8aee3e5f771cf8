// Program folders through the real Win32 adapters: the system's own answer whether its volumes
// keep access rules decides the path taken, and a link the system reports is refused.
#include "core/Text.h"
#include "foundation/ProgramFolders.h"
#include "platform/win32/os/Win32AccessControl.h"
#include "platform/win32/os/Win32Shell.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ProgramFoldersWine : public ::testing::Test {
protected:
    TTempFolder Temp;
    TWin32AccessControl Access;
    TPortBinding<IAccessControl> AccessBinding{Access};
};

TEST_F(ProgramFoldersWine, TheVolumesAnswerDecidesWhetherTheFoldersAreSecuredOrOnlyMade) {
    const std::u16string folder = Temp / u"Velkor\\PC";
    const TFolderOutcome outcome = PrepareProgramFolder(folder, TTakeOver::WhenEmpty);
    EXPECT_TRUE(Temp.Files().DirectoryExists(folder));
    if (Access.KeepsRules(folder)) {
        EXPECT_EQ(outcome.State, TFolderState::Secured);
        EXPECT_EQ(Access.FolderRules(folder), ProgramFolderRules());
    } else {
        EXPECT_EQ(outcome.State, TFolderState::Unchecked);
    }
    // Prepared again, the folder is the program folder it was made.
    EXPECT_NE(PrepareProgramFolder(folder, TTakeOver::WhenEmpty).State, TFolderState::Refused);
}

// Wine keeps the person's desktop in the home folder through a link, and says so.
TEST_F(ProgramFoldersWine, AFolderBehindALinkTheSystemReportsIsRefused) {
    TWin32Shell shell;
    const std::u16string desktop =
        ExcludeTrailingPathDelimiter(shell.SpecialFolder(TSpecialFolder::Desktop));
    const auto attributes = Temp.Files().FileAttributes(desktop);
    if (!attributes || !(*attributes & faReparsePoint))
        GTEST_SKIP() << "the desktop folder is no link on this system";
    const std::u16string folder = desktop + u"\\Velkor\\PC";
    const TFolderOutcome outcome = PrepareProgramFolder(folder, TTakeOver::WhenEmpty);
    EXPECT_EQ(outcome.State, TFolderState::Refused);
    EXPECT_NE(outcome.Reason[2].find(desktop + u" is a link to another place"),
              std::u16string::npos);
    EXPECT_FALSE(Temp.Files().DirectoryExists(desktop + u"\\Velkor"));
}

} // namespace
