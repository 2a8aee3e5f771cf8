#pragma once
// Reversible stand-in for the machine's data protection: a marker, then the secret with every
// byte inverted, so that tests can see that nothing is stored in the clear.

#include "core/Errors.h"
#include "platform/port/DataProtection.h"

class TFakeDataProtection : public IDataProtection {
public:
    TBytes Protect(const TBytes& secret) override {
        TBytes out{'P', 'R', 'O', 'T'};
        for (auto b : secret)
            out.push_back(static_cast<std::uint8_t>(~b));
        return out;
    }
    TBytes Unprotect(const TBytes& protectedBytes) override {
        if (protectedBytes.size() < 4 ||
            !std::equal(protectedBytes.begin(), protectedBytes.begin() + 4, "PROT"))
            throw Exception(u"The data is invalid.");
        TBytes out;
        for (auto it = protectedBytes.begin() + 4; it != protectedBytes.end(); ++it)
            out.push_back(static_cast<std::uint8_t>(~*it));
        return out;
    }
};
