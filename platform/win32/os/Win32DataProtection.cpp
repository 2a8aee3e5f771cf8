#include "platform/win32/os/Win32DataProtection.h"

#include "core/Errors.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32SystemLibraries.h"

#include <windows.h>

#include <wincrypt.h>

namespace {

DATA_BLOB Blob(const TBytes& bytes) {
    return {static_cast<DWORD>(bytes.size()), const_cast<BYTE*>(bytes.data())};
}

TBytes Take(DATA_BLOB& blob) {
    TBytes bytes(blob.pbData, blob.pbData + blob.cbData);
    SecureZeroMemory(blob.pbData, blob.cbData);
    LocalFree(blob.pbData);
    return bytes;
}

} // namespace

// Tied to the account that protects: the machine's scope would let every local user recover
// the secret, as the registry values that hold it can be read by all.
TBytes TWin32DataProtection::Protect(const TBytes& secret) {
    auto* const protect =
        SystemFunction<decltype(CryptProtectData)>(L"crypt32.dll", "CryptProtectData");
    DATA_BLOB in = Blob(secret);
    DATA_BLOB out{};
    if (!protect || !protect(&in, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        throw Exception(LastErrorText(u"Cannot protect", u"the secret"));
    return Take(out);
}

TBytes TWin32DataProtection::Unprotect(const TBytes& protectedBytes) {
    auto* const unprotect =
        SystemFunction<decltype(CryptUnprotectData)>(L"crypt32.dll", "CryptUnprotectData");
    DATA_BLOB in = Blob(protectedBytes);
    DATA_BLOB out{};
    if (!unprotect ||
        !unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        throw Exception(LastErrorText(u"Cannot recover", u"the protected secret"));
    return Take(out);
}
