// Which folders only administrators can change, and the preparation of a program folder over
// real folders of the test with the fake access control playing the rules others left.
#include "foundation/ProgramFolders.h"
#include "foundation/InstallLog.h"
#include "tests/fakes/FakeAccessControl.h"
#include "tests/support/ForwardingFileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr std::u16string_view sidSomeUser = u"S-1-5-21-1004336348-1177238915-682003330-1001";
constexpr std::u16string_view sidAuthenticatedUsers = u"S-1-5-11";
constexpr std::u16string_view sidEveryone = u"S-1-1-0";
constexpr std::u16string_view sidCreatorOwner = u"S-1-3-0";
// Does not hold 0x00040000, the right to change the rules, which is why a drive root may grant
// Modify to users and still pass, while the bare right to re-permission fails there.
constexpr std::uint32_t Modify = 0x001301BF;
constexpr std::uint32_t AddSubfolder = 0x0004;
constexpr std::uint32_t AddFile = 0x0002;

// Starts from rules that pass in every role, replaces the owner and appends the given rules, so a
// case that fails does so for its owner or its extra rule.
TFolderRules With(std::u16string_view owner, std::vector<TAccessRule> extra) {
    TFolderRules rules = TFakeAccessControl::AdministratorsOnly();
    rules.Owner = owner;
    for (auto& rule : extra)
        rules.Rules.push_back(rule);
    return rules;
}

// With inheritOnly the rule applies to what is added to the folder later, not to the folder
// itself.
TAccessRule Allow(std::u16string_view sid, std::uint32_t rights, bool inheritOnly = false) {
    return {std::u16string(sid), rights, true, true, true, inheritOnly};
}

TEST(OnlyAdministratorsChange, ByOwnerRulesAndRole) {
    const auto admins = std::u16string(sidAdministrators);
    // The roles go from strict to lenient: a folder fit for programs is also fit as a parent, and
    // a parent as a drive root. The right to add files or folders spoils just the program folder,
    // Modify also the parent, and the right to change the rules all three. An owner may rewrite
    // the rules of his folder, so a user as owner fails everywhere, as do an unread owner and a
    // missing rule list. Inherit-only and denying rules do not count against a folder.
    struct {
        const char* what;
        TFolderRules rules;
        bool program, parent, root;
    } cases[] = {
        {"a program folder", ProgramFolderRules(), true, true, true},
        {"made by an administrator", With(admins, {}), true, true, true},
        {"owned by the system's installer", With(sidTrustedInstaller, {}), true, true, true},
        {"owned by a user", With(sidSomeUser, {}), false, false, false},
        {"no owner read", With(u"", {}), false, false, false},
        {"no rules at all", {admins, false, {}}, false, false, false},
        {"users may change what is in it", With(admins, {Allow(sidAuthenticatedUsers, Modify)}),
         false, false, true},
        {"users may add folders (a drive root)",
         With(admins, {Allow(sidAuthenticatedUsers, AddSubfolder)}), false, true, true},
        {"users may add files", With(admins, {Allow(sidUsers, AddFile)}), false, true, true},
        {"users may change what they add later",
         With(admins, {Allow(sidAuthenticatedUsers, Modify, true)}), true, true, true},
        {"the creator owns what is added later",
         With(admins, {Allow(sidCreatorOwner, rightsFullControl, true)}), true, true, true},
        {"everyone may re-permission it", With(admins, {Allow(sidEveryone, 0x00040000)}), false,
         false, false},
        {"everyone has generic full control", With(admins, {Allow(sidEveryone, 0x10000000)}), false,
         false, false},
        {"a rule that denies everyone",
         With(admins, {{std::u16string(sidEveryone), rightsFullControl, false, false, true}}), true,
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OnlyAdministratorsChange(c.rules, TFolderRole::ProgramFolder), c.program);
        EXPECT_EQ(OnlyAdministratorsChange(c.rules, TFolderRole::Parent), c.parent);
        EXPECT_EQ(OnlyAdministratorsChange(c.rules, TFolderRole::DriveRoot), c.root);
    }
}

// What a user left in the folder, owned by him and open to him.
TFolderRules Hostile() {
    // The user as owner already fails in each role, so these rules make even a drive root unfit.
    return With(sidSomeUser, {Allow(sidSomeUser, rightsFullControl)});
}

class PrepareProgramFolderTest : public ::testing::Test {
protected:
    TTempFolder Temp;
    TFakeAccessControl Access;
    // Declared after Access and so destroyed before it: the binding must not outlive the fake it
    // refers to.
    TPortBinding<IAccessControl> Binding{Access};

    // T gives the path in the form the code under test takes, H the same place on the host for the
    // standard library.
    std::u16string T(std::u16string_view rest) const { return Temp / rest; }
    std::filesystem::path H(const std::string& rest) const { return Temp.HostPath() / rest; }
    void MakeFile(const std::string& rest) { std::ofstream(H(rest)) << "planted"; }
};

TEST_F(PrepareProgramFolderTest, MissingFoldersAreCreatedWithTheRulesTheOutermostFirst) {
    std::filesystem::create_directories(H("Have"));
    // Have exists, so two folders are missing. The outer one has to be made first, and made with
    // its rules, or others could change it while the inner one is being created.
    const auto outcome = PrepareProgramFolder(T(u"Have\\Velkor\\PC"), TTakeOver::WhenEmpty);
    EXPECT_EQ(outcome.State, TFolderState::Secured);
    EXPECT_EQ(Access.Created,
              (std::vector<std::u16string>{T(u"Have\\Velkor"), T(u"Have\\Velkor\\PC")}));
    EXPECT_TRUE(std::filesystem::is_directory(H("Have/Velkor/PC")));
    EXPECT_EQ(Access.FolderRules(T(u"Have\\Velkor\\PC")), ProgramFolderRules());
    EXPECT_TRUE(Access.TakenOver.empty());
}

TEST_F(PrepareProgramFolderTest, FoldersOthersCanChangeAreTakenOverOrRefused) {
    // The drive root of the test's folder ("T:\\" natively, "C:\\" on Windows).
    const std::u16string Root = u"<root>";
    // WhenEmpty takes over a folder others can change if it holds nothing but the next folder of
    // the path. Always drops that condition for the target alone: V\PC with a stranger's file is
    // taken over, but a parent V holding x is still refused, and so is a drive root.
    struct {
        const char* what;
        std::vector<std::string> folders, files; // made before, under the temporary folder
        std::vector<std::u16string> hostile;     // their rules as a user left them
        TTakeOver takeOver;
        TFolderState state;
        std::vector<std::u16string> takenOver;
        std::u16string refused; // the folder the reason names
    } cases[] = {
        {"an empty parent a user made first",
         {"V"},
         {},
         {u"V"},
         TTakeOver::WhenEmpty,
         TFolderState::TakenOver,
         {u"V"},
         {}},
        {"a parent holding only the path",
         {"V/PC"},
         {},
         {u"V"},
         TTakeOver::WhenEmpty,
         TFolderState::TakenOver,
         {u"V"},
         {}},
        {"a parent holding a file of the user's",
         {"V"},
         {"V/x.dll"},
         {u"V"},
         TTakeOver::WhenEmpty,
         TFolderState::Refused,
         {},
         u"V"},
        {"a parent holding another folder",
         {"V/Other"},
         {},
         {u"V"},
         TTakeOver::WhenEmpty,
         TFolderState::Refused,
         {},
         u"V"},
        {"an empty program folder a user made",
         {"V/PC"},
         {},
         {u"V\\PC"},
         TTakeOver::WhenEmpty,
         TFolderState::TakenOver,
         {u"V\\PC"},
         {}},
        {"a program folder with a planted library",
         {"V/PC"},
         {"V/PC/version.dll"},
         {u"V\\PC"},
         TTakeOver::WhenEmpty,
         TFolderState::Refused,
         {},
         u"V\\PC"},
        {"a shared folder with files of others",
         {"V/PC"},
         {"V/PC/celldrv.dll"},
         {u"V\\PC"},
         TTakeOver::Always,
         TFolderState::TakenOver,
         {u"V\\PC"},
         {}},
        {"a shared folder whose parent a user holds",
         {"V/PC"},
         {"V/x"},
         {u"V"},
         TTakeOver::Always,
         TFolderState::Refused,
         {},
         u"V"},
        {"a drive root others can re-permission",
         {},
         {},
         {Root},
         TTakeOver::Always,
         TFolderState::Refused,
         {},
         Root},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works in its own folder with its own access control, used in place of the
        // fixture's, so that no folder or rule carries over.
        TTempFolder temp;
        TFakeAccessControl access;
        TPortBinding<IAccessControl> binding(access);
        for (const auto& folder : c.folders)
            std::filesystem::create_directories(temp.HostPath() / folder);
        // The folders have to exist by now, as opening a stream does not create them.
        for (const auto& file : c.files)
            std::ofstream(temp.HostPath() / file) << "planted";
        const auto named = [&](const std::u16string& folder) {
            // The first three characters of the full path are the drive root, such as C:\.
            return folder == Root ? temp.Path().substr(0, 3) : temp / folder;
        };
        for (const auto& folder : c.hostile)
            access.Set(named(folder), Hostile());

        const auto outcome = PrepareProgramFolder(temp / u"V\\PC", c.takeOver);
        EXPECT_EQ(outcome.State, c.state);
        std::vector<std::u16string> takenOver;
        for (const auto& folder : c.takenOver)
            takenOver.push_back(temp / folder);
        EXPECT_EQ(access.TakenOver, takenOver);
        if (c.state == TFolderState::Refused) {
            const std::u16string refused = named(c.refused);
            // The first text is compared whole, the other two for the folder they name, so a
            // message about the wrong folder fails.
            EXPECT_EQ(outcome.Reason[0], u"文件夹 " + refused +
                                             u" 可被管理员以外的用户更改，不能安全地安装到这里。"
                                             u"请选择其他文件夹，或先删除该文件夹。");
            EXPECT_NE(outcome.Reason[1].find(refused), std::u16string::npos);
            EXPECT_NE(outcome.Reason[2].find(u"The folder " + refused + u" can be changed"),
                      std::u16string::npos);
            // In these cases the refusal comes before the first creation, so a path with missing
            // folders is left as it was.
            EXPECT_TRUE(access.Created.empty());
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(temp.HostPath() / "V" / "PC"));
            EXPECT_TRUE(OnlyAdministratorsChange(access.FolderRules(temp / u"V\\PC"),
                                                 TFolderRole::ProgramFolder));
        }
    }
}

TEST_F(PrepareProgramFolderTest, ALinkOnThePathIsRefusedAndNotFollowedOnAnyVolume) {
    std::filesystem::create_directories(H("Elsewhere"));
    std::error_code error;
    std::filesystem::create_directory_symlink(H("Elsewhere"), H("V"), error);
    // Making a link can need a right that the account running the tests lacks; the test is then
    // skipped, not failed.
    if (error)
        GTEST_SKIP() << "this system cannot make links: " << error.message();
    // A volume that keeps no rules is no exception: the link is looked for in both rounds, and
    // even with Always it is refused.
    for (const bool keeps : {true, false}) {
        Access.Keeps = keeps;
        const auto outcome = PrepareProgramFolder(T(u"V\\PC"), TTakeOver::Always);
        EXPECT_EQ(outcome.State, TFolderState::Refused);
        EXPECT_EQ(outcome.Reason[2], u"The folder " + T(u"V") +
                                         u" is a link to another place: nothing can be installed "
                                         u"there. Please choose another folder.");
        EXPECT_FALSE(std::filesystem::exists(H("Elsewhere/PC")));
        EXPECT_TRUE(Access.TakenOver.empty());
    }
}

// Another user makes the folder in the moment between the check and its creation.
class TPlantingFileSystem : public TForwardingFileSystem {
public:
    TPlantingFileSystem(IFileSystem& files, std::u16string planted)
        : TForwardingFileSystem(files), FPlanted(std::move(planted)) {}
    bool CreateFolder(std::u16string_view path) override {
        // Calls the wrapped file system directly, so the folder exists when the real request below
        // arrives, and the caller gets the answer for a folder already there.
        if (path == FPlanted)
            FFiles.CreateFolder(path);
        return FFiles.CreateFolder(path);
    }

private:
    std::u16string FPlanted;
};

TEST_F(PrepareProgramFolderTest, AFolderPlantedBeforeItsCreationIsRefusedNotAdopted) {
    TPlantingFileSystem files(Temp.Files(), T(u"V\\PC"));
    TPortBinding<IFileSystem> binding(files);
    const auto outcome = PrepareProgramFolder(T(u"V\\PC"), TTakeOver::WhenEmpty);
    EXPECT_EQ(outcome.State, TFolderState::Refused);
    EXPECT_NE(outcome.Reason[2].find(T(u"V\\PC")), std::u16string::npos);
    EXPECT_TRUE(Access.TakenOver.empty());
    // V was created in the ordinary way before the clash; PC is absent from the list because this
    // run did not make it.
    EXPECT_EQ(Access.Created, std::vector<std::u16string>{T(u"V")});
}

TEST_F(PrepareProgramFolderTest, AVolumeWithoutRulesGetsPlainFoldersAndTheLogSaysSo) {
    const std::u16string logFile = T(u"run.log");
    TInstallLog log(logFile);
    TPortBinding<TInstallLog> logBinding(log);
    Access.Keeps = false;
    // These rules would matter on a volume that keeps them; here they do not decide, so the
    // outcome is Unchecked instead of Refused or TakenOver.
    Access.Set(Temp.Path(), Hostile());
    const auto outcome = PrepareProgramFolder(T(u"V\\PC"), TTakeOver::WhenEmpty);
    EXPECT_EQ(outcome.State, TFolderState::Unchecked);
    EXPECT_TRUE(std::filesystem::is_directory(H("V/PC")));
    EXPECT_TRUE(Access.Created.empty());
    EXPECT_TRUE(Access.TakenOver.empty());
    std::ifstream in(H("run.log"));
    // The log is still open here, so its line must already have reached the file.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("keeps no access rules"), std::string::npos);
}

TEST_F(PrepareProgramFolderTest, AFolderThatCannotBeCreatedLeavesNothingAndRaisesAnError) {
    // A file named V stands where the parent folder should be; the failure is raised as an
    // exception and not returned as a Refused outcome.
    MakeFile("V");
    EXPECT_THROW(PrepareProgramFolder(T(u"V\\PC"), TTakeOver::WhenEmpty), Exception);
    // Now the fake refuses the creation itself, and W must not be left behind.
    Access.Refusal = u"Access is denied.";
    EXPECT_THROW(PrepareProgramFolder(T(u"W\\PC"), TTakeOver::WhenEmpty), Exception);
    EXPECT_FALSE(std::filesystem::exists(H("W")));
}

} // namespace
