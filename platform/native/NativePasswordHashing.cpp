/*
 * Derives password hashes and random bytes through OpenSSL, raising an exception unless it reports
 * success with 1.
 */
#include "platform/port/PasswordHashing.h"

#include "core/Errors.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

TBytes Pbkdf2Sha256(std::string_view password, const TBytes& salt, unsigned iterations,
                    std::size_t length) {
    TBytes key(length);
    // The result depends on password, salt, iterations and length together, so checking a password
    // later needs the same salt and numbers again.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(length), key.data()) != 1)
        throw Exception(u"The password hash cannot be computed");
    return key;
}

TBytes RandomBytes(std::size_t count) {
    TBytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw Exception(u"No random bytes are available");
    return bytes;
}
