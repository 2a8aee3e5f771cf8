// base64 encode and decode: the Base64 text form in which the programs store passwords and the
// encoded settings file (RFC 2045 lines of 76 characters, text in the ANSI code page).

#include "core/Base64.h"
#include "core/Streams.h"
#include "core/Text.h"
#include "platform/port/FileSystem.h"
#include "tools/hexkit/Command.h"
#include "tools/hexkit/OutputFile.h"

namespace {

// Files: their bytes as they are, so a text file saved in the ANSI code page gives exactly
// the text the programs store.
int FromFiles(bool encode, const TArgs& args, std::ostream& out) {
    ExpectArgs(args, 2);
    RefuseInputAsOutput(args[1], {args[0]});
    const TBytes in = LoadFileBytes(args[0]);
    const std::string bytes(in.begin(), in.end());
    const std::string result = encode ? EncodeBase64Bytes(bytes) : DecodeBase64Bytes(bytes);
    WriteOutputFile(args[1], TBytes(result.begin(), result.end()));
    out << (encode ? "encoded " : "decoded ") << in.size() << " bytes into " << result.size()
        << " bytes\n";
    return 0;
}

// A text on the command line, turned into the ANSI code page as the programs do (a character
// outside it is refused); the lines of the Base64 form are printed one per line.
int FromCommandLine(bool encode, const std::u16string& text, const TArgs& rest, std::ostream& out) {
    ExpectArgs(rest, 0);
    if (!encode) {
        out << Utf8(DecodeBase64(text)) << "\n";
        return 0;
    }
    const std::string base64 = EncodeBase64Bytes(ExactAnsi(text, u"the text \"" + text + u"\""));
    const std::u16string lines = StringReplace(Utf8ToText(base64), u"\r\n", u"\n");
    out << Utf8(lines) << (lines.empty() || lines.back() != u'\n' ? "\n" : "");
    return 0;
}

int Base64(const TArgs& given, std::ostream& out) {
    if (given.empty() || (given[0] != u"encode" && given[0] != u"decode"))
        throw EUsage(u"expected encode or decode");
    const bool encode = given[0] == u"encode";
    TArgs args(given.begin() + 1, given.end());
    std::u16string text;
    if (TakeOption(args, u"--text", text))
        return FromCommandLine(encode, text, args, out);
    return FromFiles(encode, args, out);
}

const TCommandRegistration base64Command(
    {"base64", "hexkit base64 encode|decode IN OUT\n  hexkit base64 encode|decode --text TEXT",
     "encodes or decodes the bytes of the file IN into OUT (CR LF after every 76 characters; "
     "decoding skips every character outside the alphabet); with --text, prints the Base64 "
     "form of TEXT taken in the system ANSI code page (936 off Windows), or the text that the "
     "Base64 form TEXT holds",
     Base64});

} // namespace
