#pragma once
// The files the system is to delete when it next starts, as a program that cannot delete a file
// in use leaves them (MoveFileEx with MOVEFILE_DELAY_UNTIL_REBOOT).

#include <string>
#include <vector>

// The files of the Session Manager's PendingFileRenameOperations that have no new name.
std::vector<std::u16string> FilesDeletedAtRestart();
// Whether that file is among them (compared without regard to case).
bool DeletedAtRestart(const std::u16string& path);
