// The install record that the uninstaller reads: any bytes either parse or raise an error, a
// record that parses is written back to the same entries, the uninstaller's checks of the paths
// it names run on every field, and the file reader takes the same bytes from a file.

#include "core/Errors.h"
#include "foundation/InstallRecord.h"
#include "foundation/LocalPaths.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const TInstallRecord record = TInstallRecord::Parse(bytes);
        if (TInstallRecord::Parse(record.Text()).Entries() != record.Entries())
            __builtin_trap();
        for (const auto& entry : record.Entries())
            for (const auto& field : entry.Fields)
                if (LocalPathProblem(field).empty())
                    PathsDownTo(field, u"C:\\Velkor\\PC");
    } catch (const Exception&) {
    }
    const auto path = FuzzFile("Uninstall.dat", data, size);
    try {
        ReadInstallRecord(PortPath(path));
    } catch (const Exception&) {
    }
    return 0;
}
