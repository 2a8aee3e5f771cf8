#include "database/unContentImport.h"
#include "core/Text.h"
#include "database/unDbScript.h"
#include "foundation/unZipLib.h"
#include "platform/port/FileSystem.h"
#include "tests/support/InstallFolderFixture.h"

#include <filesystem>
#include <set>

namespace {

class ContentImport : public TInstallFolderTest {
protected:
    TInstallDbSettings Settings(bool demo = false) {
        TInstallDbSettings settings = InstallSettings();
        settings.bImportDemoData = demo;
        settings.ShowStatus = [this](std::u16string_view text) { Status.emplace_back(text); };
        return settings;
    }
    std::vector<std::u16string> Status;

    bool InFolder(const char* name) const {
        return std::filesystem::exists(Temp.HostPath() / name);
    }
    void SaveContainer(const std::u16string& name, const TDataPacket& packet) {
        SaveFileBytes(Temp / name, ZipBytes(DataPacketToBytes(packet)));
    }

    TDataPacket Rows(std::u16string_view sql) { return Db->Query(sql).Packet; }
    // A missing table makes the query raise, so the tests also use this to ask whether a table
    // exists: 0 means present but empty.
    std::size_t RowCount(std::u16string_view table) {
        return Rows(u"Select * from " + std::u16string(table)).Rows.size();
    }
    std::set<std::u16string> Column(std::u16string_view sql) {
        // A set drops duplicates and order, so a column that repeats a value yields fewer entries
        // than RowCount.
        std::set<std::u16string> values;
        for (const auto& row : Rows(sql).Rows)
            values.insert(ValueToText(row[0]));
        return values;
    }
};

TEST_F(ContentImport, ANewDatabaseIsFilledFromTheSeedContent) {
    UseBuiltContent("SeedData.dat");
    ASSERT_FALSE(HasFatalFailure());
    const TDataPacket master = BytesToDataPacket(UnZipBytes(LoadFileBytes(Temp / u"SeedData.dat")));
    ASSERT_EQ(master.Rows.size(), 107u);

    ImportInitialData(Settings());

    for (const auto& row : master.Rows)
        EXPECT_NO_THROW(RowCount(std::get<std::u16string>(row[0])));
    EXPECT_EQ(RowCount(u"tabFunctions"), 81u);
    EXPECT_EQ(RowCount(u"tabLog"), 0u);
    EXPECT_EQ(RowCount(u"tabLoginInfo"), 0u);
    const std::set<std::u16string> keys{u"ACCESSORYID",
                                        u"BASEDATAID",
                                        u"BOMNODEID",
                                        u"CATEGORYID",
                                        u"CROSSTABLE1_UPDATE",
                                        u"CROSSTABLE2_UPDATE",
                                        u"DATAID",
                                        u"DATATYPEID",
                                        u"DELOLT",
                                        u"DEPTID",
                                        u"DIYTABLEID",
                                        u"DVID",
                                        u"ENTERID",
                                        u"ENTFLOWID",
                                        u"FAID",
                                        u"FIELDID",
                                        u"FLOWID",
                                        u"FLOWLINKID",
                                        u"FLOWPOSTID",
                                        u"FORMULAID",
                                        u"GRIDID",
                                        u"GVARID",
                                        u"LANGFLAG",
                                        u"MSID",
                                        u"NAVIID",
                                        u"NAVIITEM",
                                        u"NAVITABID",
                                        u"OPERID",
                                        u"PICID",
                                        u"PUBID",
                                        u"QXID",
                                        u"REPFORMATID",
                                        u"REPORTID",
                                        u"ROLEID",
                                        u"RULEID",
                                        u"RULEVALUEID",
                                        u"SMSID",
                                        u"SRCID",
                                        u"TASKID",
                                        u"TO_MULTISHEET_UPDATE",
                                        u"VER5.8"};
    EXPECT_EQ(Column(u"Select CSMC from tabXTCS"), keys);
    EXPECT_EQ(Status, std::vector<std::u16string>{u"正在导入数据..."});
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_FALSE(InFolder("SeedData.dat"));
    EXPECT_FALSE(InFolder("SeedData.datA"));
    EXPECT_TRUE(InFolder("func2.xdll"));
}

TEST_F(ContentImport, TheShippedDemonstrationFileIsReadInPacketFormWithoutAMessage) {
    UseBuiltContent("SampleData.dat");
    ASSERT_FALSE(HasFatalFailure());
    ImportInitialData(Settings(true));
    EXPECT_EQ(Column(u"Select CSMC from tabXTCS where CSMC like 'VER%'"),
              std::set<std::u16string>{u"VER5.8"});
    EXPECT_GT(RowCount(u"tabDIYTable"), 150u);
    EXPECT_THROW(RowCount(u"tabDIYTable1"), Exception);
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_FALSE(InFolder("tempBak"));
    EXPECT_FALSE(InFolder("SampleData.datA"));
    EXPECT_TRUE(InFolder("func1.xdll"));
}

TEST_F(ContentImport, ATablePresentAlreadyStopsTheImportAtItsCreateTable) {
    UseBuiltContent("SeedData.dat");
    ASSERT_FALSE(HasFatalFailure());
    Exec(*Db, u"Create Table tabOption(ID int)");
    const std::u16string error = ErrorOf([&] { ImportInitialData(Settings()); });
    EXPECT_NE(error.find(u"tabOption"), std::u16string::npos) << TextToUtf8(error);
    EXPECT_NO_THROW(RowCount(u"tabOperator"));             // created before it
    EXPECT_THROW(RowCount(u"tabPrintSetting"), Exception); // not reached
    EXPECT_FALSE(InFolder("SeedData.datA"));
    EXPECT_TRUE(InFolder("SeedData.dat"));
}

TEST_F(ContentImport, AKeptDatabaseIsNotTouchedYetTheContentFilesAreParked) {
    // These few bytes are no zipped packet, so the test would fail if the import tried to read
    // them while bNoInputData is set.
    SaveFileBytes(Temp / u"SeedData.dat", {1, 2, 3});
    SaveFileBytes(Temp / u"SampleData.dat", {4, 5});
    // An older func1.xdll is already there: parking has to replace its content {9} with {4, 5}
    // from SampleData.dat.
    SaveFileBytes(Temp / u"func1.xdll", {9});
    TInstallDbSettings settings = Settings();
    settings.bNoInputData = true;
    ImportInitialData(settings);
    EXPECT_TRUE(Status.empty());
    EXPECT_EQ(LoadFileBytes(Temp / u"func1.xdll"), (TBytes{4, 5}));
    EXPECT_EQ(LoadFileBytes(Temp / u"func2.xdll"), (TBytes{1, 2, 3}));
}

// A file bundle of (name, bytes) entries.
TBytes Bundle(const std::vector<std::pair<std::string, TBytes>>& entries) {
    TBytes bytes;
    // Writes a length as four bytes, lowest first: 300 becomes 2C 01 00 00.
    auto put32 = [&](std::size_t n) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    };
    // Each entry is name length, name, data length, data, with no count or end mark, so a reader
    // has to stop at the end of the bytes. The entry ("ab", {9}) gives 02 00 00 00 61 62 01 00 00
    // 00 09.
    for (const auto& [name, data] : entries) {
        put32(name.size());
        bytes.insert(bytes.end(), name.begin(), name.end());
        put32(data.size());
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    return bytes;
}

TEST_F(ContentImport, TheFolderFormDropsThePlaceholderRowAndReportsTablesWhoseRowsFail) {
    const std::vector<TFieldDef> masterFields{{u"tabName", TFieldType::WideString, 100},
                                              {u"CreateTableSQL", TFieldType::Memo},
                                              {u"IsIMAGE", TFieldType::String, 1}};
    const TDataPacket master{
        masterFields,
        {{u"tabText", u"Create Table tabText(ID int, iOrd int, sName nvarchar(20), dDay datetime)",
          u"0"},
         {u"tabPic", u"Create Table tabPic(ID int, iOrd int, Pic image)", u"1"},
         {u"tabKeyed", u"Create Table tabKeyed(ID int primary key, iOrd int)", u""}}};
    const std::vector<TFieldDef> textFields{{u"ID", TFieldType::Integer},
                                            {u"iOrd", TFieldType::Integer},
                                            {u"sName", TFieldType::WideString, 20},
                                            {u"dDay", TFieldType::DateTime}};
    // The row with ID -1 and iOrd -1 is the one to be dropped. The row with ID 2 also has iOrd -1
    // and must stay, so iOrd alone is not enough to tell a placeholder.
    const TDataPacket text{textFields,
                           {{std::int64_t{1}, std::int64_t{0}, u"一", EncodeDateTime(2024, 5, 6)},
                            {std::int64_t{-1}, std::int64_t{-1}, u"placeholder", {}},
                            {std::int64_t{2}, std::int64_t{-1}, u"two", {}}}};
    // The placeholder comes first here and second in tabText, so its position must not matter. The
    // picture holds 0 and 255 to show that bytes pass unchanged.
    const TDataPacket pic{
        {{u"ID", TFieldType::Integer}, {u"iOrd", TFieldType::Integer}, {u"Pic", TFieldType::Blob}},
        {{std::int64_t{-1}, std::int64_t{-1}, TBytes{0}},
         {std::int64_t{7}, std::int64_t{0}, TBytes{0x42, 0x4D, 0, 255}}}};
    // Both rows have ID 1, so the second breaks the primary key. The table must then end with no
    // rows at all, not with the first one.
    const TDataPacket keyed{
        {{u"ID", TFieldType::Integer}, {u"iOrd", TFieldType::Integer}},
        {{std::int64_t{1}, std::int64_t{0}}, {std::int64_t{1}, std::int64_t{1}}}};
    // The master packet goes in unzipped, while each table's packet is zipped by itself.
    SaveFileBytes(Temp / u"SampleData.dat",
                  Bundle({{"MAINTABLE", DataPacketToBytes(master)},
                          {"tabText", ZipBytes(DataPacketToBytes(text))},
                          {"tabPic", ZipBytes(DataPacketToBytes(pic))},
                          {"tabKeyed", ZipBytes(DataPacketToBytes(keyed))}}));
    // The definitions the derived views are built from, with no derived table.
    Exec(*Db, u"Create Table tabDIYTable(tabID int, tabName nvarchar(100), bBase int, "
              u"sOriTabName nvarchar(100))");
    Exec(*Db, u"Create Table tabRepDetailTable(RepID int, dtID int, tType char(1))");
    TDM dm;
    dm.sDestDir = Dir;
    ASSERT_TRUE(dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, true, false, false, false));

    HFData(dm, true, u"A");

    EXPECT_EQ(Column(u"Select sName from tabText"), (std::set<std::u16string>{u"一", u"two"}));
    EXPECT_EQ(ValueToText(Rows(u"Select dDay from tabText where ID=1").Rows[0][0]), u"2024-05-06");
    const TDataPacket pics = Rows(u"Select ID, Pic from tabPic");
    ASSERT_EQ(pics.Rows.size(), 1u);
    EXPECT_EQ(std::get<TBytes>(pics.Rows[0][1]), (TBytes{0x42, 0x4D, 0, 255}));
    EXPECT_EQ(RowCount(u"tabKeyed"), 0u);
    // One box reports the failed table while the other two are imported. Its text is compared up
    // to the table name, because the reason that follows is not fixed here.
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    const std::u16string& shown = Boxes.Shown()[0].Text;
    EXPECT_TRUE(shown.starts_with(u"以下数据表的数据未能导入，数据表已留空：\r\ntabKeyed: "))
        << TextToUtf8(shown);
    EXPECT_FALSE(InFolder("tempBak"));
}

TEST_F(ContentImport, AFolderFormTableWithoutItsFileStopsTheImport) {
    const TDataPacket master{{{u"tabName", TFieldType::WideString, 100},
                              {u"CreateTableSQL", TFieldType::Memo},
                              {u"IsIMAGE", TFieldType::String, 1}},
                             {{u"tabGone", u"Create Table tabGone(ID int)", u"0"}}};
    // The master names tabGone, but the bundle has no entry for it. The table is created before
    // its rows are looked up, so it remains, empty, after the exception.
    SaveFileBytes(Temp / u"SampleData.dat", Bundle({{"MAINTABLE", DataPacketToBytes(master)}}));
    TDM dm;
    dm.sDestDir = Dir;
    dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, true, false, false, false);
    EXPECT_THROW(HFData(dm, true, u"A"), Exception);
    EXPECT_EQ(RowCount(u"tabGone"), 0u);
}

class FunctionCatalogue : public ContentImport {
protected:
    void SetUp() override {
        // The default for iOrd and the nullable FuncSQL and sDesc let the small packets below
        // carry CatID and FuncName alone.
        Exec(*Db, u"Create Table tabFunctions (CatID int NOT NULL, FuncName nvarchar(200) NOT "
                  u"NULL, FuncSQL varchar(130) NULL, sDesc nvarchar(400) NULL, iOrd int NOT NULL "
                  u"DEFAULT 0)");
    }
};

TEST_F(FunctionCatalogue, ImportingTwiceLeavesExactlyTheCatalogue) {
    UseBuiltContent("Formulary.dat");
    ASSERT_FALSE(HasFatalFailure());
    const TDataPacket catalogue =
        BytesToDataPacket(UnZipBytes(LoadFileBytes(Temp / u"Formulary.dat")));
    TDM dm;
    dm.sDestDir = Dir;
    dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, true, false, false, false);
    ImportFunctionData(dm);
    ImportFunctionData(dm);
    EXPECT_EQ(RowCount(u"tabFunctions"), catalogue.Rows.size());
    EXPECT_EQ(Column(u"Select FuncName from tabFunctions").size(), catalogue.Rows.size());
    EXPECT_FALSE(InFolder("Formulary.datA"));
}

TEST_F(FunctionCatalogue, AFailingReloadKeepsTheRowsThereWere) {
    Exec(*Db, u"Insert Into tabFunctions(CatID, FuncName, iOrd) Values(1, 'SUM', 1)");
    // The first row is good and the second has text that cannot become the integer CatID, so the
    // failure comes midway. SUM alone must remain, which means that neither the removal of the old
    // rows nor the insert of AVG may last.
    SaveContainer(u"Formulary.dat", {{{u"CatID", TFieldType::WideString, 10},
                                      {u"FuncName", TFieldType::WideString, 200}},
                                     {{u"2", u"AVG"}, {u"not a number", u"MAX"}}});
    TDM dm;
    dm.sDestDir = Dir;
    dm.ConnectToDB(u".", u"ZORVATEKDB", User, Password, true, false, false, false);
    const std::u16string error = ErrorOf([&] { ImportFunctionData(dm); });
    EXPECT_TRUE(error.ends_with(u"\r\n请重新安装，并更改数据库名字，\r\n例如,如果原来的名字是 "
                                u"ZORVATEKDB，那么可以改成 ZORVATEKDB2 !"))
        << TextToUtf8(error);
    EXPECT_EQ(Column(u"Select FuncName from tabFunctions"), std::set<std::u16string>{u"SUM"});
    EXPECT_FALSE(InFolder("Formulary.datA"));
}

// A line break and a tab each become one blank, so the break and tab before x give two. Blanks at
// the outer ends of the script go, while those next to a marker stay. The marker is lower-case
// <go>, so <GO> is ordinary text. Two markers with blanks between them give a blank batch, but a
// marker at the very end adds none.
TEST(ScriptBatches, MarkersLineBreaksAndTabs) {
    struct {
        std::u16string script;
        std::vector<std::u16string> batches;
    } cases[] = {
        {u"create table a (\r\n\tx int)\r\n\t<go>\r\n\tinsert into a values(1)\r\n",
         {u"create table a (  x int)  ", u"  insert into a values(1)"}},
        {u"a\r\n\t<go>\r\n\t<go>\r\nb", {u"a  ", u"  ", u" b"}},
        {u"\t<GO>x<go>", {u"<GO>x"}},
        {u"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitScriptBatches(c.script), c.batches) << TextToUtf8(c.script);
}

// A tagged batch runs when its tag is greater than the current version as text; nullopt means that
// it is skipped. VER5.10 is below VER5.8 because 1 sorts before 8, while VER5.9 is above it. An
// equal tag does not run, and an empty version lets VER5.2 through. A tag in lower case or without
// its closing bracket counts as part of the statement.
TEST(ScriptBatches, VersionTagsCompareOrdinally) {
    struct {
        std::u16string batch, current;
        std::optional<std::u16string> run;
    } cases[] = {
        {u"[VER5.2]alter table t Add c NText", u"", u"alter table t Add c NText"},
        {u"[VER5.2]alter table t Add c NText", u"VER5.1", u"alter table t Add c NText"},
        {u"[VER5.2]alter table t Add c NText", u"VER5.2", std::nullopt},
        {u"[VER5.10]update t set c=1", u"VER5.8", std::nullopt},
        {u"[VER5.9]update t set c=1", u"VER5.8", u"update t set c=1"},
        {u"  [VER5.9]x  ", u"VER5.8", u"x"},
        {u"[VER5.9 update t", u"VER5.8", u"[VER5.9 update t"},
        {u"[ver5.9]x", u"VER5.8", u"[ver5.9]x"},
        {u" select 1 ", u"VER5.8", u"select 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BatchForVersion(c.batch, c.current), c.run) << TextToUtf8(c.batch);
}

class UpgradeScript : public FunctionCatalogue {
protected:
    void SaveScript(std::u16string_view script) {
        // The script is saved as UTF-16, low byte first, behind the mark FF FE: the letter a
        // becomes 61 00.
        TBytes bytes{0xFF, 0xFE};
        for (const char16_t c : script) {
            bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(c >> 8));
        }
        SaveFileBytes(Temp / u"DbRoutines.sql", bytes);
    }
    void SaveCatalogue() {
        SaveContainer(u"Formulary.dat", {{{u"CatID", TFieldType::Integer},
                                          {u"FuncName", TFieldType::WideString, 200}},
                                         {{std::int64_t{1}, u"AVG"}}});
    }
};

TEST_F(UpgradeScript, RunsWhatTheVersionAllowsThenReloadsTheCatalogueAndParksTheFiles) {
    Exec(*Db, u"Create Table tabXTCS (CSMC varchar(30) primary key, CSZ varchar(20), SM "
              u"varchar(30))");
    Exec(*Db, u"Insert Into tabXTCS Values('VER5.8', '1', '')");
    // At VER5.8 the batches for VER5.2 and VER5.10 are passed over and the one for VER5.9 runs.
    // The second create of tabA fails because the table exists, yet the insert after it must still
    // run, so a failing batch does not end the script.
    SaveScript(u"/* tables */ create table tabA (\r\n\tx int)\r\n\t<go>\r\n"
               u"\t[VER5.2]create table tabOld (x int)\r\n\t<go>\r\n"
               u"\t[VER5.10]create table tabTen (x int)\r\n\t<go>\r\n"
               u"\t[VER5.9]create table tabNine (x int)\r\n\t<go>\r\n"
               u"\t<go>\r\n\tcreate table tabA (x int)\r\n\t<go>\r\n"
               u"\tinsert into tabA values(1)\r\n");
    SaveCatalogue();
    // A file already at the target name must be overwritten, so its old content is compared at the
    // end.
    SaveFileBytes(Temp / u"func3.xdll", {1});

    RunUpgradeScript(Settings());

    EXPECT_EQ(RowCount(u"tabA"), 1u);
    EXPECT_EQ(RowCount(u"tabNine"), 0u);
    EXPECT_THROW(RowCount(u"tabOld"), Exception);
    EXPECT_THROW(RowCount(u"tabTen"), Exception);
    EXPECT_EQ(Column(u"Select FuncName from tabFunctions"), std::set<std::u16string>{u"AVG"});
    EXPECT_EQ(Status, std::vector<std::u16string>{u"正在升级数据..."});
    EXPECT_FALSE(InFolder("DbRoutines.sql"));
    EXPECT_FALSE(InFolder("Formulary.dat"));
    EXPECT_TRUE(InFolder("func3.xdll"));
    EXPECT_NE(LoadFileBytes(Temp / u"func3.xdll"), TBytes{1});
}

TEST_F(UpgradeScript, ADatabaseWithoutVersionKeysRunsEveryTaggedBatch) {
    Exec(*Db, u"Create Table tabXTCS (CSMC varchar(30) primary key, CSZ varchar(20), SM "
              u"varchar(30))");
    // tabXTCS has no rows, so the current version is empty and both tags sort after it, VER5.10
    // included.
    SaveScript(u"[VER5.2]create table tabOld (x int)\r\n\t<go>\r\n\t[VER5.10]create table "
               u"tabTen (x int)");
    SaveCatalogue();
    RunUpgradeScript(Settings());
    EXPECT_EQ(RowCount(u"tabOld"), 0u);
    EXPECT_EQ(RowCount(u"tabTen"), 0u);
}

TEST_F(UpgradeScript, AFailedCatalogueKeepsTheScriptAndTheCatalogueFile) {
    Exec(*Db, u"Create Table tabXTCS (CSMC varchar(30) primary key, CSZ varchar(20), SM "
              u"varchar(30))");
    // No catalogue file is saved here, so the step fails after the script has run: tabA stays, and
    // the script keeps its name for another attempt.
    SaveScript(u"create table tabA (x int)");
    EXPECT_THROW(RunUpgradeScript(Settings()), Exception);
    EXPECT_EQ(RowCount(u"tabA"), 0u);
    EXPECT_TRUE(InFolder("DbRoutines.sql"));
}

TEST_F(UpgradeScript, AMissingScriptOrVersionTableEndsTheStep) {
    SaveCatalogue();
    // Two causes are tried in turn: first there is no script, then there is a script but no
    // tabXTCS to read the version from. Neither may park the catalogue file.
    EXPECT_THROW(RunUpgradeScript(Settings()), Exception);
    SaveScript(u"create table tabA (x int)");
    EXPECT_THROW(RunUpgradeScript(Settings()), Exception);
    EXPECT_TRUE(InFolder("Formulary.dat"));
}

TEST_F(UpgradeScript, CreateDbFunctionsRunsOnlyTheFunctionBatchesAndKeepsTheScript) {
    // A batch is picked by its text: the second one creates a table but has "create function" in a
    // comment, and that is enough to run it. The batch for tabA lacks these words and is left out.
    // No tabXTCS exists here, so this step has to work without a version.
    SaveScript(u"create table tabA (x int)\r\n\t<go>\r\n\t/* create function */ create table "
               u"tabF (x int)\r\n\t<go>\r\n\tCREATE  FUNCTION dbo.Two() RETURNS int AS BEGIN "
               u"RETURN 2 END");
    CreateDbFunctions(Settings());
    EXPECT_THROW(RowCount(u"tabA"), Exception);
    EXPECT_EQ(RowCount(u"tabF"), 0u);
    EXPECT_TRUE(InFolder("DbRoutines.sql"));
}

} // namespace
