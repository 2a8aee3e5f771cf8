#pragma once
// The file system, addressed with Windows-style paths ("C:\Velkor\PC\Hubcore.dll").

#include "foundation/Streams.h"
#include "platform/port/Port.h"

#include <memory>
#include <string_view>

class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool FileExists(std::u16string_view path) = 0;
    virtual bool DirectoryExists(std::u16string_view path) = 0;
    // Opens an existing file for reading; raises an error naming the file when it cannot.
    virtual std::unique_ptr<TStream> OpenRead(std::u16string_view path) = 0;
    // Creates or replaces a file for writing; raises an error naming the file when it cannot.
    virtual std::unique_ptr<TStream> Create(std::u16string_view path) = 0;
};

// The file system of the platform being built.
std::unique_ptr<IFileSystem> MakePlatformFileSystem();
