#pragma once
// Access rules of folders through the Win32 security API.

#include "platform/port/AccessControl.h"

class TWin32AccessControl : public IAccessControl {
public:
    void ApplyProgramFolderRules(std::u16string_view folder) override;
    TFolderRules FolderRules(std::u16string_view folder) override;
};
