#include "installer/HexamoorProgram.h"

#include "core/Errors.h"
#include "installer/unClientInstall.h"

int RunHexamoor(const std::function<std::unique_ptr<TBoundPorts>()>& bindPorts,
                const TInstallerStart& start) {
    std::unique_ptr<TBoundPorts> ports;
    try {
        ports = bindPorts();
    } catch (const Exception&) {
        return ExitFailedStart; // without the renderer and the boxes there is nothing to say it
                                // with
    }
    try {
        Application.Title = u"Tabvero单机版安装程序";
        const auto wizard = CreateForm<TfrmClientInstall>(start);
        // Without its branding the window is never shown, so nothing on the machine changes.
        if (wizard->bBrandingFailed)
            return ExitDamagedMedium;
        Application.Run(*wizard);
        return ExitFinished;
    } catch (const EAbort&) {
        return ExitFailedStart;
    } catch (const Exception& e) {
        Application.ShowException(e.Message());
        return ExitFailedStart;
    }
}
