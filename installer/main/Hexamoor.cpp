// Hexamoor's entry point: the real adapters with the profile functions, the program's folder
// and command line, then the wizard until it is closed (or, with /SILENT, walked without a
// window).
#include "installer/HexamoorProgram.h"
#include "platform/bind/PlatformPorts.h"
#include "platform/port/ProgramImage.h"

int wmain(int argc, wchar_t** argv) {
    LoadLibrariesFromSystemFolderOnly();
    TInstallerStart start;
    start.sProgramDir = RunningProgramFolder();
    for (int i = 1; i < argc; ++i)
        start.Params.push_back(reinterpret_cast<const char16_t*>(argv[i]));
    // The database, the COM+ catalog and the spreadsheet programs are COM objects used on this
    // thread: a silent run has no window whose start would have put it into COM.
    return RunHexamoor(
        [] { return BindProgramPorts({.bComApartment = true, .bProfileFiles = true}); },
        BindHeadlessScreen, start);
}
