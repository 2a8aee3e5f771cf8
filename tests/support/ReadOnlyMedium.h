#pragma once
// A medium that cannot be written (a disc, a read-only share): nothing can be created or removed
// in its folder, as the system refuses it; what was tried is noted.

#include "core/Errors.h"
#include "tests/support/ForwardingFileSystem.h"

#include <string>
#include <vector>

class TReadOnlyMedium : public TForwardingFileSystem {
public:
    TReadOnlyMedium(IFileSystem& files, std::u16string folder)
        : TForwardingFileSystem(files), FFolder(std::move(folder)) {}
    std::unique_ptr<TStream> Create(std::u16string_view path) override {
        Refuse(path);
        return FFiles.Create(path);
    }
    std::unique_ptr<TStream> CreateNew(std::u16string_view path) override {
        Refuse(path);
        return FFiles.CreateNew(path);
    }
    bool RemoveFile(std::u16string_view path) override {
        return !OnMedium(path) && FFiles.RemoveFile(path);
    }
    std::vector<std::u16string> Written;

private:
    std::u16string FFolder;
    bool OnMedium(std::u16string_view path) const { return path.starts_with(FFolder); }
    void Refuse(std::u16string_view path) {
        if (OnMedium(path)) {
            Written.emplace_back(path);
            throw Exception(u"Cannot create file " + std::u16string(path) +
                            u": the medium is write-protected.");
        }
    }
};
