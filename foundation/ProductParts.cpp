/*
 * Tells by fixed names, compared without regard to letter case, which start-up entries and shared
 * files may be the product's, and reads from the registry where it is installed.
 */
#include "foundation/ProductParts.h"

#include "core/Format.h"
#include "core/Text.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unReg_File.h"

std::u16string ExcelOptionsKey(int version) {
    return Format(u"Software\\Microsoft\\Office\\%d.0\\Excel\\Options", {version});
}

bool IsExcelOpenEntry(std::u16string_view key, std::u16string_view name) {
    if (!StartsText(u"OPEN", name))
        return false;
    // Both ends count: the keys of versions 10.0 to 20.0 match, that of 9.0 does not.
    for (int version = FirstExcelVersion; version <= LastExcelVersion; ++version)
        if (SameText(RegKeyPath(key), ExcelOptionsKey(version)))
            return true;
    return false;
}

std::u16string SharedDriverFolder() {
    return GetCommonAppDataDir() + u"\\celldrv";
}

bool IsSharedDriverFileName(std::u16string_view name) {
    const std::u16string upper = UpperCase(name);
    return upper == u"CELLDRV1.DLL" || upper == u"CELLDRV2.DLL" || upper == u"ZINT.DLL";
}

std::u16string RecordedInstallLocation() {
    constexpr auto HKLM = TRegRoot::LocalMachine;
    const std::u16string location = RegReadStr(HKLM, sUninstallEntryKey, u"InstallLocation");
    // An empty install location counts as none, so the product key is asked then too.
    return location.empty() ? RegReadStr(HKLM, sProductKey, u"PCPart") : location;
}
