// The Win32 access-control adapter under Wine: the rules of a real folder of the test, read
// back through the system's own security calls.
#include "platform/win32/os/Win32AccessControl.h"
#include "core/Errors.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Win32AccessControl : public ::testing::Test {
protected:
    TWin32AccessControl Access;
    TTempFolder Temp;
};

TEST_F(Win32AccessControl, AFreshFolderGetsTheRulesOfAProgramFolder) {
    const std::u16string folder = Temp / u"程序";
    ASSERT_TRUE(Temp.Files().CreateFolder(folder));
    const TFolderRules before = Access.FolderRules(folder);
    ASSERT_NE(before, ProgramFolderRules());

    Access.ApplyProgramFolderRules(folder);
    const TFolderRules after = Access.FolderRules(folder);
    EXPECT_TRUE(after.Protected);
    ASSERT_EQ(after.Rules.size(), 3u);
    EXPECT_EQ(after, ProgramFolderRules());
    // Applying again changes nothing.
    Access.ApplyProgramFolderRules(folder);
    EXPECT_EQ(Access.FolderRules(folder), ProgramFolderRules());
}

TEST_F(Win32AccessControl, AFolderThatIsNotThereRaisesAnErrorNamingIt) {
    const std::u16string missing = Temp / u"没有";
    for (const auto& action :
         {std::function<void()>([&] { Access.ApplyProgramFolderRules(missing); }),
          std::function<void()>([&] { Access.FolderRules(missing); })}) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(missing), std::u16string::npos);
        }
    }
}

} // namespace
