// branding make and dump: the branding file PInfo.dat from its field values and banner bitmap,
// and back, read as the installer and the launcher read it.

#include "core/Errors.h"
#include "foundation/unBranding.h"
#include "platform/port/FileSystem.h"
#include "toolkit/forms/Graphics.h"
#include "tools/hexkit/Command.h"
#include "tools/hexkit/OutputFile.h"

#include <map>

namespace {

// Works on its own copy of the arguments, because TakeOption takes the options out of it; what is
// left must be the output file alone. Only fields named on the command line enter the map. The
// output is written last, so a bad banner or a wrong argument count leaves no new file behind.
int Make(TArgs args, std::ostream& out) {
    std::map<std::u16string, std::u16string> texts;
    for (const auto field : BrandingTextFields) {
        std::u16string value;
        if (TakeOption(args, u"--" + std::u16string(field), value))
            texts[std::u16string(field)] = value;
    }
    std::u16string bannerFile;
    const bool hasBanner = TakeOption(args, u"--banner", bannerFile);
    ExpectArgs(args, 1);
    const std::u16string& output = args[0];
    TBytes banner;
    if (hasBanner) {
        RefuseInputAsOutput(output, {bannerFile});
        banner = LoadFileBytes(bannerFile);
        try {
            // Called only for its check; the size is not used. The error is raised again with the
            // file's name, which BitmapSize does not know.
            BitmapSize(banner); // the launcher shows nothing else
        } catch (const Exception& e) {
            throw Exception(bannerFile + u": " + e.Message());
        }
    }
    const TBytes bytes = MakeBrandingFile(texts, banner);
    WriteOutputFile(output, bytes);
    out << "made a branding file of " << texts.size() << " named text fields"
        << (hasBanner ? " and a banner" : "") << " (" << bytes.size() << " bytes)\n";
    return 0;
}

// One line per text field, in the order they are written; the banner's size, or with --banner
// the bitmap itself into a file.
int Dump(TArgs args, std::ostream& out) {
    std::u16string bannerFile;
    const bool saveBanner = TakeOption(args, u"--banner", bannerFile);
    ExpectArgs(args, 1);
    // Here the option names the file to be written and the argument the one to be read, the
    // reverse of Make.
    if (saveBanner)
        RefuseInputAsOutput(bannerFile, {args[0]});
    // Built inside a function called on the spot, so that the object can be const and its errors
    // still get the file's name.
    const TBrandingFile branding = [&] {
        try {
            return TBrandingFile(args[0]);
        } catch (const Exception& e) {
            throw Exception(args[0] + u": " + e.Message());
        }
    }();
    for (const auto field : BrandingTextFields)
        out << Utf8(field) << "=" << Utf8(branding.Text(field)) << "\n";
    const TBytes banner = branding.Banner();
    if (banner.empty()) {
        out << "# no banner\n";
    } else {
        // Raises an error when the stored banner is not a valid bitmap; the text fields are
        // printed by then, but no banner file is written.
        const TSize size = BitmapSize(banner);
        out << "# banner: " << size.Width << " x " << size.Height << " bitmap, " << banner.size()
            << " bytes\n";
    }
    if (saveBanner) {
        // A missing banner is an error only when it was asked for; the plain dump just notes it.
        if (banner.empty())
            throw Exception(args[0] + u": holds no banner to write");
        WriteOutputFile(bannerFile, banner);
    }
    return 0;
}

int Branding(const TArgs& given, std::ostream& out) {
    // Once this check has passed, any word other than make can only be dump.
    if (given.empty() || (given[0] != u"make" && given[0] != u"dump"))
        throw EUsage(u"expected make or dump");
    const TArgs args(given.begin() + 1, given.end());
    return given[0] == u"make" ? Make(args, out) : Dump(args, out);
}

// Make takes its options from BrandingTextFields, but this usage text lists them by hand: a change
// to the fields has to be repeated here.
const TCommandRegistration brandingCommand(
    {"branding",
     "hexkit branding make [--a10 TEXT] [--a12 TEXT] [--a13 TEXT] [--a16 TEXT] [--a17 TEXT] "
     "[--a18 TEXT] [--banner BITMAP] OUT\n  hexkit branding dump [--banner OUT] IN",
     "make writes the branding file PInfo.dat with the given text fields (the others empty) and "
     "the banner (a Windows bitmap); dump prints the text fields of a branding file as the "
     "programs read them, and with --banner writes its banner bitmap to a file",
     Branding});

} // namespace
