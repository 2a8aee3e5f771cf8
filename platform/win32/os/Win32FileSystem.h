/*
 * Declares the Win32 implementation of the file system port, which holds no state of its own: each
 * call names its path, and an open file lives in the returned stream.
 */
#pragma once
// The Windows file system through the Win32 API.

#include "platform/port/FileSystem.h"

class TWin32FileSystem : public IFileSystem {
public:
    bool FileExists(std::u16string_view path) override;
    bool DirectoryExists(std::u16string_view path) override;
    std::unique_ptr<TStream> OpenRead(std::u16string_view path) override;
    std::optional<std::uint32_t> FileAttributes(std::u16string_view path) override;
    // Create replaces an existing file, while CreateNew refuses one; both raise an error on
    // failure.
    std::unique_ptr<TStream> Create(std::u16string_view path) override;
    std::unique_ptr<TStream> CreateNew(std::u16string_view path) override;
    bool CreateFolder(std::u16string_view path) override;
    bool RemoveFolder(std::u16string_view path) override;
    bool RemoveFile(std::u16string_view path) override;
    bool FileInUse(std::u16string_view path) override;
    bool CopyFileTo(std::u16string_view source, std::u16string_view target,
                    bool failIfExists) override;
    bool MoveFileTo(std::u16string_view source, std::u16string_view target) override;
    // Takes the target first, the reverse of CopyFileTo and MoveFileTo.
    bool ReplaceFileWith(std::u16string_view target, std::u16string_view source) override;
    bool RemoveAtRestart(std::u16string_view path) override;
    std::vector<TFileEntry> FindFiles(std::u16string_view pattern) override;
};
