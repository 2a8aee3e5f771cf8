// Functions of system libraries the programs do not import come from the system folder alone:
// a library of the same name in the current folder (a planted one) is never taken.
#include "platform/win32/os/Win32SystemLibraries.h"

#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cwctype>

namespace {

// The folder of the module that holds the address, lower case.
std::wstring ModuleFolder(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    wchar_t path[MAX_PATH + 1] = {};
    GetModuleFileNameW(module, path, MAX_PATH + 1);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L'\\'));
    for (wchar_t& c : folder)
        c = static_cast<wchar_t>(std::towlower(c));
    return folder;
}

std::wstring SystemFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    GetSystemDirectoryW(path, MAX_PATH + 1);
    std::wstring folder(path);
    for (wchar_t& c : folder)
        c = static_cast<wchar_t>(std::towlower(c));
    return folder;
}

// The current folder holds a library of ours under names of its own and of a system library,
// as a download folder may; the previous current folder is restored at the end.
class SystemLibraries : public ::testing::Test {
protected:
    TTempFolder Temp;
    wchar_t Previous[MAX_PATH + 1] = {};

    void SetUp() override {
        const std::u16string planted = BuiltProgramPath(u"standins\\AdoStandin.dll");
        for (const char16_t* name : {u"velkorplanted.dll", u"version.dll"})
            ASSERT_TRUE(CopyFileW(W(planted), W(Temp / name), FALSE)) << TextToUtf8(name);
        GetCurrentDirectoryW(MAX_PATH + 1, Previous);
        ASSERT_TRUE(SetCurrentDirectoryW(W(Temp.Path())));
    }
    void TearDown() override { SetCurrentDirectoryW(Previous); }
};

TEST_F(SystemLibraries, ThePlantedLibraryIsWhatAnOrdinarySearchFinds) {
    HMODULE ordinary = LoadLibraryW(L"velkorplanted.dll");
    EXPECT_NE(ordinary, nullptr);
    if (ordinary)
        FreeLibrary(ordinary);
}

TEST_F(SystemLibraries, TakeFunctionsFromTheSystemFolderAlone) {
    const struct {
        const wchar_t* Library;
        const char* Function;
        DWORD Error; // 0: found in the system folder
    } cases[] = {
        {L"crypt32.dll", "CryptProtectData", 0},
        {L"version.dll", "GetFileVersionInfoSizeW", 0},
        {L"crypt32.dll", "NoSuchFunction", ERROR_PROC_NOT_FOUND},
        {L"velkorplanted.dll", "DllRegisterServer", ERROR_MOD_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TextToUtf8(FromW(c.Library)) + " " + c.Function);
        SetLastError(0);
        const FARPROC function = SystemLibraryFunction(c.Library, c.Function);
        if (c.Error == 0) {
            ASSERT_NE(function, nullptr);
            EXPECT_EQ(ModuleFolder(reinterpret_cast<const void*>(function)), SystemFolder());
        } else {
            EXPECT_EQ(function, nullptr);
            EXPECT_EQ(GetLastError(), c.Error);
        }
    }
}

} // namespace
