// The record trusted only in the product's folder that only administrators change, and the
// refusal told in the person's language.
#include "uninstaller/FolderTrust.h"

#include "core/Text.h"
#include "tests/support/RemovalFixture.h"
#include "uninstaller/UninstallRun.h"

#include <gtest/gtest.h>

#include <functional>

using ProductRemoval = TRemovalTest;

TEST_F(ProductRemoval, TheRecordIsTrustedOnlyInTheProductsFolderThatOnlyAdministratorsChange) {
    TFolderRules others = TFakeAccessControl::AdministratorsOnly();
    others.Rules.push_back({u"S-1-5-32-545", 0x001301BF, true, true, true, false});
    TFolderRules anyone = TFakeAccessControl::AdministratorsOnly();
    anyone.Rules.push_back({u"S-1-5-32-545", rightsFullControl, true, true, true, false});
    // The folder that holds the install folder: a drive root natively ("T:\\").
    std::u16string Above = Folder.substr(0, Folder.find_last_of(u'\\'));
    if (Above.size() == 2)
        Above += u"\\";
    struct TCase {
        const char* Name;
        std::function<void()> Arrange;
        int Exit;
        std::u16string Message; // the start of the first box, empty: the question
    };
    const std::vector<TCase> cases = {
        {"the entry names this folder", [] {}, ueRemoved, {}},
        {"the entry names it in other letters",
         [&] { Registry.Set(HKLM, EntryKey, u"InstallLocation", UpperCase(Folder) + u"\\"); },
         ueRemoved,
         {}},
        {"the entry names another folder",
         [&] { Registry.Set(HKLM, EntryKey, u"InstallLocation", Temp / u"Other"); }, ueNotRun,
         u"The folder " + Folder + u" is not where this product is installed"},
        {"the entry names a folder inside",
         [&] { Registry.Set(HKLM, EntryKey, u"InstallLocation", In(u"Icon")); }, ueNotRun,
         u"The folder " + Folder + u" is not where this product is installed"},
        {"no entry, the product key names this folder",
         [&] { RegDeleteKeyIfExists(HKLM, EntryKey); },
         ueRemoved,
         {}},
        {"no entry, the product key names another folder",
         [&] {
             RegDeleteKeyIfExists(HKLM, EntryKey);
             Registry.Set(HKLM, u"SoftWare\\Velkor", u"PCPart", Temp / u"Other");
         },
         ueNotRun, u"The folder " + Folder + u" is not where this product is installed"},
        {"nothing says where the product is",
         [&] {
             RegDeleteKeyIfExists(HKLM, EntryKey);
             RegDeleteKeyIfExists(HKLM, u"SoftWare\\Velkor");
         },
         ueNotRun, u"The folder " + Folder + u" is not where this product is installed"},
        {"others can change the folder", [&] { AccessControl.Set(Folder, others); }, ueNotRun,
         u"Others than administrators can change the folder " + Folder},
        {"others can rename a folder on the way", [&] { AccessControl.Set(Above, anyone); },
         ueNotRun, u"Others than administrators can change the folder " + Above},
        {"a volume without rules",
         [&] {
             AccessControl.Set(Folder, others);
             AccessControl.Keeps = false;
         },
         ueRemoved,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Install();
        AccessControl.Ruled.clear();
        AccessControl.Keeps = true;
        Log.clear();
        // Answers a refused run leaves unused go with its boxes.
        TScriptedMessageBoxes boxes;
        TPortBinding<IMessageBoxes> boxesBinding(boxes);
        boxes.Answer(idYes);
        boxes.Answer(idNo);
        c.Arrange();
        EXPECT_EQ(RunUninstall({}, Options()), c.Exit);
        ASSERT_FALSE(boxes.Shown().empty());
        if (c.Message.empty()) {
            EXPECT_EQ(boxes.Shown()[0].Flags, mbYesNo | mbIconQuestion);
        } else {
            EXPECT_TRUE(boxes.Shown()[0].Text.starts_with(c.Message))
                << TextToUtf8(boxes.Shown()[0].Text);
            EXPECT_EQ(boxes.Shown().size(), 1u);
        }
        const bool removed = c.Exit == ueRemoved;
        EXPECT_EQ(Exists(In(u"Hubcore.dll")), !removed);
        EXPECT_EQ(Services.Find(u"TabveroSvc_ToDo") == nullptr, removed);
        EXPECT_EQ(Exists(InstallRecordPath(Folder)), !removed);
        const bool warned = std::any_of(Log.begin(), Log.end(), [&](const auto& line) {
            return line.first == u"WARNING" && line.second.find(Folder) != std::u16string::npos;
        });
        EXPECT_EQ(warned, !AccessControl.Keeps);
    }
}

TEST_F(ProductRemoval, TheRefusalIsToldInThePersonsLanguage) {
    Registry.Set(HKLM, EntryKey, u"InstallLocation", Temp / u"Other");
    for (const auto& [flag, text] :
         {std::pair{u"A", u"文件夹 " + Folder + u" 不是本产品的安装位置，未删除任何内容。"},
          std::pair{u"B", u"資料夾 " + Folder + u" 不是本產品的安裝位置，未刪除任何內容。"}}) {
        Registry.Set(HKCU, u"SoftWare\\Velkor", u"CurLang", std::u16string(flag));
        ClearLangLoaded();
        Boxes.Clear();
        EXPECT_EQ(RunUninstall({}, Options()), ueNotRun);
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Shown()[0].Text, text);
    }
}
