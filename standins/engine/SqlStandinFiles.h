#pragma once
// How the SQL stand-in reaches its files: by paths of this machine, which SQLite takes for the
// database files it opens itself and the file-system port takes for everything else.

#include <filesystem>
#include <string>

// The path as the file-system port takes it: the Win32 adapter's own paths on Windows, and
// natively a path without a drive letter, which the native adapter uses as it is.
std::u16string PortPath(const std::filesystem::path& path);

// Creates the folder and those above it that are missing; false when one cannot be made.
bool CreateFolders(const std::filesystem::path& folder);
