#pragma once
// What entering the install page runs, and what Finish runs: each a table of named steps run in
// order (InstallPipeline.cpp), the log naming each stage as it begins. Install kinds COM and
// WEB_CLIENT finish by themselves. Ports: the program's resources, file system, shell,
// registry, message boxes, and those of the steps.

#include "installer/InstallRun.h"

#include <string>
#include <string_view>

class TfrmClientInstall;

// The payload manifest: the program's resource of that name and type.
inline constexpr std::u16string_view sManifestResource = u"InstallFileINI";
inline constexpr std::u16string_view sManifestResourceType = u"INIFile";
// The resource type of every payload; its name is the file name without its dots.
inline constexpr std::u16string_view sPayloadResourceType = u"ZIPFILE";

// The install page's steps, on the settings the wizard holds as the page is entered.
void RunInstallPipeline(TfrmClientInstall& wizard);
// Finish's steps.
void RunFinishSteps(TfrmClientInstall& wizard);
// The steps of one stage of the install page's table (its log line first).
void RunInstallStage(TInstallRun& run, std::u16string_view stage);
// The stage that writes every payload of the manifest into the install folder and registers
// it, with what goes before and after the manifest loop.
void InstallPayloads(TInstallRun& run);

// Whether the system is Windows Server 2003 with Service Pack 2.
bool IsWin2003SP2();
// Stops and removes the batch service of an earlier product; every failure is ignored.
void RemoveBatchmill(std::u16string_view folder);
// The manifest loop: every payload of the manifest into the install folder, in the manifest's
// order, the shared driver files placed, the icon library unpacked, the payloads registered by
// their kind.
void WritePayloads(TInstallRun& run);
// The files that travel beside the installer: the branding file, and the demonstration content
// the distributor chose instead of the shipped one.
void CopyProgramFolderFiles(const TInstallRun& run);
// Writes the pictures of the icon library (a data packet of names and file bytes) into the
// install folder's "Icon" subfolder; a picture that cannot be written is left out.
void ExtractIconLibrary(const TInstallRun& run, std::u16string_view file);
