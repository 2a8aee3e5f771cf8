/*
 * Walks the machine-wide COM class registrations and keeps those whose in-process server path
 * starts with a given folder. Each subkey name found is used to read that class's server path, and
 * the ProgID is read only for a match. Failing to open the class list throws, while a value that
 * can't be read becomes an empty string.
 */
#include "tools/installreport/SystemLookups.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

#include <algorithm>

namespace {

// A REG_SZ value of an open key (the default value for an empty name), or empty.
std::u16string StringValue(HKEY key, const wchar_t* subKey, const wchar_t* name) {
    wchar_t text[1024] = {};
    DWORD size = sizeof text - sizeof(wchar_t);
    // RegGetValueW accepts the REG_EXPAND_SZ filter only together with RRF_NOEXPAND, so variables
    // such as %SystemRoot% come back as stored.
    if (RegGetValueW(key, subKey, name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                     nullptr, text, &size) != ERROR_SUCCESS)
        return {};
    return FromW(text);
}

} // namespace

std::vector<TRegisteredClass> ClassesServedFrom(const std::u16string& folder) {
    std::vector<TRegisteredClass> found;
    HKEY classes = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\CLSID", 0, KEY_READ, &classes) !=
        ERROR_SUCCESS)
        throw Exception(u"cannot open HKLM\\Software\\Classes\\CLSID");
    // The trailing delimiter keeps C:\App from matching C:\AppOld\x.dll; libraries in subfolders
    // still match.
    const std::u16string prefix = IncludeTrailingPathDelimiter(folder);
    for (DWORD index = 0;; ++index) {
        wchar_t name[256] = {};
        // The call overwrites this with the name's length, so it must be reset on each pass.
        DWORD length = 256;
        const LSTATUS status =
            RegEnumKeyExW(classes, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS)
            continue;
        const std::u16string clsid = FromW(name);
        const std::u16string server = StringValue(classes, W(clsid + u"\\InprocServer32"), nullptr);
        // RegSvr32 may record the path in quotes.
        const std::u16string bare =
            server.size() > 1 && server.front() == u'"' ? server.substr(1) : server;
        if (!StartsText(prefix, bare))
            continue;
        // The server is kept as registered, including any quotes.
        found.push_back({clsid, StringValue(classes, W(clsid + u"\\ProgID"), nullptr), server});
    }
    RegCloseKey(classes);
    std::sort(found.begin(), found.end(), [](const TRegisteredClass& a, const TRegisteredClass& b) {
        return a.Clsid < b.Clsid;
    });
    return found;
}
