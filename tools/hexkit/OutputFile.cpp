#include "tools/hexkit/OutputFile.h"

#include "core/Errors.h"
#include "platform/port/FileSystem.h"

#include <filesystem>

namespace {

std::filesystem::path HostPath(std::u16string_view path) {
    return std::filesystem::path(StringReplace(path, u"\\", u"/"));
}

// Writes the new file whole; a failure removes what was written of it, once it is closed.
void WriteWhole(const std::u16string& file, const std::function<void(TStream&)>& write) {
    auto& files = Port<IFileSystem>();
    try {
        auto stream = files.Create(file);
        write(*stream);
        stream->Close();
    } catch (const Exception&) {
        files.RemoveFile(file);
        throw;
    }
}

// Puts the new file in the target's place; the old target steps aside first and comes back
// when the new one cannot take its place.
void Replace(const std::u16string& fresh, const std::u16string& target) {
    auto& files = Port<IFileSystem>();
    const std::u16string old = target + u".hexkit-old";
    const bool existed = files.FileExists(target);
    if (existed && !files.MoveFileTo(target, old)) {
        files.RemoveFile(fresh);
        throw Exception(target + u": cannot be replaced (is " + old + u" in the way?)");
    }
    if (!files.MoveFileTo(fresh, target)) {
        files.RemoveFile(fresh);
        if (existed)
            files.MoveFileTo(old, target);
        throw Exception(target + u": cannot be written");
    }
    if (existed)
        files.RemoveFile(old);
}

} // namespace

bool SamePath(std::u16string_view a, std::u16string_view b) {
    const auto plain = [](std::u16string_view path) {
        auto normal = std::filesystem::absolute(HostPath(path)).lexically_normal();
        // "folder/" and "folder/x/.." name the folder itself.
        if (!normal.has_filename())
            normal = normal.parent_path();
        return normal.u16string();
    };
    std::error_code error;
    return SameText(plain(a), plain(b)) ||
           std::filesystem::equivalent(HostPath(a), HostPath(b), error);
}

void RefuseInputAsOutput(const std::u16string& output, const std::vector<std::u16string>& inputs) {
    for (const auto& input : inputs)
        if (SamePath(output, input))
            throw Exception(output + u": the output cannot be one of the inputs");
}

void WriteOutputFile(const std::u16string& target, const TBytes& bytes) {
    WriteOutputStream(target, [&](TStream& stream) { stream.Write(bytes.data(), bytes.size()); });
}

void WriteOutputStream(const std::u16string& target, const std::function<void(TStream&)>& write) {
    // A device or folder cannot be replaced by a file.
    std::error_code error;
    const auto status = std::filesystem::status(HostPath(target), error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw Exception(target + u": not a regular file");
    const std::u16string fresh = target + u".hexkit-new";
    WriteWhole(fresh, write);
    Replace(fresh, target);
}
