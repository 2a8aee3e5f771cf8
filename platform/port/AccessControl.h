#pragma once
// Access rules of folders: giving a folder that the installer creates the rules of a program
// folder, and reading a folder's rules back.

#include "platform/port/Port.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Accounts as the security identifiers that every Windows machine has.
inline constexpr std::u16string_view sidAdministrators = u"S-1-5-32-544";
inline constexpr std::u16string_view sidLocalSystem = u"S-1-5-18";
inline constexpr std::u16string_view sidUsers = u"S-1-5-32-545";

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

    bool operator==(const TAccessRule&) const = default;
};

struct TFolderRules {
    // The folder takes no rules from its parent.
    bool Protected = false;
    std::vector<TAccessRule> Rules;

    bool operator==(const TFolderRules&) const = default;
};

// The rules of a program folder, as ApplyProgramFolderRules leaves them.
inline TFolderRules ProgramFolderRules() {
    return {true,
            {{std::u16string(sidAdministrators), rightsFullControl, true, false, true},
             {std::u16string(sidLocalSystem), rightsFullControl, true, false, true},
             {std::u16string(sidUsers), rightsReadAndExecute, true, false, true}}};
}

class IAccessControl {
public:
    virtual ~IAccessControl() = default;
    // Replaces the folder's rules by those of a program folder, passed to everything inside it:
    // Administrators and SYSTEM full control, Users read and execute, nothing taken from the
    // parent folder. Raises an error naming the folder when they cannot be set.
    virtual void ApplyProgramFolderRules(std::u16string_view folder) = 0;
    // The folder's rules as they are now; raises an error naming the folder when it cannot
    // read them.
    virtual TFolderRules FolderRules(std::u16string_view folder) = 0;
};
