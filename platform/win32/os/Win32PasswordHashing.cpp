/*
 * Derives password hashes and draws random bytes with the Windows cryptography library. Its
 * functions are looked up by name at each call, so a missing library or function becomes an
 * ordinary exception. Failures of the lookup and of the calls themselves are both raised as a text
 * with a status number.
 */
#include "platform/port/PasswordHashing.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "platform/win32/os/Win32SystemLibraries.h"

#include <windows.h>

#include <bcrypt.h>

namespace {

[[noreturn]] void RaiseStatus(std::u16string_view what, NTSTATUS status) {
    throw Exception(Format(u"%s (status 0x%.8x)", {what, static_cast<unsigned>(status)}));
}

// The loader's statuses for a missing library and a missing function.
constexpr auto StatusDllNotFound = static_cast<NTSTATUS>(0xC0000135);
constexpr auto StatusEntryPointNotFound = static_cast<NTSTATUS>(0xC0000139);

NTSTATUS MissingStatus() {
    return GetLastError() == ERROR_MOD_NOT_FOUND ? StatusDllNotFound : StatusEntryPointNotFound;
}

// The function type comes from decltype of the header's declaration, so the pointer's signature
// matches it.
template <typename TFunction> TFunction* Bcrypt(const char* name) {
    return SystemFunction<TFunction>(L"bcrypt.dll", name);
}

} // namespace

TBytes Pbkdf2Sha256(std::string_view password, const TBytes& salt, unsigned iterations,
                    std::size_t length) {
    auto* const open = Bcrypt<decltype(BCryptOpenAlgorithmProvider)>("BCryptOpenAlgorithmProvider");
    auto* const derive = Bcrypt<decltype(BCryptDeriveKeyPBKDF2)>("BCryptDeriveKeyPBKDF2");
    auto* const close =
        Bcrypt<decltype(BCryptCloseAlgorithmProvider)>("BCryptCloseAlgorithmProvider");
    if (!open || !derive || !close)
        RaiseStatus(u"The SHA-256 provider cannot be opened", MissingStatus());
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    // PBKDF2 runs on HMAC, so the provider must be opened with the HMAC flag.
    NTSTATUS status =
        open(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    // An NTSTATUS is signed, and failures are the negative values.
    if (status < 0)
        RaiseStatus(u"The SHA-256 provider cannot be opened", status);
    // The size of this buffer tells the derivation how many bytes to produce.
    TBytes key(length);
    // The API takes non-const buffers that it only reads.
    TBytes secret(password.begin(), password.end());
    TBytes saltCopy(salt);
    status = derive(algorithm, secret.data(), static_cast<ULONG>(secret.size()), saltCopy.data(),
                    static_cast<ULONG>(saltCopy.size()), iterations, key.data(),
                    static_cast<ULONG>(key.size()), 0);
    // Closing and wiping come before the status check, so they happen on a failed derivation too.
    close(algorithm, 0);
    SecureZeroMemory(secret.data(), secret.size());
    if (status < 0)
        RaiseStatus(u"The password hash cannot be computed", status);
    return key;
}

TBytes RandomBytes(std::size_t count) {
    auto* const generate = Bcrypt<decltype(BCryptGenRandom)>("BCryptGenRandom");
    if (!generate)
        RaiseStatus(u"No random bytes are available", MissingStatus());
    TBytes bytes(count);
    // The null provider handle is valid only together with the flag for the system's preferred
    // generator.
    const NTSTATUS status =
        generate(nullptr, bytes.data(), static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (status < 0)
        RaiseStatus(u"No random bytes are available", status);
    return bytes;
}
