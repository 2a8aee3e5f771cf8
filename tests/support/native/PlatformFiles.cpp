/*
 * Maps drive T: of a new native file system onto the folder, so T:\a.txt names a.txt inside it.
 */
#include "tests/support/PlatformFiles.h"

#include "platform/native/NativeFileSystem.h"

std::unique_ptr<IFileSystem> MakeTestFileSystem(const std::filesystem::path& folder,
                                                std::u16string& windowsPath) {
    auto files = std::make_unique<TNativeFileSystem>();
    files->MapDrive(u'T', folder);
    windowsPath = u"T:\\";
    return files;
}
