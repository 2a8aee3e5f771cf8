// The entries of a record that are not this product's, refused and left alone by the removal:
// paths that are not plain or lie elsewhere or pass through links, other programs' names, keys
// and values, a database on another server.
#include "uninstaller/RemovalScope.h"

#include "tests/support/RemovalFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

using ProductRemoval = TRemovalTest;

// One entry per pass: the test installs, sets out things of other programs, records the case's
// entry and runs the removal. Recording several at once would blur which entry a refusal or a
// survivor belongs to.
TEST_F(ProductRemoval, EntriesOfOtherProgramsAreRefusedAndLeftAlone) {
    const std::u16string victim = Temp / u"Other\\victim.dll";
    // Captures by reference, so it looks at the disk when it is called. It serves as the check of
    // the cases aimed at victim.dll and is asked again at the end of each pass.
    const auto fileStays = [&] { return Exists(victim); };
    struct TCase {
        const char* Name;
        TRecordEntry Entry;
        // Empty for cases where there is nothing here to look at, such as a path on another drive
        // or a network server. Calling an empty std::function throws, so the loop tests it first.
        // Such a case must still be refused and logged.
        std::function<bool()> Untouched;
    };
    // Also the target of the link made below, so In(u"Link\\victim.dll") and victim reach one and
    // the same file.
    const std::u16string outside = Temp / u"Other";
    // The fields follow the kind: a path for files, folders and COM servers; root, key and value
    // name for RegValue; server and database for Database. Several cases differ from a product
    // entry in one respect, such as the database ZORVATEK on evil.example instead of (local), so
    // that a check which skips one field is caught.
    const std::vector<TCase> cases = {
        {"a file up and out of the folder",
         {TRecordKind::File, {In(u"..\\Other\\victim.dll")}},
         fileStays},
        {"a file outside", {TRecordKind::File, {victim}}, fileStays},
        {"a file on another drive", {TRecordKind::File, {u"C:\\Windows\\system32\\a.dll"}}, {}},
        {"forward slashes", {TRecordKind::File, {Folder + u"/../Other/victim.dll"}}, fileStays},
        {"a network path", {TRecordKind::File, {u"\\\\server\\share\\PC\\Hubcore.dll"}}, {}},
        {"the device namespace", {TRecordKind::File, {u"\\\\?\\" + victim}}, fileStays},
        {"the device path", {TRecordKind::File, {u"\\\\.\\" + victim}}, fileStays},
        {"a relative path", {TRecordKind::File, {u"Other\\victim.dll"}}, {}},
        {"a second stream", {TRecordKind::File, {In(u"Hubcore.dll:evil")}}, {}},
        {"an empty name", {TRecordKind::File, {Folder + u"\\\\Icon\\a.png"}}, {}},
        {"a name ending in a dot", {TRecordKind::File, {In(u"Icon.\\a.png")}}, {}},
        {"a folder outside",
         {TRecordKind::Folder, {Temp / u"Empty"}},
         [&] { return Exists(Temp / u"Empty"); }},
        {"a COM server outside",
         {TRecordKind::ComServer, {victim}},
         [&] { return Shell.Starts.size() == 1; }},
        {"a COM server in the shared folder",
         {TRecordKind::ComServer, {SharedFolder + u"\\celldrv2.dll"}},
         [&] { return Shell.Starts.size() == 1; }},
        {"another program's file in the shared folder",
         {TRecordKind::File, {SharedFolder + u"\\other.dll"}},
         [&] { return Exists(SharedFolder + u"\\other.dll"); }},
        {"a library of another driver's name in the shared folder",
         {TRecordKind::File, {SharedFolder + u"\\celldrv9.dll"}},
         [&] { return Exists(SharedFolder + u"\\celldrv9.dll"); }},
        {"a shared driver below the shared folder",
         {TRecordKind::File, {SharedFolder + u"\\x\\celldrv9.dll"}},
         {}},
        {"the person's file on the desktop",
         {TRecordKind::Shortcut, {Temp / u"Desktop\\mine.docx"}},
         [&] { return Exists(Temp / u"Desktop\\mine.docx"); }},
        {"a shortcut outside the start menu and desktops",
         {TRecordKind::Shortcut, {Temp / u"Other\\a.lnk"}},
         [&] { return Exists(Temp / u"Other\\a.lnk"); }},
        {"the start menu's own folder as the group",
         {TRecordKind::ProgramGroup, {Temp / u"Programs"}},
         [&] { return Exists(Temp / u"Programs"); }},
        {"a file through a link in the folder",
         {TRecordKind::File, {In(u"Link\\victim.dll")}},
         fileStays},
        {"a link in the folder",
         {TRecordKind::Folder, {In(u"Link")}},
         [&] { return Exists(In(u"Link")); }},
        {"a COM server through a link",
         {TRecordKind::ComServer, {In(u"Link\\victim.dll")}},
         [&] { return Shell.Starts.size() == 1; }},
        {"another product's service",
         {TRecordKind::Service, {u"OtherService"}},
         [&] { return Services.Find(u"OtherService") != nullptr; }},
        {"another program",
         {TRecordKind::Process, {u"EXPLORER.EXE"}},
         [&] { return Processes.Running.size() == 1; }},
        {"another COM+ application",
         {TRecordKind::ComPlusApp, {u"OtherServer"}},
         [&] {
             // Searches by name instead of counting, so the result does not depend on which other
             // applications the removal takes out of the catalog.
             return std::any_of(Catalog.Applications.begin(), Catalog.Applications.end(),
                                [](const auto& app) { return app.Name == u"OtherServer"; });
         }},
        {"another program's Run value",
         {TRecordKind::RegValue, {u"HKLM", std::u16string(RunKey), u"OtherProgram"}},
         [&] { return Registry.Get(HKLM, RunKey, u"OtherProgram").has_value(); }},
        {"a machine key of another program",
         {TRecordKind::RegValue, {u"HKLM", u"SOFTWARE\\Policies\\Other", u"Setting"}},
         [&] { return Registry.Get(HKLM, u"SOFTWARE\\Policies\\Other", u"Setting").has_value(); }},
        {"a value of the product key the installation never writes",
         {TRecordKind::RegValue, {u"HKLM", u"SoftWare\\Velkor", u"LauncherSetting"}},
         [&] { return Registry.Get(HKLM, u"SoftWare\\Velkor", u"LauncherSetting").has_value(); }},
        {"a user value named as a machine one",
         {TRecordKind::RegValue, {u"HKLM", u"SoftWare\\Velkor", u"CurLang"}},
         {}},
        {"a spreadsheet option that is no start-up entry",
         {TRecordKind::ExcelOpen, {std::u16string(Options16), u"Zoom"}},
         [&] { return Registry.Get(HKCU, Options16, u"Zoom").has_value(); }},
        {"a start-up entry of another program's key",
         {TRecordKind::ExcelOpen, {u"Software\\Microsoft\\Office\\16.0\\Word\\Options", u"OPEN"}},
         [&] {
             // The value name OPEN is that of a start-up entry, but the key is Word's. The name
             // alone must not be enough to have it removed.
             return Registry.Get(HKCU, u"Software\\Microsoft\\Office\\16.0\\Word\\Options", u"OPEN")
                 .has_value();
         }},
        {"a security value the add-in never changes",
         {TRecordKind::AddInValue, {std::u16string(Security), u"VBAWarnings"}},
         [&] { return Registry.Get(HKCU, Security, u"VBAWarnings").has_value(); }},
        {"another add-in's key",
         {TRecordKind::AddInKey, {std::u16string(OtherAddInKey)}},
         [&] { return Registry.HasKey(HKCU, OtherAddInKey); }},
        {"another program's entry",
         {TRecordKind::UninstallEntry,
          {u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other"}},
         [&] {
             return Registry.HasKey(
                 HKLM, u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other");
         }},
        {"a database on another server",
         {TRecordKind::Database, {u"evil.example", u"ZORVATEK"}},
         {}},
        {"another database on the server", {TRecordKind::Database, {u"(local)", u"master"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Install();
        // Clears what Install and earlier passes left behind. The COM server cases expect exactly
        // one start in Shell.Starts after the removal, and the checks of Log and Dropped must see
        // this run alone.
        Log.clear();
        Dropped.clear();
        Shell.Starts.clear();
        // Two programs run before the removal, and the case "another program" wants one left.
        // Hostpanel.exe lies in the product's folder and is to end; EXPLORER.EXE is the one its
        // entry names and has to run on.
        Processes.Running.clear();
        Processes.Start(In(u"Hostpanel.exe"));
        Processes.Start(u"C:\\Windows\\EXPLORER.EXE");
        // These folders outlast a pass, because the removal leaves them alone, so they are made
        // just when absent.
        for (const auto& folder : {outside, Temp / u"Empty"})
            if (!Exists(folder)) {
                ASSERT_TRUE(Temp.Files().CreateFolder(folder));
            }
        // Made in each pass, whichever case runs, so that fileStays can be asked after the
        // removals of registry values and services too.
        for (const auto& file :
             {victim, SharedFolder + u"\\other.dll", SharedFolder + u"\\celldrv9.dll",
              Temp / u"Desktop\\mine.docx", Temp / u"Other\\a.lnk"})
            Make(file);
        // Takes the error of making the link instead of an exception. It stays clear when the link
        // is already there, so a case is skipped just when making the link failed and its first
        // field goes through \Link.
        std::error_code noLinks;
        if (!std::filesystem::is_symlink(Temp.HostPath() / "PC" / "Link"))
            std::filesystem::create_directory_symlink(Temp.HostPath() / "Other",
                                                      Temp.HostPath() / "PC" / "Link", noLinks);
        // A system that makes no links here has none to be refused.
        if (noLinks && c.Entry.Fields[0].find(u"\\Link") != std::u16string::npos)
            continue;
        // The values the registry cases name are set anew in each pass. For the Uninstall\Other
        // case, setting DisplayName is what creates the key that HasKey looks for.
        Registry.Set(HKLM, u"SOFTWARE\\Policies\\Other", u"Setting", std::uint32_t{1});
        Registry.Set(HKCU, Options16, u"Zoom", std::uint32_t{100});
        Registry.Set(HKCU, u"Software\\Microsoft\\Office\\16.0\\Word\\Options", u"OPEN",
                     std::u16string(u"x"));
        Registry.Set(HKCU, Security, u"VBAWarnings", std::uint32_t{1});
        Registry.Set(HKLM, u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other",
                     u"DisplayName", std::u16string(u"Other"));
        // The product's own parts still go with this entry in the record, as the checks on
        // Hubcore.dll and EntryKey show: one refused entry does not stop the rest of the removal.
        RecordInstall(Folder, {c.Entry});

        const TRemovalResult result = Remove(true);
        // A refusal alone is enough for ueLeft. Failed is expected to be empty further down, so
        // the two are reported apart.
        EXPECT_EQ(result.ExitCode(), ueLeft);
        // An ASSERT, since the next line reads element 0.
        ASSERT_EQ(result.Refused.size(), 1u);
        const std::u16string described = result.Refused[0];
        // The log has to carry the same description as the result, followed by ": " and whatever
        // comes after it. A description without the colon, or one under another heading than
        // REFUSED, does not match.
        EXPECT_TRUE(std::any_of(Log.begin(), Log.end(), [&](const auto& line) {
            return line.first == u"REFUSED" && line.second.starts_with(described + u": ");
        }));
        EXPECT_TRUE(result.Failed.empty());
        // Skips the cases without a check of their own.
        if (c.Untouched) {
            EXPECT_TRUE(c.Untouched());
        }
        // Also catches a removal that followed the link and deleted the file through it.
        EXPECT_TRUE(fileStays());
        // The installation's own parts go, its database on its own server only.
        EXPECT_FALSE(Exists(In(u"Hubcore.dll")));
        EXPECT_FALSE(Registry.HasKey(HKLM, EntryKey));
        // Compares the whole list, so a drop on evil.example or of master would show as an extra
        // pair beside the product's own.
        EXPECT_EQ(Dropped, (std::vector<std::pair<std::u16string, std::u16string>>{
                               {u"(local)", u"ZORVATEK"}}));
        // The refused entry is not kept for another run.
        EXPECT_FALSE(Exists(InstallRecordPath(Folder)));
        // Deletes the link itself, not the folder it points to, and returns false without an error
        // when there is none. The next pass then installs into a folder without the link and makes
        // it again.
        std::filesystem::remove(Temp.HostPath() / "PC" / "Link");
    }
}
