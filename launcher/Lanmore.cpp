// Lanmore's entry point: the real adapters, then the program's one window until it is closed.
#include "foundation/ProgramWindow.h"
#include "foundation/unFormBase.h"
#include "platform/bind/PlatformPorts.h"

int wmain(int, wchar_t**) {
    LoadLibrariesFromSystemFolderOnly();
    return RunProgramWindow(BindWindowsPorts, [] { return CreateForm<TfrmFormBase>(); });
}
