// The uninstaller's switches, read by the reader the installer's are read by.
#include "uninstaller/UninstallSwitches.h"

#include "core/Text.h"

#include <gtest/gtest.h>

TEST(UninstallSwitches, AreReadAsTheInstallersAre) {
    const auto silent = ParseUninstallSwitches({u"/silent", u"/Log=C:\\u.log", u"/DropDatabase"});
    EXPECT_TRUE(silent.bSilent);
    EXPECT_TRUE(silent.bDropDatabase);
    EXPECT_EQ(silent.LogFile, u"C:\\u.log");
    EXPECT_EQ(silent.Error, u"");
    // The uninstaller takes no install kind: every parameter is a switch.
    const std::pair<std::vector<std::u16string>, std::u16string> wrong[] = {
        {{u"/SILENT", u"/SILENT"}, u"The switch /SILENT is given twice"},
        {{u"/LOG"}, u"The switch /LOG= needs a file name"},
        {{u"/LOG="}, u"The switch /LOG= needs a file name"},
        {{u"/QUIET"}, u"Unknown switch /QUIET (known: /SILENT, /LOG=file, /DROPDATABASE)"},
        {{u"SILENT"}, u"Unknown switch SILENT (known: /SILENT, /LOG=file, /DROPDATABASE)"},
    };
    for (const auto& [params, error] : wrong)
        EXPECT_EQ(ParseUninstallSwitches(params).Error, error) << TextToUtf8(params[0]);
    // A wrong switch still leaves the log and the silence asked for, so the run says why it
    // stopped there and asks nothing.
    const auto quiet = ParseUninstallSwitches({u"/QUIET", u"/SILENT", u"/LOG=C:\\u.log"});
    EXPECT_TRUE(quiet.bSilent);
    EXPECT_EQ(quiet.LogFile, u"C:\\u.log");
    EXPECT_NE(quiet.Error, u"");
}
