// Windows data protection as the stored passwords use it.
#include "core/Errors.h"
#include "platform/win32/os/Win32DataProtection.h"

#include <gtest/gtest.h>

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
