/*
 * Halves one payload resource in a copy of the installer, writing it back under its own name and
 * language, then runs that copy unattended.
 */
#include "tests/wine-install/win64/DamagedPayload.h"

#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

BOOL CALLBACK FirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
    *reinterpret_cast<WORD*>(found) = language;
    // Ends the enumeration, so the first language found is kept.
    return FALSE;
}

} // namespace

void CutResource(const std::u16string& program, std::u16string_view payload) {
    // Resource names are the payload's in capitals without dots: Deskpad.exe is looked up as
    // DESKPADEXE.
    std::u16string resource;
    for (const char16_t c : UpperCase(payload))
        if (c != u'.')
            resource += c;
    HMODULE image = LoadLibraryExW(W(program), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(image, nullptr);
    WORD language = 0;
    // Updating under another language would add a second resource and leave the whole one in
    // place.
    EnumResourceLanguagesW(image, L"ZIPFILE", W(resource), FirstLanguage,
                           reinterpret_cast<LONG_PTR>(&language));
    HRSRC found = FindResourceExW(image, L"ZIPFILE", W(resource), language);
    ASSERT_NE(found, nullptr) << "no resource " << TextToUtf8(resource);
    const DWORD size = SizeofResource(image, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(image, found)));
    // Copied out because the bytes lie in the mapped image, which is released before the file is
    // rewritten.
    const TBytes half(bytes, bytes + size / 2);
    FreeLibrary(image);
    HANDLE update = BeginUpdateResourceW(W(program), FALSE);
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(UpdateResourceW(update, L"ZIPFILE", W(resource), language,
                                const_cast<BYTE*>(half.data()), static_cast<DWORD>(half.size())));
    ASSERT_TRUE(EndUpdateResourceW(update, FALSE));
}

void RunDamagedInstaller(TInstallMachine& machine, const std::u16string& name, DWORD& code) {
    const std::u16string damaged = machine.Temp.Path() + u"download\\Damaged.exe";
    ASSERT_TRUE(CopyFileW(W(machine.Installer), W(damaged), FALSE));
    // A fatal assertion returns only from CutResource, so it is checked here before the run.
    ASSERT_NO_FATAL_FAILURE(CutResource(damaged, CutPayload));
    const std::string answers =
        machine.Answers(machine.Temp.Path() + u"Velkor", TInstallMachine::NewDatabaseName());
    code = machine.Run(u"", answers, name, damaged);
}
