// The change script: its text in whichever encoding its byte-order mark names, split into
// batches, each taken as a database of some version would run it.

#include "core/Errors.h"
#include "database/unDbScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto file = FuzzFile("DbRoutines.sql", data, size);
        for (const auto& batch : SplitScriptBatches(LoadScriptText(PortPath(file))))
            BatchForVersion(batch, u"VER5.2");
    } catch (const Exception&) {
    }
    return 0;
}
