#pragma once
// Shell links (".lnk" files): writing one that starts a program, and reading one back.

#include "platform/port/Port.h"

#include <string>
#include <string_view>

// What a shell link holds. An empty text is a part the link does not set.
struct TShellLink {
    std::u16string Target;
    std::u16string Arguments;
    std::u16string WorkingFolder;
    std::u16string IconLocation;
    int IconIndex = 0;
};

class IShellLinks {
public:
    virtual ~IShellLinks() = default;
    // Writes the link file, replacing one of that name; its folder must exist. The target need
    // not. Raises an error naming the link file when it cannot be written.
    virtual void Save(std::u16string_view linkFile, const TShellLink& link) = 0;
    // The link file's contents; raises an error naming the link file when it cannot be read.
    virtual TShellLink Read(std::u16string_view linkFile) = 0;
};
