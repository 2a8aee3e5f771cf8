#pragma once
// What the install steps are about to make beyond single files, as the install record names it:
// the product's registry values and the server parts that the run and its Finish make, the
// spreadsheet add-in settings, the shortcuts, and the product's entry in the system's list of
// installed programs. Ports: registry, file system, shell.

#include "foundation/InstallRecord.h"
#include "foundation/ProductParts.h"

#include <string>
#include <string_view>
#include <vector>

class TInstallRun;

// The product key values the installation writes, the agreement file of Finish, the content
// files as the database steps rename them, and what the server step makes.
std::vector<TRecordEntry> ProductParts(std::u16string_view installFolder);

// The Office security values the add-in registration is about to add (those missing now), and
// the add-in's key.
std::vector<TRecordEntry> AddInSettingsParts();
// The Excel start-up entries the add-in registration is about to point at the workbook.
std::vector<TRecordEntry> CalcpackOpenParts(std::u16string_view installFolder);
// The link files of the shortcut step, each after the start-menu folder it lies in as the
// program group when that is a folder of its own.
std::vector<TRecordEntry> ShortcutParts(const std::vector<std::u16string>& linkFiles);

// Records the product's entry in the system's list of installed programs and writes its install
// location at the start of a run: the uninstaller trusts a record only in the folder that the
// entry names, also after a run that stopped half-way. The list shows the entry only once
// WriteUninstallEntry has given it its name.
void WriteUninstallLocation(const TInstallRun& run);
// Writes the product's entry into the system's list of installed programs, with the
// uninstaller's command lines, after recording it.
void WriteUninstallEntry(const TInstallRun& run);
