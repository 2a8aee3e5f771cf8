/*
 * Makes sure that a program folder and the folders above it can be changed by administrators only,
 * and creates or takes over folders to get there. FolderChain cuts the path into its folders,
 * RoleAt gives each a role, and OnlyAdministratorsChange holds its rules against the rights
 * KeptOut lists for that role. PrepareProgramFolder goes from the drive root down, because whoever
 * can replace a folder decides what lies below it. It deals with the existing folders first and
 * creates the missing ones only when all of those have passed. FirstUnsafeFolder makes the same
 * checks but changes nothing.
 */
#include "foundation/ProgramFolders.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/InstallLog.h"
#include "platform/port/FileSystem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Rights on a folder, with the Windows values.
constexpr std::uint32_t AddFile = 0x0002;
constexpr std::uint32_t AddSubfolder = 0x0004;
constexpr std::uint32_t DeleteChild = 0x0040;
constexpr std::uint32_t Delete = 0x00010000;
constexpr std::uint32_t WriteDac = 0x00040000;
constexpr std::uint32_t WriteOwner = 0x00080000;
// Rules may carry the generic rights as bits of their own, so they are tested beside the specific
// ones.
constexpr std::uint32_t GenericAll = 0x10000000;
constexpr std::uint32_t GenericWrite = 0x40000000;

// The rights no one but the administrators may hold, by role.
std::uint32_t KeptOut(TFolderRole role) {
    // Whoever may rewrite the rules or take ownership can give himself all the other rights, so
    // these are kept out in every role.
    constexpr std::uint32_t repermission = WriteDac | WriteOwner | GenericAll;
    switch (role) {
    case TFolderRole::ProgramFolder:
        return repermission | AddFile | AddSubfolder | DeleteChild | Delete | GenericWrite;
    case TFolderRole::Parent:
        // Others may add files and folders beside the next folder on the path, since that leaves
        // it in place. Deleting or renaming it is what has to be kept out.
        return repermission | DeleteChild | Delete;
    case TFolderRole::DriveRoot:
        // Delete is not listed, since the root of a drive cannot be deleted.
        return repermission | DeleteChild;
    }
    return repermission;
}

bool IsAdministration(std::u16string_view sid) {
    return sid == sidAdministrators || sid == sidLocalSystem || sid == sidTrustedInstaller;
}

// The owner's own rights, as a rule gives them to whoever owns the folder.
constexpr std::u16string_view sidOwnerRights = u"S-1-3-4";

// The reason is given in three languages in a fixed order: simplified Chinese, traditional
// Chinese, English. A new text has to fill all three places.
TFolderOutcome Refused(const std::u16string& folder, bool link) {
    TFolderOutcome outcome;
    outcome.State = TFolderState::Refused;
    const std::u16string& f = folder;
    if (link) {
        outcome.Reason[0] =
            Format(u"文件夹 %s 是指向其他位置的链接，不能安装到这里。请选择其他文件夹。", {f});
        outcome.Reason[1] =
            Format(u"資料夾 %s 是指向其他位置的連結，不能安裝到這裡。請選擇其他資料夾。", {f});
        outcome.Reason[2] = Format(
            u"The folder %s is a link to another place: nothing can be installed there. Please "
            u"choose another folder.",
            {f});
    } else {
        outcome.Reason[0] = Format(
            u"文件夹 %s "
            u"可被管理员以外的用户更改，不能安全地安装到这里。请选择其他文件夹，或先删除该文件夹。",
            {f});
        outcome.Reason[1] = Format(u"資料夾 %s "
                                   u"可被管理員以外的使用者變更，不能安全地安裝到這裡。請選擇其他資"
                                   u"料夾，或先刪除該資料夾。",
                                   {f});
        outcome.Reason[2] = Format(
            u"The folder %s can be changed by users other than the administrators, so nothing "
            u"can be installed there safely. Please choose another folder, or remove that folder "
            u"first.",
            {f});
    }
    return outcome;
}

// The folders from the drive root down to the folder: "C:\", "C:\Velkor", "C:\Velkor\PC".
std::vector<std::u16string> FolderChain(std::u16string_view folder) {
    const std::u16string path = ExcludeTrailingPathDelimiter(folder);
    if (path.size() < 2 || path[1] != u':')
        throw Exception(u"Not a full path with a drive letter: " + path);
    // The root keeps its backslash, because "C:" alone means the current folder of that drive. The
    // search for further cuts starts at 3, just behind it.
    std::vector<std::u16string> chain{path.substr(0, 2) + u"\\"};
    for (std::size_t cut = path.find(u'\\', 3); cut != std::u16string::npos;
         cut = path.find(u'\\', cut + 1))
        chain.push_back(path.substr(0, cut));
    // For a bare drive the chain is the root alone; otherwise the whole path is the last element.
    if (path.size() > 3)
        chain.push_back(path);
    return chain;
}

// Whether the folder holds nothing, or nothing but the next folder on the path.
bool HoldsOnlyThePath(const std::u16string& folder, const std::u16string& next) {
    const auto entries = Port<IFileSystem>().FindFiles(IncludeTrailingPathDelimiter(folder) + u"*");
    // An empty next stands for the last folder of the path. No entry can match then, so only an
    // empty folder passes.
    const std::u16string nextName = next.empty() ? next : next.substr(next.find_last_of(u'\\') + 1);
    return std::all_of(entries.begin(), entries.end(), [&](const TFileEntry& entry) {
        // The name alone is not enough: a file or a link called like the next folder counts as
        // foreign content.
        return !nextName.empty() && SameText(entry.Name, nextName) && (entry.Attr & faDirectory) &&
               !(entry.Attr & faReparsePoint);
    });
}

// The role of the folder at this place of the path from the drive root.
TFolderRole RoleAt(std::size_t index, std::size_t count) {
    // Tested first, so that a path that is only a drive root has the root's role although it is
    // also the last one.
    if (index == 0)
        return TFolderRole::DriveRoot;
    return index + 1 == count ? TFolderRole::ProgramFolder : TFolderRole::Parent;
}

// Goes from the deepest folder up, since a folder that still holds another is not empty.
void RemoveCreated(const std::vector<std::u16string>& created) {
    for (auto folder = created.rbegin(); folder != created.rend(); ++folder)
        Port<IFileSystem>().RemoveFolder(*folder);
}

// The way for a volume without access rules: the folders are made as they come, and the state
// Unchecked tells the caller that nothing was verified. If one cannot be made, only those created
// by this call are removed.
TFolderOutcome CreatePlainly(const std::u16string& path) {
    RunLog(u"WARNING", u"The volume of " + path +
                           u" keeps no access rules: its folders cannot be secured or checked");
    std::vector<std::u16string> created;
    for (const auto& folder : FolderChain(path))
        if (!Port<IFileSystem>().DirectoryExists(folder)) {
            if (!Port<IFileSystem>().CreateFolder(folder)) {
                RemoveCreated(created);
                throw Exception(u"不能建立目录：" + folder);
            }
            created.push_back(folder);
        }
    TFolderOutcome outcome;
    outcome.State = TFolderState::Unchecked;
    return outcome;
}

} // namespace

// The owner has to be one of the administrative accounts, which is why a rule for the owner's
// rights can be passed over below. A folder without rules fails. An inherit-only rule does not act
// on the folder itself and is skipped. Denying rules are not set against allowing ones. Example: a
// rule that lets ordinary users add subfolders (0x0004) passes for a drive root or parent but
// fails for the program folder.
bool OnlyAdministratorsChange(const TFolderRules& rules, TFolderRole role) {
    if (!IsAdministration(rules.Owner) || rules.Rules.empty())
        return false;
    const std::uint32_t keptOut = KeptOut(role);
    return std::none_of(rules.Rules.begin(), rules.Rules.end(), [&](const TAccessRule& rule) {
        return rule.Allows && !rule.InheritOnly && (rule.Rights & keptOut) != 0 &&
               !IsAdministration(rule.Sid) && rule.Sid != sidOwnerRights;
    });
}

// Returns the outermost folder that is a link or fails the check, or an empty text when the
// existing part of the path passes.
std::u16string FirstUnsafeFolder(std::u16string_view folder) {
    auto& files = Port<IFileSystem>();
    auto& access = Port<IAccessControl>();
    const std::vector<std::u16string> chain = FolderChain(folder);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto attributes = files.FileAttributes(chain[i]);
        // Below a missing folder nothing can exist, so the walk ends here.
        if (!attributes)
            break;
        if ((*attributes & faReparsePoint) ||
            !OnlyAdministratorsChange(access.FolderRules(chain[i]), RoleAt(i, chain.size())))
            return chain[i];
    }
    return {};
}

TFolderOutcome PrepareProgramFolder(std::u16string_view folder, TTakeOver takeOver) {
    auto& files = Port<IFileSystem>();
    auto& access = Port<IAccessControl>();
    const std::vector<std::u16string> chain = FolderChain(folder);
    const std::u16string& path = chain.back();
    // A link on the path leads elsewhere, whether the volume keeps rules or not.
    for (const auto& current : chain) {
        const auto attributes = files.FileAttributes(current);
        if (!attributes)
            break;
        if (*attributes & faReparsePoint)
            return Refused(current, true);
    }
    if (!access.KeepsRules(path))
        return CreatePlainly(path);

    TFolderOutcome outcome;
    // Counts the folders that exist. After the loop it is the index of the first one to create, or
    // the length of the chain when there is none.
    std::size_t missing = 0;
    for (; missing < chain.size(); ++missing) {
        const std::u16string& current = chain[missing];
        const auto attributes = files.FileAttributes(current);
        if (!attributes)
            break;
        // Asked again although the first pass looked for links, since the folder may have been
        // exchanged in between.
        if (*attributes & faReparsePoint)
            return Refused(current, true);
        const bool last = missing + 1 == chain.size();
        const TFolderRole role = RoleAt(missing, chain.size());
        if (OnlyAdministratorsChange(access.FolderRules(current), role))
            continue;
        const std::u16string next = last ? std::u16string() : chain[missing + 1];
        // TTakeOver::Always spares only the last folder the look at its content. A parent must
        // hold nothing but the path in either case.
        const bool anyContent = last && takeOver == TTakeOver::Always;
        // A drive root is not taken over: new rules there would affect the whole drive.
        if (role == TFolderRole::DriveRoot || (!anyContent && !HoldsOnlyThePath(current, next)))
            return Refused(current, false);
        access.ApplyProgramFolderRules(current);
        // What was put in before the take-over took the rights away is refused all the same.
        if (!anyContent && !HoldsOnlyThePath(current, next))
            return Refused(current, false);
        RunLog(u"STEP", u"Taken over: " + current);
        // One folder taken over sets the state for the whole path, also when the folders below it
        // pass or are created.
        outcome.State = TFolderState::TakenOver;
    }

    std::vector<std::u16string> created;
    for (; missing < chain.size(); ++missing) {
        const std::u16string& current = chain[missing];
        bool made = false;
        try {
            // Failure comes in two forms: an exception is passed on unchanged, and false is looked
            // into below. Either way the folders made so far are removed.
            made = access.CreateProgramFolder(current);
        } catch (const Exception&) {
            RemoveCreated(created);
            throw;
        }
        if (!made) {
            RemoveCreated(created);
            // Someone made it in the moment since it was found missing: it is not ours.
            if (files.FileAttributes(current))
                return Refused(current, false);
            throw Exception(u"不能建立目录：" + current);
        }
        // Noted only after it was made here, so RemoveCreated does not touch a folder that was
        // there before.
        created.push_back(current);
    }
    return outcome;
}
