// A medium whose installer carries a payload cut short (a copy of the installer with one payload
// resource shortened, as a damaged download leaves it): the install stops at that payload with
// the error in its log and exit code 6, and what it wrote before stays.
#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/wine-install/InstallMachine.h"
#include "tests/wine-install/win64/DamagedPayload.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(DamagedPayload, StopsTheInstallWithItsErrorAndLeavesWhatWasWritten) {
    TInstallMachine machine;
    const std::u16string folder = machine.Temp.Path() + u"Velkor\\PC";
    DWORD code = 0;
    ASSERT_NO_FATAL_FAILURE(RunDamagedInstaller(machine, u"damaged", code));

    EXPECT_EQ(code, 6u) << machine.LogText();

    const std::string log = machine.LogText();
    EXPECT_NE(log.find(" ERROR "), std::string::npos) << log;
    EXPECT_NE(log.find("END exit code 6"), std::string::npos) << log;
    const std::vector<TManifestLine> manifest = BuiltManifest();
    const auto cut = std::find_if(manifest.begin(), manifest.end(), [](const TManifestLine& line) {
        return line.Name == CutPayload;
    });
    ASSERT_NE(cut, manifest.end());
    for (auto line = manifest.begin(); line != manifest.end(); ++line) {
        const std::u16string target = folder + u"\\" + line->Name;
        // The payloads that leave the install folder again (the icon library, zint.dll) are
        // written before the cut one only.
        if (line->Name == u"GridDoc.ico" || line->Name == u"zint.dll")
            continue;
        if (line < cut) {
            ASSERT_TRUE(FileThere(target)) << TextToUtf8(line->Name) << " was not left";
            EXPECT_TRUE(ReadBytes(target) == InstalledPayload(line->Name))
                << TextToUtf8(line->Name);
        } else if (line > cut) {
            EXPECT_FALSE(FileThere(target)) << TextToUtf8(line->Name) << " after the cut payload";
        }
    }
    EXPECT_FALSE(FileThere(folder + u"\\License.txt")) << "Finish ran";
}

} // namespace
