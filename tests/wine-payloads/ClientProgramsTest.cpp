#include "core/Text.h"
#include "foundation/unBranding.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wine/RunningProgram.h"
#include "tests/support/wine/StandinPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

namespace {

struct TProgramCase {
    std::u16string Program;
    std::u16string Branding; // "branded", "none" or "damaged"
    std::u16string Title;
};
const TProgramCase cCases[] = {
    {u"Deskpad.exe", u"branded", u"青岚表格"},
    {u"Deskpad.exe", u"none", u"Tabvero"},
    {u"Deskpad.exe", u"damaged", u"Tabvero"},
    {u"ZORVATEKAgent.exe", u"branded", u"青岚录入"},
    {u"ZORVATEKAgent.exe", u"none", u"Report Agent"},
    {u"UnInstall_ZORVATEK.exe", u"branded", u"青岚表格"},
    {u"UnInstall_ZORVATEK.exe", u"none", u"Tabvero"},
};

void PrintTo(const TProgramCase& c, std::ostream* out) {
    *out << TextToUtf8(c.Program) << " " << TextToUtf8(c.Branding);
}

void WriteBytes(const std::filesystem::path& file, const TBytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class ClientPrograms : public testing::TestWithParam<TProgramCase> {};

// Each program, copied into a folder of its own as the installer leaves it, opens its window
// under the name the branding file beside it gives, or under its own name without a readable one.
TEST_P(ClientPrograms, ShowTheBrandedNameOrTheirOwn) {
    const TProgramCase& c = GetParam();
    TTempFolder temp;
    const std::u16string copy = temp / c.Program;
    ASSERT_TRUE(CopyFileW(W(ProgramFolder() + c.Program), W(copy), FALSE));
    if (c.Branding == u"branded")
        WriteBytes(temp.HostPath() / "PInfo.dat",
                   MakeBrandingFile({{u"a12", u"青岚表格"}, {u"a18", u"青岚录入"}}, {}));
    else if (c.Branding == u"damaged")
        WriteBytes(temp.HostPath() / "PInfo.dat", TBytes{0x78, 0x01, 0x00, 0x42});

    TRunningProgram program(u"\"" + copy + u"\"");
    const HWND window = program.WaitForWindow(30000);
    ASSERT_NE(window, nullptr);
    wchar_t title[128] = {};
    GetWindowTextW(window, title, 128);
    EXPECT_EQ(FromW(title), c.Title);

    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(30000, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(Payloads, ClientPrograms, testing::ValuesIn(cCases),
                         [](const testing::TestParamInfo<TProgramCase>& info) {
                             std::string name;
                             for (char16_t ch : info.param.Program + u"_" + info.param.Branding)
                                 if (ch != u'.')
                                     name += static_cast<char>(ch);
                             return name;
                         });

} // namespace
