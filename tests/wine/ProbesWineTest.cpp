// The spreadsheet probes on a machine without a spreadsheet program, through the real
// automation and registry adapters.
#include "foundation/unProbes.h"
#include "foundation/unReg_File.h"
#include "platform/win32/com/Win32Automation.h"

#include <gtest/gtest.h>

TEST(RealProbes, NoSpreadsheetProgramIsFoundAndTheLoginSettingIsRestored) {
    TWin32Automation automation;
    auto registry = MakePlatformRegistry();
    TPortBinding<IAutomation> a(automation);
    TPortBinding<IRegistry> r(*registry);
    // Stored before the probe, so that the read after it can show that the setting still holds 1.
    UserRegWriteStr(sProductKey, u"ShowLoginWhenOpenExcel", u"1");

    int version = 0;
    // Both start as true, so the checks below show that the probe itself cleared them.
    bool excel = true, wps = true;
    EXPECT_FALSE(ProbeSpreadsheet(version, excel, wps));
    EXPECT_FALSE(excel || wps);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(UserRegReadStr(sProductKey, u"ShowLoginWhenOpenExcel"), u"1");

    EXPECT_FALSE(ProbeOfficeBitness(version, excel, wps));
    EXPECT_FALSE(excel || wps);
    // This probe leaves 11 in the version although it finds neither program, whereas the one above
    // leaves 0.
    EXPECT_EQ(version, 11);
    EXPECT_THROW(automation.Create(u"Excel.Application"), Exception);
}
