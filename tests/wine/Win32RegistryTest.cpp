// The Win32 registry adapter against the real (Wine) registry, through the registry operations.
#include <windows.h>

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/unReg_File.h"
#include "platform/win32/os/Win32Registry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A key of its own for every test (tests run side by side), removed before and after in both
// roots and both views.
class Win32Registry : public ::testing::Test {
protected:
    TWin32Registry Registry{TRegView::Process};
    // Makes Registry the one that the free functions such as RegReadStr work on. It is declared
    // after Registry, so it is gone before the adapter it refers to.
    TPortBinding<IRegistry> Binding{Registry};
    std::u16string Key =
        u"Software\\VelkorTest-" +
        Utf8ToText(::testing::UnitTest::GetInstance()->current_test_info()->name());

    // Removing the key beforehand clears what an interrupted run may have left, since its
    // destructor would not have run.
    Win32Registry() { RemoveKey(); }
    ~Win32Registry() override { RemoveKey(); }

    void RemoveKey() {
        for (const auto view : {TRegView::Process, TRegView::Registry32}) {
            TWin32Registry registry(view);
            // Stands in for the fixture's binding until the end of this pass, so the deletions
            // below act in the view of the loop.
            TPortBinding<IRegistry> binding(registry);
            for (const auto root : {TRegRoot::CurrentUser, TRegRoot::LocalMachine})
                RegDeleteKeyIfExists(root, Key);
        }
    }

    // Whether a raw Win32 open of the key succeeds with the given view flag.
    static bool RawKeyExists(HKEY root, const std::u16string& path, REGSAM view) {
        // Goes past the adapter, so that the adapter's choice of view is checked by something
        // other than itself. A flag of 0 means the program's own view, and a failure of whatever
        // kind counts as "not there".
        HKEY key;
        if (RegOpenKeyExW(root, reinterpret_cast<const wchar_t*>(path.c_str()), 0, KEY_READ | view,
                          &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
};

} // namespace

TEST_F(Win32Registry, TextsAndNumbersInBothRoots) {
    for (const auto root : {TRegRoot::CurrentUser, TRegRoot::LocalMachine}) {
        // Reading from a missing key gives empty text, and the next check shows that the read did
        // not create the key.
        EXPECT_EQ(RegReadStr(root, Key, u"PCPart"), u"");
        EXPECT_FALSE(RegKeyExists(root, Key));
        // Backslashes around the path are ignored: the following lines leave them out and reach
        // the same key.
        RegWriteStr(root, u"\\" + Key + u"\\", u"PCPart", u"C:\\Velkor\\PC 安装");
        RegWriteStr(root, Key, u"Empty", u"");
        RegWriteInt(root, Key, u"LoadBehavior", -1);
        // Key names match regardless of case, and so do value names, as the read of "pcpart"
        // shows.
        EXPECT_TRUE(RegKeyExists(root, UpperCase(Key)));
        EXPECT_EQ(RegReadStr(root, Key, u"pcpart"), u"C:\\Velkor\\PC 安装");
        EXPECT_EQ(RegReadStr(root, Key, u"Empty"), u"");
        auto key = Registry.OpenKey(root, Key, false);
        ASSERT_TRUE(key);
        // The number is stored as 32 bits and read back unsigned, so -1 becomes 0xFFFFFFFF.
        EXPECT_EQ(key->ReadInteger(u"LoadBehavior"), 0xFFFFFFFFu);
        EXPECT_EQ(key->ValueKind(u"LoadBehavior"), TRegValueKind::DWord);
        EXPECT_EQ(key->ValueKind(u"Missing"), std::nullopt);
        auto names = key->ValueNames();
        // The registry promises no order of its values, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::u16string>{u"Empty", u"LoadBehavior", u"PCPart"}));
    }
}

TEST_F(Win32Registry, ValuesOfTheWrongKindRaise) {
    RegWriteInt(TRegRoot::CurrentUser, Key, u"Number", 5);
    RegWriteStr(TRegRoot::CurrentUser, Key, u"Text", u"5");
    HKEY raw;
    // The binary value is written by a raw call, to have a kind that is neither text nor number.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(Key.c_str()), 0,
                            KEY_SET_VALUE, &raw),
              ERROR_SUCCESS);
    const BYTE blob[] = {1, 2, 3};
    RegSetValueExW(raw, L"Blob", 0, REG_BINARY, blob, sizeof blob);
    RegCloseKey(raw);
    EXPECT_THROW(RegReadStr(TRegRoot::CurrentUser, Key, u"Number"), Exception);
    EXPECT_THROW(RegReadStr(TRegRoot::CurrentUser, Key, u"Blob"), Exception);
    // A write does not change the kind of an existing value: text over a number raises an error,
    // and so does a number over text.
    EXPECT_THROW(RegWriteStr(TRegRoot::CurrentUser, Key, u"Number", u"5"), Exception);
    EXPECT_THROW(RegWriteInt(TRegRoot::CurrentUser, Key, u"Text", 5), Exception);
    auto key = Registry.OpenKey(TRegRoot::CurrentUser, Key, false);
    EXPECT_EQ(key->ValueKind(u"Blob"), TRegValueKind::Other);
    EXPECT_THROW(key->ReadInteger(u"Text"), Exception);
    EXPECT_THROW(key->WriteString(u"Text", u"6"), Exception); // opened for reading only
}

TEST_F(Win32Registry, DeletingAKeyTakesItsSubkeys) {
    // Writing creates the missing keys along the path, here Key, A and B.
    RegWriteStr(TRegRoot::CurrentUser, Key + u"\\A\\B", u"v", u"x");
    RegWriteStr(TRegRoot::CurrentUser, Key + u"\\C", u"v", u"x");
    RegWriteStr(TRegRoot::CurrentUser, Key, u"v", u"x");
    RegDeleteKeyIfExists(TRegRoot::CurrentUser, Key);
    EXPECT_FALSE(RegKeyExists(TRegRoot::CurrentUser, Key));
    EXPECT_TRUE(RegKeyExists(TRegRoot::CurrentUser, u"Software"));
    // Deleting a key that is already gone is no error here, whereas the adapter's own
    // DeleteKeyTree raises one.
    RegDeleteKeyIfExists(TRegRoot::CurrentUser, Key);
    EXPECT_THROW(Registry.DeleteKeyTree(TRegRoot::CurrentUser, Key), Exception);
}

// A 64-bit program reaches the 32-bit view only when it asks for it; for a 32-bit program (on
// 32-bit Windows, or on 64-bit Windows under WoW64) the 32-bit view is its own view.
TEST_F(Win32Registry, TheThirtyTwoBitViewOfTheMachineRoot) {
    constexpr bool cProgramIs64Bit = sizeof(void*) == 8;
    TWin32Registry registry32(TRegView::Registry32);
    {
        // Bound only within this block, so the later reads through the free functions use the
        // program's own view again.
        TPortBinding<IRegistry> binding(registry32);
        RegWriteStr(TRegRoot::LocalMachine, Key, u"PCPart", u"C:\\Velkor\\PC");
        EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine, Key, u"PCPart"), u"C:\\Velkor\\PC");
    }
    EXPECT_TRUE(RawKeyExists(HKEY_LOCAL_MACHINE, Key, KEY_WOW64_32KEY));
    if (cProgramIs64Bit) {
        // On 64-bit Windows the 32-bit view of Software is stored under WOW6432Node, where a
        // 64-bit program finds it without a view flag.
        EXPECT_TRUE(RawKeyExists(HKEY_LOCAL_MACHINE,
                                 StringReplace(Key, u"Software\\", u"Software\\WOW6432Node\\"), 0));
    }
    // A 64-bit program must not see the key in its own view. A 32-bit program sees it, because
    // both views are the same one.
    EXPECT_EQ(RegKeyExists(TRegRoot::LocalMachine, Key), !cProgramIs64Bit);
    EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine, Key, u"PCPart"),
              cProgramIs64Bit ? u"" : u"C:\\Velkor\\PC");
    {
        TPortBinding<IRegistry> binding(registry32);
        RegDeleteKeyIfExists(TRegRoot::LocalMachine, Key);
        EXPECT_FALSE(RegKeyExists(TRegRoot::LocalMachine, Key));
    }
    EXPECT_FALSE(RawKeyExists(HKEY_LOCAL_MACHINE, Key, KEY_WOW64_32KEY));
}

TEST_F(Win32Registry, CalcpackAndDisabledItemsOnTheRealRegistry) {
    // The test prefix has no Office: this version's keys are the test's own.
    const std::u16string office = u"Software\\Microsoft\\Office\\19.0";
    // These keys lie outside Key, so the fixture does not remove them; the test clears them itself
    // before and after.
    RegDeleteKeyIfExists(TRegRoot::CurrentUser, office);
    const std::u16string options = office + u"\\Excel\\Options";
    const std::u16string items = office + u"\\Excel\\Resiliency\\DisabledItems";
    // The pair 9 and 10 tells numeric order from text order. By number the highest is 10, so the
    // new entry becomes OPEN11. By text OPEN9 would come last, and the next entry, OPEN10, would
    // overwrite ten.xla.
    RegWriteStr(TRegRoot::CurrentUser, options, u"OPEN9", u"nine.xla");
    RegWriteStr(TRegRoot::CurrentUser, options, u"OPEN10", u"ten.xla");
    RegWriteStr(TRegRoot::CurrentUser, items, u"1A", u"x");
    // A second kind of value, so that clearing is shown not to depend on the kind.
    RegWriteInt(TRegRoot::CurrentUser, items, u"2B", 1);
    ClearExcelDisabledItems();
    RegisterCalcpackOpen(u"C:\\Velkor\\PC");
    EXPECT_EQ(RegReadStr(TRegRoot::CurrentUser, options, u"OPEN11"),
              u"\"C:\\Velkor\\PC\\Calcpack.xla\"");
    EXPECT_EQ(RegReadStr(TRegRoot::CurrentUser, options, u"OPEN10"), u"ten.xla");
    // The values go but the key stays, or OpenKey would have nothing to return.
    EXPECT_TRUE(Registry.OpenKey(TRegRoot::CurrentUser, items, false)->ValueNames().empty());
    RegDeleteKeyIfExists(TRegRoot::CurrentUser, office);
}
