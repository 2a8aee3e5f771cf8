// Lanmore's entry point: binds the real adapters, then runs the program's one window until it
// is closed.
#include "core/Errors.h"
#include "foundation/unFormBase.h"
#include "platform/bind/PlatformPorts.h"
#include "toolkit/forms/Forms.h"

int wmain(int, wchar_t**) {
    try {
        const auto ports = BindWindowsPorts();
        TfrmFormBase frame;
        Application.Run(frame);
        return 0;
    } catch (const Exception&) {
        return 1;
    }
}
