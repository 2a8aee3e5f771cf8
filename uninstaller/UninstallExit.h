#pragma once
// The uninstaller's exit codes, for the scripts and the system's list of programs that start it.

enum TUninstallExit : int {
    ueRemoved = 0,          // everything recorded is gone (or nothing was left to remove)
    ueRemovedAtRestart = 1, // the rest goes when Windows next starts (files in use)
    ueLeft = 2,             // something could not be removed (the record keeps it) or was refused
    ueNotRun = 3, // nothing removed: cancelled, wrong switches, unreadable or untrusted record
};
