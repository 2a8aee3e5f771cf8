#pragma once
// The file of the running program, whose folder holds the files that travel with it.

#include <string>

// The full path of the running program's executable (Windows builds).
std::u16string RunningProgramPath();
// Its folder, with a trailing backslash.
std::u16string RunningProgramFolder();
