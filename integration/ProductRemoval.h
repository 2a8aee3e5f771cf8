#pragma once
// The removal of an installation from what its install record says it made: the server
// services and console, the COM+ application, the COM servers, the add-in settings it made
// (and only those), the shortcuts, the files, the folders it created once they are empty, the
// product key values, the database on request, and the product's entry in the list of
// programs. Every action is tried on its own; what is left is reported. Also the uninstaller's
// run around it: its switches, its questions in the person's language and its closing report.
// Ports: registry, file system, shell, services, processes, COM+ catalog, message boxes.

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
    ueLeft = 2,             // something could not be removed; the record keeps it
    ueNotRun = 3,           // nothing removed: cancelled, wrong switches, unreadable record
};

struct TRemovalOptions {
    // The folder holding the record.
    std::u16string InstallFolder;
    // The running uninstaller: its removal at restart is expected and not reported.
    std::u16string OwnProgram;
    bool bDropDatabase = false;
    // Drops the recorded database (server, name); raises an error when it cannot.
    std::function<void(const std::u16string&, const std::u16string&)> DropDatabase;
    // Every action and its outcome (kinds STEP, REMOVED, RESTART, KEPT, FAILED).
    std::function<void(std::u16string_view, std::u16string_view)> Log;
};

struct TRemovalResult {
    // What goes when Windows next starts, and what could not be removed, for the report.
    std::vector<std::u16string> AtRestart;
    std::vector<std::u16string> Failed;
    int ExitCode() const;
};

// Removes what the record names in the order above. When something could not be removed, the
// record is rewritten with just that, and the product's entry stays, so that the uninstaller
// can be run again; otherwise the record goes as well.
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

// The uninstaller's run over its install folder: asks first (unless silent) in the language of
// the person's settings, asks whether the database goes as well (default keep; a silent run
// drops it only with /DROPDATABASE), removes, and reports what is left. The exit code.
int RunUninstall(const TUninstallSwitches& switches, TRemovalOptions options);
