// The database layer's hot paths: rows inserted through one prepared, parameterised command
// (the folder form of the content import) and large data packets loaded into a client dataset
// (the content files' tables).

#include "platform/port/FileSystem.h"
#include "standins/engine/SqlStandinEngine.h"
#include "toolkit/data/ClientDataSet.h"
#include "toolkit/data/DbConnectionString.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

// Sets up a temporary folder, an engine rooted in it, one login and an empty database BenchDB,
// created through a connection to master. FFilesBinding stands after FFiles, which it refers to,
// and both are in place before the constructor body makes the engine.
class TScratchServer {
public:
    TScratchServer() {
        std::random_device random;
        FRoot =
            std::filesystem::temp_directory_path() / ("velkor-bench-" + std::to_string(random()));
        std::filesystem::create_directories(FRoot);
        FEngine = std::make_unique<TSqlStandinEngine>(TSqlStandinSettings{FRoot, {}, {}});
        FEngine->ProvisionLogin(u".", u"bench", u"bench-password");
        auto server = Connect(u"master");
        auto command = server->NewCommand();
        command->SetCommandText(u"Create DataBase BenchDB");
        command->Execute();
    }
    // The engine goes before its folder is removed, and before the file-system binding, which
    // members would otherwise release later. With the error_code overload a failed removal is
    // reported in ignored, not thrown from the destructor.
    ~TScratchServer() {
        FEngine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(FRoot, ignored);
    }
    std::unique_ptr<IDbConnection> Connect(std::u16string_view database) {
        auto connection = FEngine->NewConnection();
        connection->Open(FormatConnectionString(sSqlDatabaseConnectionText,
                                                {u"bench-password", u"bench", database, u"."}));
        return connection;
    }

private:
    // The stand-in reaches its settings and folders through the file-system port.
    std::unique_ptr<IFileSystem> FFiles = MakePlatformFileSystem();
    TPortBinding<IFileSystem> FFilesBinding{*FFiles};
    std::filesystem::path FRoot;
    std::unique_ptr<TSqlStandinEngine> FEngine;
};

void Run(IDbConnection& connection, std::u16string_view sql) {
    auto command = connection.NewCommand();
    command->SetCommandText(sql);
    command->Execute();
}

// Rolls every iteration back, so each one starts from the same table. Begin, prepare and rollback
// are inside the timed loop; creating the server and the table is not.
void PreparedInsert(benchmark::State& state) {
    TScratchServer server;
    auto db = server.Connect(u"BenchDB");
    Run(*db, u"Create Table tabDIYTable1 (ID int, iOrd int, F1 nvarchar(50), F2 float, F3 "
             u"datetime)");
    const auto rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        db->BeginTrans();
        auto command = db->NewCommand();
        command->SetCommandText(u"Insert Into tabDIYTable1(ID,iOrd,F1,F2,F3) Values(:ID,:iOrd,"
                                u":F1,:F2,:F3)");
        auto& p = command->Parameters();
        // Matched to the parameters by position, in the order ID, iOrd, F1, F2, F3. The loop below
        // runs to p.size(), so a marker added to the statement needs an entry here too.
        const TFieldType types[] = {TFieldType::Integer, TFieldType::Integer,
                                    TFieldType::WideString, TFieldType::Float,
                                    TFieldType::DateTime};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i].DataType = types[i];
        command->Prepare();
        // Only the values change from row to row; the command prepared above is executed again as
        // it is.
        for (int r = 0; r < rows; ++r) {
            p[0].Value = std::int64_t{r};
            p[1].Value = std::int64_t{0};
            p[2].Value = std::u16string(u"row text 行");
            p[3].Value = r * 0.5;
            p[4].Value = TDateTime{45000.25};
            command->Execute();
        }
        db->RollbackTrans();
    }
    // Counts rows, not iterations: 50 iterations of 1000 rows give 50000 items, and so a rate in
    // rows per second.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(PreparedInsert)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

TBytes LargePacket(int rows) {
    TDataPacket p;
    p.Fields = {{u"ID", TFieldType::Integer, 0, true},
                {u"FuncName", TFieldType::WideString, 200, false},
                {u"FuncSQL", TFieldType::String, 130, false},
                {u"Amount", TFieldType::Float, 0, false},
                {u"At", TFieldType::DateTime, 0, false},
                {u"Done", TFieldType::Boolean, 0, false}};
    // The values stand in the order of p.Fields. FuncSQL is an empty value where r is a multiple
    // of 7 (rows 0, 7, 14), so the packet holds nulls as well as text.
    for (int r = 0; r < rows; ++r)
        p.Rows.push_back(
            {std::int64_t{r}, std::u16string(u"函数名称 number"),
             r % 7 ? TFieldValue{std::u16string(u"select sum(x) from t")} : TFieldValue{}, r * 1.25,
             TDateTime{45000.0 + r}, r % 2 == 0});
    return DataPacketToBytes(p);
}

// The packet is built and encoded once before the loop; each iteration times a new dataset, its
// load and its destruction. DoNotOptimize keeps the record count, and with it the load, from being
// dropped as unused.
void LoadPacket(benchmark::State& state) {
    const TBytes bytes = LargePacket(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TClientDataSet ds;
        ds.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(LoadPacket)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The dataset is filled before the loop, so only the encoding of its data is timed.
void SavePacket(benchmark::State& state) {
    TClientDataSet ds;
    ds.LoadFromBytes(LargePacket(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(DataPacketToBytes(ds.Data()));
}
BENCHMARK(SavePacket)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
