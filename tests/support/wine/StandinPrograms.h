#pragma once
// What the test programs under Wine share: the folder of this test program (where the build puts
// the libraries it tests), running a program, the system's RegSvr32 and the classes it
// registers, the stand-ins' services started and stopped, their logins, and passwords made up
// for one run.

#include <windows.h>

#include <oaidl.h>

#include <string>
#include <string_view>

std::u16string ProgramFolder();
// Runs the command line and waits for it; its exit code. Raises, naming what ran, when it cannot
// start.
DWORD ExitCodeOf(std::u16string commandLine, std::u16string_view what);
// Runs the command line and waits for it; raises, naming what ran, when it cannot start or fails.
void RunProgram(std::u16string commandLine, std::u16string_view what);
// Runs RegSvr32 with the options (silently with "/s") on the library, as the installer does;
// its exit code.
DWORD RegSvr32ExitCode(std::u16string_view options, std::u16string_view library);
// The same; raises when it fails.
void RegSvr32(std::u16string_view options, std::u16string_view library);
// Whether the ProgID names the class of that CLSID (in braces).
bool ProgIdNames(std::u16string_view progId, std::u16string_view clsid);
// What the object answers to a late-bound "Ping", or "(no answer)".
std::u16string PingAnswer(IDispatch* object);
// Starts or stops the service and waits until it has (at most thirty seconds); raises when it is
// not installed or does not get there.
void SetServiceRunning(const std::u16string& name, bool running);
// A login on a server of the stand-in (the default "." or an instance ".\\NAME"), made in the
// data root the registered stand-in records; raises when the stand-in is not registered.
void ProvisionStandinLogin(std::u16string_view server, std::u16string_view user,
                           std::u16string_view password);
// A made-up password, different in every run.
std::u16string RandomPassword();
