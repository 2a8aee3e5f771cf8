// settings encode and decode: the installer's settings file SysSetup.ini and its encoded form
// SysSetup2.ini (five rounds of Base64), as the installer reads them.

#include "foundation/SettingsFile.h"
#include "platform/port/FileSystem.h"
#include "tools/hexkit/Command.h"
#include "tools/hexkit/OutputFile.h"

namespace {

int Settings(const TArgs& given, std::ostream& out) {
    if (given.empty() || (given[0] != u"encode" && given[0] != u"decode"))
        throw EUsage(u"expected encode or decode");
    const bool encode = given[0] == u"encode";
    const TArgs args(given.begin() + 1, given.end());
    ExpectArgs(args, 2);
    RefuseInputAsOutput(args[1], {args[0]});
    // The bytes as they are: a file saved in the ANSI code page is what the installer reads.
    const std::string in = ReadSettingsFileBytes(args[0]);
    const std::string result = encode ? EncodeSettingsBytes(in) : DecodeSettingsBytes(in);
    WriteOutputFile(args[1], TBytes(result.begin(), result.end()));
    out << (encode ? "encoded " : "decoded ") << in.size() << " bytes " << SettingsEncodingRounds
        << " times into " << result.size() << " bytes\n";
    return 0;
}

const TCommandRegistration settingsCommand(
    {"settings", "hexkit settings encode|decode IN OUT",
     "encode writes the settings file IN (SysSetup.ini, in the ANSI code page) in the encoded "
     "form SysSetup2.ini that the installer decodes when SysSetup.ini is absent; decode gives "
     "back the SysSetup.ini that the installer makes of an encoded file",
     Settings});

} // namespace
