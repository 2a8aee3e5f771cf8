#include "uninstaller/UninstallSwitches.h"

#include "foundation/RunSwitches.h"

TUninstallSwitches ParseUninstallSwitches(const std::vector<std::u16string>& params) {
    static constexpr TSwitchDef Known[] = {{u"/SILENT"}, {u"/LOG", true}, {u"/DROPDATABASE"}};
    const TRunSwitches read = ParseRunSwitches(params, Known);
    TUninstallSwitches switches;
    switches.bSilent = read.Has(u"/SILENT");
    switches.bDropDatabase = read.Has(u"/DROPDATABASE");
    switches.LogFile = read.Value(u"/LOG");
    switch (read.Problem) {
    case TSwitchProblem::None:
        break;
    case TSwitchProblem::Unknown:
        switches.Error =
            u"Unknown switch " + read.Subject + u" (known: /SILENT, /LOG=file, /DROPDATABASE)";
        break;
    case TSwitchProblem::Repeated:
        switches.Error = u"The switch " + read.Subject + u" is given twice";
        break;
    case TSwitchProblem::NoValue:
        switches.Error = u"The switch " + read.Subject + u"= needs a file name";
        break;
    }
    return switches;
}
