#pragma once
// A real temporary folder for one test, reached through the platform's file system adapter
// with Windows-style paths: "T:\" natively (a mapped drive), the real path on Windows.

#include "platform/port/FileSystem.h"

#include <filesystem>
#include <memory>
#include <string>

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // Windows-style path of the folder, ending in a backslash.
    const std::u16string& Path() const { return FPath; }
    std::u16string operator/(std::u16string_view name) const {
        return FPath + std::u16string(name);
    }
    // The folder as a path of the machine running the test.
    const std::filesystem::path& HostPath() const { return FHost; }
    IFileSystem& Files() { return *FFiles; }

private:
    std::filesystem::path FHost;
    std::u16string FPath;
    std::unique_ptr<IFileSystem> FFiles;
    std::unique_ptr<TPortBinding<IFileSystem>> FBinding;
};
