// The platform's file-system adapter on a real temporary folder: the native one with a mapped
// drive letter, the Win32 one (under Wine) with the folder's real Windows path.
#include "platform/port/FileSystem.h"
#include "core/Errors.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// Each test runs in a fixture object of its own, so names such as plain.txt can be used again
// without one test seeing another's files. Files is a reference obtained from Temp, so Temp has to
// stay declared before it.
class FileSystem : public ::testing::Test {
protected:
    TTempFolder Temp;
    IFileSystem& Files = Temp.Files();

    void Write(std::u16string_view name, std::string_view text) {
        SaveFileBytes(Temp / name, TBytes(text.begin(), text.end()));
    }
    std::string Read(std::u16string_view name) {
        const TBytes bytes = LoadFileBytes(Temp / name);
        return std::string(bytes.begin(), bytes.end());
    }
    // The same place as Temp / name, but spelled for the C++ library. Tests use it to set
    // permissions and make links without going through the adapter they check.
    fs::path Host(std::u16string_view name) const { return Temp.HostPath() / fs::path(name); }
    void SetReadOnly(std::u16string_view name, bool readOnly) {
        // Clearing the three write bits together is what makes the file read-only; remove and add
        // leave the other permission bits as they are.
        const auto write =
            fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        fs::permissions(Host(name), write,
                        readOnly ? fs::perm_options::remove : fs::perm_options::add);
    }
    std::vector<std::u16string> Found(std::u16string_view mask) {
        std::vector<std::u16string> names;
        for (const auto& entry : Files.FindFiles(Temp / mask))
            names.push_back(entry.Name);
        // A folder lists its entries in no fixed order, so the names are sorted before they are
        // compared. The order goes by character code: A.DAT comes before b.dat, and c.txt before
        // cc.txt because the dot is lower than a letter.
        std::sort(names.begin(), names.end());
        return names;
    }
};

using Names = std::vector<std::u16string>;

} // namespace

TEST_F(FileSystem, AttributesTellFoldersFilesAndReadOnlyFiles) {
    Write(u"plain.txt", "x");
    Write(u"locked.txt", "x");
    SetReadOnly(u"locked.txt", true);
    ASSERT_TRUE(Files.CreateFolder(Temp / u"sub"));
    // A missing name gives an empty result instead of attributes. The lines below may dereference
    // theirs because the file or folder was created just above.
    EXPECT_FALSE(Files.FileAttributes(Temp / u"missing.txt"));
    EXPECT_TRUE(*Files.FileAttributes(Temp / u"sub") & faDirectory);
    EXPECT_FALSE(*Files.FileAttributes(Temp / u"plain.txt") & (faDirectory | faReadOnly));
    // Masking both bits and comparing with one proves two things at once: the file is read-only,
    // and it is not a folder.
    EXPECT_EQ(*Files.FileAttributes(Temp / u"locked.txt") & (faDirectory | faReadOnly), faReadOnly);
    // Windows refuses to delete a read-only file, so the flag must not outlast the test.
    SetReadOnly(u"locked.txt", false);
}

TEST_F(FileSystem, FoldersAreCreatedOneAtATimeAndRemovedOnlyWhenEmpty) {
    // The parent folder a does not exist yet and is not created on the way, so the call fails. The
    // same path succeeds below once a is there.
    EXPECT_FALSE(Files.CreateFolder(Temp / u"a\\b"));
    EXPECT_TRUE(Files.CreateFolder(Temp / u"a"));
    EXPECT_FALSE(Files.CreateFolder(Temp / u"a"));
    EXPECT_TRUE(Files.CreateFolder(Temp / u"a\\b"));
    EXPECT_TRUE(Files.DirectoryExists(Temp / u"a\\b\\"));
    // Folder a still holds b. The removals have to go from the inside out, and a trailing
    // backslash does not matter to them.
    EXPECT_FALSE(Files.RemoveFolder(Temp / u"a"));
    EXPECT_TRUE(Files.RemoveFolder(Temp / u"a\\b\\"));
    EXPECT_TRUE(Files.RemoveFolder(Temp / u"a"));
    EXPECT_FALSE(Files.RemoveFolder(Temp / u"a"));
    EXPECT_FALSE(Files.DirectoryExists(Temp / u"a"));
}

TEST_F(FileSystem, RemoveFileRefusesFoldersReadOnlyAndMissingFiles) {
    Write(u"plain.txt", "x");
    Write(u"locked.txt", "x");
    SetReadOnly(u"locked.txt", true);
    Files.CreateFolder(Temp / u"sub");
    EXPECT_TRUE(Files.RemoveFile(Temp / u"plain.txt"));
    EXPECT_FALSE(Files.FileExists(Temp / u"plain.txt"));
    EXPECT_FALSE(Files.RemoveFile(Temp / u"plain.txt"));
    EXPECT_FALSE(Files.RemoveFile(Temp / u"sub"));
    // The refusal leaves the file in place. The same call succeeds once the flag is off, which
    // shows that the flag was the reason.
    EXPECT_FALSE(Files.RemoveFile(Temp / u"locked.txt"));
    EXPECT_TRUE(Files.FileExists(Temp / u"locked.txt"));
    SetReadOnly(u"locked.txt", false);
    EXPECT_TRUE(Files.RemoveFile(Temp / u"locked.txt"));
}

TEST_F(FileSystem, CopyReplacesUnlessToldNotTo) {
    Write(u"new.txt", "new");
    Write(u"old.txt", "old");
    // With true as the last argument an existing target makes the copy fail: copy.txt is new and
    // gets written, while old.txt below keeps its text. With false the target is overwritten.
    EXPECT_TRUE(Files.CopyFileTo(Temp / u"new.txt", Temp / u"copy.txt", true));
    EXPECT_EQ(Read(u"copy.txt"), "new");
    EXPECT_FALSE(Files.CopyFileTo(Temp / u"new.txt", Temp / u"old.txt", true));
    EXPECT_EQ(Read(u"old.txt"), "old");
    EXPECT_TRUE(Files.CopyFileTo(Temp / u"new.txt", Temp / u"old.txt", false));
    EXPECT_EQ(Read(u"old.txt"), "new");
    EXPECT_FALSE(Files.CopyFileTo(Temp / u"missing.txt", Temp / u"other.txt", false));
    // A copy that fails for want of a source must not leave an empty target behind.
    EXPECT_FALSE(Files.FileExists(Temp / u"other.txt"));
}

TEST_F(FileSystem, MoveRenamesFilesAndFoldersButNeverReplaces) {
    Write(u"SampleData.dat", "sample");
    Write(u"func1.xdll", "old");
    // The refused move must also keep its source, since the same file is moved successfully once
    // the target has been removed.
    EXPECT_FALSE(Files.MoveFileTo(Temp / u"SampleData.dat", Temp / u"func1.xdll"));
    EXPECT_EQ(Read(u"func1.xdll"), "old");
    EXPECT_TRUE(Files.RemoveFile(Temp / u"func1.xdll"));
    EXPECT_TRUE(Files.MoveFileTo(Temp / u"SampleData.dat", Temp / u"func1.xdll"));
    EXPECT_EQ(Read(u"func1.xdll"), "sample");
    EXPECT_FALSE(Files.FileExists(Temp / u"SampleData.dat"));
    EXPECT_FALSE(Files.MoveFileTo(Temp / u"SampleData.dat", Temp / u"again.dat"));
    Files.CreateFolder(Temp / u"before");
    Write(u"before\\inside.txt", "in");
    // The folder takes its contents along, so inside.txt is found under the new name.
    EXPECT_TRUE(Files.MoveFileTo(Temp / u"before", Temp / u"after"));
    EXPECT_EQ(Read(u"after\\inside.txt"), "in");
}

TEST_F(FileSystem, ReplaceTakesTheTargetsPlaceWholeOrNotAtAll) {
    Write(u"Hubcore.dll.part", "new");
    Write(u"Hubcore.dll", "old");
    // The target comes first and the file that takes its place second. Afterwards the .part name
    // is gone, so this is a move and not a copy.
    EXPECT_TRUE(Files.ReplaceFileWith(Temp / u"Hubcore.dll", Temp / u"Hubcore.dll.part"));
    EXPECT_EQ(Read(u"Hubcore.dll"), "new");
    EXPECT_FALSE(Files.FileExists(Temp / u"Hubcore.dll.part"));

    Write(u"zint.dll.part", "fresh");
    // The target does not have to exist: here zint.dll appears for the first time.
    EXPECT_TRUE(Files.ReplaceFileWith(Temp / u"zint.dll", Temp / u"zint.dll.part"));
    EXPECT_EQ(Read(u"zint.dll"), "fresh");

    // Without a replacement the call fails before the present zint.dll is touched.
    EXPECT_FALSE(Files.ReplaceFileWith(Temp / u"zint.dll", Temp / u"missing.part"));
    EXPECT_EQ(Read(u"zint.dll"), "fresh");
    Files.CreateFolder(Temp / u"Icon");
    Write(u"Icon.part", "x");
    EXPECT_FALSE(Files.ReplaceFileWith(Temp / u"Icon", Temp / u"Icon.part"));
    EXPECT_TRUE(Files.DirectoryExists(Temp / u"Icon"));
}

TEST_F(FileSystem, MasksMatchNamesWithoutRegardToCase) {
    for (const char16_t* name : {u"A.DAT", u"b.dat", u"readme", u"c.txt", u"cc.txt"})
        Write(name, "x");
    // Folders are matched like files, so this one shows up in the expected names too.
    Files.CreateFolder(Temp / u"sub.dat");
    // The mask *.* also finds readme, which has no dot. A question mark stands for exactly one
    // character, so ?.txt finds c.txt but not cc.txt.
    const struct {
        const char16_t* Mask;
        Names Expected;
    } cases[] = {
        {u"*", {u"A.DAT", u"b.dat", u"c.txt", u"cc.txt", u"readme", u"sub.dat"}},
        {u"*.*", {u"A.DAT", u"b.dat", u"c.txt", u"cc.txt", u"readme", u"sub.dat"}},
        {u"*.dat", {u"A.DAT", u"b.dat", u"sub.dat"}},
        {u"?.txt", {u"c.txt"}},
        {u"README", {u"readme"}},
        {u"*.none", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(c.Mask), c.Expected) << TextToUtf8(c.Mask);
    const auto entries = Files.FindFiles(Temp / u"sub.*");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].Attr & faDirectory);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(Files.FindFiles(Temp / u"missing\\*").empty());
}

TEST_F(FileSystem, AWriteTheDiskCannotTakeRaisesAnError) {
    // Every write to /dev/full fails as on a full disk. A few bytes wait in a buffer, so the
    // failure may show only when the file is closed.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "this machine has no /dev/full";
    // The message is checked too, which EXPECT_THROW alone could not do.
    try {
        SaveFileBytes(u"/dev/full", TBytes(10, 1));
        ADD_FAILURE() << "the write did not fail";
    } catch (const Exception& e) {
        EXPECT_TRUE(StartsText(u"Cannot write file /dev/full", e.Message()))
            << TextToUtf8(e.Message());
    }
}

TEST_F(FileSystem, CreateNewRefusesWhateverIsThereAlready) {
    auto created = Files.CreateNew(Temp / u"new.part");
    created->Write("abc", 3);
    // The file is closed before it is read, so that no written bytes are still waiting in a
    // buffer.
    created->Close();
    EXPECT_EQ(Read(u"new.part"), "abc");
    Files.CreateFolder(Temp / u"folder");
    for (const auto name : {u"new.part", u"folder"}) {
        SCOPED_TRACE(TextToUtf8(name));
        EXPECT_THROW(Files.CreateNew(Temp / name), Exception);
    }
    // The refused attempt must not have emptied the file before it failed.
    EXPECT_EQ(Read(u"new.part"), "abc");
}

// A link someone put in the way is neither followed nor taken for what it points to.
TEST_F(FileSystem, LinksAreReparsePointsAndNothingIsCreatedThroughThem) {
    // With an error code the link calls report failure instead of throwing, so a system that
    // cannot make links skips the test.
    std::error_code error;
    fs::create_directory(Host(u"target"));
    fs::create_directory_symlink(Host(u"target"), Host(u"folder-link"), error);
    if (!error)
        fs::create_symlink(Host(u"target-file"), Host(u"file-link"), error);
    if (error)
        GTEST_SKIP() << "this system cannot make links: " << error.message();
    EXPECT_EQ(*Files.FileAttributes(Temp / u"folder-link") & (faReparsePoint | faDirectory),
              faReparsePoint | faDirectory);
    EXPECT_TRUE(*Files.FileAttributes(Temp / u"file-link") & faReparsePoint);
    EXPECT_FALSE(*Files.FileAttributes(Temp / u"target") & faReparsePoint);
    EXPECT_THROW(Files.CreateNew(Temp / u"file-link"), Exception);
    // target-file was never made, so file-link points at nothing. Had CreateNew followed the link,
    // the file would exist now.
    EXPECT_FALSE(fs::exists(Host(u"target-file")));
}

// Whether a file is in use answers exactly whether its removal is refused for that reason: a
// read-only file is refused but not in use.
TEST_F(FileSystem, AFileIsInUseWhileARunningProgramHoldsItOpen) {
    Write(u"plain.dll", "x");
    Write(u"locked.dll", "x");
    SetReadOnly(u"locked.dll", true);
    EXPECT_FALSE(Files.FileInUse(Temp / u"plain.dll"));
    EXPECT_FALSE(Files.FileInUse(Temp / u"locked.dll"));
    EXPECT_FALSE(Files.FileInUse(Temp / u"missing.dll"));
    SetReadOnly(u"locked.dll", false);

    auto open = Files.Create(Temp / u"open.dll");
    // This must be asked before the removal, which may succeed and take the file away.
    const bool inUse = Files.FileInUse(Temp / u"open.dll");
    // Systems differ on whether an open file can be removed, so no fixed answer is expected: in
    // use has to mean that the removal fails.
    EXPECT_EQ(inUse, !Files.RemoveFile(Temp / u"open.dll"));
    // The file is held open up to here, past the removal; letting go earlier would make the
    // comparison worthless.
    open.reset();
}
