// The spreadsheet and Office bitness probes on the real automation adapter of the composition
// root, through the spreadsheet programs' stand-in: each situation is written into the
// stand-in's settings file and registered with RegSvr32 before the probes run.

#include "core/Text.h"
#include "foundation/unProbes.h"
#include "foundation/unReg_File.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/common/StandinLocations.h"
#include "standins/spreadsheet/SpreadsheetStandinFiles.h"
#include "tests/support/HostFiles.h"
#include "tests/support/wine/StandinPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace {

using TEvents = std::vector<std::string>;

// The lines expected in the events file, in order. Comparing the whole list also shows that the
// program was started only once and that no other program was started.
const TEvents cExcelRuns = {"Excel.Application started", "Excel.Application Quit",
                            "Excel.Application released"};
const TEvents cKetRuns = {"Ket.Application started", "Ket.Application Quit",
                          "Ket.Application released"};

class SpreadsheetProbes : public ::testing::Test {
protected:
    std::filesystem::path Data;
    std::u16string Library;
    std::optional<std::string> Original;

    void SetUp() override {
        Data = StandinLocation(L"Spreadsheets", L"DataFolder");
        Library = StandinLocation(L"Spreadsheets", L"Library").u16string();
        Original = ReadHostFile(Settings());
    }
    void TearDown() override {
        if (Original)
            WriteHostFile(Settings(), *Original);
        else
            std::filesystem::remove(Settings());
        RegSvr32(u"/s", Library);
    }

    std::filesystem::path Settings() const { return Data / cSpreadsheetSettingsFile; }

    // The machine with the programs that the settings install; no program has run yet.
    void Install(const std::string& settings) {
        WriteHostFile(Settings(), settings);
        RegSvr32(u"/s", Library);
        std::filesystem::remove(Data / cSpreadsheetEventsFile);
    }

    TEvents Events() const {
        TEvents events;
        std::istringstream lines(ReadHostFile(Data / cSpreadsheetEventsFile).value_or(""));
        for (std::string line; std::getline(lines, line);)
            events.push_back(line);
        return events;
    }
};

struct TSituation {
    const char* Name;
    std::string Settings;
    bool Result;
    int Version; // -1: left unchanged
    bool Excel, Wps;
    TEvents Events;
};

// The result is false both for 64-bit Excel and for a machine without any program; only the
// version, the two flags and the events tell these apart.
const TSituation cSituations[] = {
    {"64-bit Excel 16.0", "[Excel.Application]\r\nVersion=16.0\r\nBitness=64\r\n", false, 16, true,
     false, cExcelRuns},
    {"32-bit Excel 16.0", "[Excel.Application]\r\nVersion=16.0\r\nBitness=32\r\n", true, 16, true,
     false, cExcelRuns},
    // Before 2010 the product code is not read: its 64-bit mark does not count.
    {"Excel 12.0", "[Excel.Application]\r\nVersion=12.0\r\nBitness=64\r\n", true, 12, true, false,
     cExcelRuns},
    {"WPS Spreadsheets only", "[Ket.Application]\r\nVersion=11.1\r\n", true, -1, false, true,
     cKetRuns},
    {"no spreadsheet program", "", false, -1, false, false, {}},
};

TEST_F(SpreadsheetProbes, TheSpreadsheetProbeFindsWhatTheMachineHas) {
    for (const auto& s : cSituations) {
        SCOPED_TRACE(s.Name);
        Install(s.Settings);
        int version = -1;
        // Both flags start as the opposite of what is expected, so a probe that leaves one unset
        // fails the check.
        bool excel = !s.Excel, wps = !s.Wps;
        EXPECT_EQ(ProbeSpreadsheet(version, excel, wps), s.Result);
        EXPECT_EQ(version, s.Version);
        EXPECT_EQ(excel, s.Excel);
        EXPECT_EQ(wps, s.Wps);
        // Every program started was told to quit and released before the probe returned.
        EXPECT_EQ(Events(), s.Events);
    }
}

// Without Office's Outlook entry the bitness probe asks the spreadsheet programs.
TEST_F(SpreadsheetProbes, TheBitnessProbeAsksTheProgramsWithoutOfficesEntry) {
    for (const auto& s : cSituations) {
        SCOPED_TRACE(s.Name);
        Install(s.Settings);
        int version = -1;
        bool found = !s.Excel, wps = !s.Wps;
        EXPECT_EQ(ProbeOfficeBitness(version, found, wps), s.Result);
        // Unlike the spreadsheet probe, this one always sets a version: where the table has -1,
        // for WPS alone and for no program, it reports 11.
        EXPECT_EQ(version, s.Version < 0 ? 11 : s.Version);
        EXPECT_EQ(found, s.Excel);
        EXPECT_EQ(wps, s.Wps);
        EXPECT_EQ(Events(), s.Events);
    }
}

TEST_F(SpreadsheetProbes, TheBitnessProbeTakesOfficesEntryWithoutStartingAProgram) {
    const wchar_t* const office = L"SOFTWARE\\Microsoft\\Office\\16.0";
    HKEY existing = nullptr;
    // The test writes below this key and deletes it at the end, so it stops here when the machine
    // already has one.
    ASSERT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, office, 0, KEY_READ, &existing), ERROR_SUCCESS)
        << "the machine has an Office entry of its own";
    // A 64-bit Excel is installed on purpose: the "x86" entry must still give true, which shows
    // that the entry decides and not the program.
    Install("[Excel.Application]\r\nVersion=16.0\r\nBitness=64\r\n");
    for (const auto& [bitness, result] : {std::pair{L"x86", true}, std::pair{L"x64", false}}) {
        SCOPED_TRACE(TextToUtf8(FromW(bitness)));
        const std::wstring text = bitness;
        // Creates the missing keys on the way. The size is in bytes and includes the terminating
        // zero: "x86" takes 4 characters of 2 bytes, so 8.
        ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, (std::wstring(office) + L"\\Outlook").c_str(),
                                  L"Bitness", REG_SZ, text.c_str(),
                                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
        int version = 0;
        bool found = false, wps = true;
        EXPECT_EQ(ProbeOfficeBitness(version, found, wps), result);
        EXPECT_EQ(version, 16);
        EXPECT_TRUE(found);
        EXPECT_FALSE(wps);
        // An empty list is the proof that the registry entry alone was enough.
        EXPECT_EQ(Events(), TEvents{});
    }
    // Removes the Outlook key together with its parent, so the check at the start passes on the
    // next run.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, office);
}

TEST_F(SpreadsheetProbes, TheLoginSettingIsRestoredOrLeftAtZero) {
    Install("[Excel.Application]\r\nVersion=16.0\r\nBitness=32\r\n");
    // The empty text stands for a value that does not exist: it is deleted below, not written as
    // empty.
    for (const std::u16string previous : {u"1", u""}) {
        SCOPED_TRACE(TextToUtf8(previous));
        if (previous.empty())
            RegDeleteKeyValueW(HKEY_CURRENT_USER, W(std::u16string(sProductKey)),
                               L"ShowLoginWhenOpenExcel");
        else
            UserRegWriteStr(sProductKey, u"ShowLoginWhenOpenExcel", previous);
        int version = 0;
        bool excel = false, wps = false;
        ProbeSpreadsheet(version, excel, wps);
        EXPECT_TRUE(excel);
        // A previous "1" must be back after the probe, while a value that was absent is left as
        // "0".
        EXPECT_EQ(UserRegReadStr(sProductKey, u"ShowLoginWhenOpenExcel"),
                  previous.empty() ? u"0" : previous);
    }
}

} // namespace
