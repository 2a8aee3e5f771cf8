#pragma once
// In-memory shell links: each saved link is kept under its file's path. Like the shell, it
// refuses a link whose folder does not exist on the bound file system.

#include "platform/port/ShellLinks.h"

#include <utility>
#include <vector>

class TFakeShellLinks : public IShellLinks {
public:
    void Save(std::u16string_view linkFile, const TShellLink& link) override;
    TShellLink Read(std::u16string_view linkFile) override;

    // Inspection: the link files, by path, in the order of their first save.
    std::vector<std::pair<std::u16string, TShellLink>> Links;
    // Whether a link of that path (letter case ignored) was saved.
    bool Has(std::u16string_view linkFile) const;
};
