#pragma once
// Salted, deliberately slow hashes of the passwords that the stand-ins keep (PBKDF2 with
// HMAC-SHA-256) and random salts, from the crypto provider of the platform being built.

#include "core/Text.h"

#include <cstddef>
#include <string_view>

// The derived key of length bytes for the password's bytes; raises an error when the provider
// fails.
TBytes Pbkdf2Sha256(std::string_view password, const TBytes& salt, unsigned iterations,
                    std::size_t length);
// Bytes from the platform's cryptographic random source.
TBytes RandomBytes(std::size_t count);
