// Lanmore's entry point: the real adapters with the profile functions (the engine setup's
// settings file), the program's folder, then the launcher's window until it is closed.
#include "foundation/ProgramWindow.h"
#include "launcher/unSetupMain.h"
#include "platform/bind/PlatformPorts.h"
#include "platform/port/ProfileFiles.h"
#include "platform/port/ProgramImage.h"

namespace {

class TLanmorePorts : public TBoundPorts {
    std::unique_ptr<TBoundPorts> Windows = BindWindowsPorts();
    std::unique_ptr<IProfileFiles> Profiles = MakePlatformProfileFiles();
    TPortBinding<IProfileFiles> ProfilesBinding{*Profiles};
};

std::u16string ProgramFolder() {
    const std::u16string path = RunningProgramPath();
    return path.substr(0, path.find_last_of(u'\\') + 1);
}

} // namespace

int wmain(int, wchar_t**) {
    LoadLibrariesFromSystemFolderOnly();
    return RunProgramWindow([] { return std::make_unique<TLanmorePorts>(); },
                            [] { return CreateForm<TfrmSetupMain>(ProgramFolder()); });
}
