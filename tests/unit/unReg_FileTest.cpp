/*
 * Checks the registry helpers for reading, writing, testing and deleting against a fake registry.
 * The fixture's binding puts that fake behind the IRegistry port, so the helpers reach it without
 * being handed it. Tests seed keys with Set, call the helpers, then judge by the results and by
 * the fake's write counter.
 */
#include "foundation/unReg_File.h"
#include "foundation/Errors.h"
#include "tests/fakes/FakeRegistry.h"

#include <gtest/gtest.h>

namespace {

constexpr auto HKCU = TRegRoot::CurrentUser;
constexpr auto HKLM = TRegRoot::LocalMachine;

class RegistryOperations : public ::testing::Test {
protected:
    TFakeRegistry Registry;
    // The binding refers to Registry, so it is declared second and destroyed first.
    TPortBinding<IRegistry> Binding{Registry};
};

} // namespace

TEST_F(RegistryOperations, ReadingAMissingKeyGivesEmptyTextAndCreatesNothing) {
    EXPECT_EQ(RegReadStr(HKCU, u"SoftWare\\Velkor", u"CurLang"), u"");
    EXPECT_FALSE(RegKeyExists(HKCU, u"SoftWare\\Velkor"));
    EXPECT_EQ(Registry.KeyCount(), 0u);
    // The key now exists but lacks CurLang, so the second read covers a missing value rather than
    // a missing key.
    Registry.Set(HKCU, u"Software\\Velkor", u"Other", u"x");
    EXPECT_EQ(RegReadStr(HKCU, u"SoftWare\\Velkor", u"CurLang"), u"");
}

TEST_F(RegistryOperations, KeyPathsWithOrWithoutBackslashesNameOneKey) {
    for (const char16_t* key :
         {u"SoftWare\\Velkor", u"\\Software\\Velkor", u"\\SOFTWARE\\velkor\\"})
        UserRegWriteStr(key, u"CurLang", u"C");
    // The three spellings carry the same text, so only the first call has something to write and
    // the count stays at 1.
    EXPECT_EQ(Registry.Writes, 1);
    EXPECT_EQ(UserRegReadStr(u"\\Software\\Velkor\\", u"curlang"), u"C");
    EXPECT_TRUE(RegKeyExists(HKCU, u"Software\\Velkor\\"));
}

TEST_F(RegistryOperations, WritesOnlyWhatDiffersCaseSensitively) {
    RegWriteStr(HKLM, u"SoftWare\\Velkor", u"PCPart", u"C:\\Velkor\\PC");
    RegWriteStr(HKLM, u"SoftWare\\Velkor", u"PCPart", u"C:\\Velkor\\PC");
    EXPECT_EQ(Registry.Writes, 1);
    RegWriteStr(HKLM, u"SoftWare\\Velkor", u"PCPart", u"c:\\velkor\\pc");
    EXPECT_EQ(Registry.Writes, 2);
    RegWriteInt(HKCU, u"Software\\X", u"LoadBehavior", 3);
    RegWriteInt(HKCU, u"Software\\X", u"LoadBehavior", 3);
    EXPECT_EQ(Registry.Writes, 3);
    RegWriteInt(HKCU, u"Software\\X", u"LoadBehavior", -1);
    // The value is held as an unsigned 32-bit number, so -1 wraps to 0xFFFFFFFF.
    EXPECT_EQ(std::get<std::uint32_t>(*Registry.Get(HKCU, u"Software\\X", u"LoadBehavior")),
              0xFFFFFFFFu);
}

TEST_F(RegistryOperations, WritesOpenTheKeyForWritingEvenWhenNothingChanges) {
    Registry.Set(HKLM, u"SoftWare\\Velkor", u"PCPart", u"C:\\Velkor\\PC");
    Registry.DenyWrites(HKLM);
    // The text equals the stored one, so the exception must come from opening the key and not from
    // a needed write.
    EXPECT_THROW(RegWriteStr(HKLM, u"SoftWare\\Velkor", u"PCPart", u"C:\\Velkor\\PC"), Exception);
    EXPECT_THROW(RegWriteInt(HKLM, u"SoftWare\\Velkor", u"N", 1), Exception);
    EXPECT_EQ(RegReadStr(HKLM, u"SoftWare\\Velkor", u"PCPart"), u"C:\\Velkor\\PC");
}

TEST_F(RegistryOperations, ValuesOfTheWrongKindRaise) {
    Registry.Set(HKCU, u"K", u"Number", std::uint32_t{5});
    Registry.Set(HKCU, u"K", u"Text", u"5");
    EXPECT_THROW(RegReadStr(HKCU, u"K", u"Number"), Exception);
    EXPECT_THROW(RegWriteStr(HKCU, u"K", u"Number", u"5"), Exception);
    EXPECT_THROW(RegWriteInt(HKCU, u"K", u"Text", 5), Exception);
}

TEST_F(RegistryOperations, DeletingAKeyTakesItsSubkeysAndIgnoresAMissingOne) {
    Registry.Set(HKLM, u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin\\Sub",
                 u"v", u"x");
    RegDeleteKeyIfExists(HKLM,
                         u"\\SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin");
    EXPECT_FALSE(RegKeyExists(
        HKLM, u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin\\Sub"));
    EXPECT_TRUE(RegKeyExists(HKLM, u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins"));
    // Seeding and deleting may already have counted, so only a change from here on matters.
    const int writes = Registry.Writes;
    RegDeleteKeyIfExists(HKLM, u"Software\\Nothing");
    EXPECT_EQ(Registry.Writes, writes);
}
