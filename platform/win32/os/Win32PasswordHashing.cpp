#include "platform/port/PasswordHashing.h"

#include "core/Errors.h"
#include "core/Format.h"

#include <windows.h>

#include <bcrypt.h>

namespace {

[[noreturn]] void RaiseStatus(std::u16string_view what, NTSTATUS status) {
    throw Exception(Format(u"%s (status 0x%.8x)", {what, static_cast<unsigned>(status)}));
}

} // namespace

TBytes Pbkdf2Sha256(std::string_view password, const TBytes& salt, unsigned iterations,
                    std::size_t length) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    NTSTATUS status = BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                  BCRYPT_ALG_HANDLE_HMAC_FLAG);
    if (status < 0)
        RaiseStatus(u"The SHA-256 provider cannot be opened", status);
    TBytes key(length);
    // The API takes non-const buffers that it only reads.
    TBytes secret(password.begin(), password.end());
    TBytes saltCopy(salt);
    status = BCryptDeriveKeyPBKDF2(algorithm, secret.data(), static_cast<ULONG>(secret.size()),
                                   saltCopy.data(), static_cast<ULONG>(saltCopy.size()), iterations,
                                   key.data(), static_cast<ULONG>(key.size()), 0);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    SecureZeroMemory(secret.data(), secret.size());
    if (status < 0)
        RaiseStatus(u"The password hash cannot be computed", status);
    return key;
}

TBytes RandomBytes(std::size_t count) {
    TBytes bytes(count);
    const NTSTATUS status = BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(count),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (status < 0)
        RaiseStatus(u"No random bytes are available", status);
    return bytes;
}
