#pragma once
// Access rules of folders through the Win32 security API.

#include <windows.h>

#include "platform/port/AccessControl.h"

class TWin32AccessControl : public IAccessControl {
public:
    bool KeepsRules(std::u16string_view path) override;
    bool CreateProgramFolder(std::u16string_view folder) override;
    void ApplyProgramFolderRules(std::u16string_view folder) override;
    TFolderRules FolderRules(std::u16string_view folder) override;
};

// The security descriptor of a program folder: owner Administrators and the access list of a
// program folder, protected from the parent's rules.
class TProgramFolderDescriptor {
public:
    TProgramFolderDescriptor();
    ~TProgramFolderDescriptor();
    TProgramFolderDescriptor(const TProgramFolderDescriptor&) = delete;
    TProgramFolderDescriptor& operator=(const TProgramFolderDescriptor&) = delete;

    PSECURITY_DESCRIPTOR Get() { return &FDescriptor; }
    PACL Dacl() const { return FAcl; }
    PSID Owner() { return FOwner; }

private:
    SECURITY_DESCRIPTOR FDescriptor{};
    PACL FAcl = nullptr;
    BYTE FOwner[SECURITY_MAX_SID_SIZE] = {};
};

// The owner and the rules of a security descriptor's access list; raises an error with the
// subject's name when they cannot be read.
TFolderRules DescriptorRules(PSECURITY_DESCRIPTOR descriptor, std::u16string_view subject);
