// The stand-ins' settings files: the engine's sandbox.ini and the catalog's settings.

#include "core/Errors.h"
#include "standins/common/StandinIniFile.h"
#include "standins/complus/ComPlusStandinSettings.h"
#include "standins/engine/SqlStandinSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // ReadInitialLogin is handed only the folder, so the input must lie there under the engine's
    // settings name; the two readers below take the same file by its path.
    const auto file = FuzzFile(sSqlStandinSettingsFile, data, size);
    try {
        ReadInitialLogin(FuzzFolder());
    } catch (const Exception&) {
    }
    // Each reader has its own try block, so bytes that one refuses still reach the next.
    try {
        const TComPlusStandinSettings settings(PortPath(file));
        settings.System();
    } catch (const Exception&) {
    }
    try {
        TIniFile ini(PortPath(file));
        for (const auto& line : ini.Lines())
            if (line.Number == 0)
                __builtin_trap(); // lines count from 1
    } catch (const Exception&) {
    }
    return 0;
}
