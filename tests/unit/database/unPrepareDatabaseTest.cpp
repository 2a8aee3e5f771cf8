/*
 * Drives PrepareDatabase, which takes the fields of the database page, logs in, creates the
 * database or asks about an existing one, and saves the login. Its result tells whether the wizard
 * may go on, and bNoInputData whether an existing database is being kept. The message boxes and
 * the typed confirmation open inside the call, so each test queues its answers and typing before
 * calling Prepare. Afterwards it looks at the boxes shown, the registry, the databases and how
 * often the panel was painted.
 */
#include "database/unPrepareDatabase.h"
#include "foundation/unStoredPassword.h"
#include "tests/support/DataModuleFixture.h"
#include "toolkit/forms/ExtCtrls.h"

#include <filesystem>

namespace {

// Shown when bReinstallVisible and bImportDemoData are both set; clearing the first is enough to
// suppress it.
const std::u16string DemoWarning = u"导入演示数据会覆盖原有的数据，并且不能恢复！\r\n特别是在没有做"
                                   u"好数据备份的情况下，请慎重考虑！"
                                   u"\r\n确定要导入演示数据吗？";
// The second of three confirmations before an existing database is dropped: it follows the
// question with the database name and precedes the typed OK.
const std::u16string RecreateWarning =
    u"重建数据库会删除原有的数据，并且不能恢复！\r\n特别是在没有做好数据备份的情况下，请慎重考虑！"
    u"\r\n确定要重建数据库吗？";

// The wizard's page as far as the decision needs it: the panel shown while creating.
class TfrmPage : public TForm {
public:
    // Hidden from the start, so that a paint of the panel can only come from PrepareDatabase
    // showing it.
    TfrmPage() : TForm(u"frmPage") { pnlCreating.Visible = false; }
    TPanel pnlCreating{this, u"pnlCreating", 100, 100, 200, 40, sCreatingDatabaseText};
};

// Holds the page, the field values and the flag that go into each call. The state lives through a
// whole test, so fields changed for one run also apply to the next.
class PrepareDatabaseTest : public TDataModuleTest {
protected:
    std::unique_ptr<TfrmPage> Page = CreateForm<TfrmPage>();
    TDatabasePage Fields;
    bool bNoInputData = false;

    PrepareDatabaseTest() {
        // Only the password is filled in; the tests count on the default fields leading to the
        // database ZORVATEKDB.
        Fields.sPassword = std::u16string(Password);
        Page->Show();
    }

    bool Prepare() {
        // The first call passes true and the second false, so a flag left untouched cannot match
        // the same expectation twice.
        bNoInputData = !bNoInputData; // each run must set it
        return PrepareDatabase(Fields, Page->pnlCreating, bNoInputData);
    }
    // Call it before Prepare: the form it types into is opened during that call.
    void TypeOk() {
        Renderer.Type(u"frmConfirm", u"edConfirmMsg", u"OK");
        Renderer.Click(u"frmConfirm", u"btnOK");
    }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const auto& box : Boxes.Shown())
            texts.push_back(box.Text);
        return texts;
    }
    // The count grows over the whole test, so a test with several runs must compare it with the
    // value before the run. The page has to be shown for the lookup to find the panel.
    int PanelPaints() const { return Renderer.Find(u"frmPage", u"pnlCreating")->Paints; }
    // The database holds table t with one row.
    std::unique_ptr<IDbConnection> FilledDatabase(std::u16string_view name = u"ZORVATEKDB") {
        // The caller decides how long the connection lives: keeping the result holds the database
        // in use, dropping it lets go at once.
        auto holder = NewDatabase(name);
        Exec(*holder, u"Create Table t (i int)");
        Exec(*holder, u"Insert Into t Values(1)");
        return holder;
    }
    // Tells the old database from a recreated one, which lacks t. A missing database also gives
    // false, so DatabaseExists has to be checked beside it.
    bool HasTable(std::u16string_view name = u"ZORVATEKDB") {
        return ErrorOf([&] { Connect(name)->Query(u"Select * From t"); }) == u"(no error)";
    }
    void ExpectLoginSaved() {
        EXPECT_EQ(MachineValue(u"DBSvr"), Fields.sServer);
        EXPECT_EQ(MachineValue(u"User"), Fields.sUser);
        const std::u16string stored = MachineValue(u"Password");
        // The password must not appear in readable form, yet must come back unchanged from the
        // stored value.
        EXPECT_EQ(stored.find(Fields.sPassword), std::u16string::npos);
        EXPECT_EQ(ReadStoredPassword(stored), Fields.sPassword);
    }
};

TEST_F(PrepareDatabaseTest, ANewDatabaseIsCreatedAndTheLoginSaved) {
    EXPECT_TRUE(Prepare());
    EXPECT_FALSE(bNoInputData);
    EXPECT_TRUE(DatabaseExists(u"ZORVATEKDB"));
    EXPECT_TRUE(Boxes.Shown().empty());
    // The panel was painted during the creation and is hidden again afterwards.
    EXPECT_GT(PanelPaints(), 0);
    EXPECT_FALSE(Page->pnlCreating.Visible);
    ExpectLoginSaved();
    // "DB" is saved only by a connection to the database.
    EXPECT_EQ(MachineValue(u"DB"), u"(none)");
}

TEST_F(PrepareDatabaseTest, TheCustomPathIsMandatoryOnlyWhenTicked) {
    UseLanguage(u"C");
    // The box is ticked while the path is still empty: the run stops before a database is made or
    // a login saved.
    Fields.bCustomPath = true;
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Please enter valid directory for database!"});
    EXPECT_FALSE(DatabaseExists(u"ZORVATEKDB"));
    EXPECT_EQ(MachineValue(u"DBSvr"), u"(none)");

    // A path of blanks passes and the server's default place is used.
    Boxes.Clear();
    // The check looks for an empty text only, so two blanks pass it, and the creation then treats
    // them as no folder.
    Fields.sPath = u"  ";
    EXPECT_TRUE(Prepare());
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_TRUE(std::filesystem::exists(Temp.HostPath() / "servers" / "MSSQLSERVER" / "Data" /
                                        "ZORVATEKDB.mdf"));

    // The path is used whether or not the box is ticked; the name is trimmed.
    std::filesystem::create_directories(Temp.HostPath() / "db");
    Fields.bCustomPath = false;
    Fields.sPath = Temp / u"db\\";
    // The blanks are cut for the creation, so the files are called Other.mdf and Other_log.ldf.
    Fields.sDBName = u"  Other ";
    EXPECT_TRUE(Prepare());
    EXPECT_TRUE(std::filesystem::exists(Temp.HostPath() / "db" / "Other.mdf"));
    EXPECT_TRUE(std::filesystem::exists(Temp.HostPath() / "db" / "Other_log.ldf"));
    // The later steps connect with the name as typed and reach the database made.
    EXPECT_TRUE(DatabaseExists(u"  Other "));
}

TEST_F(PrepareDatabaseTest, AnExistingDatabaseConfirmedThreeTimesIsRecreatedWhileHeld) {
    auto holder = FilledDatabase();
    // An uncommitted insert keeps the database busy, so recreating it has to end this connection
    // first.
    holder->BeginTrans();
    Exec(*holder, u"Insert Into t Values(2)");
    TypeOk();
    EXPECT_TRUE(Prepare());
    EXPECT_FALSE(bNoInputData);
    // No answers were queued, so the default answer accepts both boxes. The typed confirmation is
    // a form of its own and does not appear in this list.
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"数据库\"ZORVATEKDB\"已经存在,是否重建？",
                                                    RecreateWarning}));
    // Confirms that the typed form really opened and used up the queued input.
    EXPECT_TRUE(Renderer.ScriptDone());
    EXPECT_TRUE(DatabaseExists(u"ZORVATEKDB"));
    EXPECT_FALSE(HasTable());
    EXPECT_GT(PanelPaints(), 0);
    EXPECT_FALSE(Page->pnlCreating.Visible);
    ExpectLoginSaved();
    // Unlike with a new database, the name is saved here, because the existing database was
    // connected to.
    EXPECT_EQ(MachineValue(u"DB"), u"ZORVATEKDB");
}

TEST_F(PrepareDatabaseTest, DecliningAnyConfirmationKeepsTheDatabase) {
    // The returned connection is discarded at once, so nothing holds the database during the runs.
    FilledDatabase();
    struct {
        std::vector<int> answers;
        bool typedConfirmationShown;
    } cases[] = {
        {{idNo}, false},
        {{idYes, idNo}, false},
        {{idYes, idYes}, true},
    };
    UseLanguage(u"C");
    // Each case gets one confirmation further than the last; in the third both boxes are accepted
    // but the typed form is closed without OK.
    for (const auto& c : cases) {
        Boxes.Clear();
        for (const int answer : c.answers)
            Boxes.Answer(answer);
        if (c.typedConfirmationShown)
            Renderer.CloseBox(u"frmConfirm");
        // Puts an old value back before each run, so that ExpectLoginSaved proves the saving of
        // this run and not of an earlier one.
        Registry.Set(TRegRoot::LocalMachine, u"SoftWare\\Velkor", u"DBSvr", u"old");
        const int paints = PanelPaints();
        // Declining is no failure: the wizard goes on with the existing database, and the flag
        // says that its data is kept.
        EXPECT_TRUE(Prepare());
        EXPECT_TRUE(bNoInputData);
        EXPECT_TRUE(Renderer.ScriptDone());
        EXPECT_EQ(Boxes.Shown().size(), c.answers.size());
        EXPECT_EQ(Boxes.Shown()[0].Text,
                  u"The database \"ZORVATEKDB\" is already exist,do you want to recreate?");
        EXPECT_TRUE(HasTable());
        // Nothing was created, so the panel must not have been painted in this run.
        EXPECT_EQ(PanelPaints(), paints);
        ExpectLoginSaved();
        EXPECT_EQ(MachineValue(u"DB"), u"ZORVATEKDB");
    }
}

TEST_F(PrepareDatabaseTest, TheDemoDataWarningComesBeforeAnyConnection) {
    Fields.bReinstallVisible = true;
    Fields.bImportDemoData = true;
    // A wrong password makes a login attempt visible as a second box; while only the warning is
    // shown, no connection was tried.
    Fields.sPassword = u"wrong";
    // Refused, or the typed confirmation not given: no connection, no login message.
    Boxes.Answer(idNo);
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(Texts(), std::vector<std::u16string>{DemoWarning});
    Boxes.Clear();
    Renderer.CloseBox(u"frmConfirm");
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(Texts(), std::vector<std::u16string>{DemoWarning});
    EXPECT_TRUE(Renderer.ScriptDone());
    // Confirmed: the connection is tried.
    Boxes.Clear();
    TypeOk();
    // Still false, but now because of the login, as the second text shows.
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{
                           DemoWarning, u"数据库连接失败！\r\n请输入正确的用户密码！"}));
    // Without the reinstall choice there is no warning.
    Boxes.Clear();
    Fields.bReinstallVisible = false;
    Fields.sPassword = std::u16string(Password);
    EXPECT_TRUE(Prepare());
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(PrepareDatabaseTest, LoginErrorsKeepTheUserOnThePage) {
    // Only the refused SA login adds the hint about the password; another user or an unknown
    // server gets the bare first line.
    struct {
        std::u16string server, user, text;
    } cases[] = {
        {u".", u"SA", u"数据库连接失败！\r\n请输入正确的用户密码！"},
        {u".", u"admin", u"数据库连接失败！"},
        {u".\\NOSUCH", u"SA", u"数据库连接失败！"},
    };
    Fields.sPassword = u"wrong";
    for (const auto& c : cases) {
        Boxes.Clear();
        Fields.sServer = c.server;
        Fields.sUser = c.user;
        EXPECT_FALSE(Prepare());
        EXPECT_EQ(Texts(), std::vector<std::u16string>{c.text});
    }
    // Counted over all three cases: a failed login must not write to the registry.
    EXPECT_EQ(Registry.Writes, 0);
    EXPECT_FALSE(DatabaseExists(u"ZORVATEKDB"));
}

TEST_F(PrepareDatabaseTest, ACreateErrorIsShownAsItIs) {
    // This folder is never created, so the login succeeds and the error arises in the creation
    // itself.
    Fields.sPath = Temp / u"missing";
    EXPECT_FALSE(Prepare());
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text,
              u"Directory lookup for the file \"" + Temp / u"missing\\ZORVATEKDB.mdf" +
                  u"\" failed with the operating system error 3(The system cannot find the path "
                  u"specified.).");
    EXPECT_EQ(Boxes.Shown()[0].Title, u"提示");
    // The panel was already up when the creation failed and has to be taken down on this path too.
    EXPECT_GT(PanelPaints(), 0);
    EXPECT_FALSE(Page->pnlCreating.Visible);
    // The login is not saved when the creation fails.
    EXPECT_EQ(MachineValue(u"DBSvr"), u"(none)");

    // A folder the file system cannot even look up is reported the same way.
    Boxes.Clear();
    // A name of 300 characters is longer than common file systems allow, so the lookup itself
    // fails instead of finding nothing.
    Fields.sPath = Temp / std::u16string(300, u'x');
    EXPECT_FALSE(Prepare());
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_TRUE(Boxes.Shown()[0].Text.starts_with(u"Directory lookup for the file \""));
    EXPECT_FALSE(Page->pnlCreating.Visible);
}

TEST_F(PrepareDatabaseTest, OddNamesAndPasswordsWorkAndInjectNothing) {
    const std::u16string oddUser = u"we]ird'; \"user";
    const std::u16string oddPassword = u"p]=1;Initial Catalog=master;'\"";
    Engine.ProvisionLogin(u".", oddUser, oddPassword);
    NewDatabase(u"Victim");
    Fields.sUser = oddUser;
    Fields.sPassword = oddPassword;
    // The first name would close its bracket and drop Victim if pasted in unquoted; the second
    // carries the characters that end string literals and connection string values.
    for (const std::u16string name : {u"X] Drop DataBase [Victim", u"a'b;\"c"}) {
        Fields.sDBName = name;
        EXPECT_TRUE(Prepare());
        EXPECT_TRUE(DatabaseExists(name));
        ExpectLoginSaved();
        // Again: recreated after the confirmations.
        TypeOk();
        EXPECT_TRUE(Prepare());
        // After a confirmed recreation the database is new, so there is no data to keep.
        EXPECT_FALSE(bNoInputData);
        EXPECT_TRUE(DatabaseExists(name));
        // Checked in each round, after both the creation and the drop that goes with recreating.
        EXPECT_TRUE(DatabaseExists(u"Victim"));
    }
}

} // namespace
