#include "foundation/ProgramWindow.h"

#include "core/Errors.h"

int RunProgramWindow(const std::function<std::unique_ptr<TBoundPorts>()>& bindPorts,
                     const std::function<std::unique_ptr<TForm>()>& createWindow) {
    std::unique_ptr<TBoundPorts> ports;
    try {
        ports = bindPorts();
    } catch (const Exception&) {
        return 1; // without the renderer and the boxes there is nothing to say it with
    }
    try {
        const std::unique_ptr<TForm> window = createWindow();
        Application.Run(*window);
        return 0;
    } catch (const EAbort&) {
        return 1;
    } catch (const Exception& e) {
        Application.ShowException(e.Message());
        return 1;
    }
}
