#pragma once
// Folders that hold programs run with high rights (services, the COM+ application, the
// uninstaller): which folders only administrators can change, and the preparation of such a
// folder, creating what is missing with the rules of a program folder in one step and taking
// over or refusing what exists. Ports: access control, file system.

#include "platform/port/AccessControl.h"

#include <string>
#include <string_view>

// Whose changes a folder must keep out.
enum class TFolderRole {
    // The folder that holds the programs: no one else may add, change, delete, rename or
    // re-permission anything in it.
    ProgramFolder,
    // A folder on the way to it: no one else may delete, rename or re-permission it or what it
    // holds (adding folders of one's own beside the path is harmless).
    Parent,
    // The root of a drive, which cannot be renamed: no one else may re-permission it or delete
    // what it holds.
    DriveRoot,
};

// True when the owner is an administrator or the system and no rule lets anyone else make the
// changes the role keeps out. Rules that apply only to what is inside do not count.
bool OnlyAdministratorsChange(const TFolderRules& rules, TFolderRole role);

// The first folder from the drive root down to the program folder (a full path) that is a link
// or whose owner or rules let others make the changes its role keeps out; empty when there is
// none. The walk ends at the first folder that is missing. For volumes that keep access rules;
// raises an error naming a folder whose rules cannot be read.
std::u16string FirstUnsafeFolder(std::u16string_view folder);

// What an existing folder's owner or rules let others do, and what becomes of it.
enum class TTakeOver {
    // Taken over only while it holds nothing but the path to the program folder: what someone
    // else put there may be a program that the services would load.
    WhenEmpty,
    // Taken over whatever it holds (a folder shared with other programs); the caller trusts
    // nothing that was in it before.
    Always,
};

enum class TFolderState {
    Secured,   // created with the rules of a program folder, or only administrators could change it
    TakenOver, // someone else could change it: it is now the administrators' own
    Unchecked, // the volume keeps no access rules: created without any
    Refused,   // it cannot be made safe; nothing was created
};

struct TFolderOutcome {
    TFolderState State = TFolderState::Secured;
    // Why it was refused, in the three languages (Simplified, Traditional, English).
    std::u16string Reason[3];
};

// Prepares the program folder (a full path with a drive letter): every existing folder from
// the drive root down to it is checked, none may be a link to another place, those that others
// can change are taken over or refused; the missing ones are created with the rules of a
// program folder, the outermost first. A folder that appears in the moment between the check
// and its creation is refused, never adopted. On a volume that keeps no rules the missing
// folders are created plainly and the log says so. Raises an error (removing what it created)
// when a folder cannot be created or its rules cannot be read or set.
TFolderOutcome PrepareProgramFolder(std::u16string_view folder, TTakeOver takeOver);
