/*
 * Builds one engine on the first call and returns that same object on later calls, so its callers
 * share one state and one file-system binding.
 */
#include "standins/ado/AdoStandinEngine.h"

#include "platform/port/Port.h"
#include "platform/win32/os/Win32FileSystem.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/common/SqlStandinInstall.h"

#include <windows.h>

#include <memory>

namespace {

std::u16string MachineName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(name, &size) ? FromW(name) : std::u16string();
}

// The engine reaches its files through the file-system port of this library.
struct TProcessEngine {
    // Declaration order matters: the binding refers to Files and must be in place before Engine is
    // constructed.
    TWin32FileSystem Files;
    TPortBinding<IFileSystem> FilesBinding{Files};
    TSqlStandinEngine Engine{{SqlStandinDataRoot(), MachineName(), {}, SqlServiceRunning}};
};

} // namespace

TSqlStandinEngine& AdoStandinEngine() {
    static const std::unique_ptr<TProcessEngine> engine = std::make_unique<TProcessEngine>();
    return engine->Engine;
}
