// The real installer, copied with a branding file into a folder of its own as a download
// leaves it, driven by window messages from this process as a user drives it: in each
// language every page it reaches without a database server shows that page's heading, drawn
// as the form's font draws it, and is kept as a PNG file in the build folder
// (wizard-pages/<program>-<language>-<n>-<page>.png) for the people who look at the run.
#include "core/Text.h"
#include "foundation/unBranding.h"
#include "foundation/unReg_File.h"
#include "installer/PageCaptions.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/TempFolder.h"
#include "tests/wine/RunningProgram.h"
#include "tests/wine/ScreenCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

#ifdef _WIN64
constexpr std::u16string_view ProgramName = u"Hexamoor_x64";
#else
constexpr std::u16string_view ProgramName = u"Hexamoor_x32";
#endif

constexpr DWORD WhiteBgra = 0xFFFFFF;

// The window as the screen shows it once two looks a moment apart agree.
TPixels SettledCapture(HWND window) {
    TPixels last = CaptureWindow(window);
    for (int attempt = 0; attempt < 50; ++attempt) {
        Sleep(300);
        TPixels now = CaptureWindow(window);
        if (now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

// The smallest box around the text's ink, drawn black on white in the font.
TPixels InkOf(const TFontData& font, std::u16string_view text) {
    const TPixels drawn = DrawTextPixels(font, text, 800, 40);
    int left = drawn.Width, right = -1, top = drawn.Height, bottom = -1;
    for (int y = 0; y < drawn.Height; ++y)
        for (int x = 0; x < drawn.Width; ++x)
            if ((drawn.Bgra[static_cast<std::size_t>(y) * drawn.Width + x] & 0xFFFFFF) !=
                WhiteBgra) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    TPixels ink{std::max(right - left + 1, 0), std::max(bottom - top + 1, 0), {}};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.Bgra.push_back(drawn.Bgra[static_cast<std::size_t>(y) * drawn.Width + x]);
    return ink;
}

bool Contains(const TPixels& picture, const TPixels& part) {
    const auto at = [](const TPixels& p, int x, int y) {
        return p.Bgra[static_cast<std::size_t>(y) * p.Width + x] & 0xFFFFFF;
    };
    if (part.Width == 0)
        return false;
    for (int top = 0; top + part.Height <= picture.Height; ++top)
        for (int left = 0; left + part.Width <= picture.Width; ++left) {
            bool same = true;
            for (int y = 0; same && y < part.Height; ++y)
                for (int x = 0; same && x < part.Width; ++x)
                    same = at(picture, left + x, top + y) == at(part, x, y);
            if (same)
                return true;
        }
    return false;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 10000, &result);
    return static_cast<LRESULT>(result);
}

// A key as the user presses it on the form once it shows the last change (the buttons it
// enables then among it): Enter takes the default button, Escape Cancel.
void PressKey(HWND form, WPARAM key) {
    SettledCapture(form);
    PostMessageW(form, WM_KEYDOWN, key, 0);
    PostMessageW(form, WM_KEYUP, key, 0);
}

// The user's choice in a drop-down list, as its parent hears of it.
void Choose(HWND combo, int index) {
    Send(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Send(GetParent(combo), WM_COMMAND,
         MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(combo)), CBN_SELCHANGE),
         reinterpret_cast<LPARAM>(combo));
}

// The visible control of the class that is highest on the screen.
HWND TopMost(HWND form, const wchar_t* windowClass) {
    HWND found = nullptr;
    LONG foundTop = 0;
    for (HWND control : VisibleChildren(form, windowClass)) {
        RECT rect;
        GetWindowRect(control, &rect);
        if (!found || rect.top < foundTop) {
            found = control;
            foundTop = rect.top;
        }
    }
    return found;
}

struct TLanguage {
    int Index; // in the wizard's language list and its text tables
    const char16_t* Tag;
    TFontData Heading; // the form's heading font in that language
};

void PrintTo(const TLanguage& language, std::ostream* out) {
    *out << TextToUtf8(language.Tag);
}

// The value the wizard keeps the chosen language in, put back as it was.
class TSavedLanguage {
public:
    TSavedLanguage() {
        DWORD size = sizeof FValue;
        FHad = RegGetValueW(HKEY_CURRENT_USER, W(Key), Name, RRF_RT_REG_SZ, nullptr, FValue,
                            &size) == ERROR_SUCCESS;
    }
    ~TSavedLanguage() {
        if (FHad)
            RegSetKeyValueW(HKEY_CURRENT_USER, W(Key), Name, REG_SZ, FValue,
                            static_cast<DWORD>((lstrlenW(FValue) + 1) * sizeof(wchar_t)));
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, W(Key), Name);
    }

private:
    const std::u16string Key{sProductKey};
    static constexpr const wchar_t* Name = L"CurLang";
    wchar_t FValue[64] = {};
    bool FHad = false;
};

class ProgramWizardPages : public ::testing::TestWithParam<TLanguage> {
protected:
    TTempFolder Temp;
    TSavedLanguage Language;
    std::u16string Screens = BuiltProgramPath(u"wizard-pages\\");
    int Shown = 0;

    std::u16string DownloadedCopy() {
        const std::filesystem::path bin = Temp.HostPath() / "download";
        std::filesystem::create_directories(bin);
        const std::u16string built =
            BuiltProgramPath(u"installer\\" + std::u16string(ProgramName) + u".exe");
        const std::u16string copy =
            Temp.Path() + u"download\\" + std::u16string(ProgramName) + u".exe";
        EXPECT_TRUE(CopyFileW(W(built), W(copy), FALSE));
        const TBytes branding = MakeBrandingFile(
            {{u"a13", u"Velkor Software"}, {u"a16", u"Velkor"}, {u"a17", u"Velkor"}}, {});
        std::ofstream(bin / "PInfo.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(branding.data()),
                   static_cast<std::streamsize>(branding.size()));
        return copy;
    }

    // The page now shown: its heading in the form's heading font, and its picture kept.
    void ExpectPage(HWND form, std::u16string_view page) {
        const TPixels picture = SettledCapture(form);
        const std::u16string heading(PageCaption(page).Heading[GetParam().Index]);
        const std::u16string file = Screens + std::u16string(ProgramName) + u"-" + GetParam().Tag +
                                    u"-" + IntToStr(++Shown) + u"-" + std::u16string(page) +
                                    u".png";
        WritePng(file, picture);
        EXPECT_TRUE(Contains(picture, InkOf(GetParam().Heading, heading)))
            << "no heading \"" << TextToUtf8(heading) << "\" in " << TextToUtf8(file);
    }
};

TEST_P(ProgramWizardPages, ShowEachPageUpToTheDatabaseInTheChosenLanguage) {
    CreateDirectoryW(W(Screens), nullptr);
    const std::u16string installFolder = Temp.Path() + u"Velkor";
    std::filesystem::create_directories(Temp.HostPath() / "Velkor" / "PC");
    const TRunningProgram program(u"\"" + DownloadedCopy() + u"\"");
    const HWND form = program.WaitForWindow(60000);
    ASSERT_NE(form, nullptr) << "no window shown";

    const HWND languages = TopMost(form, L"ComboBox");
    ASSERT_NE(languages, nullptr) << "no language list on the first page";
    Choose(languages, GetParam().Index);
    ExpectPage(form, u"tabFirst");

    PressKey(form, VK_RETURN);
    ExpectPage(form, u"tabAgree");
    // The upper option accepts the agreement; Next waits for it.
    const HWND accept = TopMost(form, L"Button");
    ASSERT_NE(accept, nullptr);
    Send(accept, BM_CLICK, 0, 0);

    PressKey(form, VK_RETURN);
    ExpectPage(form, u"tabDir");
    const HWND folder = TopMost(form, L"Edit");
    ASSERT_NE(folder, nullptr) << "no folder field";
    Send(folder, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(installFolder)));

    PressKey(form, VK_RETURN);
    ExpectPage(form, u"tabIdentity");

    PressKey(form, VK_RETURN);
    ExpectPage(form, u"tabDB");

    // Cancel ends the program.
    PressKey(form, VK_ESCAPE);
    DWORD exitCode = 99;
    ASSERT_TRUE(program.WaitForExit(30000, exitCode)) << "still running after Cancel";
    EXPECT_EQ(exitCode, 0u);
}

// The headings are set in bold 9-point "宋体" in Chinese, in bold 9-point Tahoma in English.
const TFontData ChineseHeading{u"宋体", 12, fsBold, clWindowText};
const TFontData EnglishHeading{u"Tahoma", 12, fsBold, clWindowText};

// The 32-bit Wine runs emulated and slowly: its build shows the pages in one language.
#ifdef _WIN64
INSTANTIATE_TEST_SUITE_P(Languages, ProgramWizardPages,
                         ::testing::Values(TLanguage{0, u"zh_CN", ChineseHeading},
                                           TLanguage{1, u"zh_TW", ChineseHeading},
                                           TLanguage{2, u"en", EnglishHeading}),
                         [](const auto& info) { return TextToUtf8(info.param.Tag); });
#else
INSTANTIATE_TEST_SUITE_P(Languages, ProgramWizardPages,
                         ::testing::Values(TLanguage{0, u"zh_CN", ChineseHeading}),
                         [](const auto& info) { return TextToUtf8(info.param.Tag); });
#endif

} // namespace
