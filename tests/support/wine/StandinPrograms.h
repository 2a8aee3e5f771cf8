#pragma once
// What the tests on the stand-ins share: the folder of this test program (where the build puts
// the component libraries), running a program, the system's RegSvr32, the stand-ins' services
// started and stopped, and passwords made up for one run.

#include <string>
#include <string_view>

std::u16string ProgramFolder();
// Runs the command line and waits for it; raises, naming what ran, when it cannot start or fails.
void RunProgram(std::u16string commandLine, std::u16string_view what);
// Runs RegSvr32 silently with the options on the library; raises when it fails.
void RegSvr32(std::u16string_view options, std::u16string_view library);
// Whether the ProgID names the class of that CLSID (in braces).
bool ProgIdNames(std::u16string_view progId, std::u16string_view clsid);
// Starts or stops the service and waits until it has (at most thirty seconds); raises when it is
// not installed or does not get there.
void SetServiceRunning(const std::u16string& name, bool running);
// A made-up password, different in every run.
std::u16string RandomPassword();
