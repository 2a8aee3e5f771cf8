// Hexamoor's entry point: the real adapters with the profile functions, the program's folder
// and command line, then the wizard until it is closed (or, with /SILENT, walked without a
// window).
#include "core/Text.h"
#include "installer/HexamoorProgram.h"
#include "platform/bind/PlatformPorts.h"
#include "platform/port/ProfileFiles.h"
#include "platform/port/ProgramImage.h"

namespace {

class THexamoorPorts : public TBoundPorts {
    // The database, the COM+ catalog and the spreadsheet programs are COM objects used on this
    // thread: a silent run has no window whose start would have put it into COM.
    std::unique_ptr<TBoundPorts> Apartment = EnterComApartment();
    std::unique_ptr<TBoundPorts> Windows = BindWindowsPorts();
    std::unique_ptr<IProfileFiles> Profiles = MakePlatformProfileFiles();
    TPortBinding<IProfileFiles> ProfilesBinding{*Profiles};
};

std::u16string ProgramFolder() {
    const std::u16string path = RunningProgramPath();
    return path.substr(0, path.find_last_of(u'\\') + 1);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    LoadLibrariesFromSystemFolderOnly();
    TInstallerStart start;
    start.sProgramDir = ProgramFolder();
    for (int i = 1; i < argc; ++i)
        start.Params.push_back(reinterpret_cast<const char16_t*>(argv[i]));
    return RunHexamoor([] { return std::make_unique<THexamoorPorts>(); }, BindHeadlessScreen,
                       start);
}
