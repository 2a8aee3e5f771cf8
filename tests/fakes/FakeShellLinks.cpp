/*
 * Keeps links in a list searched by path: Save checks the folder, then replaces or appends, and
 * Read and Has look through the same list.
 */
#include "tests/fakes/FakeShellLinks.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/FileSystem.h"

void TFakeShellLinks::Save(std::u16string_view linkFile, const TShellLink& link) {
    const std::u16string file(linkFile);
    const std::size_t cut = file.find_last_of(u'\\');
    // For C:\Menu\App.lnk the folder checked is C:\Menu; a path without a backslash is refused.
    if (cut == std::u16string::npos || !Port<IFileSystem>().DirectoryExists(file.substr(0, cut)))
        throw Exception(u"The shortcut " + file + u" cannot be saved: the folder does not exist");
    for (auto& [path, saved] : Links)
        if (SameText(path, file)) {
            // Overwriting keeps the entry's place and the path spelling of the first save.
            saved = link;
            return;
        }
    Links.emplace_back(file, link);
}

TShellLink TFakeShellLinks::Read(std::u16string_view linkFile) {
    for (const auto& [path, saved] : Links)
        if (SameText(path, linkFile))
            return saved;
    throw Exception(u"The shortcut " + std::u16string(linkFile) + u" cannot be read: no such file");
}

bool TFakeShellLinks::Has(std::u16string_view linkFile) const {
    for (const auto& entry : Links)
        if (SameText(entry.first, linkFile))
            return true;
    return false;
}
