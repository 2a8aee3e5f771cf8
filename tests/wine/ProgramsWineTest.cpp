// The shipped programs start on their composition root and show a window; closing it ends the
// program with its exit code. Started from the build folder, the installer has no branding file
// beside it: the window is the box that says so, and the program ends with code 5 (its wizard
// is driven in WizardPagesWineTest.cpp).
#include "core/Text.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/wine/RunningProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TShippedProgram {
    const char16_t* Path; // in the build folder
    DWORD ExitCode;
};

void PrintTo(const TShippedProgram& program, std::ostream* out) {
    *out << TextToUtf8(program.Path);
}

class ShippedProgram : public ::testing::TestWithParam<TShippedProgram> {};

TEST_P(ShippedProgram, ShowsItsWindowAndEndsWhenItIsClosed) {
    const TRunningProgram program(u"\"" + BuiltProgramPath(GetParam().Path) + u"\"");
    const HWND window = program.WaitForWindow(30000);
    ASSERT_NE(window, nullptr) << "no window shown";
    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD exitCode = 0;
    ASSERT_TRUE(program.WaitForExit(30000, exitCode)) << "still running after its window closed";
    EXPECT_EQ(exitCode, GetParam().ExitCode);
}

// The installer of the build being tested. The launcher's windows, its start without a branding
// file among them, are driven in tests/wine-launcher on a medium of its own.
#ifdef _WIN64
INSTANTIATE_TEST_SUITE_P(Programs, ShippedProgram,
                         ::testing::Values(TShippedProgram{u"installer\\Hexamoor_x64.exe", 5}));
#else
INSTANTIATE_TEST_SUITE_P(Programs, ShippedProgram,
                         ::testing::Values(TShippedProgram{u"installer\\Hexamoor_x32.exe", 5}));
#endif

} // namespace
