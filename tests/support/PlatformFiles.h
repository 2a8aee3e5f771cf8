#pragma once
// The platform file system for a test folder, and the folder's Windows-style path.

#include "platform/port/FileSystem.h"

#include <filesystem>

std::unique_ptr<IFileSystem> MakeTestFileSystem(const std::filesystem::path& folder,
                                                std::u16string& windowsPath);
