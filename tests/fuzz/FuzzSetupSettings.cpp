// The installer's settings files: any bytes decode as the encoded form; the decoded text reads
// in memory as the installer reads it, and like any other through the profile functions,
// without fault.

#include "core/ProfileText.h"
#include "foundation/SettingsFile.h"
#include "platform/port/ProfileFiles.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto profiles = MakePlatformProfileFiles();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string decoded = DecodeSettingsBytes(bytes);
    const TProfileText inMemory = TProfileText::FromBytes(decoded);
    for (const auto& section : inMemory.SectionNames())
        inMemory.ReadString(section, u"DEFAULT_SA_PW");
    for (const std::string_view text : {bytes, std::string_view(decoded)}) {
        const auto file = FuzzFile("SysSetup.ini",
                                   reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        const auto sections = profiles->SectionNames(PortPath(file));
        if (!sections.empty()) {
            profiles->ReadString(PortPath(file), sections.front(), u"ProductName");
            profiles->ReadString(PortPath(file), sections.back(), u"");
        }
    }
    return 0;
}
