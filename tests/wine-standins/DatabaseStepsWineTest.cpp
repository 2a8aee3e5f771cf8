// The wizard's database decision and the install page's database work order on the ports of the
// composition root (the real ADO adapter through the stand-in COM server, the real registry, file
// system and windows; only the questions are answered by a script), with the content files that
// this build's hexkit makes from the readable sources.

#include "core/DataValue.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "database/unDatabaseWorkOrder.h"
#include "database/unPrepareDatabase.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "foundation/unStoredPassword.h"
#include "platform/headless/ScriptedMessageBoxes.h"
#include "tests/support/BuiltPrograms.h"
#include "tests/support/QueryText.h"
#include "tests/support/WorkOrderExpectations.h"
#include "tests/support/wine/StandinPrograms.h"
#include "tests/wine-standins/StandinTarget.h"
#include "toolkit/forms/ExtCtrls.h"
#include "toolkit/forms/Forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

namespace {

// The stopped-server test expects this text as the title of the message box; the body of that box
// is the wizard's own sentence.
const std::u16string cStoppedServerError =
    u"[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.";
// These four must lie in the install folder before the work order starts. After a completed run
// none of them is left there.
const char* const cContentFiles[] = {"SeedData.dat", "SampleData.dat", "Formulary.dat",
                                     "DbRoutines.sql"};
// The constructor saves these values into OldLogin in this order and TearDown writes them back by
// the same index, so both loops must go through this one list.
const std::u16string cLoginValues[] = {u"DBSvr", u"User", u"Password", u"DB"};

// The machine's temporary folder with a new folder of a random name in it.
std::filesystem::path NewTempFolder(std::u16string_view prefix) {
    // The unsigned result is widened to 64 bits before it becomes text, so the name never gets a
    // minus sign.
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() /
                  (std::u16string(prefix) + IntToStr(static_cast<std::int64_t>(random())));
    // An existing folder is no error here; a number drawn twice would simply give the same folder
    // again.
    std::filesystem::create_directories(folder);
    return folder;
}

// A Linux path as Wine shows it (the root as drive Z:).
std::u16string WinePath(const char* linuxPath) {
    // For example "/src/payloads" becomes "Z:\src\payloads". The build passes the source folder as
    // a Linux path, while hexkit is a Windows program.
    return u"Z:" + StringReplace(Utf8ToText(linuxPath), u"/", u"\\");
}

class TfrmPage : public TForm {
public:
    TfrmPage() : TForm(u"frmPage") { pnlCreating.Visible = false; }
    TPanel pnlCreating{this, u"pnlCreating", 100, 100, 200, 40, sCreatingDatabaseText};
};

class DatabaseStepsOnAdo : public ::testing::Test {
protected:
    // Made once: the content files as hexkit builds them.
    static inline std::filesystem::path Content;

    // RunProgram raises when hexkit fails, so no test runs on half-built content. Both paths are
    // quoted because they may contain spaces.
    static void SetUpTestSuite() {
        Content = NewTempFolder(u"velkor-content-");
        RunProgram(u"\"" + BuiltProgramPath(u"tools\\hexkit.exe") + u"\" content build \"" +
                       WinePath(VELKOR_SOURCE_DIR "/payloads/content") + u"\" \"" +
                       Content.u16string() + u"\"",
                   u"hexkit content build");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Content); }

    // Declared first, so that the services run and the login exists before anything else is made,
    // and destroyed last, after everything that may still use the provider.
    TStandinTarget Target;
    TScriptedMessageBoxes Boxes;
    // Must follow Boxes: members are destroyed in reverse order, so the binding ends before the
    // object it refers to.
    TPortBinding<IMessageBoxes> BoxesBinding{Boxes};
    std::filesystem::path Folder = NewTempFolder(u"velkor-install-");
    // The remainder keeps the number between 0 and 999999, which gives names such as "ZV42" or
    // "ZV731904".
    std::u16string Name =
        u"ZV" + IntToStr(static_cast<std::int64_t>(std::random_device()() % 1000000u));
    // Read while the members are initialised, which is before the constructor body writes "A" over
    // the same value.
    std::u16string OldLanguage = UserRegReadStr(sProductKey, u"CurLang");
    std::vector<std::u16string> OldLogin;
    std::unique_ptr<TfrmPage> Page;
    TDatabasePage Fields;
    bool bNoInputData = false;

    DatabaseStepsOnAdo() {
        // Saved before any test calls Prepare, since an accepted database page overwrites all four
        // values.
        for (const auto& value : cLoginValues)
            OldLogin.push_back(RegReadStr(TRegRoot::LocalMachine, sProductKey, value));
        // Read as the program's first form reads it.
        UserRegWriteStr(sProductKey, u"CurLang", u"A");
        ClearLangLoaded();
        GetLangFlag();
        Application.Reset();
        Page = CreateForm<TfrmPage>();
        Page->Show();
        Fields.sUser = Target.User();
        Fields.sPassword = Target.Password();
        // The server field keeps its default, which the first test finds stored as "."; only the
        // stopped-server test sets another one.
        Fields.sDBName = Name;
    }
    // The form goes first, before the application object is reset. The database is then looked for
    // on both servers, because a test may have put it on either.
    void TearDown() override {
        Page.reset();
        Application.Reset();
        for (const auto& server : {u".", u".\\STANDBY"}) {
            TDM dm;
            // The first connection shows whether this server has the database at all; if not, the
            // rest is skipped. The second moves the module from the database to the server, so
            // that the drop does not meet the module's own connection.
            if (dm.ConnectToDB(server, Name, Target.User(), Target.Password(), false, false, false,
                               false) &&
                dm.ConnectToSvr(server, Target.User(), Target.Password(), false, false))
                dm.DropDB(Name);
        }
        // OldLogin was filled from the same list, so entry i belongs to the value name i.
        for (std::size_t i = 0; i < OldLogin.size(); ++i)
            RegWriteStr(TRegRoot::LocalMachine, sProductKey, cLoginValues[i], OldLogin[i]);
        UserRegWriteStr(sProductKey, u"CurLang", OldLanguage);
        ClearLangLoaded();
        std::filesystem::remove_all(Folder);
    }

    bool Prepare() {
        bNoInputData = !bNoInputData; // each run must set it
        return PrepareDatabase(Fields, Page->pnlCreating, bNoInputData);
    }
    void WriteContentFiles() {
        for (const char* name : cContentFiles)
            std::filesystem::copy_file(Content / name, Folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    TInstallDbSettings Settings(bool keep) const {
        TInstallDbSettings settings;
        settings.sDBSvr = Fields.sServer;
        settings.sDBName = Name;
        settings.sUser = Target.User();
        settings.sPassword = Target.Password();
        settings.sDestDir = Folder.u16string();
        settings.sLangFlag = u"A";
        settings.bNoInputData = keep;
        return settings;
    }
    // A new database, filled by the work order.
    void InstallNewDatabase() {
        ASSERT_TRUE(Prepare());
        ASSERT_FALSE(bNoInputData);
        WriteContentFiles();
        RunDatabaseWorkOrder(Settings(false));
    }
    std::set<std::string> FilesLeft() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::unique_ptr<TDM> Connected() {
        auto dm = std::make_unique<TDM>();
        if (!dm->ConnectToDB(Fields.sServer, Name, Target.User(), Target.Password(), true, false,
                             false, false))
            throw Exception(u"the database " + Name + u" cannot be reached");
        return dm;
    }
    void Exec(std::u16string_view sql) { Connected()->ExecSQL(sql); }
    TDataPacket Rows(std::u16string_view sql) {
        return std::get<TDataPacket>(Connected()->GetData(sql));
    }
    std::u16string Column(std::u16string_view sql) { return FirstColumnText(Rows(sql)); }
    std::u16string MachineValue(std::u16string_view name) const {
        return RegReadStr(TRegRoot::LocalMachine, sProductKey, name);
    }
};

TEST_F(DatabaseStepsOnAdo, ANewDatabaseIsCreatedFilledAndTheContentFilesAreParked) {
    InstallNewDatabase();
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_FALSE(Page->pnlCreating.Visible);
    EXPECT_EQ(MachineValue(u"DBSvr"), u".");
    EXPECT_EQ(MachineValue(u"User"), Target.User());
    EXPECT_EQ(MachineValue(u"Password").find(Target.Password()), std::u16string::npos);
    EXPECT_EQ(ReadStoredPassword(MachineValue(u"Password")), Target.Password());
    EXPECT_EQ(MachineValue(u"DB"), Name);

    EXPECT_EQ(Column(u"Select MAX(CSMC) from tabXTCS where CSMC like 'VER%'"), u"VER5.8");
    EXPECT_EQ(Rows(u"Select * from tabFunctions").Rows.size(), 81u);
    EXPECT_EQ(FilesLeft(), cFilesLeftByTheWorkOrder);
}

TEST_F(DatabaseStepsOnAdo, TheDemoDataFillsANewDatabaseFromTheSampleContent) {
    Fields.bImportDemoData = true;
    ASSERT_TRUE(Prepare());
    WriteContentFiles();
    TInstallDbSettings settings = Settings(false);
    settings.bImportDemoData = true;
    RunDatabaseWorkOrder(settings);
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Column(u"Select CSMC from tabXTCS where CSMC like 'VER%'"), u"VER5.8");
    EXPECT_GT(Rows(u"Select * from tabDIYTable").Rows.size(), 150u);
    EXPECT_EQ(FilesLeft(), cFilesLeftByTheWorkOrder);
}

TEST_F(DatabaseStepsOnAdo, AKeptDatabaseKeepsItsRowsAndIsBroughtToTheCurrentVersion) {
    InstallNewDatabase();
    // Back to a release before the version keys, with rows the upgrades must carry along.
    for (const auto sql : cEarlierReleaseSql)
        Exec(sql);

    // The user keeps the database: the first question is declined.
    Boxes.Clear();
    Boxes.Answer(idNo);
    EXPECT_TRUE(Prepare());
    EXPECT_TRUE(bNoInputData);
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text, u"数据库\"" + Name + u"\"已经存在,是否重建？");
    Boxes.Clear();
    WriteContentFiles();
    RunDatabaseWorkOrder(Settings(true));
    ExpectBroughtToTheCurrentVersion([&](std::u16string_view sql) { return Column(sql); }, Boxes,
                                     FilesLeft());
}

TEST_F(DatabaseStepsOnAdo, AnErrorOfAStepEndsTheWorkOrderThere) {
    ASSERT_TRUE(Prepare());
    // Takes the name of a table that the work order creates itself, so that one of its steps fails
    // on a real server error.
    Exec(u"Create Table tabAppPrint(ID int)");
    WriteContentFiles();
    // Stays empty when nothing is raised, so the comparison below also fails if the work order
    // runs through.
    std::u16string error;
    try {
        RunDatabaseWorkOrder(Settings(false));
    } catch (const Exception& e) {
        error = e.Message();
    }
    EXPECT_EQ(error, u"There is already an object named 'tabAppPrint' in the database.");
    // The script step did not run: the script and the catalogue stay for the next attempt.
    EXPECT_TRUE(FilesLeft().contains("DbRoutines.sql"));
    EXPECT_TRUE(FilesLeft().contains("Formulary.dat"));
}

TEST_F(DatabaseStepsOnAdo, AServerWhoseServiceIsStoppedIsRefusedWithItsMessage) {
    Fields.sServer = Target.SecondServer();
    // Stopped only after Target has started both services. The next test's Target starts it again,
    // even if this test ends early.
    Target.SetSecondServerRunning(false);
    // A marker: if a refused Prepare stored its login anyway, "old" would be gone.
    RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"DBSvr", u"old");
    EXPECT_FALSE(Prepare());
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text, u"数据库连接失败！");
    EXPECT_EQ(Boxes.Shown()[0].Title, cStoppedServerError);
    EXPECT_EQ(MachineValue(u"DBSvr"), u"old");

    // Started, the same server takes the database.
    Target.SetSecondServerRunning(true);
    // Removes the failure box, so the next check sees only what the second attempt shows.
    Boxes.Clear();
    EXPECT_TRUE(Prepare());
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(MachineValue(u"DBSvr"), Target.SecondServer());
}

} // namespace
