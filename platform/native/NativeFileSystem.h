#pragma once
// Windows-style paths over the development machine's file system. Drive letters are mapped to
// folders ("T:" → a temporary folder), backslashes become slashes; a path without a drive
// letter is taken as a path of this machine.

#include "platform/port/FileSystem.h"

#include <filesystem>
#include <map>

class TNativeFileSystem : public IFileSystem {
public:
    void MapDrive(char16_t letter, std::filesystem::path folder);
    std::filesystem::path HostPath(std::u16string_view path) const;

    bool FileExists(std::u16string_view path) override;
    bool DirectoryExists(std::u16string_view path) override;
    std::unique_ptr<TStream> OpenRead(std::u16string_view path) override;
    std::unique_ptr<TStream> Create(std::u16string_view path) override;

private:
    std::map<char16_t, std::filesystem::path> FDrives;
};
