#pragma once
// The removal of an installation from what its install record says it made, step by step in
// the order of its table of steps (TRemoval::Steps): the server services and console, the COM+
// application, the database on request, the COM servers, the add-in settings it made (and
// only those), the shortcuts, the files, the product key values, the folders it created once
// they are empty, and the product's entry in the list of programs. Every action is tried on
// its own; what is left is reported. Only what an installation of this product makes is
// touched (RemovalScope): any other entry is refused and reported.
// Ports: registry, file system, shell, services, processes, COM+ catalog.

#include "foundation/InstallRecord.h"
#include "uninstaller/UninstallExit.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// Removes what the record names, and only the entries that are this product's (RefusalOf, in
// the scope of the options' install folder). A file is left to the system's next start only
// when a running program holds it (or it is the running uninstaller). When something could not
// be removed, the record is rewritten with just that, and the product's entry stays, so that
// the uninstaller can be run again; otherwise the record goes as well. Refused entries are not
// kept: a later run would refuse them again.
TRemovalResult RemoveInstallation(const TInstallRecord& record, const TRemovalOptions& options);
