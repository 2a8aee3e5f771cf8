#pragma once
// Shell links through the shell's link object (IShellLinkW) and its persist-file interface.

#include "platform/port/ShellLinks.h"

class TWin32ShellLinks : public IShellLinks {
public:
    void Save(std::u16string_view linkFile, const TShellLink& link) override;
    TShellLink Read(std::u16string_view linkFile) override;
};
