#pragma once
// The uninstaller's command line: /SILENT, /LOG=file and /DROPDATABASE, letter case ignored,
// read by the reader the installer's switches are read by.

#include <optional>
#include <string>
#include <vector>

struct TUninstallSwitches {
    bool bSilent = false;
    bool bDropDatabase = false;
    std::optional<std::u16string> LogFile;
    // Why the switches cannot be used (an unknown or repeated switch, a missing file name).
    std::u16string Error;
};

TUninstallSwitches ParseUninstallSwitches(const std::vector<std::u16string>& params);
