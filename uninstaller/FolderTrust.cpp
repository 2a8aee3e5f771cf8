/*
 * Compares the given folder with the recorded install location first, and only on a match asks
 * about the access rules and the folders on the way. The first check that objects decides the text
 * returned, while the finer detail goes to the optional log.
 */
#include "uninstaller/FolderTrust.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/ProductParts.h"
#include "foundation/ProgramFolders.h"
#include "platform/port/AccessControl.h"
#include "uninstaller/RemovalScope.h"
#include "uninstaller/UninstallTexts.h"

std::u16string FolderRefusal(const std::u16string& folder, const TRemovalOptions& options) {
    const auto log = [&](std::u16string_view kind, std::u16string_view text) {
        if (options.Log)
            options.Log(kind, text);
    };
    const std::u16string location = PlainFolder(RecordedInstallLocation());
    // An empty location is refused on its own, since a folder that also came out empty would
    // otherwise match it.
    if (location.empty() || !SameText(PlainFolder(folder), location)) {
        log(u"REFUSED", folder + u": the product is installed in " +
                            (location.empty() ? u"no folder" : location));
        return NotTheProductsFolderText(folder);
    }
    try {
        auto& access = Port<IAccessControl>();
        if (!access.KeepsRules(folder)) {
            log(u"WARNING",
                u"The access rules of " + folder + u" cannot be checked: its volume keeps none");
            return {};
        }
        // A folder on the way that others can rename would let them put another in its place.
        const std::u16string unsafe = FirstUnsafeFolder(folder);
        if (unsafe.empty())
            return {};
        log(u"REFUSED", unsafe + u": others than administrators can change it, or it is a link");
        return OthersCanChangeText(unsafe);
    } catch (const Exception& e) {
        // An Exception from the access checks ends in a refusal, so rules that could not be read
        // never count as good ones.
        log(u"REFUSED", folder + u": " + e.Message());
        return RulesUncheckedText(folder);
    }
}
