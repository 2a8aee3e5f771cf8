// A medium whose installer carries a payload cut short (a copy of the installer with one payload
// resource shortened, as a damaged download leaves it): the install stops at that payload with
// the error in its log and exit code 6, and what it wrote before stays.
#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/wine-install/InstallMachine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::u16string_view CutPayload = u"Deskpad.exe";

BOOL CALLBACK FirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
    *reinterpret_cast<WORD*>(found) = language;
    return FALSE;
}

// Replaces the payload's resource in the program file by its first half.
void CutResource(const std::u16string& program, std::u16string_view payload) {
    std::u16string resource;
    for (const char16_t c : UpperCase(payload))
        if (c != u'.')
            resource += c;
    HMODULE image = LoadLibraryExW(W(program), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(image, nullptr);
    WORD language = 0;
    EnumResourceLanguagesW(image, L"ZIPFILE", W(resource), FirstLanguage,
                           reinterpret_cast<LONG_PTR>(&language));
    HRSRC found = FindResourceExW(image, L"ZIPFILE", W(resource), language);
    ASSERT_NE(found, nullptr) << "no resource " << TextToUtf8(resource);
    const DWORD size = SizeofResource(image, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(image, found)));
    const TBytes half(bytes, bytes + size / 2);
    FreeLibrary(image);
    HANDLE update = BeginUpdateResourceW(W(program), FALSE);
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(UpdateResourceW(update, L"ZIPFILE", W(resource), language,
                                const_cast<BYTE*>(half.data()), static_cast<DWORD>(half.size())));
    ASSERT_TRUE(EndUpdateResourceW(update, FALSE));
}

TEST(DamagedPayload, StopsTheInstallWithItsErrorAndLeavesWhatWasWritten) {
    TInstallMachine machine;
    const std::u16string damaged = machine.Temp.Path() + u"download\\Damaged.exe";
    ASSERT_TRUE(CopyFileW(W(machine.Installer), W(damaged), FALSE));
    ASSERT_NO_FATAL_FAILURE(CutResource(damaged, CutPayload));
    const std::u16string folder = machine.Temp.Path() + u"Velkor\\PC";
    const std::string answers =
        machine.Answers(machine.Temp.Path() + u"Velkor", TInstallMachine::NewDatabaseName());

    EXPECT_EQ(machine.Run(u"", answers, u"damaged", damaged), 6u) << machine.LogText();

    const std::string log = machine.LogText();
    EXPECT_NE(log.find(" ERROR "), std::string::npos) << log;
    EXPECT_NE(log.find("END exit code 6"), std::string::npos) << log;
    const std::vector<TManifestLine> manifest = BuiltManifest();
    const auto cut = std::find_if(manifest.begin(), manifest.end(), [](const TManifestLine& line) {
        return line.Name == CutPayload;
    });
    ASSERT_NE(cut, manifest.end());
    for (auto line = manifest.begin(); line != manifest.end(); ++line) {
        const std::u16string target = folder + u"\\" + line->Name;
        // The payloads that leave the install folder again (the icon library, zint.dll) are
        // written before the cut one only.
        if (line->Name == u"GridDoc.ico" || line->Name == u"zint.dll")
            continue;
        if (line < cut) {
            ASSERT_TRUE(FileThere(target)) << TextToUtf8(line->Name) << " was not left";
            EXPECT_TRUE(ReadBytes(target) == InstalledPayload(line->Name))
                << TextToUtf8(line->Name);
        } else if (line > cut) {
            EXPECT_FALSE(FileThere(target)) << TextToUtf8(line->Name) << " after the cut payload";
        }
    }
    EXPECT_FALSE(FileThere(folder + u"\\License.txt")) << "Finish ran";
}

} // namespace
