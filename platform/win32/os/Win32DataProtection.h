#pragma once
// Windows data protection in machine scope, without user interface.

#include "platform/port/DataProtection.h"

class TWin32DataProtection : public IDataProtection {
public:
    TBytes Protect(const TBytes& secret) override;
    TBytes Unprotect(const TBytes& protectedBytes) override;
};
