/*
 * Reads section names and single values from initialization files. Both readers pass their Windows
 * call as a function to one helper, which repeats it with larger buffers until the text fits, and
 * then convert the result.
 */
#include "platform/win32/os/Win32ProfileFiles.h"

#include "platform/win32/os/Win32Text.h"

#include <windows.h>

#include <cwchar>
#include <functional>
#include <vector>

namespace {

// The profile functions cut a value that does not fit and report size - 2 (lists) or
// size - 1 (values); the buffer grows until the whole text fits, to a bound.
constexpr DWORD MaxProfileText = 1 << 20;

std::vector<wchar_t> ProfileText(DWORD& length, DWORD cutMargin,
                                 const std::function<DWORD(wchar_t*, DWORD)>& read) {
    for (DWORD size = 1024;; size *= 2) {
        std::vector<wchar_t> buffer(size + 2, L'\0');
        length = read(buffer.data(), size);
        // With size 1024, a cut list reports 1022 and a cut value 1023; adding the margin of 2 or
        // 1 gives 1024, which is not below size, so the buffer doubles. At the bound the text is
        // returned even if cut.
        if (length + cutMargin < size || size >= MaxProfileText)
            return buffer;
    }
}

} // namespace

std::vector<std::u16string> TWin32ProfileFiles::SectionNames(std::u16string_view file) {
    const std::u16string path(file);
    DWORD length = 0;
    const auto buffer = ProfileText(length, 2, [&](wchar_t* text, DWORD size) {
        return GetPrivateProfileSectionNamesW(text, size, W(path));
    });
    std::vector<std::u16string> names;
    // The names lie one after another, each ended by a null, and an empty name ends the list.
    for (const wchar_t* name = buffer.data(); name < buffer.data() + length && *name;
         name += wcslen(name) + 1)
        names.push_back(FromW(name));
    return names;
}

std::u16string TWin32ProfileFiles::ReadString(std::u16string_view file, std::u16string_view section,
                                              std::u16string_view key) {
    const std::u16string path(file), sectionName(section), keyName(key);
    DWORD length = 0;
    const auto buffer = ProfileText(length, 1, [&](wchar_t* text, DWORD size) {
        return GetPrivateProfileStringW(W(sectionName), W(keyName), L"", text, size, W(path));
    });
    return FromW(buffer.data());
}

std::unique_ptr<IProfileFiles> MakePlatformProfileFiles() {
    return std::make_unique<TWin32ProfileFiles>();
}
