/*
 * Turns raw fuzz input into bytes, text or a file, with one folder per process made at the first
 * FuzzFolder call and used by each later FuzzFile.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "platform/port/FileSystem.h"

#include <fstream>
#include <unistd.h>

TBytes FuzzBytes(const std::uint8_t* data, std::size_t size) {
    return TBytes(data, data + size);
}

std::u16string FuzzText(const std::uint8_t* data, std::size_t size) {
    return std::u16string(data, data + size);
}

namespace {

// The folder lives as long as the process and is removed when it ends normally.
struct TFuzzFolder {
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("velkor-fuzz-" + std::to_string(getpid()));
    std::unique_ptr<IFileSystem> Files = MakePlatformFileSystem();
    // Refers to the object Files owns, so it must stay declared after it and be destroyed before
    // it.
    TPortBinding<IFileSystem> Binding{*Files};

    TFuzzFolder() {
        // Process ids are reused, so a folder left by a crashed run may be here.
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TFuzzFolder() {
        // The overload with an error code keeps a failed removal from throwing out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

} // namespace

const std::filesystem::path& FuzzFolder() {
    static const TFuzzFolder folder;
    return folder.Path;
}

std::u16string PortPath(const std::filesystem::path& path) {
    return path.u16string();
}

std::filesystem::path FuzzFile(const std::string& name, const std::uint8_t* data,
                               std::size_t size) {
    const auto path = FuzzFolder() / name;
    // The temporary stream closes at the semicolon, so the bytes are written out before a reader
    // opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
