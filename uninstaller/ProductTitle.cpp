/*
 * Finds the name to show for the product by trying sources in turn: the installed DisplayName,
 * then the branding file, then the built-in default. An empty text counts as missing, so the title
 * is not blank while the default has text.
 */
#include "uninstaller/ProductTitle.h"

#include "core/Errors.h"
#include "foundation/ProductParts.h"
#include "foundation/unBranding.h"
#include "foundation/unReg_File.h"

std::u16string BrandedProductName(const std::u16string& folder) {
    try {
        const std::u16string name =
            TBrandingFile(folder + u"\\" + std::u16string(sBrandingFileName)).Text(u"a12");
        if (!name.empty())
            return name;
    } catch (const Exception&) {
        // Without a readable branding file the product goes by its own name.
    }
    return std::u16string(sDefaultProductName);
}

std::u16string ProductName(const TInstallRecord& record, const std::u16string& folder) {
    // Without this entry in the record the registry is not asked, and the branding file decides.
    if (record.Contains({TRecordKind::UninstallEntry, {std::u16string(sUninstallEntryKey)}})) {
        const std::u16string name =
            RegReadStr(TRegRoot::LocalMachine, sUninstallEntryKey, u"DisplayName");
        if (!name.empty())
            return name;
    }
    return BrandedProductName(folder);
}
