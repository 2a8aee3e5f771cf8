/*
 * Turns the command line into the uninstaller's switches through the shared parser. Problems come
 * back as text in Error, without an exception.
 */
#include "uninstaller/UninstallSwitches.h"

#include "foundation/RunSwitches.h"

TUninstallSwitches ParseUninstallSwitches(const std::vector<std::u16string>& params) {
    static constexpr TSwitchDef Known[] = {{u"/SILENT"}, {u"/LOG", true}, {u"/DROPDATABASE"}};
    const TRunSwitches read = ParseRunSwitches(params, Known);
    TUninstallSwitches switches;
    switches.bSilent = read.Has(u"/SILENT");
    switches.bDropDatabase = read.Has(u"/DROPDATABASE");
    switches.LogFile = read.Value(u"/LOG");
    // Filled in even when Error is set, so a caller that acts on the switches must look at Error.
    switches.Error = SwitchProblemText(read, {u" (known: /SILENT, /LOG=file, /DROPDATABASE)",
                                              u"The switch %s= needs a file name"});
    return switches;
}
