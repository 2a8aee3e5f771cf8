#include "tests/support/wine/PendingDeletions.h"

#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

namespace {

// Pairs of a source and a target, each ending with a zero; the list ends with another zero.
std::vector<std::u16string> PendingOperations() {
    constexpr wchar_t key[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
    constexpr wchar_t value[] = L"PendingFileRenameOperations";
    DWORD size = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, value, RRF_RT_REG_MULTI_SZ, nullptr, nullptr,
                     &size) != ERROR_SUCCESS)
        return {};
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 2, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, value, RRF_RT_REG_MULTI_SZ, nullptr, text.data(),
                     &size) != ERROR_SUCCESS)
        return {};
    // An empty target is an empty string, so the pairs are split at each zero, not at "\0\0".
    std::vector<std::u16string> strings;
    const std::size_t used = size / sizeof(wchar_t);
    for (std::size_t at = 0; at < used;) {
        const std::u16string string = FromW(text.data() + at);
        strings.push_back(string);
        at += string.size() + 1;
    }
    return strings;
}

} // namespace

std::vector<std::u16string> FilesDeletedAtRestart() {
    const std::vector<std::u16string> operations = PendingOperations();
    std::vector<std::u16string> files;
    for (std::size_t i = 0; i + 1 < operations.size(); i += 2) {
        std::u16string source = operations[i];
        if (source.starts_with(u"\\??\\"))
            source.erase(0, 4);
        if (operations[i + 1].empty())
            files.push_back(source);
    }
    return files;
}

bool DeletedAtRestart(const std::u16string& path) {
    for (const std::u16string& file : FilesDeletedAtRestart())
        if (SameText(file, path))
            return true;
    return false;
}
