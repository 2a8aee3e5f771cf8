#pragma once
// Windows-style paths over the development machine's file system. Drive letters are mapped to
// folders ("T:" → a temporary folder), backslashes become slashes; a path without a drive
// letter is taken as a path of this machine. Windows rules are kept where callers meet them:
// the owner's missing write permission is the read-only attribute, a read-only file is not
// deleted, a symbolic link is a reparse point, and masks ignore letter case.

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
    std::optional<std::uint32_t> FileAttributes(std::u16string_view path) override;
    std::unique_ptr<TStream> Create(std::u16string_view path) override;
    std::unique_ptr<TStream> CreateNew(std::u16string_view path) override;
    bool CreateFolder(std::u16string_view path) override;
    bool RemoveFolder(std::u16string_view path) override;
    bool RemoveFile(std::u16string_view path) override;
    bool FileInUse(std::u16string_view path) override;
    bool CopyFileTo(std::u16string_view source, std::u16string_view target,
                    bool failIfExists) override;
    bool MoveFileTo(std::u16string_view source, std::u16string_view target) override;
    bool ReplaceFileWith(std::u16string_view target, std::u16string_view source) override;
    bool RemoveAtRestart(std::u16string_view path) override;
    std::vector<TFileEntry> FindFiles(std::u16string_view pattern) override;

private:
    std::map<char16_t, std::filesystem::path> FDrives;
};
