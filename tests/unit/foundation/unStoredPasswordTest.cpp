/*
 * Checks that a stored password reads back unchanged, and that values of the earlier form are
 * still readable.
 */
#include "foundation/unStoredPassword.h"
#include "core/Base64.h"
#include "core/Errors.h"
#include "tests/support/FakeMachine.h"

#include <gtest/gtest.h>

namespace {

class StoredPassword : public ::testing::Test, public TFakeMachine {};

TEST_F(StoredPassword, PasswordsAreStoredProtectedAndReadBack) {
    for (const std::u16string password : {u"s3cret", u"p]=1;'\"x", u"密码", u"A"}) {
        const std::u16string stored = StorePassword(password);
        EXPECT_TRUE(stored.starts_with(sProtectedPasswordPrefix));
        EXPECT_EQ(stored.find(password), std::u16string::npos);
        // Past the three-character prefix, the text must differ from the plain Base64 of the
        // password, so encoding alone would not pass.
        EXPECT_NE(stored.substr(3), EncodeBase64(password));
        EXPECT_EQ(ReadStoredPassword(stored), password);
    }
    EXPECT_EQ(StorePassword(u""), u"");
    EXPECT_EQ(ReadStoredPassword(u""), u"");
}

TEST_F(StoredPassword, EarlierValuesLoseTheirFirstTwoCharacters) {
    EXPECT_EQ(ReadStoredPassword(u"AA" + EncodeBase64(u"s3cret")), u"s3cret");
    EXPECT_EQ(ReadStoredPassword(u"xy" + EncodeBase64(u"密码")), u"密码");
    // Too short to hold the two leading characters, so the result is empty and not an error.
    EXPECT_EQ(ReadStoredPassword(u"A"), u"");
}

TEST_F(StoredPassword, AlteredProtectedBytesAreAnError) {
    // Valid Base64 behind the prefix, but not protected bytes: it must raise, not come back as the
    // password.
    EXPECT_THROW(ReadStoredPassword(u"DP:" + EncodeBase64(u"s3cret")), Exception);
}

} // namespace
