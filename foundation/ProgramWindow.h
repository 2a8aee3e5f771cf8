#pragma once
// Runs a program's one window until it is closed, on the adapters its composition root binds; an
// error that ends the start is shown in the default error box. Ports: message boxes and the
// renderer (through the form toolkit).

#include "platform/port/Port.h"
#include "toolkit/forms/Forms.h"

#include <functional>
#include <memory>

// Returns the program's exit code: 0 when the window was closed, 1 when the start failed.
int RunProgramWindow(const std::function<std::unique_ptr<TBoundPorts>()>& bindPorts,
                     const std::function<std::unique_ptr<TForm>()>& createWindow);
