// Windows data protection as the stored passwords use it.
#include "core/Errors.h"
#include "platform/win32/os/Win32DataProtection.h"
#include "platform/win32/os/Win32SystemLibraries.h"

#include <windows.h>

#include <wincrypt.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The flags word of a protected blob: after its version, the provider, the master key's version
// and the master key.
constexpr std::size_t FlagsOffset = 4 + 16 + 4 + 16;

std::uint32_t BlobFlags(const TBytes& blob) {
    std::uint32_t flags = 0;
    if (blob.size() >= FlagsOffset + 4)
        std::memcpy(&flags, blob.data() + FlagsOffset, 4);
    return flags;
}

TBytes ProtectedInMachineScope(const TBytes& secret) {
    DATA_BLOB in{static_cast<DWORD>(secret.size()), const_cast<BYTE*>(secret.data())};
    DATA_BLOB out{};
    auto* const protect =
        SystemFunction<decltype(CryptProtectData)>(L"crypt32.dll", "CryptProtectData");
    if (!protect || !protect(&in, L"", nullptr, nullptr, nullptr,
                             CRYPTPROTECT_LOCAL_MACHINE | CRYPTPROTECT_UI_FORBIDDEN, &out))
        return {};
    TBytes bytes(out.pbData, out.pbData + out.cbData);
    LocalFree(out.pbData);
    return bytes;
}

} // namespace

TEST(WindowsDataProtection, RoundTripsWithoutKeepingTheSecretInTheClear) {
    TWin32DataProtection protection;
    const TBytes secret{'p', 'a', '"', ';', '=', 0xD6, 0xD0};
    const TBytes stored = protection.Protect(secret);
    EXPECT_EQ(std::search(stored.begin(), stored.end(), secret.begin(), secret.end()),
              stored.end());
    EXPECT_EQ(protection.Unprotect(stored), secret);
    TBytes altered = stored;
    altered.back() ^= 0x01;
    EXPECT_THROW(protection.Unprotect(altered), Exception);
    EXPECT_THROW(protection.Unprotect({1, 2, 3}), Exception);
}

// A secret in the machine's scope can be recovered by every account of the machine; one
// account's own cannot. A system with one account (Wine) cannot show the difference, but the
// blob says which scope it was made in.
TEST(WindowsDataProtection, SecretsAreTiedToTheAccountNotToTheMachine) {
    const TBytes secret{'s', 'a', 'p', 'w'};
    const std::uint32_t machineFlags = BlobFlags(ProtectedInMachineScope(secret));
    if (!(machineFlags & CRYPTPROTECT_LOCAL_MACHINE))
        GTEST_SKIP() << "this system does not write the scope into the blob";
    TWin32DataProtection protection;
    EXPECT_FALSE(BlobFlags(protection.Protect(secret)) & CRYPTPROTECT_LOCAL_MACHINE);
}
