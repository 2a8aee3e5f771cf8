#pragma once
// Protection of secrets that must be stored (passwords), tied to this machine: only a program
// on the same machine can recover them.

#include "core/Text.h"
#include "platform/port/Port.h"

class IDataProtection {
public:
    virtual ~IDataProtection() = default;
    virtual TBytes Protect(const TBytes& secret) = 0;
    // Raises an error when the bytes were not protected on this machine or were altered.
    virtual TBytes Unprotect(const TBytes& protectedBytes) = 0;
};
