/*
 * Decides whether the uninstaller may act on an entry of the install record; the answer is the
 * reason against it, or an empty string for a pass. RemovalScopeOf collects the folders and the
 * database of this machine, and RefusalOf judges an entry against them. An entry that names a path
 * must be plain, lie in a folder that takes its kind and pass through no link; the others are
 * compared with the product's own names, keys and values. Nothing is kept between calls, so the
 * link check can be repeated on the disk as it then is.
 */
#include "uninstaller/RemovalScope.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/LocalPaths.h"
#include "foundation/ProductParts.h"
#include "foundation/unReg_File.h"
#include "platform/port/FileSystem.h"
#include "platform/port/Shell.h"

#include <algorithm>
#include <iterator>

namespace {

// For these kinds Fields[0] is a path. A path kind missing from this list would go to NameRefusal
// and be refused there as unknown.
bool IsPathKind(TRecordKind kind) {
    return kind == TRecordKind::File || kind == TRecordKind::Folder ||
           kind == TRecordKind::ComServer || kind == TRecordKind::Shortcut ||
           kind == TRecordKind::ProgramGroup;
}

// The folder of the scope that the entry's plain path lies in, or empty when it lies in none
// that holds entries of its kind.
std::u16string AllowedFolderOf(const TRecordEntry& entry, const TRemovalScope& scope) {
    const std::u16string& path = entry.Fields[0];
    const std::u16string& install = scope.InstallFolder;
    const std::u16string& shared = scope.SharedFolder;
    switch (entry.Kind) {
    case TRecordKind::File:
        if (!install.empty() && IsInsideFolder(path, install))
            return install;
        // The install folder takes a file of any name, the shared one only the known driver names.
        // The cut removes the folder and its delimiter: with C:\S the length is 5, so C:\S\x.dll
        // leaves x.dll, and a file in a subfolder keeps that subfolder in the tested name.
        if (!shared.empty() && IsInsideFolder(path, shared) &&
            IsSharedDriverFileName(path.substr(IncludeTrailingPathDelimiter(shared).size())))
            return shared;
        return {};
    case TRecordKind::Folder:
        // The install folder itself passes as well as what lies in it; of the shared folder only
        // the folder itself does, not its subfolders.
        if (!install.empty() && IsFolderOrInside(path, install))
            return install;
        return !shared.empty() && SameText(path, shared) ? shared : std::u16string();
    case TRecordKind::ComServer:
        return !install.empty() && IsInsideFolder(path, install) ? install : std::u16string();
    // Shortcuts and program groups arrive here. Only a shortcut must end in .lnk, in any letter
    // case, since the path is put in upper case first.
    default:
        // Only link files: the person's own files share these folders.
        if (entry.Kind == TRecordKind::Shortcut && !UpperCase(path).ends_with(u".LNK"))
            return {};
        for (const auto& folder : scope.LinkFolders)
            if (IsInsideFolder(path, folder))
                return folder;
        return {};
    }
}

// The first link (a reparse point) from the allowed folder down to the path, or empty: acting
// through one would reach another place. The start-menu and desktop folders are where the
// system says they are, even where it keeps them elsewhere through a link: only what lies
// below them counts.
std::u16string LinkOnTheWay(std::u16string_view path, std::u16string_view folder,
                            const TRemovalScope& scope) {
    auto& files = Port<IFileSystem>();
    auto steps = PathsDownTo(path, folder);
    const bool systemFolder =
        std::any_of(scope.LinkFolders.begin(), scope.LinkFolders.end(),
                    [&](const std::u16string& linkFolder) { return SameText(linkFolder, folder); });
    // The first step is the folder itself. It is dropped only for the system's link folders; for
    // the install and shared folders it stays, so a link in that very place is found too.
    if (systemFolder)
        steps.erase(steps.begin());
    // The walk goes from the top down, so the link reported is the outermost one.
    for (const auto& step : steps) {
        const auto attributes = files.FileAttributes(step);
        if (!attributes)
            return {}; // nothing there, nor below it
        if (*attributes & faReparsePoint)
            return step;
    }
    return {};
}

template <std::size_t N>
bool IsOneOf(std::u16string_view name, const std::u16string_view (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](std::u16string_view n) { return SameText(n, name); });
}

// Both sides go through RegKeyPath, so that the two keys are compared in the same form.
bool SameKey(std::u16string_view key, std::u16string_view expected) {
    return SameText(RegKeyPath(key), RegKeyPath(expected));
}

// Why an entry that names no path is not this product's, or empty.
std::u16string NameRefusal(const TRecordEntry& entry, const TRemovalScope& scope) {
    const auto& f = entry.Fields;
    switch (entry.Kind) {
    case TRecordKind::Service:
        return IsOneOf(f[0], ProductServices) ? u"" : u"is not a service of this product";
    case TRecordKind::Process:
        return SameText(f[0], sConsoleProcess) ? u"" : u"is not a program of this product";
    case TRecordKind::ComPlusApp:
        return SameText(f[0], sComPlusAppName) ? u"" : u"is not this product's COM+ application";
    case TRecordKind::RegValue: {
        // The root decides which list of value names applies: HKLM takes the machine's values, any
        // other root text the user's.
        const bool machine = f[0] == u"HKLM";
        const bool product =
            SameKey(f[1], sProductKey) &&
            (machine ? IsOneOf(f[2], ProductMachineValues) : IsOneOf(f[2], ProductUserValues));
        // IsRunValue has already settled the root and the key, so only the value's name is left to
        // compare.
        const bool run = IsRunValue(entry) && SameText(f[2], sConsoleRunValue);
        return product || run ? u"" : u"is not a registry value of this product";
    }
    case TRecordKind::ExcelOpen:
        return IsExcelOpenEntry(f[0], f[1]) ? u"" : u"is not a spreadsheet start-up entry";
    case TRecordKind::AddInValue:
        // Key and name must match in the same pair; a known name under another listed key is
        // refused.
        for (const auto& value : AddInSecurityValues)
            if (SameKey(f[0], value.Key) && SameText(f[1], value.Name))
                return {};
        return u"is not a spreadsheet setting that the add-in changes";
    case TRecordKind::AddInKey:
        return SameKey(f[0], sSheetlinkAddInKey) ? u"" : u"is not this product's add-in key";
    case TRecordKind::UninstallEntry:
        return SameKey(f[0], sUninstallEntryKey) ? u"" : u"is not this product's entry";
    case TRecordKind::Database:
        // The stored login goes to no other server than the one the installation used.
        return !scope.DatabaseServer.empty() && SameText(Trim(f[0]), scope.DatabaseServer) &&
                       SameText(Trim(f[1]), scope.DatabaseName)
                   ? u""
                   : u"is not the database the installation uses";
    // A kind added to the record later is refused until it gets a case here.
    default:
        return u"is of an unknown kind";
    }
}

} // namespace

std::u16string PlainFolder(std::u16string_view folder) {
    const std::u16string plain =
        folder.size() > 3 ? ExcludeTrailingPathDelimiter(folder) : std::u16string(folder);
    return LocalPathProblem(plain).empty() ? plain : std::u16string();
}

bool IsRunValue(const TRecordEntry& entry) {
    return entry.Kind == TRecordKind::RegValue && entry.Fields[0] == u"HKLM" &&
           SameKey(entry.Fields[1], sRunKey);
}

TRemovalScope RemovalScopeOf(std::u16string_view installFolder) {
    TRemovalScope scope;
    // If this comes out empty, AllowedFolderOf matches nothing against it, so files, folders and
    // COM servers of the installation are refused.
    scope.InstallFolder = PlainFolder(installFolder);
    // A machine without one of these folders has nothing of the product in it.
    try {
        scope.SharedFolder = PlainFolder(SharedDriverFolder());
    } catch (const Exception&) {
    }
    // Each folder has its own try, so one that the shell cannot give does not cost the others.
    for (const auto folder : {TSpecialFolder::Programs, TSpecialFolder::CommonPrograms,
                              TSpecialFolder::Desktop, TSpecialFolder::CommonDesktop})
        try {
            if (std::u16string plain = PlainFolder(Port<IShell>().SpecialFolder(folder));
                !plain.empty())
                scope.LinkFolders.push_back(std::move(plain));
        } catch (const Exception&) {
        }
    // Trimmed like the entry's fields in NameRefusal, so stray blanks do not break the match. An
    // empty server makes every Database entry refused.
    scope.DatabaseServer = Trim(RegReadStr(TRegRoot::LocalMachine, sProductKey, u"DBSvr"));
    scope.DatabaseName = Trim(RegReadStr(TRegRoot::LocalMachine, sProductKey, u"DB"));
    return scope;
}

std::u16string RefusalOf(const TRecordEntry& entry, const TRemovalScope& scope) {
    if (!IsPathKind(entry.Kind))
        return NameRefusal(entry, scope);
    const std::u16string& path = entry.Fields[0];
    // The form of the path comes first: the folder and link checks below get only paths that
    // LocalPathProblem has nothing against.
    if (std::u16string problem = LocalPathProblem(path); !problem.empty())
        return problem;
    const std::u16string folder = AllowedFolderOf(entry, scope);
    if (folder.empty())
        return u"lies outside the folders of this product";
    const std::u16string link = LinkOnTheWay(path, folder, scope);
    return link.empty() ? u"" : u"passes through the link " + link;
}

// Meant for path entries that RefusalOf has passed: others have no allowed folder to start from.
// The folder is worked out again and the attributes are read anew.
std::u16string LinkOnTheWayOf(const TRecordEntry& entry, const TRemovalScope& scope) {
    return LinkOnTheWay(entry.Fields[0], AllowedFolderOf(entry, scope), scope);
}
