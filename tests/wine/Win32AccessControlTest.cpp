// The Win32 access-control adapter under Wine: the rules of a real folder of the test, read
// back through the system's own security calls.
#include "platform/win32/os/Win32AccessControl.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/TempFolder.h"

#include <sddl.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Rules as a failing check shows them.
void PrintTo(const TFolderRules& rules, std::ostream* out) {
    *out << "owner " << TextToUtf8(rules.Owner) << "; "
         << (rules.Protected ? "protected" : "inheriting");
    for (const auto& rule : rules.Rules)
        *out << "; " << TextToUtf8(rule.Sid) << (rule.Allows ? " allow 0x" : " deny 0x") << std::hex
             << rule.Rights << std::dec << (rule.Inherited ? " inherited" : "")
             << (rule.PassedToContent ? " passed on" : "")
             << (rule.InheritOnly ? " inherit only" : "");
}

namespace {

class Win32AccessControl : public ::testing::Test {
protected:
    TWin32AccessControl Access;
    TTempFolder Temp;

    // Whether a protected access list set on a folder by the system's own call is there when
    // the folder's rules are read again.
    bool KeepsAccessLists() {
        const std::u16string probe = Temp / u"probe";
        EXPECT_TRUE(Temp.Files().CreateFolder(probe));
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:P(A;OICI;FA;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
        EXPECT_TRUE(SetFileSecurityW(
            W(probe), DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, descriptor));
        LocalFree(descriptor);
        return Access.FolderRules(probe).Protected;
    }
};

TEST_F(Win32AccessControl, TheAccessListSetHoldsTheRulesOfAProgramFolder) {
    TProgramFolderDescriptor descriptor;
    EXPECT_EQ(DescriptorRules(descriptor.Get(), u"a program folder"), ProgramFolderRules());
}

TEST_F(Win32AccessControl, AFreshFolderGetsTheRulesOfAProgramFolder) {
    const std::u16string folder = Temp / u"程序";
    ASSERT_TRUE(Temp.Files().CreateFolder(folder));
    const TFolderRules before = Access.FolderRules(folder);
    EXPECT_FALSE(before.Protected);

    Access.ApplyProgramFolderRules(folder);
    const TFolderRules after = Access.FolderRules(folder);
    // Wine 8 keeps no access lists of files: it answers with rules made from the Unix file
    // mode. Whether the system keeps them is asked of it directly, not of the adapter.
    if (!KeepsAccessLists())
        GTEST_SKIP() << "this system keeps no access lists of files";
    EXPECT_EQ(after, ProgramFolderRules());
    // Applying again changes nothing.
    Access.ApplyProgramFolderRules(folder);
    EXPECT_EQ(Access.FolderRules(folder), ProgramFolderRules());
}

// What the checks of program folders rely on: the adapter says a volume keeps rules only where
// rules that are set are kept.
TEST_F(Win32AccessControl, AVolumeKeepsRulesExactlyWhenRulesSetAreKept) {
    EXPECT_EQ(Access.KeepsRules(Temp.Path()), KeepsAccessLists());
    EXPECT_FALSE(Access.FolderRules(Temp.Path()).Owner.empty());
}

TEST_F(Win32AccessControl, AProgramFolderIsCreatedWithItsOwnerAndRulesInOneStep) {
    const std::u16string folder = Temp / u"新";
    EXPECT_TRUE(Access.CreateProgramFolder(folder));
    EXPECT_TRUE(Temp.Files().DirectoryExists(folder));
    EXPECT_FALSE(Access.CreateProgramFolder(folder));
    EXPECT_FALSE(Access.CreateProgramFolder(Temp / u"missing\\PC"));
    if (!Access.KeepsRules(folder))
        GTEST_SKIP() << "this system keeps no access lists of files";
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
