#pragma once
// Registry operations on the bound registry port. Key paths may have a leading or trailing
// backslash; names compare without regard to case. Reads never create keys; writes happen
// only when the value is missing or different (case-sensitive) but always open the key for
// writing.

#include "platform/port/Registry.h"

#include <cstdint>
#include <string>
#include <string_view>

// The product key under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
inline constexpr std::u16string_view sProductKey = u"SoftWare\\Velkor";

// "\Software\Velkor\" → "Software\Velkor".
std::u16string RegKeyPath(std::u16string_view key);

void RegWriteStr(TRegRoot root, std::u16string_view key, std::u16string_view name,
                 std::u16string_view text);
std::u16string RegReadStr(TRegRoot root, std::u16string_view key, std::u16string_view name);
std::u16string UserRegReadStr(std::u16string_view key, std::u16string_view name);
void UserRegWriteStr(std::u16string_view key, std::u16string_view name, std::u16string_view text);
void RegWriteInt(TRegRoot root, std::u16string_view key, std::u16string_view name,
                 std::int32_t value);
void RegDeleteKeyIfExists(TRegRoot root, std::u16string_view key);
bool RegKeyExists(TRegRoot root, std::u16string_view key);
