#pragma once
// Access rules of folders: creating a folder with the rules of a program folder, taking over an
// existing folder (owner and rules), reading a folder's owner and rules back, and whether a
// volume keeps access rules at all.

#include "platform/port/Port.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Accounts as the security identifiers that every Windows machine has.
inline constexpr std::u16string_view sidAdministrators = u"S-1-5-32-544";
inline constexpr std::u16string_view sidLocalSystem = u"S-1-5-18";
inline constexpr std::u16string_view sidUsers = u"S-1-5-32-545";
// The account that owns the system's own files.
inline constexpr std::u16string_view sidTrustedInstaller =
    u"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";

// Rights on a folder and its files, with the Windows values.
inline constexpr std::uint32_t rightsFullControl = 0x001F01FF;    // FILE_ALL_ACCESS
inline constexpr std::uint32_t rightsReadAndExecute = 0x001200A9; // generic read and execute

// One entry of a folder's access list.
struct TAccessRule {
    std::u16string Sid; // "S-1-5-32-544"
    std::uint32_t Rights = 0;
    bool Allows = true;           // false: the entry denies the rights
    bool Inherited = false;       // came from the parent folder
    bool PassedToContent = false; // applies to the subfolders and files as well
    bool InheritOnly = false;     // applies only to what is inside, not to the folder itself

    bool operator==(const TAccessRule&) const = default;
};

struct TFolderRules {
    // The owner's account; the owner may always change the rules.
    std::u16string Owner;
    // The folder takes no rules from its parent.
    bool Protected = false;
    std::vector<TAccessRule> Rules;

    bool operator==(const TFolderRules&) const = default;
};

// The rules of a program folder, as ApplyProgramFolderRules leaves them.
inline TFolderRules ProgramFolderRules() {
    return {std::u16string(sidAdministrators),
            true,
            {{std::u16string(sidAdministrators), rightsFullControl, true, false, true},
             {std::u16string(sidLocalSystem), rightsFullControl, true, false, true},
             {std::u16string(sidUsers), rightsReadAndExecute, true, false, true}}};
}

class IAccessControl {
public:
    virtual ~IAccessControl() = default;
    // Whether the volume that holds the path keeps access rules on its files and folders (a
    // FAT volume, a network drive of another kind of system keep none). Raises an error naming
    // the path when the system cannot tell.
    virtual bool KeepsRules(std::u16string_view path) = 0;
    // Creates one folder with the owner and rules of a program folder in one step, so that no
    // one else ever holds it with other rules. Its parent must exist and the folder must not:
    // false when the system refuses it. Raises an error naming the folder when the rules
    // cannot be made.
    virtual bool CreateProgramFolder(std::u16string_view folder) = 0;
    // Takes the folder over: owner Administrators and the rules of a program folder, passed to
    // everything inside it: Administrators and SYSTEM full control, Users read and execute,
    // nothing taken from the parent folder. Raises an error naming the folder when they cannot
    // be set.
    virtual void ApplyProgramFolderRules(std::u16string_view folder) = 0;
    // The folder's owner and rules as they are now; raises an error naming the folder when it
    // cannot read them.
    virtual TFolderRules FolderRules(std::u16string_view folder) = 0;
};
