// A whole full installation through this build's real installer, without a window, from an
// answers file, on the stand-ins of the test session's Wine machine; then a second run over it
// that keeps the database, as a reinstall does. After each, everything a full installation makes
// must be there (InstallMachine.h).
#include "foundation/unReg_File.h"
#include "foundation/unZipLib.h"
#include "platform/port/Database.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/wine-install/InstallMachine.h"
#include "toolkit/data/DbConnectionString.h"

#include <gtest/gtest.h>

namespace {

void AddMarkerRow(TInstallMachine& machine, const std::u16string& database) {
    const auto connection = Port<IDatabaseProvider>().NewConnection();
    connection->Open(FormatConnectionString(sSqlDatabaseConnectionText,
                                            {machine.Password, machine.User, database, u"."}));
    const auto command = connection->NewCommand();
    command->SetCommandText(u"INSERT INTO tabXTCS VALUES ('INSTALLTEST', '1', '')");
    command->Execute();
}

std::int64_t MarkerRows(TInstallMachine& machine, const std::u16string& database) {
    const auto connection = Port<IDatabaseProvider>().NewConnection();
    connection->Open(FormatConnectionString(sSqlDatabaseConnectionText,
                                            {machine.Password, machine.User, database, u"."}));
    return connection->Query(u"SELECT CSMC FROM tabXTCS WHERE CSMC = 'INSTALLTEST'")
        .Packet.Rows.size();
}

// Writes a start-up entry into the spreadsheet's options key, which only the spreadsheet itself
// makes: false when it has none.
bool SetOpenValue(const std::u16string& name, const std::u16string& text) {
    HKEY options = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, W(SpreadsheetOptionsKey()), 0, KEY_SET_VALUE, &options) !=
        ERROR_SUCCESS)
        return false;
    const LSTATUS status =
        RegSetValueExW(options, W(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(W(text)),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(options);
    return status == ERROR_SUCCESS;
}

using TOpenValues = std::vector<std::pair<std::u16string, std::u16string>>;

TEST(WholeInstall, FreshFullInstallThenReinstallKeepingTheDatabase) {
    TInstallMachine machine;
    const std::u16string folder = machine.Temp.Path() + u"Velkor\\PC";
    const std::u16string database = TInstallMachine::NewDatabaseName();
    const std::string answers = machine.Answers(machine.Temp.Path() + u"Velkor", database);
    // Another add-in's workbook, which the spreadsheet opens at start: the installation's entry
    // comes after it, quoted.
    const std::u16string other = u"/R \"C:\\Otherbook\\Otherbook.xla\"";
    const std::u16string command = u"\"" + folder + u"\\Calcpack.xla\"";
    ASSERT_TRUE(SetOpenValue(u"OPEN", other)) << "the spreadsheet has no options key";

    ASSERT_EQ(machine.Run(u"", answers, u"fresh"), 0u) << machine.LogText();
    // Without a driver library in the shared folder, the install unpacks its own there.
    ExpectFullInstallation(machine, folder, database,
                           UnZipBytes(InstalledPayload(std::u16string(DriverLibrary))));
    EXPECT_EQ(SpreadsheetOpenValues(), (TOpenValues{{u"OPEN", other}, {u"OPEN1", command}}));
    // What installreport shows of it, the passwords never.
    DWORD reportCode = 99;
    const std::string report = machine.Report(folder, reportCode);
    EXPECT_EQ(reportCode, 0u) << report;
    for (const char* shown :
         {" Icon\\", "zint.dll", "Password = (protected, ", "TabveroSvc_ToDo: running",
          "Hostpanel.exe: running", "Tabvero\\Excel Client -> ", "Hubcore.Relay ", " tabXTCS",
          "version VER5.8"})
        EXPECT_NE(report.find(shown), std::string::npos) << shown << " not in\n" << report;
    EXPECT_EQ(report.find(TextToUtf8(machine.Password)), std::string::npos) << report;
    for (const std::u16string& shown :
         {SpreadsheetOptionsKey() + u" OPEN1 = \"" + command + u"\"",
          std::u16string(SheetlinkAddInKey) + u" LoadBehavior = 3 (REG_DWORD)"})
        EXPECT_NE(report.find(TextToUtf8(shown)), std::string::npos)
            << TextToUtf8(shown) << " not in\n"
            << report;

    // A driver library already in the shared folder is never replaced, even an older one; the
    // kept database keeps its rows.
    const TBytes older{'a', 'n', ' ', 'o', 'l', 'd', 'e', 'r', ' ', 'd', 'r', 'i', 'v', 'e', 'r'};
    WriteBytes(MachineSharedDriverFolder() + u"\\" + std::u16string(DriverLibrary), older);
    ASSERT_NO_THROW(AddMarkerRow(machine, database));
    // The entry of the workbook is rewritten in place, whatever folder it named before.
    ASSERT_TRUE(SetOpenValue(u"OPEN1", u"\"C:\\Elsewhere\\Calcpack.xla\""));
    ASSERT_EQ(machine.Run(u"", answers, u"reinstall"), 0u) << machine.LogText();
    const std::string log = machine.LogText();
    EXPECT_NE(log.find("database.recreate"), std::string::npos) << "no existing database met\n"
                                                                << log;
    ExpectFullInstallation(machine, folder, database, older);
    EXPECT_EQ(SpreadsheetOpenValues(), (TOpenValues{{u"OPEN", other}, {u"OPEN1", command}}));
    EXPECT_EQ(MarkerRows(machine, database), 1) << "the kept database lost its rows";
}

} // namespace
