// hexkit: the distributor's tool for payload containers and the other files of a medium.

#include "core/Text.h"
#include "platform/port/FileSystem.h"
#include "tools/hexkit/Command.h"

#include <iostream>

namespace {

void PrintHelp(std::ostream& out) {
    out << "usage: hexkit COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& command : HexkitCommands())
        out << "  " << command.Usage << "\n      " << command.Summary << "\n";
    out << "\nexit codes: 0 done, 1 the operation failed, 2 wrong usage\n";
}

// Names must match exactly, letter case included. The result points into the list of commands, so
// it holds only as long as that list does.
const THexkitCommand* FindCommand(std::u16string_view name) {
    for (const auto& command : HexkitCommands())
        if (Utf8ToText(command.Name) == name)
            return &command;
    return nullptr;
}

int RunHexkit(TArgs args) {
    // Help that was asked for is a success on standard output; a call without arguments prints the
    // same text as an error, with exit code 2.
    if (args.empty() || args[0] == u"--help" || args[0] == u"-h" || args[0] == u"help") {
        PrintHelp(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    const THexkitCommand* command = FindCommand(args[0]);
    if (!command) {
        std::cerr << "hexkit: unknown command '" << Utf8(args[0]) << "' (see hexkit --help)\n";
        return 2;
    }
    args.erase(args.begin());
    // Answered before a file system is set up, since the help needs none.
    if (!args.empty() && (args[0] == u"--help" || args[0] == u"-h")) {
        std::cout << "usage: " << command->Usage << "\n" << command->Summary << "\n";
        return 0;
    }
    // The commands reach the file system through its port. The object is declared before the
    // binding, so it is destroyed after it.
    auto files = MakePlatformFileSystem();
    TPortBinding<IFileSystem> binding(*files);
    // Wrong arguments have a handler of their own ahead of the general one, which keeps exit code
    // 2 and the usage line apart from a failed operation.
    try {
        return command->Run(args, std::cout);
    } catch (const EUsage& e) {
        std::cerr << "hexkit " << command->Name << ": " << e.what() << "\nusage: " << command->Usage
                  << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "hexkit " << command->Name << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    TArgs args;
    // Argument 0 is the program itself. On Windows wchar_t is 16 bits wide, so the text can be
    // read as UTF-16 directly.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    return RunHexkit(args);
}
#else
int main(int argc, char** argv) {
    TArgs args;
    // The arguments are taken to be UTF-8.
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf8ToText(argv[i]));
    return RunHexkit(args);
}
#endif
