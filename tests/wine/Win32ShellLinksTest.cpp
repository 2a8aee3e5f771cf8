// The Win32 shell-link adapter under Wine: real link files in a folder of the test.
#include "platform/win32/com/Win32ShellLinks.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class Win32ShellLinks : public ::testing::Test {
protected:
    TWin32ShellLinks Links;
    TTempFolder Temp;

    void ExpectRead(const std::u16string& file, const TShellLink& expected) {
        const TShellLink link = Links.Read(file);
        EXPECT_EQ(link.Target, expected.Target);
        EXPECT_EQ(link.Arguments, expected.Arguments);
        EXPECT_EQ(link.WorkingFolder, expected.WorkingFolder);
        EXPECT_EQ(link.IconLocation, expected.IconLocation);
        EXPECT_EQ(link.IconIndex, expected.IconIndex);
    }
};

TEST_F(Win32ShellLinks, LinksReadBackAsTheyWereSaved) {
    SaveFileBytes(Temp / u"Deskpad.exe", {'M', 'Z'});
    const struct {
        std::u16string file;
        TShellLink link;
    } cases[] = {
        {Temp / u"Excel客户端.lnk", {Temp / u"Deskpad.exe", u"", Temp.Path(), u"", 0}},
        {Temp / u"填报助手 (带参数).lnk",
         {Temp / u"Deskpad.exe", u"/mode \"报表 1\"", Temp.Path(), Temp / u"Deskpad.exe", 2}},
        // The target is written before it exists: the pipeline writes links and files in
        // either order.
        {Temp / u"Tabvero使用手册.lnk",
         {Temp / u"缺少\\Guidebook.chm", u"", Temp / u"缺少\\", u"", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TextToUtf8(c.file));
        Links.Save(c.file, c.link);
        ExpectRead(c.file, c.link);
    }
    // Nothing is left beside the links.
    EXPECT_EQ(Temp.Files().FindFiles(Temp / u"*.new").size(), 0u);
    EXPECT_EQ(Temp.Files().FindFiles(Temp / u"*.lnk").size(), 3u);
}

TEST_F(Win32ShellLinks, SavingReplacesWhatHasTheLinksName) {
    const std::u16string file = Temp / u"系统设置工具.lnk";
    const TShellLink first{Temp / u"Old.exe", u"-old", Temp.Path(), u"", 0};
    const TShellLink second{Temp / u"Hostpanel.exe", u"", Temp.Path(), u"", 0};
    Links.Save(file, first);
    Links.Save(file, second);
    ExpectRead(file, second);
    // A file of that name that is no link at all.
    SaveFileBytes(file, {'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 'n', 'k'});
    EXPECT_NE(ErrorOf([&] { Links.Read(file); }), u"(no error)");
    Links.Save(file, first);
    ExpectRead(file, first);
}

TEST_F(Win32ShellLinks, ALinkThatCannotBeWrittenOrReadRaisesAnErrorNamingIt) {
    SaveFileBytes(Temp / u"afile", {'x'});
    const TShellLink link{Temp / u"Deskpad.exe", u"", Temp.Path(), u"", 0};
    const std::u16string unwritable[] = {
        Temp / u"没有的文件夹\\Excel客户端.lnk", // the folder does not exist
        Temp / u"afile\\Excel客户端.lnk",        // a file stands where the folder should be
    };
    for (const auto& file : unwritable) {
        SCOPED_TRACE(TextToUtf8(file));
        const std::u16string error = ErrorOf([&] { Links.Save(file, link); });
        EXPECT_NE(error.find(file), std::u16string::npos) << TextToUtf8(error);
        EXPECT_FALSE(Temp.Files().FileExists(file));
    }
    const std::u16string missing = Temp / u"不在.lnk";
    EXPECT_NE(ErrorOf([&] { Links.Read(missing); }).find(missing), std::u16string::npos);
}

} // namespace
