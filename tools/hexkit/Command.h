#pragma once
// The commands of hexkit register themselves by name; main dispatches to them.

#include "core/Errors.h"

#include <ostream>
#include <string>
#include <vector>

using TArgs = std::vector<std::u16string>;

// Wrong use of a command: exit code 2 with the command's usage.
class EUsage : public Exception {
public:
    using Exception::Exception;
};

struct THexkitCommand {
    const char* Name;
    const char* Usage; // one or more lines: "hexkit NAME ..."
    const char* Summary;
    int (*Run)(const TArgs& args, std::ostream& out);
};

class TCommandRegistration {
public:
    explicit TCommandRegistration(const THexkitCommand& command);
};

const std::vector<THexkitCommand>& HexkitCommands();

// Takes "--name VALUE" out of args when present.
bool TakeOption(TArgs& args, std::u16string_view name, std::u16string& value);
// Raises EUsage unless exactly count positional arguments remain.
void ExpectArgs(const TArgs& args, std::size_t count);
std::string Utf8(std::u16string_view text);
// The text in the system ANSI code page, as the programs will read it back; raises an error
// "<what> cannot be written in code page N" when a character of it is not in that code page
// (the conversion would turn it into "?").
std::string ExactAnsi(std::u16string_view text, std::u16string_view what);
