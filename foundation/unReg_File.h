#pragma once
// Registry operations on the bound registry port. Key paths may have a leading or trailing
// backslash; names compare without regard to case. Reads never create keys; writes happen
// only when the value is missing or different (case-sensitive) but always open the key for
// writing.

#include "platform/port/Registry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Spreadsheet add-in settings, per user.

// Makes every installed Excel version from 10.0 to 20.0 open "<folder>\Calcpack.xla" at start:
// an OPEN value that already names Calcpack.xla is rewritten, else the next free OPEN value
// (after the greatest numbered one) is added.
void RegisterCalcpackOpen(std::u16string_view installFolder);
// The OPEN values that open the folder's add-in workbook once RegisterCalcpackOpen has run: each
// version's options key and the name of the value it is about to write, then any other of its
// entries that opens that workbook already.
std::vector<std::pair<std::u16string, std::u16string>>
CalcpackOpenEntries(std::u16string_view installFolder);
// Empties Excel's list of disabled add-ins of every version 10 to 20 that has one.
void ClearExcelDisabledItems();
// Loads the ribbon add-in at start under the display name (unless the names are kept or the
// name is empty), relaxes the Office 2010 checks that block it, and drops a machine-wide add-in
// entry when the program may.
void SetSheetlinkAddInKeys(std::u16string_view displayName, bool keepNames);
