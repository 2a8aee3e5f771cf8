#pragma once
// The stand-ins keep a password as PBKDF2-HMAC-SHA256 of its UTF-8 bytes with a random salt of
// its own, derived by the platform's crypto provider; the password itself is never stored.

#include "core/Text.h"

#include <string_view>

struct TPasswordHash {
    TBytes Salt;
    TBytes Hash;
    unsigned Iterations = 0;
};

constexpr std::size_t cPasswordHashBytes = 32;

TPasswordHash HashPassword(std::u16string_view password, unsigned iterations);
// Compares in time that does not depend on where the bytes differ. A stored hash that no
// derivation can match (no iterations, a hash of another length) matches nothing.
bool PasswordMatches(std::u16string_view password, const TPasswordHash& stored);
