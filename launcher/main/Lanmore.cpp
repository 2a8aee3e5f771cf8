// Lanmore's entry point: the real adapters with the profile functions (the engine setup's
// settings file), the program's folder, then the launcher's window until it is closed.
#include "foundation/ProgramWindow.h"
#include "launcher/unSetupMain.h"
#include "platform/bind/PlatformPorts.h"
#include "platform/port/ProgramImage.h"

int wmain(int, wchar_t**) {
    LoadLibrariesFromSystemFolderOnly();
    return RunProgramWindow([] { return BindProgramPorts({.bProfileFiles = true}); },
                            [] { return CreateForm<TfrmSetupMain>(RunningProgramFolder()); });
}
