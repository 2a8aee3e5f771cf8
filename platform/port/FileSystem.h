#pragma once
// The file system, addressed with Windows-style paths ("C:\Velkor\PC\Hubcore.dll").
// Operations that the system itself reports as refused (a file in use, a folder not empty, a
// read-only file) give false; opening a file for reading or writing raises an error instead.

#include "core/Streams.h"
#include "platform/port/Port.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File attributes, with the values of the Windows file system.
inline constexpr std::uint32_t faReadOnly = 0x01;
inline constexpr std::uint32_t faHidden = 0x02;
inline constexpr std::uint32_t faSysFile = 0x04;
inline constexpr std::uint32_t faDirectory = 0x10;
inline constexpr std::uint32_t faArchive = 0x20;
inline constexpr std::uint32_t faNormal = 0x80;
// A link to another place (symbolic link, junction, mount point): the entry itself, not what
// it points to.
inline constexpr std::uint32_t faReparsePoint = 0x400;

// One entry of a folder listing: its name (no folder part) and its attributes.
struct TFileEntry {
    std::u16string Name;
    std::uint32_t Attr = 0;
};

class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool FileExists(std::u16string_view path) = 0;
    virtual bool DirectoryExists(std::u16string_view path) = 0;
    // The attributes of a file or folder, or nothing when there is no such entry.
    virtual std::optional<std::uint32_t> FileAttributes(std::u16string_view path) = 0;
    // Opens an existing file for reading; raises an error naming the file when it cannot.
    virtual std::unique_ptr<TStream> OpenRead(std::u16string_view path) = 0;
    // Creates or replaces a file for writing; raises an error naming the file when it cannot.
    virtual std::unique_ptr<TStream> Create(std::u16string_view path) = 0;
    // Creates a new file for writing that no one else has open; raises an error naming the file
    // when anything of that name is there already (a file, a folder, a link) or it cannot.
    virtual std::unique_ptr<TStream> CreateNew(std::u16string_view path) = 0;

    // Creates one folder; its parent must exist and the folder must not.
    virtual bool CreateFolder(std::u16string_view path) = 0;
    // Removes an empty folder.
    virtual bool RemoveFolder(std::u16string_view path) = 0;
    // Deletes a file; a folder or a read-only file is refused.
    virtual bool RemoveFile(std::u16string_view path) = 0;
    // Whether a running program holds the file (a loaded program or library, a file opened
    // without sharing), so that it cannot be deleted now.
    virtual bool FileInUse(std::u16string_view path) = 0;
    // Copies a file with its attributes; an existing target is replaced unless failIfExists.
    virtual bool CopyFileTo(std::u16string_view source, std::u16string_view target,
                            bool failIfExists) = 0;
    // Moves or renames a file or folder; an existing target is refused.
    virtual bool MoveFileTo(std::u16string_view source, std::u16string_view target) = 0;
    // Puts a file in the place of another in one step: readers see the old file or the new
    // one, never a part. A missing target is simply created; a target in use is refused and
    // stays as it was.
    virtual bool ReplaceFileWith(std::u16string_view target, std::u16string_view source) = 0;
    // Has the system remove a file or an empty folder when it next starts, in the order of the
    // calls; false when it cannot (no right, or a system without that facility).
    virtual bool RemoveAtRestart(std::u16string_view path) = 0;
    // The entries of a folder matched by a mask in the last path part ("C:\Temp\*.dat"):
    // "*" any run of characters, "?" any one character, letter case ignored, "*.*" every
    // entry. The folder's "." and ".." are left out; a missing folder gives no entries. The
    // order is the file system's.
    virtual std::vector<TFileEntry> FindFiles(std::u16string_view pattern) = 0;
};

// The file system of the platform being built.
std::unique_ptr<IFileSystem> MakePlatformFileSystem();

// Whole-file helpers on the bound file-system port.
inline TBytes LoadFileBytes(std::u16string_view fileName) {
    auto file = Port<IFileSystem>().OpenRead(fileName);
    TBytes bytes(AddressableSize(file->Size()));
    file->ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

inline void SaveFileBytes(std::u16string_view fileName, const TBytes& bytes) {
    auto file = Port<IFileSystem>().Create(fileName);
    file->Write(bytes.data(), bytes.size());
    file->Close();
}
