#pragma once
// Folder, file and process operations on the bound file-system and shell ports. Folders that
// an operation's caller passes "ending in a backslash" are joined to names without a separator.

#include "core/Base64.h" // EncodeBase64 and DecodeBase64 belong to this set as well

#include <cstdint>
#include <string>
#include <string_view>

// The Windows system folder with a trailing backslash.
std::u16string GetSystemDir();
// The all-users application data folder, without a trailing backslash.
std::u16string GetCommonAppDataDir();

// Deletes every entry of folder + mask except those whose attributes are exactly "directory";
// subfolders are not entered and failures to delete are ignored.
void DeleteFolderFiles(std::u16string_view folder, std::u16string_view mask);
// Deletes the files of an existing folder, then removes it. True when the folder was removed;
// false when it did not exist or still holds something.
bool DeleteFolder(std::u16string_view folder);
// Creates the folder with all missing parents unless it exists; raises
// "不能建立目录：" + folder when that fails.
void ForceFolder(std::u16string_view folder);
// The shell's folder browser titled with the caption. True with the chosen folder (no trailing
// backslash), false when the user cancels.
bool SelectFolder(std::u16string_view caption, std::u16string& folder);

// The longest entry name a file bundle holds, in bytes.
inline constexpr std::uint32_t BUNDLE_MAX_NAME_LENGTH = 256;
// Empties and recreates the target folder, then writes every entry of the file bundle into it:
// entries follow each other to the end of the file, each a name length (4 bytes LE, 1 to 256),
// the name in the ANSI code page (a NUL ends it early), a data length (4 bytes LE) and the
// data. An empty name ends with a silent cancellation; a longer name, a name that would leave
// the target folder or a bundle that ends inside an entry raise an error, leaving what was
// written in place.
void UnpackBundle(std::u16string_view bundleFile, std::u16string_view targetFolder);

// Starts a program or document through the shell and returns when its process has ended,
// dispatching the thread's messages meanwhile. False when the shell could not start it.
bool RunAndWait(std::u16string_view file, std::u16string_view parameters, int showCommand);
