#pragma once
// An installer copy as a damaged download leaves it: one payload resource cut short.

#include <string>
#include <string_view>

// The payload the damaged copies cut; the install stops when it comes to it.
inline constexpr std::u16string_view CutPayload = u"Deskpad.exe";

// Replaces the payload's resource in the program file by its first half.
void CutResource(const std::u16string& program, std::u16string_view payload);
