// The shipped uninstaller, run silently from an install folder of the test on an install record
// of the test: the real registry, file system, shell (RegSvr32) and service adapters remove
// what the record names that is the product's, and only that; a record in a folder the
// product's entry does not name is not acted on.
#include "core/Text.h"
#include "foundation/InstallRecord.h"
#include "foundation/ProductParts.h"
#include "foundation/ProgramFolders.h"
#include "foundation/unReg_File.h"
#include "platform/port/AccessControl.h"
#include "platform/port/FileSystem.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wine/RunningProgram.h"
#include "uninstaller/UninstallExit.h"

#include <shlobj.h>

#include <gtest/gtest.h>

namespace {

constexpr auto HKCU = TRegRoot::CurrentUser;
constexpr auto HKLM = TRegRoot::LocalMachine;
// A spreadsheet version that nothing else on the test machine uses.
constexpr std::u16string_view Options = u"Software\\Microsoft\\Office\\19.0\\Excel\\Options";
// Stands for the key of another program. The record names a value in it, which must survive.
constexpr std::u16string_view OtherKey = u"Software\\VelkorUninstallTest";
// Lies in the product's own key but is not one of the product's values, so being in that key must
// not be enough to have it removed.
constexpr std::u16string_view KeptValue = u"VelkorUninstallTestKept";

// The buffer starts zeroed, so a failed call gives an empty string.
std::u16string ProgramsFolder() {
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, path);
    return std::u16string(reinterpret_cast<const char16_t*>(path));
}

class Uninstaller : public ::testing::Test {
protected:
    TTempFolder Temp;
    // Folder is built from Temp and Program from Folder. Members are initialised in the order they
    // are declared, so this order must stay.
    const std::u16string Folder = Temp / u"安装\\PC";
    const std::u16string Program = Folder + u"\\UnInstall_ZORVATEK.exe";
    const std::u16string Group = ProgramsFolder() + u"\\VelkorUninstallTest";

    // Runs after a failed or skipped test too, so that no key reaches the next one. Temp is still
    // usable here, since members are destroyed after this body.
    ~Uninstaller() override {
        RegDeleteKeyIfExists(HKCU, Options);
        RegDeleteKeyIfExists(HKCU, sSheetlinkAddInKey);
        RegDeleteKeyIfExists(HKCU, OtherKey);
        RegDeleteKeyIfExists(HKLM, OtherKey);
        RegDeleteKeyIfExists(HKLM, sUninstallEntryKey);
        // The product's key itself stays; just the two values the tests write are deleted, and
        // only where they exist.
        for (const std::u16string_view name : {std::u16string_view(u"OnlyRunInIE"), KeptValue})
            if (auto key = Port<IRegistry>().OpenKey(HKCU, sProductKey, true);
                key && key->ValueKind(name))
                key->DeleteValue(name);
        Temp.Files().RemoveFile(Group + u"\\卸载 Tabvero.lnk");
        Temp.Files().RemoveFolder(Group);
    }

    // Two bytes are enough where only the presence of a file is checked. They do not make a
    // library that can be loaded, so RegSvr32 cannot really unregister such a file.
    void Make(const std::u16string& file) { SaveFileBytes(file, TBytes{'M', 'Z'}); }

    // The folder with the uninstaller in it, named by the product's entry, with the rules of a
    // program folder as the installer makes it (unless others may change it).
    void Install(const std::u16string& location, bool secured = true) {
        auto& files = Temp.Files();
        ASSERT_TRUE(files.CreateFolder(Temp / u"安装"));
        ASSERT_TRUE(secured ? Port<IAccessControl>().CreateProgramFolder(Folder)
                            : files.CreateFolder(Folder));
        ASSERT_TRUE(files.CopyFileTo(BuiltProgramPath(u"uninstaller\\UnInstall_ZORVATEK.exe"),
                                     Program, false));
        RegWriteStr(HKLM, sUninstallEntryKey, u"DisplayName", u"Tabvero");
        RegWriteStr(HKLM, sUninstallEntryKey, u"InstallLocation", location);
    }

    // Whether this machine keeps the rules it gives a program folder, or keeps none (which the
    // uninstaller then tells); a machine whose adapter says it keeps rules it does not read back
    // leaves the uninstaller nothing to trust.
    bool FolderCanBeTrusted() {
        // A folder without kept rules passes at once. One with rules passes only if those read
        // back leave changes to administrators, so rules that are reported but not read back give
        // false.
        auto& access = Port<IAccessControl>();
        return !access.KeepsRules(Folder) ||
               OnlyAdministratorsChange(access.FolderRules(Folder), TFolderRole::ProgramFolder);
    }

    // If the program does not end within two minutes, the failure is noted and 0 is returned, as
    // WaitForExit leaves exitCode alone; the program object then terminates the process.
    DWORD Run(const std::u16string& switches) {
        const TRunningProgram program(u"\"" + Program + u"\" " + switches);
        DWORD exitCode = 0;
        EXPECT_TRUE(program.WaitForExit(120000, exitCode)) << "still running";
        return exitCode;
    }
};

// One record mixes entries that belong to the product with entries that do not. The first kind
// must go and the second must stay and be named in the log as refused.
TEST_F(Uninstaller, SilentlyRemovesWhatIsTheProductsRefusesTheRestAndLeavesItselfToTheRestart) {
    auto& files = Temp.Files();
    ASSERT_NO_FATAL_FAILURE(Install(Folder));
    if (!FolderCanBeTrusted())
        GTEST_SKIP() << "this machine does not keep the rules of a program folder it reports";
    ASSERT_TRUE(files.CreateFolder(Folder + u"\\Icon"));
    ASSERT_TRUE(files.CreateFolder(Group));
    for (const auto& file :
         {Folder + u"\\Hubcore.dll", Folder + u"\\Sheetlink.dll", Folder + u"\\Icon\\图标.png",
          Group + u"\\卸载 Tabvero.lnk", Temp / u"mine.txt"})
        Make(file);
    const std::u16string calcpack = u"\"" + Folder + u"\\Calcpack.xla\"";
    // OPEN belongs to another add-in and OPEN1 to the product. Only OPEN1 is in the record, so
    // removal must pick the value by its name and leave its neighbour.
    RegWriteStr(HKCU, Options, u"OPEN", u"\"C:\\Other\\Tool.xla\"");
    RegWriteStr(HKCU, Options, u"OPEN1", calcpack);
    RegWriteInt(HKCU, sSheetlinkAddInKey, u"LoadBehavior", 3);
    RegWriteStr(HKCU, sProductKey, u"OnlyRunInIE", u"1");
    RegWriteStr(HKCU, sProductKey, KeptValue, u"yes");
    RegWriteStr(HKLM, OtherKey, u"Victim", u"yes");

    // Written last, when the files and registry values it names are in place.
    RecordInstall(
        Folder, {
                    {TRecordKind::Folder, {Folder}},
                    {TRecordKind::File, {Folder + u"\\Hubcore.dll"}},
                    {TRecordKind::File, {Folder + u"\\Sheetlink.dll"}},
                    {TRecordKind::ComServer, {Folder + u"\\Sheetlink.dll"}},
                    {TRecordKind::Folder, {Folder + u"\\Icon"}},
                    {TRecordKind::File, {Folder + u"\\Icon\\图标.png"}},
                    {TRecordKind::File, {Program}},
                    {TRecordKind::ExcelOpen, {std::u16string(Options), u"OPEN1"}},
                    {TRecordKind::AddInKey, {std::u16string(sSheetlinkAddInKey)}},
                    {TRecordKind::RegValue, {u"HKCU", std::u16string(sProductKey), u"OnlyRunInIE"}},
                    {TRecordKind::Shortcut, {Group + u"\\卸载 Tabvero.lnk"}},
                    {TRecordKind::ProgramGroup, {Group}},
                    {TRecordKind::UninstallEntry, {std::u16string(sUninstallEntryKey)}},
                    // None of these is the product's.
                    {TRecordKind::Folder, {Temp / u"安装"}},
                    {TRecordKind::File, {Temp / u"mine.txt"}},
                    {TRecordKind::File, {Folder + u"\\..\\..\\mine.txt"}},
                    {TRecordKind::Service, {u"VelkorUninstallTestSvc"}},
                    {TRecordKind::RegValue, {u"HKLM", std::u16string(OtherKey), u"Victim"}},
                    {TRecordKind::RegValue,
                     {u"HKCU", std::u16string(sProductKey), std::u16string(KeptValue)}},
                });

    // Kept outside the install folder, so that the removal of that folder's contents does not
    // touch it.
    const std::u16string log = Temp / u"uninstall.log";
    // The program cannot delete its own running file, so the result is ueLeft although the other
    // product parts are gone.
    EXPECT_EQ(Run(u"/SILENT /LOG=\"" + log + u"\""), DWORD{ueLeft});

    for (const auto& gone : {Folder + u"\\Hubcore.dll", Folder + u"\\Sheetlink.dll",
                             Folder + u"\\Icon", InstallRecordPath(Folder), Group})
        EXPECT_FALSE(files.FileExists(gone) || files.DirectoryExists(gone)) << TextToUtf8(gone);
    // The running uninstaller goes at the next start, and its folder after it.
    EXPECT_TRUE(files.FileExists(Program));
    // The record named this file twice, once directly and once by a path that climbs out of the
    // install folder with two steps up. Neither may reach it.
    EXPECT_TRUE(files.FileExists(Temp / u"mine.txt"));
    EXPECT_TRUE(files.DirectoryExists(Temp / u"安装"));
    EXPECT_EQ(RegReadStr(HKCU, Options, u"OPEN1"), u"");
    EXPECT_EQ(RegReadStr(HKCU, Options, u"OPEN"), u"\"C:\\Other\\Tool.xla\"");
    EXPECT_FALSE(RegKeyExists(HKCU, sSheetlinkAddInKey));
    EXPECT_EQ(RegReadStr(HKCU, sProductKey, u"OnlyRunInIE"), u"");
    // This value was in the record under the product's own key and is still kept, while
    // OnlyRunInIE beside it is gone.
    EXPECT_EQ(RegReadStr(HKCU, sProductKey, KeptValue), u"yes");
    EXPECT_EQ(RegReadStr(HKLM, OtherKey, u"Victim"), u"yes");
    EXPECT_FALSE(RegKeyExists(HKLM, sUninstallEntryKey));

    // The log is searched as UTF-8 bytes, so the paths are converted before each comparison.
    const TBytes bytes = LoadFileBytes(log);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("STEP Unregistering"), std::string::npos) << text;
    EXPECT_NE(text.find("RESTART " + TextToUtf8(Program)), std::string::npos) << text;
    EXPECT_NE(text.find("RESTART " + TextToUtf8(Folder)), std::string::npos) << text;
    // Each refusal is logged with the name as the record gives it: the path with the steps up
    // appears unresolved, and the registry value as root, key and value name joined by
    // backslashes.
    for (const std::u16string& refused :
         {Temp / u"安装", Temp / u"mine.txt", Folder + u"\\..\\..\\mine.txt",
          std::u16string(u"VelkorUninstallTestSvc"),
          u"HKLM\\" + std::u16string(OtherKey) + u"\\Victim"})
        EXPECT_NE(text.find("REFUSED " + TextToUtf8(refused) + ": "), std::string::npos)
            << TextToUtf8(refused) << "\n"
            << text;
    // The folder's rules are checked where the volume keeps them, and the log says when not.
    EXPECT_EQ(text.find("WARNING The access rules of " + TextToUtf8(Folder)) == std::string::npos,
              Port<IAccessControl>().KeepsRules(Folder))
        << text;

    // Run again, the record gone: nothing is left to remove.
    EXPECT_EQ(Run(u"/SILENT"), DWORD{ueRemoved});
}

TEST_F(Uninstaller, ARecordInAFolderThatIsNotTheProductsRemovesNothing) {
    // The entry names a different folder than the one the uninstaller and the record are in; the
    // folder has the proper rules, so the location is what differs from the normal case.
    ASSERT_NO_FATAL_FAILURE(Install(Temp / u"Elsewhere"));
    Make(Folder + u"\\Hubcore.dll");
    RecordInstall(Folder, {{TRecordKind::File, {Folder + u"\\Hubcore.dll"}},
                           {TRecordKind::UninstallEntry, {std::u16string(sUninstallEntryKey)}}});
    const std::u16string log = Temp / u"uninstall.log";
    EXPECT_EQ(Run(u"/SILENT /LOG=\"" + log + u"\""), DWORD{ueNotRun});
    EXPECT_TRUE(Temp.Files().FileExists(Folder + u"\\Hubcore.dll"));
    // The record lists the entry as well, so its survival shows that the record was not carried
    // out even in part.
    EXPECT_TRUE(RegKeyExists(HKLM, sUninstallEntryKey));
    const TBytes bytes = LoadFileBytes(log);
    const std::string text(bytes.begin(), bytes.end());
    // The log must give the reason: the text says that this is not the product's install location.
    EXPECT_NE(text.find("不是本产品的安装位置"), std::string::npos) << text;
}

TEST_F(Uninstaller, ARecordInAFolderOthersCanChangeRemovesNothing) {
    // The location is right this time, but the folder is made without the rules of a program
    // folder.
    ASSERT_NO_FATAL_FAILURE(Install(Folder, false));
    // Where no rules are kept there is nothing to refuse the folder for, so the test has no case
    // to check.
    if (!Port<IAccessControl>().KeepsRules(Folder))
        GTEST_SKIP() << "this machine's volume keeps no access rules";
    Make(Folder + u"\\Hubcore.dll");
    RecordInstall(Folder, {{TRecordKind::File, {Folder + u"\\Hubcore.dll"}}});
    const std::u16string log = Temp / u"uninstall.log";
    EXPECT_EQ(Run(u"/SILENT /LOG=\"" + log + u"\""), DWORD{ueNotRun});
    EXPECT_TRUE(Temp.Files().FileExists(Folder + u"\\Hubcore.dll"));
    const TBytes bytes = LoadFileBytes(log);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("REFUSED " + TextToUtf8(Folder) + ": others than administrators"),
              std::string::npos)
        << text;
}

TEST_F(Uninstaller, ADamagedRecordOrAWrongSwitchRemovesNothing) {
    ASSERT_NO_FATAL_FAILURE(Install(Folder));
    // This comes before the skip below because an unknown switch must stop the program whatever
    // the rules of the folder are.
    EXPECT_EQ(Run(u"/SILENT /QUIET"), DWORD{ueNotRun});
    if (!FolderCanBeTrusted())
        GTEST_SKIP() << "this machine does not keep the rules of a program folder it reports";
    Make(Folder + u"\\Hubcore.dll");
    // Six bytes of text take the place of a record. The uninstaller must stop there and not treat
    // it as an empty record with nothing to remove, which would end with ueRemoved.
    SaveFileBytes(InstallRecordPath(Folder), TBytes{'V', 'e', 'l', 'k', 'o', 'r'});
    EXPECT_EQ(Run(u"/SILENT"), DWORD{ueNotRun});
    EXPECT_TRUE(Temp.Files().FileExists(Folder + u"\\Hubcore.dll"));
}

} // namespace
