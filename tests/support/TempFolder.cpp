/*
 * Makes a host folder under an unused random name, binds a file system over it as the IFileSystem
 * port, and undoes both in reverse order.
 */
#include "tests/support/TempFolder.h"

#include "tests/support/PlatformFiles.h"

#include <random>

TTempFolder::TTempFolder() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    do {
        FHost = base / ("velkor-test-" + std::to_string(random()));
    } while (std::filesystem::exists(FHost));
    std::filesystem::create_directories(FHost);
    FFiles = MakeTestFileSystem(FHost, FPath);
    FBinding = std::make_unique<TPortBinding<IFileSystem>>(*FFiles);
}

TTempFolder::~TTempFolder() {
    // Unbinds before the folder goes. The error code makes a failed removal go unreported instead
    // of throwing from a destructor.
    FBinding.reset();
    std::error_code ignored;
    std::filesystem::remove_all(FHost, ignored);
}
