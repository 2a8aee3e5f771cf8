#include "tests/support/SqlStandinFixture.h"

#include "core/Text.h"

#include <fstream>

namespace {

class SqlStandinEngine : public TSqlStandinTest {};

TEST_F(SqlStandinEngine, LoginsAreCheckedWithSqlServerWording) {
    EXPECT_NO_THROW(Connect());
    // (local) and DEVBOX are accepted as names of the local server, and sa is accepted for SA.
    EXPECT_NO_THROW(Connect({}, u"(local)", u"sa"));
    EXPECT_NO_THROW(Connect({}, u"DEVBOX"));
    EXPECT_EQ(ErrorOf([&] { Connect({}, u".", u"SA", u"wrong"); }), u"Login failed for user 'SA'.");
    EXPECT_EQ(ErrorOf([&] { Connect({}, u".", u"nobody"); }), u"Login failed for user 'nobody'.");
    EXPECT_EQ(ErrorOf([&] { Connect({}, u".", u"SA", u"S3CRET;PW"); }),
              u"Login failed for user 'SA'.");
    const std::u16string noServer =
        u"[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.";
    EXPECT_EQ(ErrorOf([&] { Connect({}, u"otherhost"); }), noServer);
    EXPECT_EQ(ErrorOf([&] { Connect({}, u".\\SQLEXPRESS"); }), noServer);
    // Instances have folders under servers, so a name with path steps must not be followed; it
    // gets the same answer as an unknown host.
    EXPECT_EQ(ErrorOf([&] { Connect({}, u".\\..\\x"); }), noServer);
}

TEST_F(SqlStandinEngine, TheLoginListKeepsNoPasswordInTheClear) {
    Connect();
    std::ifstream in(Temp.HostPath() / "servers" / "MSSQLSERVER" / "catalogue.sqlite",
                     std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that could not be opened gives no bytes, and the search below would then pass without
    // having looked at anything.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos);
}

TEST_F(SqlStandinEngine, TheInitialLoginComesFromTheSettingsFile) {
    {
        // The inner block closes the stream, so the settings are on disk before ProvisionServer
        // reads them.
        std::ofstream ini(Temp.HostPath() / "servers" / "sandbox.ini");
        // User appears in two sections; the login must come from [InitialLogin]. It replaces SA on
        // the new instance, as the last check shows.
        ini << "[Other]\nUser=X\n[InitialLogin]\nUser=Installer\nPassword=from-settings\n";
    }
    Engine.ProvisionServer(u".\\SQLEXPRESS");
    EXPECT_NO_THROW(Connect({}, u".\\SQLEXPRESS", u"installer", u"from-settings"));
    EXPECT_EQ(ErrorOf([&] { Connect({}, u".\\SQLEXPRESS"); }), u"Login failed for user 'SA'.");
}

TEST_F(SqlStandinEngine, ProvidersOtherThanSqlOleDbFailAsTheyWouldHere) {
    auto connection = Engine.NewConnection();
    EXPECT_EQ(ErrorOf([&] {
                  connection->Open(FormatConnectionString(sOdbcConnectionText, {u"ZORVATEK"}));
              }),
              u"[Microsoft][ODBC Driver Manager] Data source name not found and no default "
              u"driver specified");
    EXPECT_EQ(ErrorOf([&] { connection->Open(u"Provider=Other.1;Data Source=."); }),
              u"Provider cannot be found. It may not be properly installed.");
    EXPECT_FALSE(connection->Connected());
}

TEST_F(SqlStandinEngine, DatabasesAreCreatedListedAndDropped) {
    auto server = Connect();
    EXPECT_EQ(ErrorOf([&] { Connect(u"ZORVATEKDB"); }),
              u"Cannot open database \"ZORVATEKDB\" requested by the login. The login failed.");
    Exec(*server, u"Use master");
    Exec(*server, u"Create DataBase ZORVATEKDB");
    EXPECT_TRUE(std::filesystem::exists(Temp.HostPath() / "servers" / "MSSQLSERVER" / "Data" /
                                        "ZORVATEKDB.mdf"));
    // The name matches in lower case too. This temporary connection ends with the statement; one
    // left open would make the DROP below fail as in use.
    EXPECT_NO_THROW(Connect(u"zorvatekdb"));
    EXPECT_EQ(ErrorOf([&] { Exec(*server, u"Create DataBase ZORVATEKDB"); }),
              u"Database 'ZORVATEKDB' already exists. Choose a different database name.");
    Exec(*server, u"Drop DataBase ZORVATEKDB");
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "servers" / "MSSQLSERVER" / "Data" /
                                         "ZORVATEKDB.mdf"));
    EXPECT_EQ(ErrorOf([&] { Exec(*server, u"Drop DataBase ZORVATEKDB"); }),
              u"Cannot drop the database 'ZORVATEKDB', because it does not exist or you do not "
              u"have permission.");
    EXPECT_EQ(ErrorOf([&] { Exec(*server, u"Use ZORVATEKDB"); }),
              u"Database 'ZORVATEKDB' does not exist. Make sure that the name is entered "
              u"correctly.");
}

// SQLite's files beside a data file remain when a process ends with the database open.
TEST_F(SqlStandinEngine, DroppingADatabaseDeletesTheFilesACrashedProcessLeft) {
    const auto data = Temp.HostPath() / "servers" / "MSSQLSERVER" / "Data";
    auto server = Connect();
    Exec(*server, u"Create DataBase ZORVATEKDB");
    // The connection closes at the end of this line, so the files written next are leftovers and
    // not SQLite's own.
    Exec(*Connect(u"ZORVATEKDB"), u"Create Table t (i int)");
    for (const char* leftover : {"-wal", "-shm", "-journal"})
        std::ofstream(data / (std::string("ZORVATEKDB.mdf") + leftover)) << "left";
    Exec(*server, u"Drop DataBase ZORVATEKDB");
    // The prefix covers the data file and the three leftovers at once.
    for (const auto& file : std::filesystem::directory_iterator(data))
        EXPECT_FALSE(file.path().filename().string().starts_with("ZORVATEKDB"))
            << file.path().filename();
}

TEST_F(SqlStandinEngine, TheFileClausePlacesTheFiles) {
    // The engine does not create folders for FILENAME, as the case with missing below shows, so
    // this one has to exist first.
    std::filesystem::create_directories(Temp.HostPath() / "data");
    auto server = Connect();
    // Temp / gives the path as the SQL text needs it, HostPath the same folder on the host.
    const std::u16string folder = Temp / u"data";
    Exec(*server, u"Use master");
    Exec(*server, u"Create DataBase [App] ON\r\n  ( NAME = [App_dat],\r\n    FILENAME = '" +
                      folder +
                      u"\\App.mdf')\r\n  LOG ON\r\n  ( NAME = 'App_log',\r\n    FILENAME = '" +
                      folder + u"\\App_log.ldf' )");
    EXPECT_TRUE(std::filesystem::exists(Temp.HostPath() / "data" / "App.mdf"));
    EXPECT_TRUE(std::filesystem::exists(Temp.HostPath() / "data" / "App_log.ldf"));
    Exec(*Connect(u"App"), u"Create Table t (i int)");
    // Other is a new database name, so the refusal comes from the file that App already uses.
    EXPECT_EQ(ErrorOf([&] {
                  Exec(*server, u"Create DataBase Other ON (NAME = x, FILENAME = '" + folder +
                                    u"\\App.mdf')");
              }),
              u"Cannot create file '" + folder +
                  u"\\App.mdf' because it already exists. Change the file path or the file name, "
                  u"and retry the operation.");
    EXPECT_EQ(ErrorOf([&] {
                  Exec(*server, u"Create DataBase Other ON (NAME = x, FILENAME = '" + folder +
                                    u"\\missing\\Other.mdf')");
              }),
              u"Directory lookup for the file \"" + folder +
                  u"\\missing\\Other.mdf\" failed with the operating system error 3(The system "
                  u"cannot find the path specified.).");
    Exec(*server, u"Drop DataBase App");
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "data" / "App.mdf"));
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "data" / "App_log.ldf"));
}

TEST_F(SqlStandinEngine, OfflineWithRollbackImmediateEndsOtherConnections) {
    auto holder = NewDatabase();
    Exec(*holder, u"Create Table t (i int)");
    // The table is created before the transaction and the row inside it, so the rollback later
    // takes away the row and leaves the table.
    holder->BeginTrans();
    Exec(*holder, u"Insert Into t Values(1)");
    auto server = Connect();
    // The session works in master, so holder is the one user that blocks DROP and the plain SET
    // OFFLINE.
    Exec(*server, u"Use master");
    EXPECT_EQ(ErrorOf([&] { Exec(*server, u"Drop DataBase ZORVATEKDB"); }),
              u"Cannot drop database \"ZORVATEKDB\" because it is currently in use.");
    EXPECT_EQ(ErrorOf([&] { Exec(*server, u"Alter Database ZORVATEKDB Set OffLine"); }),
              u"ALTER DATABASE failed because a lock could not be placed on database "
              u"'ZORVATEKDB'. Try again later.");
    Exec(*server, u"Alter Database ZORVATEKDB Set OffLine With Rollback Immediate ");
    // The connection of holder was ended from outside, and it learns this from a network error at
    // its next statement.
    EXPECT_EQ(ErrorOf([&] { Exec(*holder, u"Insert Into t Values(2)"); }),
              u"[DBNETLIB][ConnectionWrite (send()).]General network error. Check your network "
              u"documentation.");
    EXPECT_EQ(ErrorOf([&] { Connect(u"ZORVATEKDB"); }),
              u"Cannot open database \"ZORVATEKDB\" requested by the login. The login failed.");
    Exec(*server, u"Alter Database ZORVATEKDB Set OnLine With Rollback Immediate ");
    EXPECT_TRUE(Connect(u"ZORVATEKDB")->Query(u"select * from t").Packet.Rows.empty());
    Exec(*server, u"Drop DataBase ZORVATEKDB");
    Exec(*server, u"Create DataBase ZORVATEKDB");
    EXPECT_NO_THROW(Connect(u"ZORVATEKDB"));
}

TEST_F(SqlStandinEngine, NamesAndPasswordsWithQuotesAndSeparatorsInjectNothing) {
    const std::u16string odd = u"we]ird'; \"name";
    // If the semicolon split this password, the login would be checked with p=1 and sent to
    // master. The attempt with p=1 below must fail for that reason.
    Engine.ProvisionLogin(u".", odd, u"p=1;Initial Catalog=master;'\"");
    auto server = Connect({}, u".", odd, u"p=1;Initial Catalog=master;'\"");
    // Inside brackets a closing bracket is doubled, so we]ird is written we]]ird. The engine has
    // to undo this to arrive at the same name that Connect passes without brackets.
    Exec(*server, u"Create DataBase [" + StringReplace(odd, u"]", u"]]") + u"]");
    auto db = Connect(odd, u".", odd, u"p=1;Initial Catalog=master;'\"");
    Exec(*db, u"Create Table [t]]x] ([c'1] varchar(20))");
    Exec(*db, u"Insert Into [t]]x] Values('a''b')");
    const TQueryResult rows = db->Query(u"Select [c'1] From [t]]x]");
    ASSERT_EQ(rows.Packet.Rows.size(), 1u);
    EXPECT_EQ(std::get<std::u16string>(rows.Packet.Rows[0][0]), u"a'b");
    EXPECT_EQ(ErrorOf([&] { Connect({}, u".", odd, u"p=1"); }),
              u"Login failed for user '" + odd + u"'.");
    db->Close();
    Exec(*server, u"Drop DataBase [" + StringReplace(odd, u"]", u"]]") + u"]");
    EXPECT_EQ(ErrorOf([&] { Connect(odd, u".", odd, u"p=1;Initial Catalog=master;'\""); }),
              u"Cannot open database \"" + odd + u"\" requested by the login. The login failed.");
}

TEST_F(SqlStandinEngine, VersionAndTimeOut) {
    auto db = NewDatabase();
    const TQueryResult version = db->Query(u"Select @@Version");
    ASSERT_EQ(version.Packet.Rows.size(), 1u);
    const std::u16string text = UpperCase(std::get<std::u16string>(version.Packet.Rows[0][0]));
    EXPECT_EQ(text.substr(0, 20), u"MICROSOFT SQL SERVER");
    Exec(*db, u"Create Table n (i int)");
    for (int i = 0; i < 100; ++i)
        Exec(*db, u"Insert Into n Values(" + IntToStr(i) + u")");
    db->SetCommandTimeout(1);
    // The cross join of five copies has 100^5, or ten billion, combinations, so the limit is
    // reached long before the count is done.
    EXPECT_EQ(ErrorOf([&] { db->Query(u"Select count(*) From n a, n b, n c, n d, n e"); }),
              u"Query timeout expired");
}

} // namespace
