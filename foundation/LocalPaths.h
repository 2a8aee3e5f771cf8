#pragma once
// Full paths on a local drive as the installer writes them ("C:\Velkor\PC\Hubcore.dll"), for a
// program with high rights that acts on paths read from a file: a path is taken only in its
// one plain form, so that comparing it with a folder says where it really leads.

#include <string>
#include <string_view>
#include <vector>

// Why the path is not a plain full local path, or empty: it must be a drive letter, a colon and
// a backslash followed by backslash-separated names, none empty, "." or "..", none ending in a
// dot or a blank, none a device name (CON, NUL, COM1, ...), without slashes, colons (a second
// stream of a file), wildcards, quotes, angle brackets, bars or control characters. The drive
// root alone ("C:\") is plain; other paths have no trailing backslash. Network paths and the
// system's own namespaces ("\\server\share", "\\?\", "\\.\") are no local paths.
std::u16string LocalPathProblem(std::u16string_view path);

// Whether the plain path lies inside the plain folder (below it, not the folder itself), or is
// the folder; ASCII letter case ignored, as the file system ignores it.
bool IsInsideFolder(std::u16string_view path, std::u16string_view folder);
bool IsFolderOrInside(std::u16string_view path, std::u16string_view folder);

// The folder itself and each path from it down to the plain path inside it, outermost first:
// "C:\PC", "C:\PC\Icon", "C:\PC\Icon\a.png".
std::vector<std::u16string> PathsDownTo(std::u16string_view path, std::u16string_view folder);
