// The access rules of the install folder when the folder page creates it, on the fake access
// control over real folders of the test.
#include "tests/support/ForwardingFileSystem.h"
#include "tests/support/WizardFixture.h"

namespace {

class InstallFolderRules : public TWizardTest {
protected:
    std::u16string T(std::u16string_view rest) const { return Temp.Path() + std::u16string(rest); }
    // Next on the folder page with this text in the folder field; true when the wizard moved on.
    bool LeaveFolderPage(const std::u16string& folder) {
        const auto wizard = ShownWizard();
        wizard->pcMain.SetActivePage(wizard->tabDir);
        wizard->edDir.Text = folder;
        Next(*wizard);
        return Page(*wizard) == u"tabIdentity";
    }
    std::vector<std::u16string> RuledFolders() const {
        std::vector<std::u16string> folders;
        for (const auto& [folder, rules] : AccessControl.Ruled) {
            EXPECT_EQ(rules, ProgramFolderRules()) << TextToUtf8(folder);
            folders.push_back(folder);
        }
        return folders;
    }
};

TEST_F(InstallFolderRules, FoldersTheWizardCreatesGetTheRulesOfAProgramFolder) {
    struct {
        std::string existing; // made before, under the temporary folder
        std::u16string typed;
        std::vector<std::u16string> ruled;
    } cases[] = {
        {"", u"New\\Deep", {u"New", u"New\\Deep", u"New\\Deep\\PC"}},
        {"Have", u"Have", {u"Have\\PC"}},
        {"Kept/PC", u"Kept", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TextToUtf8(c.typed));
        AccessControl.Ruled.clear();
        if (!c.existing.empty())
            std::filesystem::create_directories(Temp.HostPath() / c.existing);
        EXPECT_TRUE(LeaveFolderPage(T(c.typed)));
        std::vector<std::u16string> expected;
        for (const auto& folder : c.ruled)
            expected.push_back(T(folder));
        EXPECT_EQ(RuledFolders(), expected);
    }
}

TEST_F(InstallFolderRules, FoldersWhoseRulesCannotBeSetAreRemovedAndMadeAnewOnTheNextTry) {
    std::filesystem::create_directories(Temp.HostPath() / "Have");
    AccessControl.Refusal = u"Access is denied.";
    EXPECT_FALSE(LeaveFolderPage(T(u"Have\\New")));
    ASSERT_EQ(Boxes.Shown().size(), 2u); // the create question, then the failure
    EXPECT_EQ(Boxes.Shown()[1].Text,
              u"文件夹 " + T(u"Have\\New\\PC") + u" 不能创建！\r\nAccess is denied.");
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "Have" / "New"));
    EXPECT_TRUE(std::filesystem::is_directory(Temp.HostPath() / "Have"));

    AccessControl.Refusal.clear();
    EXPECT_TRUE(LeaveFolderPage(T(u"Have\\New")));
    EXPECT_EQ(RuledFolders(), (std::vector<std::u16string>{T(u"Have\\New"), T(u"Have\\New\\PC")}));
}

// The test's folder, where creating a folder of one name is refused as the system refuses it
// (a name it does not allow, no right).
class TRefusingFolder : public TForwardingFileSystem {
public:
    TRefusingFolder(IFileSystem& files, std::u16string refused)
        : TForwardingFileSystem(files), FRefused(std::move(refused)) {}
    bool CreateFolder(std::u16string_view path) override {
        return path != FRefused && FFiles.CreateFolder(path);
    }

private:
    std::u16string FRefused;
};

TEST_F(InstallFolderRules, AFolderThatCannotBeCreatedLeavesNoNewParentBehind) {
    std::filesystem::create_directories(Temp.HostPath() / "Have");
    TRefusingFolder files(Temp.Files(), T(u"Have\\Made\\Refused"));
    TPortBinding<IFileSystem> binding(files);
    EXPECT_FALSE(LeaveFolderPage(T(u"Have\\Made\\Refused")));
    EXPECT_TRUE(Boxes.Shown().back().Text.starts_with(u"文件夹 " + T(u"Have\\Made\\Refused\\PC") +
                                                      u" 不能创建！"));
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "Have" / "Made"));
    EXPECT_TRUE(std::filesystem::is_directory(Temp.HostPath() / "Have"));
    EXPECT_EQ(AccessControl.Created, std::vector<std::u16string>{T(u"Have\\Made")});
}

} // namespace
