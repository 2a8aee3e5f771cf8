#include "platform/native/NativeFileSystem.h"

#include "foundation/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// A file opened with the C library; large files are addressed with 64-bit offsets.
class TStdFileStream : public TStream {
public:
    TStdFileStream(std::FILE* file, std::u16string name) : FFile(file), FName(std::move(name)) {}
    ~TStdFileStream() override { std::fclose(FFile); }

    std::size_t Read(void* buffer, std::size_t count) override {
        return std::fread(buffer, 1, count, FFile);
    }
    void Write(const void* buffer, std::size_t count) override {
        if (std::fwrite(buffer, 1, count, FFile) != count)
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
        std::fflush(FFile);
        if (ftruncate(fileno(FFile), size) != 0)
            throw Exception(u"Cannot resize file " + FName);
    }

private:
    std::FILE* FFile;
    std::u16string FName;
};

std::u16string ErrorText(std::u16string_view what, std::u16string_view path) {
    return std::u16string(what) + u" " + std::u16string(path) + u": " +
           Utf8ToText(std::strerror(errno));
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

std::unique_ptr<IFileSystem> MakePlatformFileSystem() {
    return std::make_unique<TNativeFileSystem>();
}
