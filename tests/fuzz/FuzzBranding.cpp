// The branding file: any bytes either read as one or raise an error, and a file that reads
// answers every text field and its banner, or names the field it lacks.

#include "core/Errors.h"
#include "foundation/unBranding.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = FuzzFile("PInfo.dat", data, size);
    try {
        const TBrandingFile branding(PortPath(file));
        for (const auto field : BrandingTextFields) {
            try {
                branding.Text(field);
            } catch (const Exception&) {
            }
        }
        try {
            branding.Banner();
        } catch (const Exception&) {
        }
    } catch (const Exception&) {
    }
    return 0;
}
