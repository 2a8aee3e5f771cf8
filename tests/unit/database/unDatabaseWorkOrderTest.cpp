#include "database/unDatabaseWorkOrder.h"
#include "tests/support/InstallFolderFixture.h"
#include "tests/support/WorkOrderExpectations.h"

#include <filesystem>
#include <set>

namespace {

class WorkOrder : public TInstallFolderTest {
protected:
    // The files the install pipeline writes into the install folder.
    void WriteContentFiles() {
        for (const char* name :
             {"SeedData.dat", "SampleData.dat", "Formulary.dat", "DbRoutines.sql"})
            UseBuiltContent(name);
    }
    TInstallDbSettings Settings(bool keep) {
        TInstallDbSettings settings = InstallSettings();
        settings.bNoInputData = keep;
        return settings;
    }
    std::set<std::string> FilesLeft() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Temp.HostPath()))
            if (entry.path().filename() != "servers") // the engine's data, not the install's
                names.insert(entry.path().filename().string());
        return names;
    }
    std::u16string Version() {
        const TDataPacket rows =
            Db->Query(u"Select MAX(CSMC) from tabXTCS where CSMC like 'VER%'").Packet;
        return ValueToText(rows.Rows.at(0).at(0));
    }
    // Takes a current database back to what a release before the version keys left.
    void MakeItAnEarlierRelease() {
        for (const auto sql : cEarlierReleaseSql)
            Exec(*Db, sql);
    }
};

TEST_F(WorkOrder, ANewDatabaseIsBuiltAndTheContentFilesAreParked) {
    WriteContentFiles();
    ASSERT_FALSE(HasFatalFailure());
    RunDatabaseWorkOrder(Settings(false));
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Version(), u"VER5.8");
    EXPECT_EQ(Db->Query(u"Select * from tabFunctions").Packet.Rows.size(), 81u);
    EXPECT_EQ(FilesLeft(), cFilesLeftByTheWorkOrder);
}

TEST_F(WorkOrder, AKeptDatabaseKeepsItsRowsAndIsBroughtToTheCurrentVersion) {
    WriteContentFiles();
    ASSERT_FALSE(HasFatalFailure());
    RunDatabaseWorkOrder(Settings(false));
    MakeItAnEarlierRelease();
    WriteContentFiles();
    ASSERT_FALSE(HasFatalFailure());
    Boxes.Clear();
    RunDatabaseWorkOrder(Settings(true));
    ExpectBroughtToTheCurrentVersion([&](std::u16string_view sql) { return Column(sql); }, Boxes,
                                     FilesLeft());
}

TEST_F(WorkOrder, AnErrorOfAStepEndsTheWorkOrderThere) {
    WriteContentFiles();
    ASSERT_FALSE(HasFatalFailure());
    Exec(*Db, u"Create Table tabAppPrint(ID int)");
    EXPECT_THROW(RunDatabaseWorkOrder(Settings(false)), Exception);
    // The script step did not run: the script and the catalogue stay for the next attempt.
    EXPECT_TRUE(FilesLeft().contains("DbRoutines.sql"));
    EXPECT_TRUE(FilesLeft().contains("Formulary.dat"));
}

} // namespace
