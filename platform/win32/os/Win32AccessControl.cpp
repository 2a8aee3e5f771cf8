/*
 * Gives folders a fixed owner and access list, and reads such rules back. TProgramFolderDescriptor
 * builds both parts; CreateProgramFolder passes them to CreateDirectoryW, while
 * ApplyProgramFolderRules writes them onto an existing folder. In the other direction FolderRules
 * fetches a folder's descriptor and DescriptorRules turns it into TFolderRules. KeepsRules tells
 * whether a volume stores rules, partly by reading back a probe folder through FolderRules. A
 * directory that cannot be created comes back as false, whereas rules that cannot be read or
 * written throw.
 */
#include <windows.h>

#include "platform/win32/os/Win32AccessControl.h"

#include "core/Errors.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <aclapi.h>
#include <sddl.h>

#include <string>

namespace {

// Memory the security functions allocate, freed at the end.
class TLocalMemory {
public:
    TLocalMemory() = default;
    ~TLocalMemory() {
        if (FMemory)
            LocalFree(FMemory);
    }
    TLocalMemory(const TLocalMemory&) = delete;
    TLocalMemory& operator=(const TLocalMemory&) = delete;
    // Gives the address of the held pointer, first for the system to fill and later to read it
    // back. One object serves one allocation: a second write would lose the first block.
    template <class T> T** Out() { return reinterpret_cast<T**>(&FMemory); }

private:
    HLOCAL FMemory = nullptr;
};

// A well-known account of this machine.
struct TWellKnownSid {
    BYTE Bytes[SECURITY_MAX_SID_SIZE] = {};
    explicit TWellKnownSid(WELL_KNOWN_SID_TYPE type) {
        DWORD size = sizeof Bytes;
        if (!CreateWellKnownSid(type, nullptr, Bytes, &size))
            throw Exception(LastErrorText(u"Cannot name", u"a built-in account"));
    }
};

EXPLICIT_ACCESS_W Grant(TWellKnownSid& sid, DWORD rights) {
    EXPLICIT_ACCESS_W entry{};
    entry.grfAccessPermissions = rights;
    entry.grfAccessMode = SET_ACCESS;
    entry.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    // With TRUSTEE_IS_SID this field holds a SID pointer, not text. The entry only borrows it, so
    // the SID must live until the access list has been built.
    entry.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid.Bytes);
    return entry;
}

std::u16string FolderError(const std::u16string& what, const std::u16string& folder, DWORD code) {
    return what + u" " + folder + u": " + SysErrorMessage(code);
}

std::u16string SidText(PSID sid) {
    TLocalMemory text;
    if (!ConvertSidToStringSidW(sid, text.Out<wchar_t>()))
        throw Exception(LastErrorText(u"Cannot read", u"an account of an access rule"));
    // FromW's result is built before the destructor of text frees the system's string.
    return FromW(*text.Out<wchar_t>());
}

// Lets an administrator set Administrators as the owner of a folder that someone else owns.
// Rights the token does not hold stay off; setting the owner then fails with its own error.
void EnableOwnershipRights() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return;
    // The first right allows a change of owner that the folder's access list does not grant; the
    // second allows an owner other than the caller to be set. Both stay enabled in the process
    // token afterwards.
    for (const wchar_t* name : {L"SeTakeOwnershipPrivilege", L"SeRestorePrivilege"}) {
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        if (LookupPrivilegeValueW(nullptr, name, &privileges.Privileges[0].Luid))
            AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    }
    CloseHandle(token);
}

} // namespace

TProgramFolderDescriptor::TProgramFolderDescriptor() {
    // The descriptor stores only pointers to the owner and the access list, so both are kept as
    // members beside it.
    DWORD ownerSize = sizeof FOwner;
    if (!CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, FOwner, &ownerSize))
        throw Exception(LastErrorText(u"Cannot name", u"a built-in account"));
    TWellKnownSid administrators(WinBuiltinAdministratorsSid);
    TWellKnownSid system(WinLocalSystemSid);
    TWellKnownSid users(WinBuiltinUsersSid);
    EXPLICIT_ACCESS_W entries[] = {Grant(administrators, rightsFullControl),
                                   Grant(system, rightsFullControl),
                                   Grant(users, rightsReadAndExecute)};
    // The new list holds copies of the SIDs, so the local ones may go when the constructor ends.
    const DWORD code = SetEntriesInAclW(3, entries, nullptr, &FAcl);
    if (code != ERROR_SUCCESS)
        throw Exception(u"Cannot make the access rules of a program folder: " +
                        SysErrorMessage(code));
    // SE_DACL_PROTECTED keeps the parent folder's inheritable entries out of the list.
    if (!InitializeSecurityDescriptor(&FDescriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorOwner(&FDescriptor, FOwner, FALSE) ||
        !SetSecurityDescriptorDacl(&FDescriptor, TRUE, FAcl, FALSE) ||
        !SetSecurityDescriptorControl(&FDescriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED)) {
        // The text is taken before LocalFree can change the last error. The list must be freed
        // here because the destructor does not run when a constructor throws.
        const std::u16string reason =
            LastErrorText(u"Cannot make the access rules of", u"a program folder");
        LocalFree(FAcl);
        throw Exception(reason);
    }
}

TProgramFolderDescriptor::~TProgramFolderDescriptor() {
    LocalFree(FAcl);
}

TFolderRules DescriptorRules(PSECURITY_DESCRIPTOR descriptor, std::u16string_view subject) {
    TFolderRules rules;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    BOOL present = FALSE, defaulted = FALSE, ownerDefaulted = FALSE;
    // This pointer and the owner point into the descriptor, so they are not freed here and are
    // valid only as long as it is.
    PACL dacl = nullptr;
    PSID owner = nullptr;
    if (!GetSecurityDescriptorControl(descriptor, &control, &revision) ||
        !GetSecurityDescriptorOwner(descriptor, &owner, &ownerDefaulted) ||
        !GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted))
        throw Exception(LastErrorText(u"Cannot read the access rules of", subject));
    if (owner)
        rules.Owner = SidText(owner);
    rules.Protected = (control & SE_DACL_PROTECTED) != 0;
    // No access list at all lets everyone in: it has no rules to list.
    if (!present || !dacl)
        return rules;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(dacl, i, &entry))
            throw Exception(LastErrorText(u"Cannot read the access rules of", subject));
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        // Other entry types can have a different layout, so they are left out of the result.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE && header->AceType != ACCESS_DENIED_ACE_TYPE)
            continue;
        // Allowed and denied entries share one layout.
        auto* ace = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        TAccessRule rule;
        // SidStart is only the first part of the SID, which runs on past the structure; its
        // address is the SID's address.
        rule.Sid = SidText(&ace->SidStart);
        rule.Rights = ace->Mask;
        rule.Allows = header->AceType == ACCESS_ALLOWED_ACE_TYPE;
        rule.Inherited = (header->AceFlags & INHERITED_ACE) != 0;
        // Both flags are needed: an entry passed on to files but not to subfolders gives false.
        rule.PassedToContent = (header->AceFlags & (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE)) ==
                               (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE);
        // Such an entry does not apply to the folder itself, only to what inherits from it.
        rule.InheritOnly = (header->AceFlags & INHERIT_ONLY_ACE) != 0;
        rules.Rules.push_back(rule);
    }
    return rules;
}

namespace {

// Whether a protected access list given to a new folder is there when it is read again. A
// system that only plays Windows (Wine) claims access rules for its volumes but keeps none: it
// answers with rules made from the Unix file mode. Asked once, with a folder of its own in the
// temporary folder, which goes again.
bool SystemKeepsRules() {
    // The initialiser runs once and later calls reuse its answer. When no probe can be made the
    // answer is true, which leaves the decision to the volume's own flag.
    static const bool keeps = [] {
        wchar_t temp[MAX_PATH + 1] = {};
        if (!GetTempPathW(MAX_PATH, temp))
            return true;
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        // The P after D: marks the list as protected, which is the property read back below.
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
                L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)", SDDL_REVISION_1, &descriptor, nullptr))
            return true;
        SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
        std::wstring probe;
        bool made = false;
        // CreateDirectoryW fails on a name that exists, so a clash leads to the next attempt, and
        // the folder removed at the end is one made here.
        for (unsigned attempt = 0; attempt < 16 && !made; ++attempt) {
            probe = std::wstring(temp) + L"acl-probe-" + std::to_wstring(GetCurrentProcessId()) +
                    L"-" + std::to_wstring(GetTickCount()) + L"-" + std::to_wstring(attempt);
            made = CreateDirectoryW(probe.c_str(), &attributes);
        }
        LocalFree(descriptor);
        if (!made)
            return true;
        bool kept = false;
        try {
            kept = TWin32AccessControl().FolderRules(FromW(probe.c_str())).Protected;
        } catch (const Exception&) {
            // Rules that cannot be read count as not kept. Catching the exception here also lets
            // the probe folder be removed.
            kept = false;
        }
        RemoveDirectoryW(probe.c_str());
        return kept;
    }();
    return keeps;
}

} // namespace

bool TWin32AccessControl::KeepsRules(std::u16string_view path) {
    const std::u16string name(path);
    wchar_t volume[MAX_PATH + 1] = {};
    DWORD flags = 0;
    if (!GetVolumePathNameW(W(name), volume, MAX_PATH) ||
        !GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0))
        throw Exception(LastErrorText(u"Cannot tell whether the volume keeps access rules:", name));
    // A volume without persistent access lists, such as FAT, gives false without the probe being
    // made.
    return (flags & FILE_PERSISTENT_ACLS) != 0 && SystemKeepsRules();
}

bool TWin32AccessControl::CreateProgramFolder(std::u16string_view folder) {
    TProgramFolderDescriptor descriptor;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.Get(), FALSE};
    // The rules are in force from the moment the folder exists. If it exists already, the call
    // returns false and its rules stay as they were.
    return CreateDirectoryW(W(std::u16string(folder)), &attributes);
}

// The owner first: as the owner the administrators may then replace the access list, which
// the one who made the folder may have closed to them.
void TWin32AccessControl::ApplyProgramFolderRules(std::u16string_view folder) {
    const std::u16string path(folder);
    TProgramFolderDescriptor descriptor;
    EnableOwnershipRights();
    DWORD code = SetNamedSecurityInfoW(const_cast<LPWSTR>(W(path)), SE_FILE_OBJECT,
                                       OWNER_SECURITY_INFORMATION, descriptor.Owner(), nullptr,
                                       nullptr, nullptr);
    if (code != ERROR_SUCCESS)
        throw Exception(FolderError(u"Cannot take over", path, code));
    // Only the list is passed, not the descriptor's control bits, so the flag has to ask for
    // protection again. The inheritable entries also spread to what the folder already contains.
    code = SetNamedSecurityInfoW(const_cast<LPWSTR>(W(path)), SE_FILE_OBJECT,
                                 DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                 nullptr, nullptr, descriptor.Dacl(), nullptr);
    if (code != ERROR_SUCCESS)
        throw Exception(FolderError(u"Cannot set the access rules of", path, code));
}

TFolderRules TWin32AccessControl::FolderRules(std::u16string_view folder) {
    const std::u16string path(folder);
    TLocalMemory descriptor;
    const DWORD code = GetNamedSecurityInfoW(
        W(path), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
        nullptr, nullptr, nullptr, descriptor.Out<void>());
    if (code != ERROR_SUCCESS)
        throw Exception(FolderError(u"Cannot read the access rules of", path, code));
    // The rules are copied out before the system's block is freed on return.
    return DescriptorRules(*descriptor.Out<void>(), path);
}
