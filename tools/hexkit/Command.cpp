/*
 * Keeps the command list that static TCommandRegistration objects fill, and gives the commands
 * shared argument and text checks. The list is a local static, made on first use, because
 * registrations in other source files may run in any order during static initialisation.
 */
#include "tools/hexkit/Command.h"

#include "core/Text.h"

namespace {

std::vector<THexkitCommand>& Registry() {
    static std::vector<THexkitCommand> commands;
    return commands;
}

} // namespace

TCommandRegistration::TCommandRegistration(const THexkitCommand& command) {
    Registry().push_back(command);
}

const std::vector<THexkitCommand>& HexkitCommands() {
    return Registry();
}

bool TakeOption(TArgs& args, std::u16string_view name, std::u16string& value) {
    // Takes the first match only, so a repeated option stays in args and ExpectArgs rejects it.
    // {"--tag", "x", "in", "out"} leaves {"in", "out"} with value "x".
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name)
            continue;
        if (i + 1 >= args.size())
            throw EUsage(u"option " + std::u16string(name) + u" needs a value");
        value = args[i + 1];
        args.erase(args.begin() + i, args.begin() + i + 2);
        return true;
    }
    return false;
}

void ExpectArgs(const TArgs& args, std::size_t count) {
    // Runs before the count check, so a mistyped option is named rather than counted.
    for (const auto& arg : args)
        if (arg.size() > 2 && arg.substr(0, 2) == u"--")
            throw EUsage(u"unknown option " + arg);
    if (args.size() != count)
        throw EUsage(u"expected " + IntToStr(count) + u" argument(s), got " +
                     IntToStr(args.size()));
}

std::string Utf8(std::u16string_view text) {
    return TextToUtf8(text);
}

std::string ExactAnsi(std::u16string_view text, std::u16string_view what) {
    std::string ansi = TextToAnsi(text);
    if (AnsiToText(ansi) != text)
        throw Exception(std::u16string(what) + u" cannot be written in code page " +
                        IntToStr(AnsiCodePage()));
    return ansi;
}
