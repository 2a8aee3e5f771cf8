// The content import reopens a connection that the server closed after a table was created.

#include "database/unContentImport.h"
#include "foundation/unZipLib.h"
#include "tests/support/InstallFolderFixture.h"

namespace {

// The engine's connections, each closed by its server right after it created the table named:
// what a client sees when the server ends its session (this machine's engine never does).
class TDroppingProvider : public IDatabaseProvider {
public:
    // The connections and commands made from here refer to FTable instead of copying it, so the
    // provider must outlive them.
    TDroppingProvider(IDatabaseProvider& engine, std::u16string table)
        : FEngine(engine), FTable(std::move(table)) {}

    std::unique_ptr<IDbConnection> NewConnection() override {
        return std::make_unique<TConnection>(FEngine.NewConnection(), FTable);
    }

private:
    class TCommand : public IDbCommand {
    public:
        TCommand(IDbConnection& connection, std::unique_ptr<IDbCommand> inner,
                 const std::u16string& table)
            : FConnection(connection), FInner(std::move(inner)), FTable(table) {}
        void SetCommandText(std::u16string_view text) override {
            // Execute looks at the statement again after the inner command has run it, so a copy
            // stays here.
            FText = text;
            FInner->SetCommandText(text);
        }
        std::vector<TDbParameter>& Parameters() override { return FInner->Parameters(); }
        void Prepare() override { FInner->Prepare(); }
        std::int64_t Execute() override {
            const std::int64_t affected = FInner->Execute();
            // The close comes after the inner Execute, so the table exists and the caller gets a
            // normal result; the loss shows at its next use of the connection. The match is
            // case-sensitive and on a substring, so the seed's statements must keep the spelling
            // "Create Table".
            if (FText.find(u"Create Table " + FTable) != std::u16string::npos)
                FConnection.Close();
            return affected;
        }

    private:
        // This is the wrapper that made the command, so the command must not outlive it.
        IDbConnection& FConnection;
        std::unique_ptr<IDbCommand> FInner;
        const std::u16string& FTable;
        std::u16string FText;
    };

    class TConnection : public IDbConnection {
    public:
        TConnection(std::unique_ptr<IDbConnection> inner, const std::u16string& table)
            : FInner(std::move(inner)), FTable(table) {}
        void Open(std::u16string_view text) override { FInner->Open(text); }
        void Close() override { FInner->Close(); }
        bool Connected() const override { return FInner->Connected(); }
        void SetCommandTimeout(int seconds) override { FInner->SetCommandTimeout(seconds); }
        std::unique_ptr<IDbCommand> NewCommand() override {
            return std::make_unique<TCommand>(*this, FInner->NewCommand(), FTable);
        }
        // A query goes straight to the inner connection and cannot trigger the close; that takes
        // text run through a command.
        TQueryResult Query(std::u16string_view text) override { return FInner->Query(text); }
        void BeginTrans() override { FInner->BeginTrans(); }
        void CommitTrans() override { FInner->CommitTrans(); }
        void RollbackTrans() override { FInner->RollbackTrans(); }
        bool InTransaction() const override { return FInner->InTransaction(); }

    private:
        std::unique_ptr<IDbConnection> FInner;
        const std::u16string& FTable;
    };

    IDatabaseProvider& FEngine;
    std::u16string FTable;
};

class ContentImportReconnect : public TInstallFolderTest {
protected:
    // A seed content file in packet form with two tables of one row each, and the empty tables
    // that the derived views read after the import.
    void WriteSeedContent() {
        TDataPacket rows;
        rows.Fields = {{u"ID", TFieldType::Integer}, {u"sName", TFieldType::WideString, 20}};
        rows.Rows = {{std::int64_t{1}, std::u16string(u"一")}};
        TDataPacket master;
        master.Fields = {{u"tabName", TFieldType::String, 50},
                         {u"CreateTableSQL", TFieldType::Memo},
                         {u"BackupData", TFieldType::Blob}};
        // tabFirst loses the connection right after its create, so its own row and the whole of
        // tabSecond depend on the reopening.
        for (const char16_t* table : {u"tabFirst", u"tabSecond"})
            master.Rows.push_back(
                {std::u16string(table),
                 u"Create Table " + std::u16string(table) + u"(ID int, sName nvarchar(20))",
                 DataPacketToBytes(rows)});
        const char16_t* derived[] = {
            u"tabDIYTable(tabID int, tabName varchar(50), bBase bit, sOriTabName varchar(50))",
            u"tabDIYTableField(tabID int, fieldID int, sOriFieldName varchar(50), iOrd int)",
            u"tabRepDetailTable(RepID int, dtID int, tType int)",
            u"tabInnerTableCode(iTabID int, sCode varchar(50), iFormulaID int)"};
        for (const char16_t* definition : derived) {
            const std::u16string text(definition);
            // The table name is the definition up to its bracket, such as tabInnerTableCode. The
            // packet has one field and no rows, so these tables stay empty.
            master.Rows.push_back(
                {text.substr(0, text.find(u'(')), u"Create Table " + text,
                 DataPacketToBytes(TDataPacket{{{u"ID", TFieldType::Integer}}, {}})});
        }
        SaveFileBytes(Temp / u"SeedData.dat", ZipBytes(DataPacketToBytes(master)));
    }
};

TEST_F(ContentImportReconnect, AConnectionClosedAfterACreateTableIsOpenedAgain) {
    WriteSeedContent();
    TDroppingProvider provider(Engine, u"tabFirst");
    // The binding must be in place before ConnectToDB, so that dm takes its connection from the
    // dropping provider.
    TPortBinding<IDatabaseProvider> binding(provider);
    TDM dm;
    dm.sDestDir = Dir;
    ASSERT_TRUE(dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, true, false, false, false));

    HFData(dm, false, u"A");

    EXPECT_TRUE(dm.ADOConnection1->Connected());
    // The rows are read through Db rather than through dm's reopened connection. One row in each
    // table shows that nothing was lost at the drop or inserted twice after it.
    for (const char16_t* table : {u"tabFirst", u"tabSecond"})
        EXPECT_EQ(Db->Query(u"Select ID from " + std::u16string(table)).Packet.Rows.size(), 1u);
}

TEST_F(ContentImportReconnect, AModuleThatNeverConnectedCannotReconnect) {
    // Without an earlier ConnectToDB there is nothing to reopen, so the call must raise instead of
    // returning quietly.
    TDM dm;
    EXPECT_THROW(dm.ReconnectIfClosed(), Exception);
}

} // namespace
