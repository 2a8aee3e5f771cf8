/*
 * Carries out the file system port on a POSIX machine. Operations that touch a path first turn it
 * into a host path, then call the standard filesystem library, POSIX or the C library; opened
 * files come back as streams that own their C file. The drive map is the only state kept, so a
 * drive must be mapped before a path names it. Opening and creating files raise the system's
 * reason, while folder, remove, copy and move operations answer false.
 */
#include "platform/native/NativeFileSystem.h"

#include "core/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Takes the reason from errno, so it must run before another call can change that value.
std::u16string ErrorText(std::u16string_view what, std::u16string_view path) {
    return std::u16string(what) + u" " + std::u16string(path) + u": " +
           Utf8ToText(std::strerror(errno));
}

// A file opened with the C library; large files are addressed with 64-bit offsets.
class TStdFileStream : public TStream {
public:
    TStdFileStream(std::FILE* file, std::u16string name) : FFile(file), FName(std::move(name)) {}
    // Does nothing after Close. A failure here goes unreported, so a writer that must know its
    // bytes were stored calls Close first.
    ~TStdFileStream() override {
        if (FFile)
            std::fclose(FFile);
    }

    // Nothing to move is no call: the buffer of an empty block may be no pointer at all.
    std::size_t Read(void* buffer, std::size_t count) override {
        return count == 0 ? 0 : std::fread(buffer, 1, count, FFile);
    }
    void Write(const void* buffer, std::size_t count) override {
        if (count > 0 && std::fwrite(buffer, 1, count, FFile) != count)
            throw Exception(u"Cannot write file " + FName);
    }
    std::int64_t Position() const override { return ftello(FFile); }
    void SetPosition(std::int64_t position) override { fseeko(FFile, position, SEEK_SET); }
    std::int64_t Size() const override {
        const off_t here = ftello(FFile);
        fseeko(FFile, 0, SEEK_END);
        const off_t size = ftello(FFile);
        fseeko(FFile, here, SEEK_SET);
        return size;
    }
    void SetSize(std::int64_t size) override {
        // Buffered bytes go out first; written after the cut, they could lengthen the file again.
        std::fflush(FFile);
        if (ftruncate(fileno(FFile), size) != 0)
            throw Exception(u"Cannot resize file " + FName);
    }
    // Written bytes wait in the C library's buffer, so a full disk may show only here: fclose
    // writes them out and reports that failure as its own.
    void Close() override {
        // The member is null before an exception can leave, so the destructor does not close the
        // file twice. The other methods need an open file, which makes Close the last call.
        if (std::fclose(std::exchange(FFile, nullptr)) != 0)
            throw Exception(ErrorText(u"Cannot write file", FName));
    }

private:
    std::FILE* FFile;
    std::u16string FName;
};

// The file system's "read-only" attribute is the owner's missing write permission.
bool IsReadOnly(const std::filesystem::file_status& status) {
    using std::filesystem::perms;
    return (status.permissions() & perms::owner_write) == perms::none;
}

// A symbolic link is reported as Windows reports a link: a reparse point with the kind of what
// it points to (a file when it points nowhere).
std::optional<std::uint32_t> AttributesOf(const std::filesystem::path& host) {
    std::error_code error;
    const auto entry = std::filesystem::symlink_status(host, error);
    if (error || !std::filesystem::exists(entry))
        return std::nullopt;
    const bool link = std::filesystem::is_symlink(entry);
    // Kind and read-only state come from the link's target. A link to nothing has unknown
    // permissions, whose bits include owner write, so the result is faArchive | faReparsePoint.
    const auto status = link ? std::filesystem::status(host, error) : entry;
    const std::uint32_t kind = std::filesystem::is_directory(status) ? faDirectory : faArchive;
    return kind | (IsReadOnly(status) ? faReadOnly : 0) | (link ? faReparsePoint : 0);
}

// Folders are left out, and a link counts by its target: a link to a read-only file is read-only
// too.
bool ReadOnlyFile(const std::filesystem::path& host) {
    const auto attributes = AttributesOf(host);
    return attributes && (*attributes & faReadOnly) && !(*attributes & faDirectory);
}

char16_t FoldCase(char16_t c) {
    return c >= u'a' && c <= u'z' ? c - 32 : c;
}

// Wildcard match of a whole name: "*" any run, "?" one character, letter case ignored.
bool MatchesMask(std::u16string_view name, std::u16string_view mask) {
    // Only the latest star is remembered. On a mismatch it takes one more character and matching
    // resumes after it: with "abcbd" and "*bd" the first "b" matches, "c" fails against "d", the
    // star grows to "abc" and "bd" then fits.
    std::size_t n = 0, m = 0, starMask = std::u16string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || FoldCase(mask[m]) == FoldCase(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == u'*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::u16string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run: "ab" fits "ab*" but not "ab?".
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

} // namespace

void TNativeFileSystem::MapDrive(char16_t letter, std::filesystem::path folder) {
    FDrives[UpperCase(std::u16string(1, letter))[0]] = std::move(folder);
}

std::filesystem::path TNativeFileSystem::HostPath(std::u16string_view path) const {
    std::u16string rest(path);
    std::filesystem::path base;
    if (rest.size() >= 2 && rest[1] == u':') {
        const auto drive = FDrives.find(UpperCase(rest.substr(0, 1))[0]);
        if (drive == FDrives.end())
            throw Exception(u"The drive of " + rest + u" is not available");
        base = drive->second;
        rest = rest.substr(2);
        // A tail that still began with a slash would be absolute, and joining it would discard the
        // mapped folder. With "T:" mapped to /tmp/x, both "t:\a\b" and "T:a\b" become /tmp/x/a/b.
        while (!rest.empty() && rest.front() == u'\\')
            rest.erase(0, 1);
    }
    const std::string tail = TextToUtf8(StringReplace(rest, u"\\", u"/"));
    return base.empty() ? std::filesystem::path(tail) : base / tail;
}

bool TNativeFileSystem::FileExists(std::u16string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(HostPath(path), error);
}

bool TNativeFileSystem::DirectoryExists(std::u16string_view path) {
    std::error_code error;
    return std::filesystem::is_directory(HostPath(path), error);
}

std::unique_ptr<TStream> TNativeFileSystem::OpenRead(std::u16string_view path) {
    const auto host = HostPath(path);
    std::error_code error;
    // The C library may open a folder for reading and fail only at the first read, so folders are
    // refused here with the matching error number.
    if (std::filesystem::is_directory(host, error)) {
        errno = EISDIR;
        throw Exception(ErrorText(u"Cannot open file", path));
    }
    std::FILE* file = std::fopen(host.c_str(), "rb");
    if (!file)
        throw Exception(ErrorText(u"Cannot open file", path));
    return std::make_unique<TStdFileStream>(file, std::u16string(path));
}

std::unique_ptr<TStream> TNativeFileSystem::Create(std::u16string_view path) {
    std::FILE* file = std::fopen(HostPath(path).c_str(), "w+b");
    if (!file)
        throw Exception(ErrorText(u"Cannot create file", path));
    return std::make_unique<TStdFileStream>(file, std::u16string(path));
}

std::unique_ptr<TStream> TNativeFileSystem::CreateNew(std::u16string_view path) {
    // O_EXCL makes the existence check and the creation one step and fails on an existing name, a
    // link included. In fdopen the "w" truncates nothing; it only has to agree with the O_RDWR
    // handle.
    const int handle =
        ::open(HostPath(path).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    std::FILE* file = handle < 0 ? nullptr : ::fdopen(handle, "w+b");
    if (!file) {
        // Closing the handle may change errno, which ErrorText reads, so the reason is kept across
        // it.
        const int reason = errno;
        if (handle >= 0)
            ::close(handle);
        errno = reason;
        throw Exception(ErrorText(u"Cannot create file", path));
    }
    return std::make_unique<TStdFileStream>(file, std::u16string(path));
}

std::optional<std::uint32_t> TNativeFileSystem::FileAttributes(std::u16string_view path) {
    return AttributesOf(HostPath(path));
}

bool TNativeFileSystem::CreateFolder(std::u16string_view path) {
    return ::mkdir(HostPath(path).c_str(), 0777) == 0;
}

bool TNativeFileSystem::RemoveFolder(std::u16string_view path) {
    return ::rmdir(HostPath(path).c_str()) == 0;
}

bool TNativeFileSystem::RemoveFile(std::u16string_view path) {
    const auto host = HostPath(path);
    // unlink asks for write permission on the folder, not on the file, so read-only files need
    // their own test.
    return !ReadOnlyFile(host) && ::unlink(host.c_str()) == 0;
}

bool TNativeFileSystem::FileInUse(std::u16string_view) {
    // Files of this machine can be deleted while they are open.
    return false;
}

bool TNativeFileSystem::RemoveAtRestart(std::u16string_view) {
    // The development machine keeps no list of files to remove at its next start.
    return false;
}

bool TNativeFileSystem::CopyFileTo(std::u16string_view source, std::u16string_view target,
                                   bool failIfExists) {
    const auto from = HostPath(source);
    const auto to = HostPath(target);
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error) || std::filesystem::is_directory(to, error))
        return false;
    if (failIfExists && std::filesystem::exists(to, error))
        return false;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return false;
    // The read-only attribute lives in the permissions, so the copy takes it over from the source,
    // also when it overwrote an older file.
    std::filesystem::permissions(to, std::filesystem::status(from, error).permissions(), error);
    return !error;
}

bool TNativeFileSystem::MoveFileTo(std::u16string_view source, std::u16string_view target) {
    const auto from = HostPath(source);
    const auto to = HostPath(target);
    std::error_code error;
    // rename would silently replace an existing target file, so a taken name is refused first.
    if (!std::filesystem::exists(from, error) || std::filesystem::exists(to, error))
        return false;
    std::filesystem::rename(from, to, error);
    return !error;
}

bool TNativeFileSystem::ReplaceFileWith(std::u16string_view target, std::u16string_view source) {
    const auto from = HostPath(source);
    const auto to = HostPath(target);
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error) || std::filesystem::is_directory(to, error))
        return false;
    // rename replaces an existing target in one step, with no moment when its name is missing.
    // Across file systems it fails and the result is false.
    std::filesystem::rename(from, to, error);
    return !error;
}

std::vector<TFileEntry> TNativeFileSystem::FindFiles(std::u16string_view pattern) {
    const std::size_t cut = pattern.find_last_of(u"\\/:");
    const std::u16string_view folder =
        cut == std::u16string_view::npos ? std::u16string_view(u".") : pattern.substr(0, cut + 1);
    std::u16string_view mask = cut == std::u16string_view::npos ? pattern : pattern.substr(cut + 1);
    // On Windows "*.*" also finds names without a dot, which a literal match would miss.
    if (mask == u"*.*")
        mask = u"*";
    std::vector<TFileEntry> entries;
    std::error_code error;
    // A folder that cannot be opened leaves the iterator at its end, so the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(HostPath(folder), error)) {
        const std::u16string name = Utf8ToText(entry.path().filename().string());
        if (!MatchesMask(name, mask))
            continue;
        // An entry that vanished since it was listed has no attributes and is skipped.
        if (const auto attributes = AttributesOf(entry.path()))
            entries.push_back({name, *attributes});
    }
    return entries;
}

std::unique_ptr<IFileSystem> MakePlatformFileSystem() {
    return std::make_unique<TNativeFileSystem>();
}
