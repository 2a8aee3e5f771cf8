#include "foundation/unReg_File.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "tests/support/FakeMachine.h"

#include <gtest/gtest.h>

namespace {

constexpr auto HKCU = TRegRoot::CurrentUser;
constexpr auto HKLM = TRegRoot::LocalMachine;

class RegistryOperations : public ::testing::Test, public TFakeMachine {};

} // namespace

TEST_F(RegistryOperations, ReadingAMissingKeyGivesEmptyTextAndCreatesNothing) {
    EXPECT_EQ(RegReadStr(HKCU, u"SoftWare\\Velkor", u"CurLang"), u"");
    EXPECT_FALSE(RegKeyExists(HKCU, u"SoftWare\\Velkor"));
    EXPECT_EQ(Registry.KeyCount(), 0u);
    // Now the key exists and only the value is absent, the second way a read can find nothing; it
    // must give the same empty text.
    Registry.Set(HKCU, u"Software\\Velkor", u"Other", u"x");
    EXPECT_EQ(RegReadStr(HKCU, u"SoftWare\\Velkor", u"CurLang"), u"");
}

TEST_F(RegistryOperations, KeyPathsWithOrWithoutBackslashesNameOneKey) {
    // The first spelling stores the value and the other two must find it already there. If letter
    // case or an outer backslash made a different key, Writes would reach 3.
    for (const char16_t* key :
         {u"SoftWare\\Velkor", u"\\Software\\Velkor", u"\\SOFTWARE\\velkor\\"})
        UserRegWriteStr(key, u"CurLang", u"C");
    EXPECT_EQ(Registry.Writes, 1);
    EXPECT_EQ(UserRegReadStr(u"\\Software\\Velkor\\", u"curlang"), u"C");
    EXPECT_TRUE(RegKeyExists(HKCU, u"Software\\Velkor\\"));
}

TEST_F(RegistryOperations, WritesOnlyWhatDiffersCaseSensitively) {
    RegWriteStr(HKLM, u"SoftWare\\Velkor", u"PCPart", u"C:\\Velkor\\PC");
    RegWriteStr(HKLM, u"SoftWare\\Velkor", u"PCPart", u"C:\\Velkor\\PC");
    EXPECT_EQ(Registry.Writes, 1);
    // A difference in letter case alone is a change of the data, unlike in key and value names, so
    // this call must write.
    RegWriteStr(HKLM, u"SoftWare\\Velkor", u"PCPart", u"c:\\velkor\\pc");
    EXPECT_EQ(Registry.Writes, 2);
    RegWriteInt(HKCU, u"Software\\X", u"LoadBehavior", 3);
    RegWriteInt(HKCU, u"Software\\X", u"LoadBehavior", 3);
    EXPECT_EQ(Registry.Writes, 3);
    // A negative number is stored as its 32-bit two's complement pattern, so -1 reads back as
    // 0xFFFFFFFF.
    RegWriteInt(HKCU, u"Software\\X", u"LoadBehavior", -1);
    EXPECT_EQ(std::get<std::uint32_t>(*Registry.Get(HKCU, u"Software\\X", u"LoadBehavior")),
              0xFFFFFFFFu);
}

TEST_F(RegistryOperations, WritesOpenTheKeyForWritingEvenWhenNothingChanges) {
    Registry.Set(HKLM, u"SoftWare\\Velkor", u"PCPart", u"C:\\Velkor\\PC");
    Registry.DenyWrites(HKLM);
    // The stored text already equals the new one, so no write is needed; the error shows that the
    // key is opened for writing before the values are compared. Reading it afterwards still works.
    EXPECT_THROW(RegWriteStr(HKLM, u"SoftWare\\Velkor", u"PCPart", u"C:\\Velkor\\PC"), Exception);
    EXPECT_THROW(RegWriteInt(HKLM, u"SoftWare\\Velkor", u"N", 1), Exception);
    EXPECT_EQ(RegReadStr(HKLM, u"SoftWare\\Velkor", u"PCPart"), u"C:\\Velkor\\PC");
}

TEST_F(RegistryOperations, ValuesOfTheWrongKindRaise) {
    Registry.Set(HKCU, u"K", u"Number", std::uint32_t{5});
    Registry.Set(HKCU, u"K", u"Text", u"5");
    // Text "5" and number 5 are not converted into each other. The two write functions raise as
    // well, instead of replacing a value of the other kind.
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
    // Counted after the first deletion, so that the comparison covers only the call for the
    // missing key.
    const int writes = Registry.Writes;
    RegDeleteKeyIfExists(HKLM, u"Software\\Nothing");
    EXPECT_EQ(Registry.Writes, writes);
}

namespace {

constexpr std::u16string_view Options16 = u"Software\\Microsoft\\Office\\16.0\\Excel\\Options";
constexpr std::u16string_view Command = u"\"C:\\Velkor\\PC\\Calcpack.xla\"";

class ExcelSettings : public RegistryOperations {
protected:
    std::u16string Text(std::u16string_view key, std::u16string_view name) {
        const auto value = Registry.Get(HKCU, key, name);
        return value ? std::get<std::u16string>(*value) : u"<none>";
    }
    std::size_t ValueCount(std::u16string_view key) { return Registry.Names(HKCU, key).size(); }
};

using TOpenEntries = std::vector<std::pair<std::u16string, std::u16string>>;

} // namespace

TEST_F(ExcelSettings, RegisterCalcpackOpenTakesTheNextOpenName) {
    const struct {
        std::vector<std::u16string> Existing;
        const char16_t* Written;
    } cases[] = {
        {{}, u"OPEN"},
        {{u"DefaultPath"}, u"OPEN"},
        {{u"OPEN"}, u"OPEN1"},
        {{u"OPEN", u"OPEN1"}, u"OPEN2"},
        {{u"OPEN9", u"OPEN10"}, u"OPEN11"},
        {{u"open2", u"Open"}, u"OPEN3"},
        {{u"OPENX"}, u"OPEN"},
        {{u"OPENX", u"OPEN2", u"OPEN1b"}, u"OPEN3"},
    };
    for (const auto& c : cases) {
        RegDeleteKeyIfExists(HKCU, Options16);
        Registry.Set(HKCU, Options16, u"Keep", std::uint32_t{1});
        for (const auto& name : c.Existing)
            Registry.Set(HKCU, Options16, name, u"/R \"C:\\Other\\" + name + u".xla\"");
        const std::string label = TextToUtf8(c.Written);
        // What the installation records first is what is then written.
        EXPECT_EQ(CalcpackOpenEntries(u"C:\\Velkor\\PC"),
                  (TOpenEntries{{std::u16string(Options16), c.Written}}))
            << label;
        RegisterCalcpackOpen(u"C:\\Velkor\\PC");
        EXPECT_EQ(Text(Options16, c.Written), Command) << label;
        EXPECT_EQ(ValueCount(Options16), c.Existing.size() + 2) << label;
        for (const auto& name : c.Existing)
            EXPECT_EQ(Text(Options16, name), u"/R \"C:\\Other\\" + name + u".xla\"") << label;
    }
}

TEST_F(ExcelSettings, RegisterCalcpackOpenRewritesTheEntryThatNamesIt) {
    Registry.Set(HKCU, Options16, u"OPEN", u"other.xla");
    Registry.Set(HKCU, Options16, u"Open3", u"\"D:\\Old\\Calcpack.xla\"");
    Registry.Set(HKCU, Options16, u"OPEN7", u"more.xla");
    EXPECT_EQ(CalcpackOpenEntries(u"C:\\Velkor\\PC"),
              (TOpenEntries{{std::u16string(Options16), u"Open3"}}));
    RegisterCalcpackOpen(u"C:\\Velkor\\PC");
    EXPECT_EQ(Text(Options16, u"OPEN3"), Command);
    EXPECT_EQ(ValueCount(Options16), 3u);
    // Only the exact spelling of the workbook's name counts.
    RegDeleteKeyIfExists(HKCU, Options16);
    Registry.Set(HKCU, Options16, u"OPEN", u"\"D:\\Old\\CALCPACK.XLA\"");
    RegisterCalcpackOpen(u"C:\\Velkor\\PC");
    EXPECT_EQ(Text(Options16, u"OPEN1"), Command);
}

TEST_F(ExcelSettings, AnEntryThatOpensTheWorkbookAlreadyGoesWithTheInstallation) {
    Registry.Set(HKCU, Options16, u"OPEN", u"other.xla");
    Registry.Set(HKCU, Options16, u"OPEN2", u"\"D:\\Old\\Calcpack.xla\"");
    Registry.Set(HKCU, Options16, u"OPEN4", std::u16string(Command));
    Registry.Set(HKCU, Options16, u"OPEN5", u"\"C:\\Velkor\\Other\\Calcpack.xla\"");
    EXPECT_EQ(CalcpackOpenEntries(u"C:\\Velkor\\PC"),
              (TOpenEntries{{std::u16string(Options16), u"OPEN2"},
                            {std::u16string(Options16), u"OPEN4"}}));
    RegisterCalcpackOpen(u"C:\\Velkor\\PC");
    EXPECT_EQ(Text(Options16, u"OPEN2"), Command);
    EXPECT_EQ(Text(Options16, u"OPEN4"), Command);
}

TEST_F(ExcelSettings, RegisterCalcpackOpenServesInstalledVersionsOnly) {
    const std::u16string options11 = u"Software\\Microsoft\\Office\\11.0\\Excel\\Options";
    Registry.Set(HKCU, options11, u"OPEN", u"a.xla");
    Registry.Set(HKCU, Options16, u"Other", u"x");
    Registry.Set(HKCU, u"Software\\Microsoft\\Office\\21.0\\Excel\\Options", u"Other", u"x");
    const std::size_t keys = Registry.KeyCount();
    EXPECT_EQ(CalcpackOpenEntries(u"C:\\Velkor\\PC"),
              (TOpenEntries{{options11, u"OPEN1"}, {std::u16string(Options16), u"OPEN"}}));
    RegisterCalcpackOpen(u"C:\\Velkor\\PC");
    EXPECT_EQ(Text(options11, u"OPEN1"), Command);
    EXPECT_EQ(Text(Options16, u"OPEN"), Command);
    EXPECT_EQ(Text(u"Software\\Microsoft\\Office\\21.0\\Excel\\Options", u"OPEN"), u"<none>");
    EXPECT_EQ(Registry.KeyCount(), keys);
}

TEST_F(ExcelSettings, ClearExcelDisabledItemsEmptiesExistingListsOnly) {
    const std::u16string items14 =
        u"Software\\Microsoft\\Office\\14.0\\Excel\\Resiliency\\DisabledItems";
    Registry.Set(HKCU, items14, u"1A2B", std::vector<std::uint8_t>{1, 2});
    Registry.Set(HKCU, items14, u"3C4D", std::vector<std::uint8_t>{3});
    Registry.Set(HKCU, Options16, u"OPEN", u"a.xla");
    const std::size_t keys = Registry.KeyCount();
    ClearExcelDisabledItems();
    // Only the values go; the emptied key itself stays, and so do the entries under Options.
    EXPECT_TRUE(Registry.HasKey(HKCU, items14));
    EXPECT_EQ(ValueCount(items14), 0u);
    EXPECT_EQ(Text(Options16, u"OPEN"), u"a.xla");
    EXPECT_EQ(Registry.KeyCount(), keys);
    TFakeRegistry empty;
    // Sends the registry calls to the second, empty registry until the end of the scope. It is
    // declared after that registry and so is destroyed before it. With no list to empty, the call
    // must not create any key.
    TPortBinding<IRegistry> binding(empty);
    ClearExcelDisabledItems();
    EXPECT_EQ(empty.KeyCount(), 0u);
}

TEST_F(ExcelSettings, SetSheetlinkAddInKeysNamesAndLoadsTheAddIn) {
    const std::u16string addIn =
        u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin";
    // Plants a machine-wide registration, which the call must remove while it writes the user's
    // own.
    Registry.Set(HKLM, addIn, u"LoadBehavior", std::uint32_t{3});
    SetSheetlinkAddInKeys(u"报表助手", false);
    EXPECT_EQ(Text(addIn, u"FriendlyName"), u"报表助手");
    EXPECT_EQ(Text(addIn, u"Description"), u"报表助手");
    // Get gives an optional, and an empty one never equals a value, so an absent setting fails
    // here too. The explicit std::uint32_t selects the number alternative of the variant.
    EXPECT_EQ(Registry.Get(HKCU, addIn, u"LoadBehavior"), TFakeRegistry::TValue(std::uint32_t{3}));
    EXPECT_EQ(Registry.Get(HKCU, addIn, u"CommandLineSafe"),
              TFakeRegistry::TValue(std::uint32_t{0}));
    EXPECT_EQ(
        Registry.Get(HKCU, u"Software\\Microsoft\\Office\\14.0\\Excel\\Security", u"EnableDEP"),
        TFakeRegistry::TValue(std::uint32_t{0}));
    EXPECT_EQ(Registry.Get(HKCU,
                           u"Software\\Microsoft\\Office\\14.0\\Excel\\Security\\FileValidation",
                           u"EnableOnLoad"),
              TFakeRegistry::TValue(std::uint32_t{0}));
    EXPECT_FALSE(Registry.HasKey(HKLM, addIn));
}

TEST_F(ExcelSettings, SetSheetlinkAddInKeysKeepsNamesWhenAskedOrEmpty) {
    const std::u16string addIn =
        u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin";
    Registry.Set(HKCU, addIn, u"FriendlyName", u"Mine");
    // Each of the two calls must leave the names alone for its own reason, the first because of
    // the flag, the second because the new name is empty. The absent Description is not filled in
    // either, yet LoadBehavior is still written.
    SetSheetlinkAddInKeys(u"报表助手", true);
    SetSheetlinkAddInKeys(u"", false);
    EXPECT_EQ(Text(addIn, u"FriendlyName"), u"Mine");
    EXPECT_EQ(Text(addIn, u"Description"), u"<none>");
    EXPECT_EQ(Registry.Get(HKCU, addIn, u"LoadBehavior"), TFakeRegistry::TValue(std::uint32_t{3}));
}

TEST_F(ExcelSettings, SetSheetlinkAddInKeysIgnoresAMachineKeyItMayNotDelete) {
    const std::u16string addIn =
        u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin";
    Registry.Set(HKLM, addIn, u"LoadBehavior", std::uint32_t{3});
    // Denied only after the key is planted, so the deletion of the machine key is what fails. That
    // failure is swallowed, the key remains, and the user's values are written all the same.
    Registry.DenyWrites(HKLM);
    EXPECT_NO_THROW(SetSheetlinkAddInKeys(u"报表助手", false));
    EXPECT_TRUE(Registry.HasKey(HKLM, addIn));
    EXPECT_EQ(Text(addIn, u"FriendlyName"), u"报表助手");
}
