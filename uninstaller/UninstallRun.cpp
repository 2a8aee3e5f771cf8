/*
 * Takes one uninstall from the parsed switches to the exit code. The checks run in a fixed order,
 * each ending the run before anything is removed: switches, presence of the record, trust in its
 * folder, reading it, the person's consent. Only then does RemoveInstallation act, and its result
 * gives both the closing report and the exit code. A silent run takes the same path without boxes,
 * its texts going to the log alone.
 */
#include "uninstaller/UninstallRun.h"

#include "core/Errors.h"
#include "foundation/unLanguage.h"
#include "platform/port/FileSystem.h"
#include "platform/port/MessageBoxes.h"
#include "uninstaller/FolderTrust.h"
#include "uninstaller/ProductTitle.h"
#include "uninstaller/RemovalScope.h"
#include "uninstaller/UninstallTexts.h"

int RunUninstall(const TUninstallSwitches& switches, TRemovalOptions options) {
    // The caller may leave Log unset; calling an empty std::function would throw.
    const auto log = [&](std::u16string_view kind, std::u16string_view text) {
        if (options.Log)
            options.Log(kind, text);
    };
    // Read before the removal takes the setting away.
    GetLangFlag();
    std::u16string title = BrandedProductName(options.InstallFolder);
    // Holds title by reference, so the boxes shown after the record is read carry the name set
    // then.
    const auto tell = [&](std::u16string_view text, unsigned icon) {
        log(u"MESSAGE", text);
        if (!switches.bSilent)
            Port<IMessageBoxes>().Show(text, title, mbOk | icon);
    };
    if (!switches.Error.empty()) {
        log(u"ERROR", switches.Error);
        tell(switches.Error, mbIconError);
        return ueNotRun;
    }
    const std::u16string path = InstallRecordPath(options.InstallFolder);
    // A missing record counts as success, so a second run after a full removal returns ueRemoved.
    // It is tested before the folder's trust, which matters only when there is a record to follow.
    if (!Port<IFileSystem>().FileExists(path)) {
        tell(NothingToRemoveText(), mbIconInformation);
        return ueRemoved;
    }
    if (const std::u16string refusal = FolderRefusal(options.InstallFolder, options);
        !refusal.empty()) {
        tell(refusal, mbIconError);
        return ueNotRun;
    }
    TInstallRecord record;
    try {
        record = ReadInstallRecord(path);
    } catch (const Exception& e) {
        log(u"ERROR", e.Message());
        tell(e.Message(), mbIconError);
        return ueNotRun;
    }
    title = ProductName(record, options.InstallFolder);
    options.bDropDatabase = switches.bDropDatabase;
    if (!switches.bSilent) {
        // Any answer but Yes ends the run.
        if (Port<IMessageBoxes>().Show(ConfirmText(title), title, mbYesNo | mbIconQuestion) !=
            idYes) {
            log(u"ANSWER", u"no: nothing is removed");
            return ueNotRun;
        }
        const TRemovalScope scope = RemovalScopeOf(options.InstallFolder);
        // Asked only for a database that RefusalOf passes. The answer then replaces the
        // /DROPDATABASE switch, and the second button, No, is the default because the loss is
        // final.
        for (const auto& entry : record.Of(TRecordKind::Database))
            if (RefusalOf(entry, scope).empty())
                options.bDropDatabase =
                    Port<IMessageBoxes>().Show(DropDatabaseText(entry.Fields[1]), title,
                                               mbYesNo | mbIconWarning | mbDefButton2) == idYes;
    }
    log(u"STEP",
        options.bDropDatabase ? u"Removing, the database with it" : u"Removing, the database kept");
    const TRemovalResult result = RemoveInstallation(record, options);
    tell(ReportText(result), result.Failed.empty() ? mbIconInformation : mbIconWarning);
    return result.ExitCode();
}
