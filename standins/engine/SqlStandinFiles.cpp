#include "standins/engine/SqlStandinFiles.h"

#include "platform/port/FileSystem.h"

#include <vector>

std::u16string PortPath(const std::filesystem::path& path) {
    return path.u16string();
}

bool CreateFolders(const std::filesystem::path& folder) {
    IFileSystem& files = Port<IFileSystem>();
    std::vector<std::filesystem::path> missing;
    for (auto path = folder; !files.DirectoryExists(PortPath(path)); path = path.parent_path()) {
        missing.push_back(path);
        if (path.parent_path().empty() || path.parent_path() == path)
            break;
    }
    // From the outermost down; a folder that appeared meanwhile is as good as a made one.
    for (auto path = missing.rbegin(); path != missing.rend(); ++path)
        if (!files.CreateFolder(PortPath(*path)) && !files.DirectoryExists(PortPath(*path)))
            return false;
    return true;
}
