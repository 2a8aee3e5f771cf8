// The manifest loop on the Windows file system: a file held open by another program is
// reported and keeps its bytes, as a library loaded by a running program does.
#include "foundation/unZipLib.h"
#include "installer/InstallPipeline.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/PayloadManifest.h"
#include "tests/support/WizardFixture.h"

#include <windows.h>

namespace {

TBytes Bytes(std::string_view text) {
    return TBytes(text.begin(), text.end());
}

class InstallPayloadsOnWindows : public TWizardTest {
protected:
    std::u16string Folder = Temp.Path() + u"PC";
    std::unique_ptr<TfrmClientInstall> Form = Wizard();

    InstallPayloadsOnWindows() {
        Temp.Files().CreateFolder(Folder);
        Form->sDestDir = Folder;
        Temp.Files().CreateFolder(Temp.Path() + u"ProgramData");
        Shell.Folders[TSpecialFolder::CommonAppData] = Temp.Path() + u"ProgramData";
        AddPayloads(Resources, {{u"SeedData.dat", '0', Bytes("new seed")},
                                {u"celldrv2.dll", '0', ZipBytes(Bytes("new driver"))},
                                {u"Deskpad.exe", '0', Bytes("new program")}});
    }
    // Opens the file as a running program holds its image: others may read it, not replace it.
    HANDLE Hold(const std::u16string& path) {
        SaveFileBytes(path, Bytes("old"));
        return CreateFileW(W(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    }
    std::string Read(const std::u16string& path) const {
        const TBytes bytes = LoadFileBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(InstallPayloadsOnWindows, AFileInUseIsReportedAndKeepsItsBytes) {
    UseLanguage(u"A");
    const HANDLE held = Hold(Folder + u"\\Deskpad.exe");
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::u16string error = u"(no error)";
    try {
        RunInstallPayloads(*Form);
    } catch (const Exception& e) {
        error = e.Message();
    }
    CloseHandle(held);
    EXPECT_EQ(error.rfind(u"有文件正在使用,请重启机器后,再重新安装！\r\n", 0), 0u)
        << TextToUtf8(error);
    EXPECT_NE(error.find(u"Deskpad.exe"), std::u16string::npos) << TextToUtf8(error);
    EXPECT_EQ(Read(Folder + u"\\Deskpad.exe"), "old");
    EXPECT_EQ(Read(Folder + u"\\SeedData.dat"), "new seed");
    EXPECT_TRUE(Temp.Files().FindFiles(Folder + u"\\*.part").empty());
}

TEST_F(InstallPayloadsOnWindows, ADriverLibraryInUseIsPassedOver) {
    const HANDLE held = Hold(Folder + u"\\celldrv2.dll");
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The shared folder already has its library, so the one in use is not read either.
    Temp.Files().CreateFolder(Temp.Path() + u"ProgramData\\celldrv");
    SaveFileBytes(Temp.Path() + u"ProgramData\\celldrv\\celldrv2.dll", Bytes("shared"));
    EXPECT_NO_THROW(RunInstallPayloads(*Form));
    CloseHandle(held);
    EXPECT_EQ(Read(Folder + u"\\celldrv2.dll"), "old");
    EXPECT_EQ(Read(Folder + u"\\Deskpad.exe"), "new program");
    EXPECT_EQ(Read(Temp.Path() + u"ProgramData\\celldrv\\celldrv2.dll"), "shared");
}

} // namespace
