/*
 * Answers file questions, moves and deletes files, and hands out streams over open files, all
 * through direct Win32 calls. The three ways of opening a stream pass through one helper, which
 * raises an error when the system refuses and otherwise gives the handle to a stream object that
 * owns it. The operations returning bool raise nothing on a refusal: they return false and leave
 * the cause in the thread's last error, so a caller who wants it must read it before making other
 * system calls.
 */
#include "platform/win32/os/Win32FileSystem.h"

#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

#include <utility>

namespace {

// Owns the handle: it is closed by Close, which reports a failure, or else by the destructor,
// which stays silent. A writer who must know that the data arrived has to call Close.
class THandleStream : public TStream {
public:
    THandleStream(HANDLE handle, std::u16string name) : FHandle(handle), FName(std::move(name)) {}
    ~THandleStream() override {
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
    }

    // Loops until the request is filled or the file ends, so a result below count means the end
    // was reached; a failure raises an error.
    std::size_t Read(void* buffer, std::size_t count) override {
        std::size_t total = 0;
        while (total < count) {
            // ReadFile counts in 32 bits, so big requests go in pieces of at most 1 GiB: 2.5 GiB
            // takes reads of 1, 1 and 0.5 GiB when each is filled.
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count - total, 1 << 30));
            DWORD got = 0;
            if (!ReadFile(FHandle, static_cast<char*>(buffer) + total, want, &got, nullptr))
                throw Exception(LastErrorText(u"Cannot read file", FName));
            if (got == 0)
                break;
            total += got;
        }
        return total;
    }
    void Write(const void* buffer, std::size_t count) override {
        std::size_t total = 0;
        while (total < count) {
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count - total, 1 << 30));
            DWORD put = 0;
            if (!WriteFile(FHandle, static_cast<const char*>(buffer) + total, want, &put, nullptr))
                throw Exception(LastErrorText(u"Cannot write file", FName));
            total += put;
        }
    }
    std::int64_t Position() const override { return Seek(0, FILE_CURRENT); }
    void SetPosition(std::int64_t position) override { Seek(position, FILE_BEGIN); }
    std::int64_t Size() const override {
        LARGE_INTEGER size;
        return GetFileSizeEx(FHandle, &size) ? size.QuadPart : 0;
    }
    void SetSize(std::int64_t size) override {
        // SetEndOfFile cuts or extends at the file pointer, so the pointer must first move to the
        // new size. Afterwards it returns to its old place or to the new end, whichever is lower:
        // at position 100, a resize to 40 leaves it at 40.
        const std::int64_t here = Position();
        Seek(size, FILE_BEGIN);
        if (!SetEndOfFile(FHandle))
            throw Exception(LastErrorText(u"Cannot resize file", FName));
        Seek(std::min(here, size), FILE_BEGIN);
    }
    // The system may still be writing what it took (a network share): its failure shows here.
    void Close() override {
        // The member is emptied before the result is judged, so the destructor does not close the
        // handle a second time when this raises.
        if (!CloseHandle(std::exchange(FHandle, INVALID_HANDLE_VALUE)))
            throw Exception(LastErrorText(u"Cannot write file", FName));
    }

private:
    HANDLE FHandle;
    std::u16string FName;

    // Returns the resulting offset from the start of the file, or -1 when the system refuses.
    // Position uses it with a move of 0 from the current place, which changes nothing.
    std::int64_t Seek(std::int64_t offset, DWORD origin) const {
        LARGE_INTEGER distance, result;
        distance.QuadPart = offset;
        if (!SetFilePointerEx(FHandle, distance, &result, origin))
            return -1;
        return result.QuadPart;
    }
};

DWORD Attributes(std::u16string_view path) {
    return GetFileAttributesW(W(std::u16string(path)));
}

std::unique_ptr<TStream> Open(std::u16string_view path, DWORD access, DWORD share,
                              DWORD disposition, std::u16string_view what,
                              DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    const std::u16string name(path);
    // The null security attributes give a new file the default access rules and a handle that
    // child processes do not inherit.
    HANDLE handle = CreateFileW(W(name), access, share, nullptr, disposition, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw Exception(LastErrorText(what, name));
    return std::make_unique<THandleStream>(handle, name);
}

} // namespace

bool TWin32FileSystem::FileExists(std::u16string_view path) {
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool TWin32FileSystem::DirectoryExists(std::u16string_view path) {
    // The failure value has every bit set, the directory bit included, so it must be ruled out
    // first or a missing path would pass as a folder.
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::unique_ptr<TStream> TWin32FileSystem::OpenRead(std::u16string_view path) {
    // Others may read the file meanwhile, but opening it for writing or deletion is refused until
    // the stream closes.
    return Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, u"Cannot open file");
}

std::unique_ptr<TStream> TWin32FileSystem::Create(std::u16string_view path) {
    // An existing file is emptied, and with no sharing nobody else can open it while the stream
    // lives.
    return Open(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, u"Cannot create file");
}

// CREATE_NEW fails on any entry of the name, a link included, and the reparse-point flag keeps a
// link made in between from being followed.
std::unique_ptr<TStream> TWin32FileSystem::CreateNew(std::u16string_view path) {
    return Open(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW, u"Cannot create file",
                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
}

std::optional<std::uint32_t> TWin32FileSystem::FileAttributes(std::u16string_view path) {
    const DWORD a = Attributes(path);
    if (a == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return a;
}

bool TWin32FileSystem::CreateFolder(std::u16string_view path) {
    return CreateDirectoryW(W(std::u16string(path)), nullptr);
}

bool TWin32FileSystem::RemoveFolder(std::u16string_view path) {
    return RemoveDirectoryW(W(std::u16string(path)));
}

bool TWin32FileSystem::RemoveFile(std::u16string_view path) {
    return DeleteFileW(W(std::u16string(path)));
}

// A file open without shared deletion, or a program image that is mapped, refuses being opened
// for deletion and writing with a sharing violation; a missing right is another refusal.
bool TWin32FileSystem::FileInUse(std::u16string_view path) {
    HANDLE handle = CreateFileW(W(std::u16string(path)), DELETE | FILE_WRITE_DATA,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // Being granted both rights shows that nobody blocks them at this moment; the handle is closed
    // at once, so the answer does not reserve the file.
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    // Other refusals, such as a missing file or denied access, also answer false.
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool TWin32FileSystem::CopyFileTo(std::u16string_view source, std::u16string_view target,
                                  bool failIfExists) {
    return CopyFileW(W(std::u16string(source)), W(std::u16string(target)), failIfExists);
}

// Without a replace flag the move fails when the target already exists, unlike ReplaceFileWith.
bool TWin32FileSystem::MoveFileTo(std::u16string_view source, std::u16string_view target) {
    return MoveFileW(W(std::u16string(source)), W(std::u16string(target)));
}

bool TWin32FileSystem::ReplaceFileWith(std::u16string_view target, std::u16string_view source) {
    // A rename within the folder: the system swaps the directory entry, so the target is never
    // seen half written; a loaded library or open file refuses it and keeps its bytes.
    return MoveFileExW(W(std::u16string(source)), W(std::u16string(target)),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// The null target is what asks for deletion; the file stays in place until the restart.
bool TWin32FileSystem::RemoveAtRestart(std::u16string_view path) {
    // The system keeps the request under its session manager's key, which only an
    // administrator may write.
    return MoveFileExW(W(std::u16string(path)), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

// Gives names without their folder, together with the raw attribute bits. A search that cannot
// start, for instance because nothing matches, gives an empty list and no error.
std::vector<TFileEntry> TWin32FileSystem::FindFiles(std::u16string_view pattern) {
    std::vector<TFileEntry> entries;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(W(std::u16string(pattern)), &found);
    if (search == INVALID_HANDLE_VALUE)
        return entries;
    // FindFirstFileW has already delivered the first entry, so it is handled before the next one
    // is asked for.
    do {
        const std::u16string name = FromW(found.cFileName);
        if (name != u"." && name != u"..")
            entries.push_back({name, found.dwFileAttributes});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

std::unique_ptr<IFileSystem> MakePlatformFileSystem() {
    return std::make_unique<TWin32FileSystem>();
}
