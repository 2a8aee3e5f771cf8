#pragma once
// What entering the install page runs: the old server is cleared away, the COM+ application
// shut down, every payload the program carries written into the install folder and registered,
// the database brought to the current version, the spreadsheet add-ins registered, the
// shortcuts made, and the wizard moves to its last page (install kinds COM and WEB_CLIENT
// finish by themselves). Ports: the program's resources, file system, shell, registry, message
// boxes, and those of the steps.

#include <string>
#include <string_view>

class TfrmClientInstall;

// The payload manifest: the program's resource of that name and type.
inline constexpr std::u16string_view sManifestResource = u"InstallFileINI";
inline constexpr std::u16string_view sManifestResourceType = u"INIFile";
// The resource type of every payload; its name is the file name without its dots.
inline constexpr std::u16string_view sPayloadResourceType = u"ZIPFILE";

void RunInstallPipeline(TfrmClientInstall& wizard);

// Writes every payload of the manifest into the folder, in the manifest's order, places the
// shared driver files, unpacks the icon library and registers the payloads by their kind.
void InstallPayloads(TfrmClientInstall& wizard, const std::u16string& folder);
// Whether the system is Windows Server 2003 with Service Pack 2.
bool IsWin2003SP2();
// Stops and removes the batch service of an earlier product; every failure is ignored.
void RemoveBatchmill(std::u16string_view folder);
// Writes the pictures of the icon library (a data packet of names and file bytes) into the
// folder's "Icon" subfolder; a picture that cannot be written is left out.
void ExtractIconLibrary(std::u16string_view folder, std::u16string_view file);
