/*
 * Judges paths by their text alone, without asking the file system. LocalPathProblem has to come
 * first: IsInsideFolder and PathsDownTo only compare and cut text, so their answers say where a
 * path leads only if it is in the plain form. A problem is returned as the rest of a sentence
 * about the path, and an empty text means there is none.
 */
#include "foundation/LocalPaths.h"

#include "core/Text.h"

namespace {

bool IsDriveLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Names the system takes for a device whatever the folder and the extension.
bool IsDeviceName(std::u16string_view name) {
    // Cut at the first dot, not the last: "nul.tar.gz" gives "NUL" and counts as the device.
    const std::u16string base = UpperCase(name.substr(0, name.find(u'.')));
    for (const auto device : {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"})
        if (base == device)
            return true;
    // Exactly one digit must follow: "COM1" is a device, "COM10" with its five characters is an
    // ordinary name.
    return base.size() == 4 && (base.starts_with(u"COM") || base.starts_with(u"LPT")) &&
           base[3] >= u'0' && base[3] <= u'9';
}

std::u16string NameProblem(std::u16string_view name) {
    if (name.empty())
        return u"has an empty name in it";
    if (name == u"." || name == u"..")
        return u"has a \".\" or \"..\" in it";
    if (name.back() == u'.' || name.back() == u' ')
        return u"has a name ending in a dot or a blank";
    if (IsDeviceName(name))
        return u"names a device";
    return {};
}

} // namespace

std::u16string LocalPathProblem(std::u16string_view path) {
    if (path.size() < 3 || !IsDriveLetter(path[0]) || path[1] != u':' || path[2] != u'\\')
        return u"is no full path on a local drive";
    if (path.size() == 3)
        return {};
    // The drive part is left out, since its own colon would fail the test for colons below.
    const std::u16string_view rest = path.substr(3);
    for (const char16_t c : rest) {
        if (c == u'/')
            return u"has a forward slash in it";
        if (c == u':')
            return u"names a second stream of a file";
        if (c < 0x20 || std::u16string_view(u"*?\"<>|").find(c) != std::u16string_view::npos)
            return u"has a character that no file name holds";
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = rest.find(u'\\', start);
        const std::u16string_view name =
            rest.substr(start, end == std::u16string_view::npos ? end : end - start);
        // Two backslashes in a row or one at the end give an empty name here, so "C:\PC\" is
        // refused while "C:\PC" is plain.
        if (const std::u16string problem = NameProblem(name); !problem.empty())
            return problem;
        if (end == std::u16string_view::npos)
            return {};
        start = end + 1;
    }
}

bool IsInsideFolder(std::u16string_view path, std::u16string_view folder) {
    // The backslash at the end of the prefix keeps neighbours apart: "C:\PC2\a" does not start
    // with "C:\PC\".
    const std::u16string prefix = IncludeTrailingPathDelimiter(folder);
    return path.size() > prefix.size() && SameText(path.substr(0, prefix.size()), prefix);
}

bool IsFolderOrInside(std::u16string_view path, std::u16string_view folder) {
    return SameText(path, folder) || IsInsideFolder(path, folder);
}

std::vector<std::u16string> PathsDownTo(std::u16string_view path, std::u16string_view folder) {
    std::vector<std::u16string> paths{std::u16string(folder)};
    // A path that is the folder itself or lies outside it gives the folder alone.
    if (!IsInsideFolder(path, folder))
        return paths;
    // Starts behind the folder's backslash. For "C:\PC\Icon\a.png" in "C:\PC" that is 6; the next
    // backslash at 10 gives "C:\PC\Icon", and finding no other gives the whole path.
    std::size_t end = IncludeTrailingPathDelimiter(folder).size();
    for (;;) {
        end = path.find(u'\\', end);
        paths.emplace_back(path.substr(0, end));
        if (end == std::u16string_view::npos)
            return paths;
        ++end;
    }
}
