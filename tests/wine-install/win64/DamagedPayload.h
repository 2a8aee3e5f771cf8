#pragma once
// An installer copy as a damaged download leaves it: one payload resource cut short.

#include "tests/wine-install/InstallMachine.h"

#include <string>
#include <string_view>

// The payload the damaged copies cut; the install stops when it comes to it.
inline constexpr std::u16string_view CutPayload = u"Deskpad.exe";

// Replaces the payload's resource in the program file by its first half.
void CutResource(const std::u16string& program, std::u16string_view payload);
// A copy of the machine's installer with CutPayload cut, run unattended into the folder Velkor
// of the machine's temporary folder with a new database; its exit code into code.
void RunDamagedInstaller(TInstallMachine& machine, const std::u16string& name, DWORD& code);
