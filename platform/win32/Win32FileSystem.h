#pragma once
// The Windows file system through the Win32 API.

#include "platform/port/FileSystem.h"

class TWin32FileSystem : public IFileSystem {
public:
    bool FileExists(std::u16string_view path) override;
    bool DirectoryExists(std::u16string_view path) override;
    std::unique_ptr<TStream> OpenRead(std::u16string_view path) override;
    std::unique_ptr<TStream> Create(std::u16string_view path) override;
};
