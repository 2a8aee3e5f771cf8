#pragma once
// Texts of Win32 error codes, for the errors the adapters raise.

#include <string>

std::u16string SysErrorMessage(unsigned long code);
// "<what> <subject>: <system message>" for the calling thread's last error.
std::u16string LastErrorText(std::u16string_view what, std::u16string_view subject);
