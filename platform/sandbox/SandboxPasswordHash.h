#pragma once
// Login passwords are kept as PBKDF2-HMAC-SHA256 of the password's UTF-8 bytes with a random
// salt of their own; the password itself is never stored.

#include "foundation/Text.h"

#include <array>
#include <cstdint>

using TSha256Digest = std::array<std::uint8_t, 32>;

TSha256Digest Sha256(const std::uint8_t* data, std::size_t size);
TBytes Pbkdf2Sha256(const TBytes& password, const TBytes& salt, int iterations);

struct TPasswordHash {
    TBytes Salt;
    TBytes Hash;
    int Iterations = 0;
};

TPasswordHash HashPassword(std::u16string_view password);
// Compares in time that does not depend on where the bytes differ.
bool PasswordMatches(std::u16string_view password, const TPasswordHash& stored);
