/*
 * Every override hands its arguments unchanged to the wrapped file system and returns its result,
 * so an error thrown there passes through as well. The calls go straight to FFiles and not back
 * through this object. Overriding one operation therefore leaves the others as they were: a
 * derived FileExists that answers false does not change what CopyFileTo finds.
 */
#pragma once
// A file system that passes every operation on to another; a test derives from it and changes
// only the operations whose refusals it plays.

#include "platform/port/FileSystem.h"

class TForwardingFileSystem : public IFileSystem {
public:
    // Keeps a reference and takes no ownership: the wrapped file system must outlive this object.
    explicit TForwardingFileSystem(IFileSystem& files) : FFiles(files) {}

    bool FileExists(std::u16string_view path) override { return FFiles.FileExists(path); }
    bool DirectoryExists(std::u16string_view path) override { return FFiles.DirectoryExists(path); }
    std::optional<std::uint32_t> FileAttributes(std::u16string_view path) override {
        return FFiles.FileAttributes(path);
    }
    std::unique_ptr<TStream> OpenRead(std::u16string_view path) override {
        return FFiles.OpenRead(path);
    }
    std::unique_ptr<TStream> Create(std::u16string_view path) override {
        return FFiles.Create(path);
    }
    std::unique_ptr<TStream> CreateNew(std::u16string_view path) override {
        return FFiles.CreateNew(path);
    }
    bool CreateFolder(std::u16string_view path) override { return FFiles.CreateFolder(path); }
    bool RemoveFolder(std::u16string_view path) override { return FFiles.RemoveFolder(path); }
    bool RemoveFile(std::u16string_view path) override { return FFiles.RemoveFile(path); }
    bool FileInUse(std::u16string_view path) override { return FFiles.FileInUse(path); }
    bool CopyFileTo(std::u16string_view source, std::u16string_view target,
                    bool failIfExists) override {
        return FFiles.CopyFileTo(source, target, failIfExists);
    }
    bool MoveFileTo(std::u16string_view source, std::u16string_view target) override {
        return FFiles.MoveFileTo(source, target);
    }
    bool ReplaceFileWith(std::u16string_view target, std::u16string_view source) override {
        return FFiles.ReplaceFileWith(target, source);
    }
    bool RemoveAtRestart(std::u16string_view path) override { return FFiles.RemoveAtRestart(path); }
    std::vector<TFileEntry> FindFiles(std::u16string_view pattern) override {
        return FFiles.FindFiles(pattern);
    }

protected:
    // Protected so that an override can still perform the operation after its own check, as
    // TReadOnlyMedium::Create does for paths outside its folder.
    IFileSystem& FFiles;
};
