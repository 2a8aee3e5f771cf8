/*
 * Runs the TDM data module against the fixture's engine, from the login through queries to
 * creating and dropping databases. A server connection made by ConnectToSvr comes before CreateDB,
 * DropDB and GetSQLVer, while ExecSQL and GetData follow a ConnectToDB that keeps its connection
 * open. Failed connections come back as false, with a message box only where ConnectToSvr is asked
 * for one, whereas SQL errors are thrown and caught here by ErrorOf. Registry values, files on
 * disk and the list of shown boxes serve as evidence of side effects. The remaining tests pin how
 * names with brackets, quotes and separators are quoted.
 */
#include "database/unDB.h"
#include "core/Base64.h"
#include "foundation/unStoredPassword.h"
#include "foundation/unZipLib.h"
#include "tests/support/DataModuleFixture.h"

#include <filesystem>

namespace {

using DataModule = TDataModuleTest;

// Holds a closing bracket, both kinds of quote and a semicolon, because it is used as a login name
// and as a database name.
const std::u16string OddName = u"we]ird'; \"name";
// Written like a piece of a connection string: pasted in unquoted, it would end at the first
// semicolon and name another catalog.
const std::u16string OddPassword = u"p]=1;Initial Catalog=master;'\"";

TEST_F(DataModule, ConnectToSvrTellsAndShowsTheConnectionMessage) {
    TDM dm;
    // The fourth argument asks for a message box on failure, the fifth says that the password is
    // in its stored form.
    EXPECT_TRUE(dm.ConnectToSvr(u".", User, Password, true, false));
    EXPECT_TRUE(dm.ADOConnection1->Connected());
    EXPECT_TRUE(Boxes.Shown().empty());

    struct {
        std::u16string flag, server, password, text, title;
    } cases[] = {
        {u"A", u".", u"wrong", u"数据库连接失败！\r\n请输入正确的用户密码！",
         u"Login failed for user 'SA'."},
        {u"B", u".", u"wrong", u"资料库连接失败！\r\n请输入正确的用户密码！",
         u"Login failed for user 'SA'."},
        {u"C", u".\\NOSUCH", std::u16string(Password), u"数据库连接失败！",
         u"[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied."},
    };
    // The hint about the password belongs to the refused login; a server that cannot be reached
    // gets the first line alone. The box title carries the raw error text.
    for (const auto& c : cases) {
        UseLanguage(c.flag);
        // Without this the count of one box below would include those of earlier cases.
        Boxes.Clear();
        EXPECT_FALSE(dm.ConnectToSvr(c.server, User, c.password, true, false));
        // The module was connected before the loop, so this also shows that a failed attempt does
        // not leave the old connection open.
        EXPECT_FALSE(dm.ADOConnection1->Connected());
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Shown()[0].Text, c.text);
        EXPECT_EQ(Boxes.Shown()[0].Title, c.title);
        EXPECT_EQ(Boxes.Shown()[0].Flags, unsigned(mbOk | mbIconInformation));
    }
    Boxes.Clear();
    EXPECT_FALSE(dm.ConnectToSvr(u".", User, u"wrong", false, false));
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(DataModule, StoredPasswordsAreReadInBothForms) {
    TDM dm;
    // The current form is marked by the prefix "DP:"; a value without it is taken as two leading
    // characters followed by Base64.
    const std::u16string stored = StorePassword(Password);
    EXPECT_TRUE(stored.starts_with(u"DP:"));
    EXPECT_TRUE(dm.ConnectToSvr(u".", User, stored, false, true));
    EXPECT_TRUE(dm.ConnectToSvr(u".", User, u"AA" + EncodeBase64(Password), false, true));
    // Earlier values lose their first two characters whatever they are.
    EXPECT_TRUE(dm.ConnectToSvr(u".", User, u"ZZ" + EncodeBase64(Password), false, true));
    // The prefix is right but the rest is no stored password: the result must be false, not an
    // exception.
    EXPECT_FALSE(dm.ConnectToSvr(u".", User, u"DP:AAAA", false, true));
    NewDatabase();
    EXPECT_TRUE(dm.ConnectToDB(u".", u"ZORVATEKDB", User, stored, true, false, true, false));
}

TEST_F(DataModule, ConnectToDBTellsWhetherTheDatabaseIsReachable) {
    NewDatabase();
    TDM dm;
    EXPECT_TRUE(dm.sDBLang.empty());
    // With the fifth argument false the call only tests the database: it returns true and closes
    // the connection again. The sixth asks for the name to be saved under "DB".
    EXPECT_TRUE(dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, false, true, false, false));
    EXPECT_FALSE(dm.ADOConnection1->Connected());
    EXPECT_EQ(dm.sDBLang, u"A");
    EXPECT_EQ(MachineValue(u"DB"), u"ZORVATEKDB");

    // The lower-case spelling reaches the same database, and since saving is off the registry must
    // still show the upper-case name.
    EXPECT_TRUE(dm.ConnectToDB(u".", u"zorvatekdb", User, Password, true, false, false, false));
    EXPECT_TRUE(dm.ADOConnection1->Connected());
    EXPECT_EQ(MachineValue(u"DB"), u"ZORVATEKDB");

    EXPECT_FALSE(dm.ConnectToDB(u".", u"Missing", User, Password, true, true, false, false));
    EXPECT_FALSE(dm.ConnectToDB(u".", u"ZORVATEKDB", User, u"wrong", true, true, false, false));
    EXPECT_FALSE(dm.ConnectToDB(u"VelkorDSN", u"", u"", u"", true, true, false, true));
    // The three failed attempts all asked for saving, yet the name of the last good connection
    // stays.
    EXPECT_EQ(MachineValue(u"DB"), u"ZORVATEKDB");
    EXPECT_TRUE(Boxes.Shown().empty());

    Registry.DenyWrites(TRegRoot::LocalMachine);
    // A refused registry write turns the result into false although the connection itself was made
    // and stays open. The lower-case name would show up if the write had gone through.
    EXPECT_FALSE(dm.ConnectToDB(u".", u"zorvatekdb", User, Password, true, true, false, false));
    EXPECT_TRUE(dm.ADOConnection1->Connected());
    EXPECT_EQ(MachineValue(u"DB"), u"ZORVATEKDB");
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(DataModule, ExecSQLRunsABatchAndGetDataReturnsPacketsOrPackedRows) {
    NewDatabase();
    TDM dm;
    ASSERT_TRUE(dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, true, false, false, false));
    dm.ExecSQL(u"Create Table t (i int, s varchar(10))\r\nInsert Into t Values(1, 'a')\r\n"
               u"Insert Into t Values(2, NULL)");

    // GetData returns a variant; std::get throws if it holds the other form, so the type is
    // checked along with the rows.
    const TDataPacket packet = std::get<TDataPacket>(dm.GetData(u"Select * From t Order By i"));
    ASSERT_EQ(packet.Fields.size(), 2u);
    ASSERT_EQ(packet.Rows.size(), 2u);
    dm.cdsTemp.SetData(packet);
    EXPECT_EQ(dm.cdsTemp.FieldByName(u"s").AsString(), u"a");

    // A leading "#" asks for the rows as zipped bytes. Unzipped and decoded they must equal the
    // plain packet, which is compared in serialized form.
    const TBytes packed = std::get<TBytes>(dm.GetData(u"#Select * From t Order By i"));
    const TDataPacket unpacked = BytesToDataPacket(UnZipBytes(packed));
    EXPECT_EQ(DataPacketToBytes(unpacked), DataPacketToBytes(packet));

    // Rows fetched through the module's client datasets go back through its provider.
    dm.cdsGetData.Append();
    dm.cdsGetData.FieldByName(u"i").SetValue(std::int64_t{3});
    // Post keeps the row in the client dataset only; ApplyUpdates sends it to the table, which
    // then has 2 + 1 = 3 rows.
    dm.cdsGetData.Post();
    dm.cdsGetData.ApplyUpdates();
    EXPECT_EQ(std::get<TDataPacket>(dm.GetData(u"Select i From t")).Rows.size(), 3u);

    EXPECT_EQ(ErrorOf([&] { dm.ExecSQL(u"Insert Into nothere Values(1)"); }),
              u"Invalid object name 'nothere'.");
    EXPECT_EQ(ErrorOf([&] { dm.GetData(u"#Select * From nothere"); }),
              u"Invalid object name 'nothere'.");
    dm.UnConnectToDB();
    EXPECT_FALSE(dm.ADOConnection1->Connected());
}

TEST_F(DataModule, CreateDBPlacesTheFilesInTheFolderOrAtTheServersPlace) {
    // The folder must exist before CreateDB, and its apostrophe tests the quoting of the file
    // path.
    std::filesystem::create_directories(Temp.HostPath() / "da'ta");
    TDM dm;
    ASSERT_TRUE(dm.ConnectToSvr(u".", User, Password, false, false));
    struct {
        std::u16string name, folder;
        std::filesystem::path data, log;
    } cases[] = {
        {u"Slash", u"  " + Temp / u"da'ta\\  ", Temp.HostPath() / "da'ta" / "Slash.mdf",
         Temp.HostPath() / "da'ta" / "Slash_log.ldf"},
        {u"Plain", Temp / u"da'ta", Temp.HostPath() / "da'ta" / "Plain.mdf",
         Temp.HostPath() / "da'ta" / "Plain_log.ldf"},
        {u"Blank", u"   ", Temp.HostPath() / "servers" / "MSSQLSERVER" / "Data" / "Blank.mdf", {}},
    };
    // "Slash" has blanks around the folder and a backslash at its end, "Plain" has neither, and
    // both must land in the same folder. A blank folder means the server's own data folder; its
    // empty log path skips the log check.
    for (const auto& c : cases) {
        dm.CreateDB(c.name, c.folder);
        EXPECT_TRUE(std::filesystem::exists(c.data)) << c.data;
        if (!c.log.empty()) {
            EXPECT_TRUE(std::filesystem::exists(c.log)) << c.log;
        }
        EXPECT_TRUE(DatabaseExists(c.name));
    }
    EXPECT_EQ(ErrorOf([&] { dm.CreateDB(u"Blank", u""); }),
              u"Database 'Blank' already exists. Choose a different database name.");
}

TEST_F(DataModule, DropDBEndsTheOtherConnections) {
    auto holder = NewDatabase();
    Exec(*holder, u"Create Table t (i int)");
    // The open transaction keeps the database in use, so a plain drop would be held up by this
    // connection.
    holder->BeginTrans();
    Exec(*holder, u"Insert Into t Values(1)");
    TDM dm;
    ASSERT_TRUE(dm.ConnectToSvr(u".", User, Password, false, false));
    dm.DropDB(u"ZORVATEKDB");
    EXPECT_FALSE(DatabaseExists(u"ZORVATEKDB"));
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "servers" / "MSSQLSERVER" / "Data" /
                                         "ZORVATEKDB.mdf"));
    // The holder's connection was ended by the drop, so its next statement must fail.
    EXPECT_NE(ErrorOf([&] { Exec(*holder, u"Insert Into t Values(2)"); }), u"(no error)");
    EXPECT_NE(ErrorOf([&] { dm.DropDB(u"ZORVATEKDB"); }), u"(no error)");
}

TEST_F(DataModule, NamesAndPasswordsWithQuotesAndSeparatorsInjectNothing) {
    Engine.ProvisionLogin(u".", OddName, OddPassword);
    std::filesystem::create_directories(Temp.HostPath() / "odd");
    TDM dm;
    ASSERT_TRUE(dm.ConnectToSvr(u".", OddName, OddPassword, true, false));
    // This is what would be left of the password if it were cut at its first semicolon. Its
    // refusal shows that the whole text is compared, and it causes the single box counted at the
    // end.
    EXPECT_FALSE(dm.ConnectToSvr(u".", OddName, u"p]=1", true, false));
    // Put between brackets without doubling, this reads [X] Drop DataBase [Victim] and would drop
    // the database made on the next line.
    const std::u16string injected = u"X] Drop DataBase [Victim";
    NewDatabase(u"Victim");
    for (const auto& [name, folder] :
         {std::pair{OddName, std::u16string()}, std::pair{injected, std::u16string()},
          std::pair{u"Y" + std::u16string(u"';x"), Temp / u"odd"}}) {
        // Each round needs a new server connection, as the ConnectToDB calls below do not keep
        // theirs.
        ASSERT_TRUE(dm.ConnectToSvr(u".", OddName, OddPassword, true, false));
        dm.CreateDB(name, folder);
        EXPECT_TRUE(dm.ConnectToDB(u".", name, OddName, OddPassword, false, true, false, false));
        // The registry gets the name as given, without brackets or doubled characters.
        EXPECT_EQ(MachineValue(u"DB"), name);
        EXPECT_TRUE(DatabaseExists(u"Victim"));
        ASSERT_TRUE(dm.ConnectToSvr(u".", OddName, OddPassword, true, false));
        dm.DropDB(name);
        EXPECT_FALSE(dm.ConnectToDB(u".", name, OddName, OddPassword, false, false, false, false));
        EXPECT_TRUE(DatabaseExists(u"Victim"));
    }
    EXPECT_EQ(Boxes.Shown().size(), 1u);
}

TEST(QuotedDbName, DoublesEveryClosingBracketInside) {
    struct {
        std::u16string name, quoted;
    } cases[] = {
        {u"tPlain", u"[tPlain]"},   {u"", u"[]"},
        {u"a]b", u"[a]]b]"},        {u"]]", u"[]]]]]"},
        {u"[x]", u"[[x]]]"},        {u"t] Drop Table [v", u"[t]] Drop Table [v]"},
        {u"表 'x\"", u"[表 'x\"]"},
    };
    // For "]]" the two brackets become four and the enclosing pair is added, giving "[" and five
    // "]". Opening brackets and quotes stay single.
    for (const auto& c : cases)
        EXPECT_EQ(QuotedDbName(c.name), c.quoted) << TextToUtf8(c.name);
}

TEST_F(DataModule, TablesWithClosingBracketsInTheirNamesAreCountedByTheirQuotedName) {
    NewDatabase();
    TDM dm;
    ASSERT_TRUE(dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, true, false, false, false));
    // Table v is the bait: the second name below would drop it if its bracket were not doubled.
    dm.ExecSQL(u"Create Table v (i int)");
    for (const std::u16string name : {u"a]b", u"v] Drop Table [v", u"]"}) {
        dm.ExecSQL(u"Create Table " + QuotedDbName(name) + u" (i int)\r\nInsert Into " +
                   QuotedDbName(name) + u" Values(1)");
        const TDataPacket count =
            std::get<TDataPacket>(dm.GetData(u"Select Count(*) From " + QuotedDbName(name)));
        ASSERT_EQ(count.Rows.size(), 1u) << TextToUtf8(name);
        EXPECT_EQ(count.Rows[0][0], TFieldValue{std::int64_t{1}}) << TextToUtf8(name);
    }
    // Reading v would throw if it had been dropped, and a row in it would mean that an insert had
    // gone to the wrong table.
    EXPECT_TRUE(std::get<TDataPacket>(dm.GetData(u"Select * From v")).Rows.empty());
}

TEST_F(DataModule, GetSQLVerGivesTheVersionAfterServer) {
    TDM dm;
    ASSERT_TRUE(dm.ConnectToSvr(u".", User, Password, false, false));
    const std::u16string first =
        UpperCase(Engine.VersionText().substr(0, Engine.VersionText().find(u'\n')));
    // The 6 added below is the length of "SERVER": from "X SERVER 1" the rest is " 1", which gives
    // "SQL1".
    const std::size_t p = first.find(u"SERVER");
    ASSERT_NE(p, std::u16string::npos);
    EXPECT_EQ(dm.GetSQLVer(), u"SQL" + Trim(first.substr(p + 6)));
    EXPECT_FALSE(dm.GetSQLVer().empty());
}

} // namespace
