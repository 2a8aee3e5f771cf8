/*
 * Wraps folder, file and process operations of the bound ports, and unpacks a bundle of files into
 * a folder. UnpackBundle empties and recreates the target, then reads entry after entry;
 * ReadEntryName checks each name before a file is created from it.
 */
#include "foundation/unFileAndDir.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/FileSystem.h"
#include "platform/port/Shell.h"

namespace {

// Creates the folder after its missing parents; a path part ends at a backslash or a drive
// colon. False when a part cannot be created (a missing drive, no right, a file in the way).
bool ForceDirectories(std::u16string_view folder) {
    const std::u16string dir = ExcludeTrailingPathDelimiter(folder);
    auto& files = Port<IFileSystem>();
    if (dir.empty())
        return false;
    if (files.DirectoryExists(dir))
        return true;
    const std::size_t cut = dir.find_last_of(u"\\:");
    if (cut != std::u16string::npos) {
        // The parent keeps its delimiter, so "C:\A\B" recurses with "C:\A\". For a missing drive
        // "C:" the parent equals the folder itself, and that test ends the recursion.
        const std::u16string parent = dir.substr(0, cut + 1);
        if (parent == dir || !ForceDirectories(parent))
            return false;
    }
    // The second test accepts a folder that came into being after the first check.
    return files.CreateFolder(dir) || files.DirectoryExists(dir);
}

// Lowest byte first: 10 01 00 00 (hex) gives 272. The top byte is cast before its shift, since a
// promoted int could overflow into the sign bit.
std::uint32_t Le32(const std::uint8_t (&bytes)[4]) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// A segment of dots alone ("..", and "..." which the system may read the same way) climbs out.
bool ClimbsOut(std::u16string_view segment) {
    // Spaces are skipped, so ". ." counts two dots and climbs out, while "." and "..a" do not.
    std::size_t dots = 0;
    for (const char16_t c : segment) {
        if (c == u'.')
            ++dots;
        else if (c != u' ')
            return false;
    }
    return dots >= 2;
}

// Whether a bundle entry name would place its file outside the target folder: a rooted path,
// a drive (or any colon), or a parent-folder segment.
bool LeavesFolder(std::u16string_view name) {
    // front() needs a name that is not empty; ReadEntryName has already aborted on an empty one.
    if (name.front() == u'\\' || name.front() == u'/' || name.find(u':') != name.npos)
        return true;
    std::size_t start = 0;
    for (;;) {
        // Both slashes separate segments: "a\../b" is tested as "a", ".." and "b", and the second
        // rejects it. At the last segment end is npos, and substr stops at the end of the name.
        const std::size_t end = name.find_first_of(u"\\/", start);
        if (ClimbsOut(name.substr(start, end - start)))
            return true;
        if (end == name.npos)
            return false;
        start = end + 1;
    }
}

std::u16string ReadEntryName(TStream& bundle, std::uint32_t length) {
    // Checked before the allocation, because the length comes straight from the bundle.
    if (length > BUNDLE_MAX_NAME_LENGTH)
        throw Exception(u"Bundle entry name of " + IntToStr(length) + u" bytes is longer than " +
                        IntToStr(BUNDLE_MAX_NAME_LENGTH));
    std::string bytes(length, '\0');
    bundle.ReadBuffer(bytes.data(), bytes.size());
    const std::u16string name = AnsiToText(bytes.substr(0, bytes.find('\0')));
    if (name.empty())
        Abort();
    // Tested after the cut at the NUL and the conversion, so the text examined is the very one
    // used as the file name.
    if (LeavesFolder(name))
        throw Exception(u"Bundle entry \"" + name + u"\" would be written outside the folder");
    return name;
}

} // namespace

std::u16string GetSystemDir() {
    return IncludeTrailingPathDelimiter(Port<IShell>().SystemFolder());
}

std::u16string GetCommonAppDataDir() {
    return ExcludeTrailingPathDelimiter(
        Port<IShell>().SpecialFolder(TSpecialFolder::CommonAppData));
}

// Folder and mask are joined as they stand: "C:\T" with "*" would search "C:\T*" and match its
// neighbours, so the folder must end in a backslash.
void DeleteFolderFiles(std::u16string_view folder, std::u16string_view mask) {
    auto& files = Port<IFileSystem>();
    const std::u16string base(folder);
    for (const auto& entry : files.FindFiles(base + std::u16string(mask)))
        if (entry.Attr != faDirectory)
            files.RemoveFile(base + entry.Name);
}

bool DeleteFolder(std::u16string_view folder) {
    auto& files = Port<IFileSystem>();
    if (!files.DirectoryExists(folder))
        return false;
    DeleteFolderFiles(folder, u"*");
    return files.RemoveFolder(folder);
}

void ForceFolder(std::u16string_view folder) {
    if (!ForceDirectories(folder))
        throw Exception(u"不能建立目录：" + std::u16string(folder));
}

bool SelectFolder(std::u16string_view caption, std::u16string& folder) {
    const auto chosen = Port<IShell>().BrowseForFolder(caption);
    if (!chosen)
        return false;
    // Assigned only after a choice; on cancel the caller's value stays as it was.
    folder = ExcludeTrailingPathDelimiter(*chosen);
    return true;
}

void UnpackBundle(std::u16string_view bundleFile, std::u16string_view targetFolder) {
    // The result is ignored because a missing folder is fine here, and one that still holds
    // subfolders is reused. The bundle must not lie in the target, as it is opened only after this
    // deletion.
    DeleteFolder(targetFolder);
    ForceFolder(targetFolder);
    auto bundle = Port<IFileSystem>().OpenRead(bundleFile);
    const std::u16string folder(targetFolder);
    for (;;) {
        std::uint8_t length[4];
        // Zero bytes at an entry boundary is the normal end; one to three bytes mean a truncated
        // length and raise an error.
        const std::size_t got = bundle->Read(length, sizeof length);
        if (got == 0)
            return; // the last entry ended with the file
        if (got < sizeof length)
            throw Exception(u"Stream read error");
        const std::u16string name = ReadEntryName(*bundle, Le32(length));
        auto file = Port<IFileSystem>().Create(folder + name);
        bundle->ReadBuffer(length, sizeof length);
        file->CopyFrom(*bundle, Le32(length));
        file->Close();
    }
}

bool RunAndWait(std::u16string_view file, std::u16string_view parameters, int showCommand) {
    return Port<IShell>().ExecuteAndWait(file, parameters, showCommand);
}
