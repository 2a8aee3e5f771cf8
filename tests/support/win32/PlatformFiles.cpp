/*
 * Uses the platform's file system unmapped; the folder's path must not be empty and gains a
 * trailing backslash, since TTempFolder appends names directly.
 */
#include "tests/support/PlatformFiles.h"

std::unique_ptr<IFileSystem> MakeTestFileSystem(const std::filesystem::path& folder,
                                                std::u16string& windowsPath) {
    windowsPath = folder.u16string();
    if (windowsPath.back() != u'\\')
        windowsPath += u'\\';
    return MakePlatformFileSystem();
}
