/*
 * Reads a file in one pass, and writes through a sibling, "a.ini.new" for "a.ini", that is then
 * renamed over the target.
 */
#include "tests/support/HostFiles.h"

#include <fstream>
#include <iterator>

std::optional<std::string> ReadHostFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteHostFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path written = path;
    written += ".new";
    // The temporary stream closes at the end of this statement, before the rename.
    std::ofstream(written, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::filesystem::rename(written, path);
}
