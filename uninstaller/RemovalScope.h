#pragma once
// What of an install record is this product's: where an installation in a folder puts things
// on this machine, and why an entry of the record is none that it makes. The uninstaller acts
// only on the entries that pass, so a record that others wrote reaches nothing else.
// Ports: registry, file system, shell.

#include "foundation/InstallRecord.h"

#include <string>
#include <string_view>
#include <vector>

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

// The first link (a reparse point) on the way from the scope's folder that holds the entry's
// path down to it, or empty. Asked again just before an action, which a link made since the
// check would redirect.
std::u16string LinkOnTheWayOf(const TRecordEntry& entry, const TRemovalScope& scope);

// Whether the entry is a value of the machine's Run key (the console's, among the entries that
// pass).
bool IsRunValue(const TRecordEntry& entry);

// A folder as the shell or the registry gives it, in its plain form; empty when it has none.
std::u16string PlainFolder(std::u16string_view folder);
