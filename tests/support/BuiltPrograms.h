#pragma once
// Where the build put a program, as a path the platform's programs can open.

#include <string>
#include <string_view>

// relative: a path inside the build folder, with backslashes ("payloads\\server\\Hostpanel.exe").
std::u16string BuiltProgramPath(std::u16string_view relative);
