#pragma once
// The Windows registry through the Win32 API, in the process's own view or, for a 64-bit test
// program, in the 32-bit view.

#include "platform/port/Registry.h"

class TWin32Registry : public IRegistry {
public:
    explicit TWin32Registry(TRegView view) : FView(view) {}

    std::unique_ptr<IRegistryKey> OpenKey(TRegRoot root, std::u16string_view path,
                                          bool fullAccessCreate) override;
    void DeleteKeyTree(TRegRoot root, std::u16string_view path) override;

private:
    TRegView FView;
};
