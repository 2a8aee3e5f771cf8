#pragma once
// What the install pipeline adds to the install record beyond single files: the product's
// registry values and the server parts that the run and its Finish make, the spreadsheet
// add-in settings, and the product's entry in the system's list of installed programs.
// Ports: registry, file system.

#include "foundation/InstallRecord.h"
#include "foundation/ProductParts.h"
#include "platform/port/ShellLinks.h"

#include <string>
#include <string_view>
#include <vector>

class TfrmClientInstall;

// The product key values the installation writes, the agreement file of Finish, the content
// files as the database steps rename them, the services, the console and its Run value:
// recorded before they are made.
void RecordProductParts(std::u16string_view installFolder);

// The Office security values the add-in registration is about to add: those missing now.
std::vector<TRecordEntry> AddInValuesToBeAdded();
// The add-in's key, and the values above, recorded before the registration.
void RecordAddInSettings(std::u16string_view installFolder, const std::vector<TRecordEntry>& added);
// Every Excel start-up entry that now opens the installed add-in workbook.
void RecordCalcpackOpen(std::u16string_view installFolder);

// The shell links of the shortcut step: each link file is recorded before it is saved, and the
// start-menu folder it lies in as the program group when that is a folder of its own.
class TRecordingShellLinks : public IShellLinks {
public:
    TRecordingShellLinks(IShellLinks& inner, std::u16string installFolder)
        : FInner(inner), FInstallFolder(std::move(installFolder)) {}
    void Save(std::u16string_view linkFile, const TShellLink& link) override;
    TShellLink Read(std::u16string_view linkFile) override { return FInner.Read(linkFile); }

private:
    IShellLinks& FInner;
    std::u16string FInstallFolder;
};

// Records the product's entry in the system's list of installed programs and writes its install
// location at the start of a run: the uninstaller trusts a record only in the folder that the
// entry names, also after a run that stopped half-way. The list shows the entry only once
// WriteUninstallEntry has given it its name.
void WriteUninstallLocation(std::u16string_view installFolder);
// Writes the product's entry into the system's list of installed programs, with the
// uninstaller's command lines, after recording it.
void WriteUninstallEntry(TfrmClientInstall& wizard);
