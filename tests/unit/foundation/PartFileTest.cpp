// Files written whole through part files no one can plant beforehand, on real files.
#include "foundation/PartFile.h"
#include "core/Errors.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(PartFile, ANameNoOneKnowsBeforehandAndNothingReusedOrFollowed) {
    TTempFolder temp;
    const std::u16string target = temp / u"Hubcore.dll";
    // What another user might have put in the way of a predictable name.
    std::ofstream(temp.HostPath() / "Hubcore.dll.part") << "planted";

    TPartFile first = CreatePartFile(target);
    TPartFile second = CreatePartFile(target);
    EXPECT_NE(first.Name, second.Name);
    EXPECT_TRUE(first.Name.starts_with(target + u"."));
    EXPECT_TRUE(first.Name.ends_with(u".part"));
    EXPECT_NE(first.Name, target + u".part");
    EXPECT_THROW(temp.Files().CreateNew(first.Name), Exception);
    EXPECT_EQ(Read(temp.HostPath() / "Hubcore.dll.part"), "planted");
}

TEST(PartFile, SavingReplacesTheTargetWholeAndLeavesNoPart) {
    TTempFolder temp;
    const std::u16string target = temp / u"License.txt";
    std::ofstream(temp.HostPath() / "License.txt") << "old";
    SaveWholeFile(target, TBytes{'n', 'e', 'w'});
    EXPECT_EQ(Read(temp.HostPath() / "License.txt"), "new");
    for (const auto& entry : std::filesystem::directory_iterator(temp.HostPath()))
        EXPECT_EQ(entry.path().filename(), "License.txt");

    // A target that cannot be replaced (a folder of its name) stays, and the part goes.
    std::filesystem::create_directory(temp.HostPath() / "Busy");
    EXPECT_THROW(SaveWholeFile(temp / u"Busy", TBytes{'x'}), Exception);
    EXPECT_TRUE(std::filesystem::is_directory(temp.HostPath() / "Busy"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.HostPath()),
                            std::filesystem::directory_iterator()),
              2);
}

} // namespace
