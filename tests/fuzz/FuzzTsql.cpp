// T-SQL batches: tokenized, split into statements and translated for the stand-in engine.

#include "core/Errors.h"
#include "standins/engine/TsqlTranslator.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        TranslateBatch(FuzzText(data, size));
    } catch (const Exception&) {
    }
    return 0;
}
