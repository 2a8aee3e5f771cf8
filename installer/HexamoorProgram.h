#pragma once
// Hexamoor from start to end: the adapters bound, the wizard created and run until its window
// closes. Ports: those the composition root binds.

#include "installer/InstallerStart.h"
#include "platform/port/Port.h"

#include <functional>
#include <memory>

// The program's exit codes.
inline constexpr int ExitFinished = 0;
inline constexpr int ExitFailedStart = 1;
inline constexpr int ExitDamagedMedium = 5;

int RunHexamoor(const std::function<std::unique_ptr<TBoundPorts>()>& bindPorts,
                const TInstallerStart& start);
