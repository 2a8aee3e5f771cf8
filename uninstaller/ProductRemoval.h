#pragma once
// The removal of an installation from what its install record says it made: the server
// services and console, the COM+ application, the COM servers, the add-in settings it made
// (and only those), the shortcuts, the files, the folders it created once they are empty, the
// product key values, the database on request, and the product's entry in the list of
// programs. Every action is tried on its own; what is left is reported. Only what an
// installation of this product makes is touched: any other entry is refused and reported. Also
// the uninstaller's run around it: the check that its folder is the product's install location
// and that only administrators can change it, its switches, its questions in the person's
// language and its closing report.
// Ports: registry, file system, shell, services, processes, COM+ catalog, access control,
// message boxes.

#include "foundation/InstallRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Exit codes of the uninstaller.
enum TUninstallExit : int {
    ueRemoved = 0,          // everything recorded is gone (or nothing was left to remove)
    ueRemovedAtRestart = 1, // the rest goes when Windows next starts (files in use)
    ueLeft = 2,             // something could not be removed (the record keeps it) or was refused
    ueNotRun = 3, // nothing removed: cancelled, wrong switches, unreadable or untrusted record
};

struct TRemovalOptions {
    // The folder holding the record.
    std::u16string InstallFolder;
    // The running uninstaller: its removal at restart is expected and not reported.
    std::u16string OwnProgram;
    bool bDropDatabase = false;
    // Drops the recorded database (server, name); raises an error when it cannot.
    std::function<void(const std::u16string&, const std::u16string&)> DropDatabase;
    // Every action and its outcome (kinds STEP, REMOVED, RESTART, KEPT, FAILED, REFUSED,
    // WARNING).
    std::function<void(std::u16string_view, std::u16string_view)> Log;
};

struct TRemovalResult {
    // What goes when Windows next starts, what could not be removed, and the entries that are
    // not this product's and were left alone, for the report.
    std::vector<std::u16string> AtRestart;
    std::vector<std::u16string> Failed;
    std::vector<std::u16string> Refused;
    int ExitCode() const;
};

// Where an installation of this product in a folder puts things on this machine.
struct TRemovalScope {
    // The install folder, where everything of its own lies.
    std::u16string InstallFolder;
    // The folder of the shared driver libraries; empty when the machine has none.
    std::u16string SharedFolder;
    // The start-menu program folders and the desktops that hold its shortcuts.
    std::vector<std::u16string> LinkFolders;
    // The database as the machine's product key names it (server, name); empty when it does not.
    std::u16string DatabaseServer;
    std::u16string DatabaseName;
};
TRemovalScope RemovalScopeOf(std::u16string_view installFolder);

// Why the entry is none that an installation in the scope makes, or empty: a path that is not
// plain, lies elsewhere or passes through a link on the way from its folder; a name, key or
// value of another program; a database on another server.
std::u16string RefusalOf(const TRecordEntry& entry, const TRemovalScope& scope);

// Removes what the record names in the order above, and only the entries that are this
// product's (RefusalOf, in the scope of the options' install folder). A file is left to the
// system's next start only when a running program holds it (or it is the running uninstaller).
// When something could not be removed, the record is rewritten with just that, and the
// product's entry stays, so that the uninstaller can be run again; otherwise the record goes as
// well. Refused entries are not kept: a later run would refuse them again.
TRemovalResult RemoveInstallation(const TInstallRecord& record, const TRemovalOptions& options);

struct TUninstallSwitches {
    bool bSilent = false;
    bool bDropDatabase = false;
    std::optional<std::u16string> LogFile;
    // Why the switches cannot be used (an unknown or repeated switch, a missing file name).
    std::u16string Error;
};

// /SILENT, /LOG=file and /DROPDATABASE, letter case ignored.
TUninstallSwitches ParseUninstallSwitches(const std::vector<std::u16string>& params);

// The uninstaller's run over its install folder: refuses the whole record unless the folder is
// where the machine says the product is installed and (on a volume that keeps access rules)
// only administrators can change it; asks first (unless silent) in the language of the
// person's settings, asks whether the database goes as well (default keep; a silent run
// drops it only with /DROPDATABASE), removes, and reports what is left. The exit code.
int RunUninstall(const TUninstallSwitches& switches, TRemovalOptions options);
