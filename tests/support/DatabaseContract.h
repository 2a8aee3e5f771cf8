/*
 * Runs one set of SQL scenarios against whichever provider the type parameter supplies, so
 * adapters can be held to the same behaviour. A target offers Provider, User, Password,
 * SecondServer and SetSecondServerRunning; the tests do the rest through connections and commands.
 * NewDatabase creates a database over one connection and returns another opened on it, and the
 * fixture's destructor drops it. The tests are only registered here: a test program that includes
 * this header instantiates the suite with its target type.
 */
#pragma once
// The contract of the database port, run on every adapter of it: a target supplies the
// provider, a login of a running server, and a second server whose service it can stop
// and start. The native build runs it on the stand-in engine in-process, the Windows build on
// the real ADO adapter through the stand-in COM server and service.

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/Database.h"
#include "tests/support/ErrorOf.h"
#include "toolkit/data/DbConnectionString.h"

#include <gtest/gtest.h>

#include <random>

// GoogleTest builds a new fixture for each test, so each has its own target and database name.
// Test bodies reach the members through this-> because the base class depends on the type
// parameter.
template <class TTarget> class DatabaseContract : public ::testing::Test {
protected:
    TTarget Target;
    // Only a name at first: the server knows nothing of it until NewDatabase runs.
    std::u16string Database = UniqueName();

    // The test body's own connections are gone by now, while Target still lives, so a fresh
    // connection can drop the database. The catch is needed because an exception leaving a
    // destructor ends the whole process.
    ~DatabaseContract() override {
        try {
            auto server = Connect();
            Exec(*server, u"Drop DataBase " + Database);
        } catch (const Exception&) {
            // A test that never made its database leaves nothing to drop.
        }
    }

    // The random number keeps runs on a shared server, or leftovers of an aborted one, from
    // colliding. A draw of 3000000007 gives "CT7"; the leading letters let the name stand unquoted
    // in SQL.
    static std::u16string UniqueName() {
        std::random_device random;
        return u"CT" + IntToStr(static_cast<std::int64_t>(random() % 1000000000u));
    }

    // An empty argument means the default: no database, the local server, the target's own
    // password. An empty password therefore cannot be asked for.
    std::u16string ConnectionString(std::u16string_view database = {},
                                    std::u16string_view server = {},
                                    std::u16string_view password = {}) {
        const std::u16string user = Target.User();
        const std::u16string secret =
            password.empty() ? Target.Password() : std::u16string(password);
        const std::u16string_view where = server.empty() ? u"." : server;
        if (database.empty())
            return FormatConnectionString(sSqlServerConnectionText, {secret, user, where});
        // The values are in the order of the text's placeholders: the database comes before the
        // server here, while the text without a database goes straight from user to server.
        return FormatConnectionString(sSqlDatabaseConnectionText, {secret, user, database, where});
    }
    // Open's exception passes to the caller, and the tests of refused logins rely on that.
    std::unique_ptr<IDbConnection> Connect(std::u16string_view database = {},
                                           std::u16string_view server = {}) {
        auto connection = Target.Provider().NewConnection();
        connection->Open(ConnectionString(database, server));
        return connection;
    }
    // The creating connection names no database, since the new one does not exist yet.
    std::unique_ptr<IDbConnection> NewDatabase() {
        auto server = Connect();
        Exec(*server, u"Create DataBase " + Database);
        return Connect(Database);
    }
    static std::int64_t Exec(IDbConnection& connection, std::u16string_view sql) {
        auto command = connection.NewCommand();
        command->SetCommandText(sql);
        return command->Execute();
    }
    // Reads the first column only. A null and an empty text both come out as u"", so this cannot
    // tell them apart.
    static std::vector<std::u16string> Texts(IDbConnection& connection, std::u16string_view sql) {
        std::vector<std::u16string> texts;
        for (const auto& row : connection.Query(sql).Packet.Rows)
            texts.push_back(ValueToText(row.at(0)));
        return texts;
    }
};

TYPED_TEST_SUITE_P(DatabaseContract);

TYPED_TEST_P(DatabaseContract, ConnectsAndRefusesAWrongLogin) {
    auto connection = this->Connect();
    EXPECT_TRUE(connection->Connected());
    // A computed value shows that the engine evaluated the statement.
    EXPECT_EQ(this->Texts(*connection, u"Select 41 + 1"), std::vector<std::u16string>{u"42"});
    connection->Close();
    EXPECT_FALSE(connection->Connected());
    connection->Close(); // closing a closed connection does nothing

    auto refused = this->Target.Provider().NewConnection();
    EXPECT_EQ(ErrorOf([&] { refused->Open(this->ConnectionString({}, {}, u"wrong")); }),
              u"Login failed for user '" + this->Target.User() + u"'.");
    EXPECT_FALSE(refused->Connected());
    // The object whose login was refused is opened again, so a failed Open must leave it usable.
    // Only part of the message is looked for, because an adapter may put its own source text
    // around it.
    EXPECT_NE(ErrorOf([&] {
                  refused->Open(this->ConnectionString({}, u"NOHOST\\NONE"));
              }).find(u"SQL Server does not exist or access denied."),
              std::u16string::npos);
}

TYPED_TEST_P(DatabaseContract, AStoppedServerRefusesConnectionsUntilItRunsAgain) {
    const std::u16string server = this->Target.SecondServer();
    // The second server's state outlasts a test, so it is set here and not assumed, and the test
    // ends with the server running again.
    this->Target.SetSecondServerRunning(true);
    EXPECT_NO_THROW(this->Connect({}, server));
    this->Target.SetSecondServerRunning(false);
    EXPECT_EQ(ErrorOf([&] { this->Connect({}, server); }),
              u"[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access "
              u"denied.");
    this->Target.SetSecondServerRunning(true);
    EXPECT_NO_THROW(this->Connect({}, server));
}

TYPED_TEST_P(DatabaseContract, CreatesAndDropsADatabase) {
    EXPECT_NE(ErrorOf([&] { this->Connect(this->Database); }).find(u"Cannot open database"),
              std::u16string::npos);
    {
        // The block closes this connection before the drop below, because SQL Server refuses to
        // drop a database that is in use.
        auto db = this->NewDatabase();
        this->Exec(*db, u"Create Table tabT(ID int primary key)\r\nInsert Into tabT Values(7)");
        EXPECT_EQ(this->Texts(*db, u"Select ID From tabT"), std::vector<std::u16string>{u"7"});
    }
    auto server = this->Connect();
    EXPECT_NE(ErrorOf([&] {
                  this->Exec(*server, u"Create DataBase " + this->Database);
              }).find(u"already exists"),
              std::u16string::npos);
    // After this the destructor finds nothing to drop, and its catch takes the error.
    this->Exec(*server, u"Drop DataBase " + this->Database);
    EXPECT_NE(ErrorOf([&] { this->Connect(this->Database); }).find(u"Cannot open database"),
              std::u16string::npos);
}

TYPED_TEST_P(DatabaseContract, RunsParameterisedCommandsPreparedOnce) {
    auto db = this->NewDatabase();
    this->Exec(*db, u"Create Table tabP(ID int, sName nvarchar(20), fValue float, dWhen datetime, "
                    u"bFlag bit, sNote varchar(20))");
    auto insert = db->NewCommand();
    insert->SetCommandText(u"Insert Into tabP(ID, sName, fValue, dWhen, bFlag, sNote) "
                           u"Values(:ID, :sName, :fValue, :dWhen, :bFlag, ':not a marker')");
    auto& p = insert->Parameters();
    // Five, not six: the ":not a marker" inside quotes is text. The assertion ends the test here,
    // as the loop below would otherwise index past the list.
    ASSERT_EQ(p.size(), 5u);
    const TFieldType types[] = {TFieldType::Integer, TFieldType::WideString, TFieldType::Float,
                                TFieldType::DateTime, TFieldType::Boolean};
    // The types are set before Prepare, which fixes them for the executions that follow.
    for (std::size_t i = 0; i < 5; ++i)
        p[i].DataType = types[i];
    insert->Prepare();
    struct TRow {
        TFieldValue ID, Name, Value, When, Flag;
    };
    // Texts shorter and longer than the ones before them each arrive whole.
    const TRow rows[] = {
        {std::int64_t{1}, std::u16string(u"宽 'x'"), 2.5, EncodeDateTime(2020, 2, 29, 13), true},
        {std::u16string(u"2"), TFieldValue{}, std::u16string(u"7"), TFieldValue{}, false},
        {std::int64_t{3}, std::u16string(u"a"), 0.0, TFieldValue{}, false},
        {std::int64_t{4}, std::u16string(), 0.0, TFieldValue{}, false},
        {std::int64_t{5}, std::u16string(u"twenty characters!!!"), 0.0, TFieldValue{}, false},
        {std::int64_t{6}, std::u16string(u"ab"), 0.0, TFieldValue{}, false},
    };
    // The values go through the reference taken before Prepare, so the parameter list must stay in
    // place across Prepare and Execute. Row 2 gives its ID and float as text, "2" and "7", which
    // the declared types must convert. The names run 5 characters, null, 1, 0, 20 and 2, so a
    // buffer or length kept from an earlier row would show; 20 fills the column.
    for (const auto& row : rows) {
        p[0].Value = row.ID;
        p[1].Value = row.Name;
        p[2].Value = row.Value;
        p[3].Value = row.When;
        p[4].Value = row.Flag;
        EXPECT_EQ(insert->Execute(), 1);
    }
    EXPECT_EQ(
        this->Texts(*db, u"Select sName From tabP Order By ID"),
        (std::vector<std::u16string>{u"宽 'x'", u"", u"a", u"", u"twenty characters!!!", u"ab"}));
    EXPECT_EQ(this->Texts(*db, u"Select Count(*) From tabP Where sNote = ':not a marker'"),
              std::vector<std::u16string>{u"6"});
    // Row 1 is compared as typed values, since text would hide a float or a date that came back as
    // another type.
    const TDataPacket packet =
        db->Query(u"Select fValue, dWhen, bFlag From tabP Where ID = 1").Packet;
    ASSERT_EQ(packet.Rows.size(), 1u);
    EXPECT_EQ(packet.Rows[0][0], TFieldValue(2.5));
    EXPECT_EQ(packet.Rows[0][1], TFieldValue(EncodeDateTime(2020, 2, 29, 13)));
    EXPECT_EQ(packet.Rows[0][2], TFieldValue(true));

    // The other parameters still hold the last row's values, so the text that is no integer is the
    // one cause of failure.
    p[0].Value = std::u16string(u"not a number");
    EXPECT_THROW(insert->Execute(), Exception);
    auto missing = db->NewCommand();
    // The marker never gets a value, and running the command must raise an error instead of
    // inserting a null.
    missing->SetCommandText(u"Insert Into tabP(ID) Values(?)");
    EXPECT_THROW(missing->Execute(), Exception);
}

TYPED_TEST_P(DatabaseContract, QueriesBecomePacketsWithTheColumnsOrigins) {
    auto db = this->NewDatabase();
    // 9000000000 does not fit 32 bits: cut down to them it would read back as 410065408.
    this->Exec(*db, u"Create Table tabQ(ID int not null primary key, sCode varchar(30) not null, "
                    u"sText nvarchar(40) null, mNote ntext null, iBig bigint null)\r\n"
                    u"Insert Into tabQ Values(1, 'a', N'甲', N'long', 9000000000)");
    const TQueryResult result = db->Query(u"Select ID, sCode, sText, mNote, iBig, ID + 1 As Next "
                                          u"From tabQ");
    const auto& fields = result.Packet.Fields;
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[0].DataType, TFieldType::Integer);
    EXPECT_TRUE(fields[0].Required);
    EXPECT_EQ(fields[1].DataType, TFieldType::String);
    EXPECT_EQ(fields[1].Size, 30);
    EXPECT_EQ(fields[2].DataType, TFieldType::WideString);
    // The size counts characters, not the 80 bytes that nvarchar(40) can take.
    EXPECT_EQ(fields[2].Size, 40);
    EXPECT_FALSE(fields[2].Required);
    EXPECT_EQ(fields[3].DataType, TFieldType::Memo);
    ASSERT_EQ(result.Packet.Rows.size(), 1u);
    EXPECT_EQ(result.Packet.Rows[0][2], TFieldValue(std::u16string(u"甲")));
    EXPECT_EQ(result.Packet.Rows[0][4], TFieldValue(std::int64_t{9000000000LL}));
    // Origins run parallel to the fields, one for each. ID + 1 comes from no table, so its entry
    // stays but its table name is empty.
    ASSERT_EQ(result.Origins.size(), 6u);
    EXPECT_TRUE(SameText(result.Origins[0].Table, u"tabQ"));
    EXPECT_TRUE(result.Origins[0].Key);
    EXPECT_EQ(result.Origins[1].Column, u"sCode");
    EXPECT_FALSE(result.Origins[1].Key);
    EXPECT_EQ(result.Origins[5].Table, u"");
    EXPECT_THROW(db->Query(u"Select * From tabMissing"), Exception);
}

// Row 1 is rolled back, row 2 is committed and row 3 is lost when its connection closes, so both
// reads must give just "2".
TYPED_TEST_P(DatabaseContract, TransactionsCommitAndRollBack) {
    auto db = this->NewDatabase();
    this->Exec(*db, u"Create Table tabX(ID int)");
    db->BeginTrans();
    EXPECT_TRUE(db->InTransaction());
    this->Exec(*db, u"Insert Into tabX Values(1)");
    db->RollbackTrans();
    EXPECT_FALSE(db->InTransaction());
    db->BeginTrans();
    this->Exec(*db, u"Insert Into tabX Values(2)");
    db->CommitTrans();
    EXPECT_EQ(this->Texts(*db, u"Select ID From tabX"), std::vector<std::u16string>{u"2"});
    db->BeginTrans();
    this->Exec(*db, u"Insert Into tabX Values(3)");
    db->Close(); // closing rolls back
    // A new connection reads what the server kept, not what the closed one remembers.
    db = this->Connect(this->Database);
    EXPECT_EQ(this->Texts(*db, u"Select ID From tabX"), std::vector<std::u16string>{u"2"});
}

TYPED_TEST_P(DatabaseContract, ACommandMadeBeforeTheConnectionOpensRunsOnceItIsOpen) {
    // Only the database is wanted, so the returned connection is released at once.
    this->NewDatabase();
    auto connection = this->Target.Provider().NewConnection();
    auto command = connection->NewCommand();
    command->SetCommandText(u"Create Table tabEarly(ID int)");
    // The failed run must leave the command and its text intact, because the same object runs
    // again after Open.
    EXPECT_THROW(command->Execute(), Exception);
    connection->Open(this->ConnectionString(this->Database));
    EXPECT_NO_THROW(command->Execute());
    EXPECT_NO_THROW(connection->Query(u"Select * From tabEarly"));
}

TYPED_TEST_P(DatabaseContract, ACommandRunsOnTheConnectionOpenedLast) {
    // Despite its name this connection is on the test's database; it stays open throughout and
    // reads the result at the end.
    auto server = this->NewDatabase();
    auto connection = this->Connect();
    auto command = connection->NewCommand();
    command->SetCommandText(u"Select 1");
    // Running once ties the command to the first session, so the next run shows whether it moves
    // to the new one.
    command->Execute();
    // Another Open of the same connection, now to the database: the command follows it.
    connection->Open(this->ConnectionString(this->Database));
    command->SetCommandText(u"Create Table tabAfter(ID int)");
    command->Execute();
    auto prepared = connection->NewCommand();
    prepared->SetCommandText(u"Insert Into tabAfter Values(:ID)");
    prepared->Parameters()[0].DataType = TFieldType::Integer;
    prepared->Parameters()[0].Value = std::int64_t{1};
    prepared->Prepare();
    prepared->Execute();
    connection->Close();
    // A prepared command must report the closed connection. After the reopening below it runs with
    // no second Prepare call, so the adapter has to renew the statement on the new session itself.
    EXPECT_THROW(prepared->Execute(), Exception);
    connection->Open(this->ConnectionString(this->Database));
    prepared->Parameters()[0].Value = std::int64_t{2};
    prepared->Execute();
    EXPECT_EQ(this->Texts(*server, u"Select ID From tabAfter Order By ID"),
              (std::vector<std::u16string>{u"1", u"2"}));
}

TYPED_TEST_P(DatabaseContract, ALongBatchRunsAsOne) {
    auto db = this->NewDatabase();
    // One text of 501 statements; for i = 0 the loop adds Insert Into tabLong Values(0, N'行 0'). A
    // count of 500 shows that the batch was neither cut short nor stopped midway.
    std::u16string batch = u"Create Table tabLong(ID int, sText nvarchar(50))\r\n";
    for (int i = 0; i < 500; ++i)
        batch +=
            u"Insert Into tabLong Values(" + IntToStr(i) + u", N'行 " + IntToStr(i) + u"')\r\n";
    this->Exec(*db, batch);
    EXPECT_EQ(this->Texts(*db, u"Select Count(*) From tabLong"),
              std::vector<std::u16string>{u"500"});
    // The insert succeeds first, so the error belongs to the second statement, and an adapter that
    // looks only at the first result would miss it.
    EXPECT_NE(ErrorOf([&] {
                  this->Exec(*db, u"Insert Into tabLong Values(1, N'x')\r\nSelect * From tabNone");
              }).find(u"tabNone"),
              std::u16string::npos);
}

// GoogleTest reports a test of the suite that is missing from this list, so a new one has to be
// added here too.
REGISTER_TYPED_TEST_SUITE_P(DatabaseContract, ConnectsAndRefusesAWrongLogin,
                            AStoppedServerRefusesConnectionsUntilItRunsAgain,
                            CreatesAndDropsADatabase, RunsParameterisedCommandsPreparedOnce,
                            QueriesBecomePacketsWithTheColumnsOrigins,
                            TransactionsCommitAndRollBack,
                            ACommandMadeBeforeTheConnectionOpensRunsOnceItIsOpen,
                            ACommandRunsOnTheConnectionOpenedLast, ALongBatchRunsAsOne);
