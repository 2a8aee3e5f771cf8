// Paths read from a file and acted on with high rights: only the one plain form of a full local
// path is taken, and whether it lies inside a folder is told by its names, not its letters.
#include "foundation/LocalPaths.h"

#include "core/Text.h"

#include <gtest/gtest.h>

TEST(LocalPaths, OnlyPlainFullLocalPathsAreTaken) {
    struct TCase {
        std::u16string_view Path;
        bool Plain;
    };
    // A bare drive root is the one form that may end in a backslash. C:Velkor depends on the
    // drive's current folder, and Windows strips a final dot or space from a name, so such paths
    // could name another place than their letters say. Device names count with an extension too,
    // as in nul.txt, while CONSOLE and COM10 merely begin like one.
    const TCase cases[] = {
        {u"C:\\Velkor\\PC\\Hubcore.dll", true},
        {u"c:\\Velkor\\PC", true},
        {u"C:\\", true},
        {u"D:\\安装\\PC\\图标.png", true},
        {u"C:\\Velkor\\PC\\.hidden", true},
        {u"C:\\Velkor\\PC\\CONSOLE.dll", true},
        {u"C:\\Velkor\\PC\\COM10.dll", true},
        {u"", false},
        {u"C:", false},
        {u"C:Velkor\\PC", false},
        {u"Velkor\\PC\\Hubcore.dll", false},
        {u"\\Velkor\\PC", false},
        {u"1:\\Velkor", false},
        {u"C:\\Velkor\\PC\\", false},
        {u"C:\\Velkor\\\\PC", false},
        {u"C:\\Velkor\\PC\\..\\..\\Windows\\system32\\kernel32.dll", false},
        {u"C:\\Velkor\\.\\PC", false},
        {u"C:\\Velkor\\..", false},
        {u"C:\\Velkor/PC", false},
        {u"C:/Velkor/PC", false},
        {u"\\\\server\\share\\PC", false},
        {u"\\\\?\\C:\\Velkor\\PC", false},
        {u"\\\\.\\C:\\Velkor\\PC", false},
        {u"\\??\\C:\\Velkor\\PC", false},
        {u"C:\\Velkor\\PC\\Hubcore.dll:evil", false},
        {u"C:\\Velkor\\PC\\Hubcore.dll::$DATA", false},
        {u"C:\\Velkor\\PC.\\Hubcore.dll", false},
        {u"C:\\Velkor\\PC \\Hubcore.dll", false},
        {u"C:\\Velkor\\PC\\Hubcore.dll.", false},
        {u"C:\\Velkor\\PC\\*.dll", false},
        {u"C:\\Velkor\\PC\\Hub?ore.dll", false},
        {u"C:\\Velkor\\PC\\a|b", false},
        {u"C:\\Velkor\\PC\\a\"b", false},
        {u"C:\\Velkor\\PC\\a\tb", false},
        {u"C:\\Velkor\\PC\\NUL", false},
        {u"C:\\Velkor\\PC\\nul.txt", false},
        {u"C:\\Velkor\\PC\\com1.dll", false},
        {u"C:\\Velkor\\PC\\LPT9", false},
        {u"C:\\Velkor\\PC\\CONOUT$", false},
    };
    // An empty answer means that the path is taken.
    for (const auto& c : cases)
        EXPECT_EQ(LocalPathProblem(c.Path).empty(), c.Plain) << TextToUtf8(c.Path);
}

TEST(LocalPaths, InsideAFolderByWholeNamesLetterCaseIgnored) {
    struct TCase {
        std::u16string_view Path;
        std::u16string_view Folder;
        bool Inside;
        bool FolderOrInside;
    };
    const TCase cases[] = {
        {u"C:\\Velkor\\PC\\Hubcore.dll", u"C:\\Velkor\\PC", true, true},
        {u"c:\\velkor\\pc\\Icon\\a.png", u"C:\\Velkor\\PC", true, true},
        {u"C:\\Velkor\\PC", u"C:\\Velkor\\PC", false, true},
        {u"C:\\Velkor\\pc", u"C:\\Velkor\\PC", false, true},
        {u"C:\\Velkor\\PC2\\Hubcore.dll", u"C:\\Velkor\\PC", false, false},
        {u"C:\\Velkor\\PCHubcore.dll", u"C:\\Velkor\\PC", false, false},
        {u"C:\\Velkor", u"C:\\Velkor\\PC", false, false},
        {u"D:\\Velkor\\PC\\Hubcore.dll", u"C:\\Velkor\\PC", false, false},
        {u"C:\\Velkor\\PC\\Hubcore.dll", u"C:\\", true, true},
        // Letters beyond ASCII are not folded: a path is never taken for one it is not.
        {u"C:\\Ünïcode\\a.dll", u"C:\\üNÏCODE", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInsideFolder(c.Path, c.Folder), c.Inside) << TextToUtf8(c.Path);
        EXPECT_EQ(IsFolderOrInside(c.Path, c.Folder), c.FolderOrInside) << TextToUtf8(c.Path);
    }
}

TEST(LocalPaths, EveryStepFromTheFolderDownToThePath) {
    // Both ends belong to the list and the folder comes first, so a caller can deal with the outer
    // folders before the inner ones.
    EXPECT_EQ(PathsDownTo(u"C:\\Velkor\\PC\\Icon\\a.png", u"C:\\Velkor\\PC"),
              (std::vector<std::u16string>{u"C:\\Velkor\\PC", u"C:\\Velkor\\PC\\Icon",
                                           u"C:\\Velkor\\PC\\Icon\\a.png"}));
    // The root already ends in a backslash, which must not be doubled: the next step is C:\PC.
    EXPECT_EQ(PathsDownTo(u"C:\\PC\\a.dll", u"C:\\"),
              (std::vector<std::u16string>{u"C:\\", u"C:\\PC", u"C:\\PC\\a.dll"}));
    // A path equal to the folder gives that one step, not an empty list.
    EXPECT_EQ(PathsDownTo(u"C:\\Velkor\\PC", u"C:\\Velkor\\PC"),
              std::vector<std::u16string>{u"C:\\Velkor\\PC"});
}
