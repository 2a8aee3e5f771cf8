// The shipped uninstaller, run silently from an install folder of the test on an install record
// of the test: the real registry, file system, shell (RegSvr32) and service adapters remove
// what the record names, and only that.
#include "core/Text.h"
#include "foundation/InstallRecord.h"
#include "foundation/unReg_File.h"
#include "integration/ProductRemoval.h"
#include "platform/port/FileSystem.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/TempFolder.h"
#include "tests/wine/RunningProgram.h"

#include <gtest/gtest.h>

namespace {

constexpr auto HKCU = TRegRoot::CurrentUser;
constexpr auto HKLM = TRegRoot::LocalMachine;
constexpr std::u16string_view TestKey = u"Software\\VelkorUninstallTest";
constexpr std::u16string_view Options = u"Software\\VelkorUninstallTest\\16.0\\Excel\\Options";
constexpr std::u16string_view AddInKey = u"Software\\VelkorUninstallTest\\Addins\\Sheetlink";
constexpr std::u16string_view EntryKey =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\VelkorUninstallTest";

class Uninstaller : public ::testing::Test {
protected:
    TTempFolder Temp;
    const std::u16string Folder = Temp / u"安装\\PC";
    const std::u16string Program = Folder + u"\\UnInstall_ZORVATEK.exe";

    ~Uninstaller() override {
        RegDeleteKeyIfExists(HKCU, TestKey);
        RegDeleteKeyIfExists(HKLM, EntryKey);
    }

    void Make(const std::u16string& file) { SaveFileBytes(file, TBytes{'M', 'Z'}); }

    DWORD Run(const std::u16string& switches) {
        const TRunningProgram program(u"\"" + Program + u"\" " + switches);
        DWORD exitCode = 0;
        EXPECT_TRUE(program.WaitForExit(120000, exitCode)) << "still running";
        return exitCode;
    }
};

TEST_F(Uninstaller, SilentlyRemovesWhatTheRecordNamesAndLeavesItselfToTheRestart) {
    auto& files = Temp.Files();
    ASSERT_TRUE(files.CreateFolder(Temp / u"安装"));
    ASSERT_TRUE(files.CreateFolder(Folder));
    ASSERT_TRUE(files.CreateFolder(Folder + u"\\Icon"));
    ASSERT_TRUE(files.CreateFolder(Temp / u"Group"));
    ASSERT_TRUE(files.CopyFileTo(BuiltProgramPath(u"payloads\\client\\UnInstall_ZORVATEK.exe"),
                                 Program, false));
    for (const auto& file :
         {Folder + u"\\Hubcore.dll", Folder + u"\\Sheetlink.dll", Folder + u"\\Icon\\图标.png",
          Temp / u"Group\\卸载 Tabvero.lnk", Temp / u"mine.txt"})
        Make(file);
    const std::u16string calcpack = u"\"" + Folder + u"\\Calcpack.xla\"";
    RegWriteStr(HKCU, Options, u"OPEN", u"\"C:\\Other\\Tool.xla\"");
    RegWriteStr(HKCU, Options, u"OPEN1", calcpack);
    RegWriteInt(HKCU, AddInKey, u"LoadBehavior", 3);
    RegWriteStr(HKCU, TestKey, u"PCPart", Folder);
    RegWriteStr(HKCU, TestKey, u"Kept", u"yes");
    RegWriteStr(HKLM, EntryKey, u"DisplayName", u"Tabvero");

    RecordInstall(Folder,
                  {
                      {TRecordKind::Folder, {Temp / u"安装"}},
                      {TRecordKind::Folder, {Folder}},
                      {TRecordKind::Service, {u"VelkorUninstallTestSvc"}},
                      {TRecordKind::Process, {u"VELKORNOSUCHPROGRAM.EXE"}},
                      {TRecordKind::File, {Folder + u"\\Hubcore.dll"}},
                      {TRecordKind::File, {Folder + u"\\Sheetlink.dll"}},
                      {TRecordKind::ComServer, {Folder + u"\\Sheetlink.dll"}},
                      {TRecordKind::Folder, {Folder + u"\\Icon"}},
                      {TRecordKind::File, {Folder + u"\\Icon\\图标.png"}},
                      {TRecordKind::File, {Program}},
                      {TRecordKind::ExcelOpen, {std::u16string(Options), u"OPEN1"}},
                      {TRecordKind::AddInKey, {std::u16string(AddInKey)}},
                      {TRecordKind::RegValue, {u"HKCU", std::u16string(TestKey), u"PCPart"}},
                      {TRecordKind::Shortcut, {Temp / u"Group\\卸载 Tabvero.lnk"}},
                      {TRecordKind::ProgramGroup, {Temp / u"Group"}},
                      {TRecordKind::UninstallEntry, {std::u16string(EntryKey)}},
                  });

    const std::u16string log = Temp / u"uninstall.log";
    EXPECT_EQ(Run(u"/SILENT /LOG=\"" + log + u"\""), DWORD{ueRemoved});

    for (const auto& gone : {Folder + u"\\Hubcore.dll", Folder + u"\\Sheetlink.dll",
                             Folder + u"\\Icon", InstallRecordPath(Folder), Temp / u"Group"})
        EXPECT_FALSE(files.FileExists(gone) || files.DirectoryExists(gone)) << TextToUtf8(gone);
    // The running uninstaller goes at the next start, and its folders after it.
    EXPECT_TRUE(files.FileExists(Program));
    EXPECT_TRUE(files.FileExists(Temp / u"mine.txt"));
    EXPECT_EQ(RegReadStr(HKCU, Options, u"OPEN1"), u"");
    EXPECT_EQ(RegReadStr(HKCU, Options, u"OPEN"), u"\"C:\\Other\\Tool.xla\"");
    EXPECT_FALSE(RegKeyExists(HKCU, AddInKey));
    EXPECT_EQ(RegReadStr(HKCU, TestKey, u"PCPart"), u"");
    EXPECT_EQ(RegReadStr(HKCU, TestKey, u"Kept"), u"yes");
    EXPECT_FALSE(RegKeyExists(HKLM, EntryKey));

    const TBytes bytes = LoadFileBytes(log);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("STEP Unregistering"), std::string::npos) << text;
    EXPECT_NE(text.find("RESTART " + TextToUtf8(Program)), std::string::npos) << text;
    EXPECT_NE(text.find("RESTART " + TextToUtf8(Folder)), std::string::npos) << text;

    // Run again, the record gone: nothing is left to remove.
    EXPECT_EQ(Run(u"/SILENT"), DWORD{ueRemoved});
}

TEST_F(Uninstaller, ADamagedRecordOrAWrongSwitchRemovesNothing) {
    auto& files = Temp.Files();
    ASSERT_TRUE(files.CreateFolder(Temp / u"安装"));
    ASSERT_TRUE(files.CreateFolder(Folder));
    ASSERT_TRUE(files.CopyFileTo(BuiltProgramPath(u"payloads\\client\\UnInstall_ZORVATEK.exe"),
                                 Program, false));
    EXPECT_EQ(Run(u"/SILENT /QUIET"), DWORD{ueNotRun});
    Make(Folder + u"\\Hubcore.dll");
    SaveFileBytes(InstallRecordPath(Folder), TBytes{'V', 'e', 'l', 'k', 'o', 'r'});
    EXPECT_EQ(Run(u"/SILENT"), DWORD{ueNotRun});
    EXPECT_TRUE(files.FileExists(Folder + u"\\Hubcore.dll"));
}

} // namespace
