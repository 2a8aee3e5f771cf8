#pragma once
// Hexamoor from start to end: the adapters bound, the wizard created and run until its window
// closes, or walked without a window in a silent run. Ports: those the composition root binds.

#include "installer/InstallerStart.h"
#include "platform/port/Port.h"

#include <functional>
#include <memory>

// The program's exit codes. Without switches a run that was not stopped by a damaged medium
// ends with ExitFinished, as it always did.
inline constexpr int ExitFinished = 0;
inline constexpr int ExitFailedStart = 1;
inline constexpr int ExitCancelled = 2;
inline constexpr int ExitRefusedByCheck = 3;
inline constexpr int ExitUnansweredQuestion = 4;
inline constexpr int ExitDamagedMedium = 5;
inline constexpr int ExitFailedStep = 6;

using TBindPorts = std::function<std::unique_ptr<TBoundPorts>()>;

// bindPorts binds the machine; bindSilentScreen binds, over it, the renderer of a silent run,
// which shows no window.
int RunHexamoor(const TBindPorts& bindPorts, const TBindPorts& bindSilentScreen,
                const TInstallerStart& start);
