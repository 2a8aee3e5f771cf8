/*
 * Checks the search for a SQL Server service and the tests for 32-bit or 64-bit Office against
 * fake services, registry and automation servers. The spreadsheet probe asks Excel first and then
 * WPS; the Office probe looks in the registry first and starts a program only if nothing is found
 * there. Both return true for 32-bit and report the version and the program found through
 * reference parameters. False can therefore mean 64-bit or nothing found, and the flags tell
 * which.
 */
#include "foundation/unProbes.h"
#include "core/Text.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "tests/support/FakeMachine.h"

#include <gtest/gtest.h>

namespace {

class Probes : public ::testing::Test, public TFakeMachine {
protected:
    Probes() { ClearLangLoaded(); }

    // Replaces the server's whole property map, so no product code remains from an earlier call.
    void Excel(std::u16string version, std::u16string productCode = {}) {
        Automation.Servers[u"Excel.Application"] = {{u"Version", version}};
        if (!productCode.empty())
            Automation.Servers[u"Excel.Application"][u"ProductCode"] = productCode;
    }
    void Wps() { Automation.Servers[u"Ket.Application"] = {}; }
    std::u16string ShowLogin() { return UserRegReadStr(sProductKey, u"ShowLoginWhenOpenExcel"); }
};

// Office product codes: the 21st character is 0 for 32-bit, 1 for 64-bit builds.
const std::u16string Code32 = u"{90160000-0011-0000-0000-0000000FF1CE}";
// Counted from 1 with the opening brace, 1 + 8 + 1 + 4 + 1 + 4 + 1 = 20 characters come before the
// deciding digit.
const std::u16string Code64 = u"{90160000-0011-0000-1000-0000000FF1CE}";

} // namespace

TEST_F(Probes, FindSqlServiceTakesTheFirstEngineInManagerOrder) {
    for (const char16_t* name :
         {u"Spooler", u"MSSQLServerOLAPService", u"mssql$x", u"MSSQL$SQLEXPRESS", u"MSSQLSERVER"})
        Services.Add(name);
    // The OLAP service and the lower-case name come earlier in the list but do not match: the
    // comparison is exact in case.
    EXPECT_EQ(FindSqlService(), u"MSSQL$SQLEXPRESS");

    TFakeServiceControl other;
    // Puts the second fake in place of the first. Its names are in the opposite order, which shows
    // that position decides and not the kind of name.
    TPortBinding<IServiceControl> rebound(other);
    for (const char16_t* name : {u"MSSQLSERVER", u"MSSQL$SQLEXPRESS"})
        other.Add(name);
    EXPECT_EQ(FindSqlService(), u"MSSQLSERVER");
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(Probes, FindSqlServiceWithoutEngineIsEmptyAndSilent) {
    Services.Add(u"MSSQLServerOLAPService");
    Services.Add(u"mssql$lower");
    EXPECT_EQ(FindSqlService(), u"");
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(Probes, EnumerationGrowsItsBufferAndResumes) {
    for (int i = 0; i < 30; ++i)
        Services.Add(u"Svc" + IntToStr(i));
    Services.Add(u"MSSQL$LATE");
    EXPECT_EQ(FindSqlService(), u"MSSQL$LATE");
    // The fake needs 100 bytes per entry, so 10 of the 31 services fit into the first 1024 bytes.
    // The second call asks for the other 21, 21 * 100 = 2100. The wanted service is the last one,
    // so it is found only if the listing resumes where it stopped.
    ASSERT_EQ(Services.EnumBufferSizes.size(), 2u);
    EXPECT_EQ(Services.EnumBufferSizes[0], 1024u);
    EXPECT_EQ(Services.EnumBufferSizes[1], 2100u); // the 21 entries left
}

TEST_F(Probes, ServiceManagerErrorsAreShownInEnglishUnderEveryFlag) {
    struct {
        std::uint32_t openError, enumError;
        std::u16string text;
    } cases[] = {
        {WinError::AccessDenied, 0, u"Acces Denied"},
        {WinError::InvalidParameter, 0, u"Invalid Parameter"},
        {WinError::DatabaseDoesNotExist, 0, u"Database doesn't exists"},
        {1234, 0, u"Unknown Error"},
        {0, WinError::AccessDenied,
         u"The specified handle was not opened with SC_MANAGER_ENUMERATE_SERVICE access"},
        {0, WinError::InvalidHandle, u"The specified handle is invalid"},
        {0, WinError::InvalidParameter, u"A parameter that was specified is invalid"},
        {0, 999, u"Unknown Error"},
    };
    Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", u"B");
    // Loads flag B, so the box title is translated while the error texts stay English.
    GetLangFlag();
    Services.Add(u"MSSQLSERVER");
    for (const auto& c : cases) {
        Services.OpenManagerError = c.openError;
        Services.EnumError = c.enumError;
        Boxes.Clear();
        // Names collected before an enumeration error still count.
        EXPECT_EQ(FindSqlService(), c.openError ? u"" : u"MSSQLSERVER");
        // One box per failure, whether opening or listing failed.
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Shown()[0].Text, c.text);
        EXPECT_EQ(Boxes.Shown()[0].Title, u"提示");
    }
}

TEST_F(Probes, SpreadsheetBitnessFromExcel) {
    struct {
        std::u16string version, productCode;
        bool result;
        int officeVersion;
        bool readsProductCode;
    } cases[] = {
        {u"16.0", Code64, false, 16, true},
        {u"16.0", Code32, true, 16, true},
        {u"14.0", u"{short}", true, 14, true},
        {u"12.0", Code64, true, 12, false},
    };
    for (const auto& c : cases) {
        Excel(c.version, c.productCode);
        Automation.Log.clear();
        int version = 0;
        // Both flags start with the opposite of the expected value, so the probe has to set them.
        bool excel = false, wps = true;
        // The product code is not asked for at version 12, so the result is 32-bit in spite of the
        // 64-bit code. A code too short to have the deciding character also counts as 32-bit.
        EXPECT_EQ(ProbeSpreadsheet(version, excel, wps), c.result);
        EXPECT_TRUE(excel);
        EXPECT_FALSE(wps);
        EXPECT_EQ(version, c.officeVersion);
        const bool read = std::count(Automation.Log.begin(), Automation.Log.end(),
                                     u"get Excel.Application.ProductCode") == 1;
        EXPECT_EQ(read, c.readsProductCode);
        EXPECT_EQ(Automation.Log.back(), u"release Excel.Application");
        // Excel must be told to quit before it is released, and these have to be the last two
        // steps.
        EXPECT_EQ(Automation.Log[Automation.Log.size() - 2], u"call Excel.Application.Quit");
    }
}

TEST_F(Probes, SpreadsheetFallsBackToWpsOrNothing) {
    Wps();
    int version = 7;
    bool excel = true, wps = false;
    EXPECT_TRUE(ProbeSpreadsheet(version, excel, wps));
    EXPECT_FALSE(excel);
    EXPECT_TRUE(wps);
    // WPS gives no version; the caller's value stays as it was.
    EXPECT_EQ(version, 7);

    Automation.Servers.clear();
    EXPECT_FALSE(ProbeSpreadsheet(version, excel, wps));
    EXPECT_FALSE(excel || wps);
    // An Excel that cannot answer counts as absent.
    Excel(u"not a number");
    EXPECT_FALSE(ProbeSpreadsheet(version, excel, wps));
    EXPECT_FALSE(excel);
}

TEST_F(Probes, ShowLoginSettingIsZeroDuringTheProbeAndRestoredAfter) {
    int version = 0;
    bool excel, wps;
    ProbeSpreadsheet(version, excel, wps);
    // No value was stored before, and the probe leaves "0" behind. An existing value is put back,
    // as the second half shows.
    EXPECT_EQ(ShowLogin(), u"0");
    UserRegWriteStr(sProductKey, u"ShowLoginWhenOpenExcel", u"1");
    ProbeSpreadsheet(version, excel, wps);
    EXPECT_EQ(ShowLogin(), u"1");
}

TEST_F(Probes, OfficeBitnessFromTheRegistryStartsNoSpreadsheet) {
    Excel(u"16.0", Code64);
    Registry.Set(TRegRoot::LocalMachine, u"SOFTWARE\\Microsoft\\Office\\16.0\\Outlook", u"Bitness",
                 u"x86");
    int version = 0;
    bool found = false, wps = true;
    // Excel would answer 64-bit here, so true can only come from the registry; the empty log
    // confirms that Excel was not started.
    EXPECT_TRUE(ProbeOfficeBitness(version, found, wps));
    EXPECT_TRUE(found);
    EXPECT_FALSE(wps);
    EXPECT_EQ(version, 16);
    EXPECT_TRUE(Automation.Log.empty());

    Registry.Set(TRegRoot::LocalMachine, u"SOFTWARE\\Microsoft\\Office\\14.0\\Outlook", u"Bitness",
                 u"x64");
    EXPECT_FALSE(ProbeOfficeBitness(version, found, wps));
    // The 16.0 key is still there, but 14.0 is answered first.
    EXPECT_EQ(version, 14);
}

TEST_F(Probes, OfficeBitnessWithoutRegistryAsksTheSpreadsheetProgram) {
    Excel(u"16.0", Code64);
    int version = 0;
    bool found = false, wps = true;
    EXPECT_FALSE(ProbeOfficeBitness(version, found, wps));
    EXPECT_TRUE(found);
    EXPECT_EQ(version, 16);

    Automation.Servers.clear();
    EXPECT_FALSE(ProbeOfficeBitness(version, found, wps));
    EXPECT_FALSE(found || wps);
    // With nothing found the version ends at 11; the 16 from the call before does not remain.
    EXPECT_EQ(version, 11);

    Wps();
    // WPS counts as 32-bit, and found stays false because it stands for Office alone.
    EXPECT_TRUE(ProbeOfficeBitness(version, found, wps));
    EXPECT_FALSE(found);
    EXPECT_TRUE(wps);
}
