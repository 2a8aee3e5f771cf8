// The install kinds that hide the wizard and press Finish by themselves end so in a silent run
// too, having installed and recorded the finished server install.
#include "foundation/unReg_File.h"
#include "tests/wine-install/InstallMachine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct TKind {
    const char16_t* Kind;
    // Where the install goes below the answers' folder: WEB_CLIENT skips the folder page, and
    // with it the "\PC" rule.
    const char16_t* Folder;
    // WEB_CLIENT never shows the database page, which makes the database: it installs onto the
    // one the server's install made before.
    bool DatabaseBefore;
};

void PrintTo(const TKind& kind, std::ostream* out) {
    *out << TextToUtf8(kind.Kind);
}

class InstallKindEndsByItself : public ::testing::TestWithParam<TKind> {};

TEST_P(InstallKindEndsByItself, WithExitCodeZeroAndTheInstallFinished) {
    TInstallMachine machine;
    const std::u16string database = TInstallMachine::NewDatabaseName();
    const std::string answers = machine.Answers(machine.Temp.Path() + u"Velkor", database);
    // WEB_CLIENT never shows the folder page, whose check creates the folder: it is there
    // already, as on a machine prepared for the install.
    std::filesystem::create_directories(machine.Temp.HostPath() / "Velkor");
    if (GetParam().DatabaseBefore) {
        ASSERT_NO_THROW(machine.CreateDatabase(database));
    }

    EXPECT_EQ(machine.Run(GetParam().Kind, answers, GetParam().Kind), 0u) << machine.LogText();

    const std::string log = machine.LogText();
    EXPECT_NE(log.find("END exit code 0"), std::string::npos) << log;
    const std::u16string folder = machine.Temp.Path() + u"Velkor" + GetParam().Folder;
    EXPECT_TRUE(FileThere(folder + u"\\License.txt"));
    EXPECT_TRUE(FileThere(folder + u"\\Hostpanel.exe"));
    EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, std::u16string(sProductKey), u"ALLSetup"),
              std::optional<std::u16string>(u"1"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, InstallKindEndsByItself,
                         ::testing::Values(TKind{u"COM", u"\\COM+\\PC", false},
                                           TKind{u"WEB_CLIENT", u"", true}),
                         [](const auto& info) { return TextToUtf8(info.param.Kind); });

} // namespace
