#pragma once
// Protection of secrets that must be stored (passwords), tied to the account that protects them
// on this machine: only a program of the same account on the same machine can recover them.

#include "core/Text.h"
#include "platform/port/Port.h"

class IDataProtection {
public:
    virtual ~IDataProtection() = default;
    virtual TBytes Protect(const TBytes& secret) = 0;
    // Raises an error when the bytes were not protected by this account on this machine or were
    // altered.
    virtual TBytes Unprotect(const TBytes& protectedBytes) = 0;
};
