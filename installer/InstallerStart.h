#pragma once
// What the installer is started with: its folder, its command line and the bitness of the
// build, so that the wizard runs the same on a test machine as under Windows.

#include <string>
#include <vector>

struct TInstallerStart {
    // Folder of the running program, ending in a backslash.
    std::u16string sProgramDir;
    // The command-line parameters after the program's name.
    std::vector<std::u16string> Params;
    // The 64-bit build (Hexamoor_x64) or the 32-bit one (Hexamoor_x32).
    bool b64BitBuild = sizeof(void*) == 8;
};
