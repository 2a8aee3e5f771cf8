#include "standins/common/StandinLocations.h"

#include "core/Errors.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

#include <string>

namespace {

std::wstring KeyOf(std::wstring_view part) {
    return L"SOFTWARE\\VelkorStandins\\" + std::wstring(part);
}

std::u16string Text(std::wstring_view text) {
    // Copied because a string view need not end in the null that c_str provides.
    return FromW(std::wstring(text).c_str());
}

} // namespace

std::filesystem::path StandinLocation(std::wstring_view part, std::wstring_view name) {
    wchar_t path[MAX_PATH * 2];
    DWORD size = sizeof path;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, KeyOf(part).c_str(), std::wstring(name).c_str(),
                     RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
        throw Exception(u"The " + Text(part) +
                        u" stand-in is not registered: register it with scripts/standins");
    return std::filesystem::path(path);
}

void SetStandinLocation(std::wstring_view part, std::wstring_view name,
                        const std::filesystem::path& path) {
    const std::wstring text = path.wstring();
    // The size counts bytes with the terminator: 6 characters give 14.
    if (RegSetKeyValueW(HKEY_LOCAL_MACHINE, KeyOf(part).c_str(), std::wstring(name).c_str(), REG_SZ,
                        text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
        throw Exception(u"The location " + Text(name) + u" of the " + Text(part) +
                        u" stand-in cannot be written");
}

void RemoveStandinLocations(std::wstring_view part) {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, KeyOf(part).c_str());
}
