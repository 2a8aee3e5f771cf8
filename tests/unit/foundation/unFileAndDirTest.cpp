/*
 * Checks the folder, shell and bundle helpers on real files in a temporary folder, while system
 * paths, the folder picker and program starts are answered by a fake shell. The bundle tests build
 * their input byte by byte, save it beside the target folder and unpack it from there. Unpacking
 * empties the target's files first and then writes entry by entry, so an error in a later entry
 * leaves the earlier ones on disk. Several tests rely on this by looking for the first entry after
 * a failure.
 */
#include "foundation/unFileAndDir.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/FileSystem.h"
#include "tests/support/FakeMachine.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FolderOperations : public ::testing::Test, public TFakeMachine {
protected:
    TTempFolder Temp;

    // The text may contain NUL bytes, since its length is taken from the view.
    void Write(std::u16string_view name, std::string_view text = "x") {
        SaveFileBytes(Temp / name, TBytes(text.begin(), text.end()));
    }
    std::string Read(std::u16string_view name) {
        const TBytes bytes = LoadFileBytes(Temp / name);
        return std::string(bytes.begin(), bytes.end());
    }
    // True for folders as well as files.
    bool Exists(std::u16string_view name) {
        return Temp.Files().FileAttributes(Temp / name).has_value();
    }
};

// A file bundle written byte by byte: name length, name, data length, data.
class TBundle {
public:
    // Writes a well-formed entry, whose length field matches its name.
    TBundle& Entry(std::string_view name, std::string_view data) {
        return Raw(static_cast<std::uint32_t>(name.size()), name, data);
    }
    // The stated name length is independent of the name itself, so a test can write a length that
    // does not fit. The data length is always the true one.
    TBundle& Raw(std::uint32_t nameLength, std::string_view name, std::string_view data) {
        Le32(nameLength);
        FBytes.insert(FBytes.end(), name.begin(), name.end());
        Le32(static_cast<std::uint32_t>(data.size()));
        FBytes.insert(FBytes.end(), data.begin(), data.end());
        return *this;
    }
    // Drops the given number of bytes from the end to imitate a truncated file; cut must not
    // exceed the size.
    TBytes Bytes(std::size_t cut = 0) const {
        return TBytes(FBytes.begin(), FBytes.end() - static_cast<std::ptrdiff_t>(cut));
    }

private:
    TBytes FBytes;
    // Writes the lowest byte first: 300, which is 0x12C, becomes 2C 01 00 00.
    void Le32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            FBytes.push_back(static_cast<std::uint8_t>(v >> shift));
    }
};

class Bundles : public FolderOperations {
protected:
    // Temp belongs to the base class and is therefore ready when this is set. The trailing
    // backslash lets tests append names directly.
    std::u16string Target = Temp / u"unpacked\\";

    // The bundle lies outside the target, so emptying the target cannot remove it.
    void Unpack(const TBundle& bundle, std::size_t cut = 0) {
        SaveFileBytes(Temp / u"bundle.bin", bundle.Bytes(cut));
        UnpackBundle(Temp / u"bundle.bin", Target);
    }
};

} // namespace

TEST_F(FolderOperations, SystemAndCommonAppDataFoldersTakeTheirSeparators) {
    EXPECT_EQ(GetSystemDir(), u"C:\\Windows\\system32\\");
    Shell.SystemPath = u"C:\\WINNT\\System32\\";
    // A backslash that is already there is not doubled.
    EXPECT_EQ(GetSystemDir(), u"C:\\WINNT\\System32\\");
    Shell.Folders[TSpecialFolder::CommonAppData] = u"C:\\ProgramData\\";
    // Unlike the system folder, this one comes back without a trailing backslash, so callers have
    // to add one before a file name.
    EXPECT_EQ(GetCommonAppDataDir(), u"C:\\ProgramData");
    Shell.Folders[TSpecialFolder::CommonAppData] = u"C:\\ProgramData";
    EXPECT_EQ(GetCommonAppDataDir(), u"C:\\ProgramData");
}

TEST_F(FolderOperations, DeleteFolderFilesTakesMatchingFilesOnly) {
    for (const char16_t* name : {u"a.tmp", u"B.TMP", u"keep.dat"})
        Write(name);
    // The folder's own name matches the pattern, yet it and its contents must stay. The pattern
    // ignores case, as B.TMP shows.
    ASSERT_TRUE(Temp.Files().CreateFolder(Temp / u"sub.tmp"));
    Write(u"sub.tmp\\inner.tmp");
    DeleteFolderFiles(Temp.Path(), u"*.tmp");
    EXPECT_FALSE(Exists(u"a.tmp"));
    EXPECT_FALSE(Exists(u"B.TMP"));
    EXPECT_TRUE(Exists(u"keep.dat"));
    EXPECT_TRUE(Exists(u"sub.tmp\\inner.tmp"));
}

TEST_F(FolderOperations, DeleteFolderKeepsSubfoldersAndSaysWhetherTheFolderWent) {
    const std::u16string folder = Temp / u"work\\";
    // A folder that does not exist gives false, not an error.
    EXPECT_FALSE(DeleteFolder(folder));
    ForceFolder(folder + u"sub");
    Write(u"work\\a.txt");
    Write(u"work\\b");
    // False does not mean that nothing happened: the files are gone, including the one without an
    // extension, and the subfolder alone keeps the folder alive.
    EXPECT_FALSE(DeleteFolder(folder));
    EXPECT_FALSE(Exists(u"work\\a.txt"));
    EXPECT_FALSE(Exists(u"work\\b"));
    EXPECT_TRUE(Exists(u"work\\sub"));
    ASSERT_TRUE(Temp.Files().RemoveFolder(folder + u"sub"));
    Write(u"work\\c.txt");
    EXPECT_TRUE(DeleteFolder(folder));
    EXPECT_FALSE(Exists(u"work"));
}

TEST_F(FolderOperations, DeleteFolderIgnoresAFileItCannotDelete) {
    ForceFolder(Temp / u"work");
    Write(u"work\\locked.txt");
    const auto locked = Temp.HostPath() / "work" / "locked.txt";
    const auto write = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                       std::filesystem::perms::others_write;
    // Without write permission the file counts as one that cannot be deleted. The failure shows
    // only in the result; nothing is thrown.
    std::filesystem::permissions(locked, write, std::filesystem::perm_options::remove);
    EXPECT_FALSE(DeleteFolder(Temp / u"work\\"));
    EXPECT_TRUE(Exists(u"work\\locked.txt"));
    // The permission is given back so the file can be removed along with the temporary folder.
    std::filesystem::permissions(locked, write, std::filesystem::perm_options::add);
}

TEST_F(FolderOperations, ForceFolderMakesEveryMissingParent) {
    ForceFolder(Temp / u"a\\b\\c\\");
    EXPECT_TRUE(Temp.Files().DirectoryExists(Temp / u"a\\b\\c"));
    // An existing folder is no error, with or without the trailing backslash.
    ForceFolder(Temp / u"a\\b\\c");
    ForceFolder(Temp / u"a\\b\\d");
    EXPECT_TRUE(Temp.Files().DirectoryExists(Temp / u"a\\b\\d"));
}

TEST_F(FolderOperations, ForceFolderFailureNamesTheFolderInChinese) {
    Write(u"file.txt");
    // A file stands where a parent folder is needed. The message names the whole requested path,
    // not the part that failed.
    const std::u16string folder = Temp / u"file.txt\\sub";
    try {
        ForceFolder(folder);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"不能建立目录：" + folder);
    }
    EXPECT_THROW(ForceFolder(u""), Exception);
}

TEST_F(FolderOperations, SelectFolderGivesThePathWithoutTrailingBackslash) {
    // The first answer is a chosen folder, the second a cancelled picker, which must leave the
    // variable as it was.
    Shell.BrowserAnswers = {u"C:\\Data\\Velkor\\", std::nullopt};
    std::u16string folder = u"unchanged";
    EXPECT_TRUE(SelectFolder(u"选择安装目录", folder));
    EXPECT_EQ(folder, u"C:\\Data\\Velkor");
    EXPECT_FALSE(SelectFolder(u"选择安装目录", folder));
    EXPECT_EQ(folder, u"C:\\Data\\Velkor");
    EXPECT_EQ(Shell.BrowserCaptions,
              (std::vector<std::u16string>{u"选择安装目录", u"选择安装目录"}));
}

TEST_F(FolderOperations, RunAndWaitStartsThroughTheShellAndWaits) {
    Shell.Startable = {u"net"};
    int waited = 0;
    Shell.WhileWaiting = [&] { ++waited; };
    EXPECT_TRUE(RunAndWait(u"net", u" stop w3svc", SW_HIDE));
    EXPECT_FALSE(RunAndWait(u"C:\\missing.exe", u"", SW_SHOWNORMAL));
    // The failed start is recorded too, but there is nothing to wait for.
    EXPECT_EQ(waited, 1);
    ASSERT_EQ(Shell.Starts.size(), 2u);
    EXPECT_EQ(Shell.Starts[0].File, u"net");
    // The parameters are passed on as given, leading space included.
    EXPECT_EQ(Shell.Starts[0].Parameters, u" stop w3svc");
    EXPECT_EQ(Shell.Starts[0].ShowCommand, SW_HIDE);
    EXPECT_TRUE(Shell.Starts[0].Waited);
}

TEST_F(Bundles, EveryEntryLandsInTheFreshlyEmptiedFolder) {
    ForceFolder(Target + u"old");
    Write(u"unpacked\\stale.txt");
    // The third name fills 12 bytes but ends at its first NUL, giving "short"; the explicit length
    // keeps the bytes after the NUL in the string. The last entry has 70000 bytes, more than a
    // 16-bit length could hold.
    Unpack(TBundle()
               .Entry("MAINTABLE", "rows")
               .Entry("empty.dat", "")
               .Raw(12, std::string("short\0junk!!", 12), "cut at NUL")
               .Entry("big.dat", std::string(70000, 'z')));
    EXPECT_FALSE(Exists(u"unpacked\\stale.txt"));
    EXPECT_TRUE(Exists(u"unpacked\\old")); // a subfolder is not removed with the files
    EXPECT_EQ(Read(u"unpacked\\MAINTABLE"), "rows");
    EXPECT_EQ(Read(u"unpacked\\empty.dat"), "");
    EXPECT_EQ(Read(u"unpacked\\short"), "cut at NUL");
    EXPECT_EQ(Read(u"unpacked\\big.dat"), std::string(70000, 'z'));
}

TEST_F(Bundles, NamesAreReadInTheAnsiCodePage) {
    try {
        // A trial file shows whether such names can be stored here at all; if not, the test is
        // skipped.
        SaveFileBytes(Temp / u"中文探针", {});
    } catch (const Exception&) {
        GTEST_SKIP() << "this machine's file system takes no Chinese file names";
    }
    Unpack(TBundle().Entry(TextToAnsi(u"中文.txt"), "text"));
    EXPECT_EQ(Read(u"unpacked\\中文.txt"), "text");
}

TEST_F(Bundles, AnEmptyFileIsAnEmptyBundle) {
    Unpack(TBundle());
    // The target folder is created even when there is nothing to put in it.
    EXPECT_TRUE(Temp.Files().DirectoryExists(Target));
    EXPECT_TRUE(Temp.Files().FindFiles(Target + u"*").empty());
}

TEST_F(Bundles, AnEmptyNameCancelsSilently) {
    EXPECT_THROW(Unpack(TBundle().Entry("a", "1").Raw(0, "", "data")), EAbort);
    // Three bytes are stated, but the name ends at the leading NUL and so counts as empty.
    EXPECT_THROW(Unpack(TBundle().Raw(3, std::string("\0bc", 3), "data")), EAbort);
    EXPECT_FALSE(Exists(u"unpacked\\a"));
}

TEST_F(Bundles, NamesLongerThanTheirFieldFail) {
    // 4 + 252 = 256 bytes is the longest name field accepted; one more byte fails.
    const std::string field = "full" + std::string(252, '\0');
    Unpack(TBundle().Entry(field, "ok"));
    EXPECT_EQ(Read(u"unpacked\\full"), "ok");
    try {
        Unpack(TBundle().Entry("first", "1").Entry(field + "x", "2"));
        FAIL() << "no error";
    } catch (const EAbort&) {
        // An empty name cancels with EAbort, but a name that is too long must be reported as a
        // real error.
        FAIL() << "silent cancellation";
    } catch (const Exception&) {
    }
    EXPECT_EQ(Read(u"unpacked\\first"), "1"); // what was written stays
}

TEST_F(Bundles, NamesThatLeaveTheFolderFail) {
    // This file lies one level above the target, where "..\victim.txt" would lead.
    Write(u"victim.txt", "safe");
    for (const char* name :
         {"..\\victim.txt", "../victim.txt", "a\\..\\..\\victim.txt", "\\victim.txt", "/victim.txt",
          "C:victim.txt", "C:\\victim.txt", "...\\victim.txt", "x.txt:stream"}) {
        // The names climb out through "..", start at a root or drive, consist of dots alone in one
        // part, or carry a colon. The entry before them is still written.
        EXPECT_THROW(Unpack(TBundle().Entry("first", "1").Entry(name, "overwritten")), Exception)
            << name;
        EXPECT_EQ(Read(u"unpacked\\first"), "1") << name;
        EXPECT_EQ(Read(u"victim.txt"), "safe") << name;
    }
    Unpack(TBundle().Entry("a..b.txt", "dots inside a name are fine"));
    EXPECT_TRUE(Exists(u"unpacked\\a..b.txt"));
}

TEST_F(Bundles, ABundleThatEndsInsideAnEntryFails) {
    const TBundle bundle = TBundle().Entry("whole", "12345").Entry("part", "67890");
    // The second entry takes 4 + 4 + 4 + 5 = 17 bytes. Cuts of 1, 3 and 5 shorten or remove its
    // data, 8 and 9 its data length, 13 its name, and 15 leaves half of its name length. A cut of
    // 17 is left out because it would give a complete bundle with one entry.
    for (std::size_t cut : {1u, 3u, 5u, 8u, 9u, 13u, 15u}) {
        EXPECT_THROW(Unpack(bundle, cut), Exception) << cut;
        EXPECT_EQ(Read(u"unpacked\\whole"), "12345");
    }
    EXPECT_THROW(UnpackBundle(Temp / u"missing.bin", Target), Exception);
}
