// velkor_anchors: each measure of ours beside its yardstick, taken in one run on the same bytes,
// printed as one Markdown table with the ratio and the goal. The machine is shared, so every
// measure is repeated, ours and the yardstick taking turns (which one goes first alternates),
// and the median of each is kept.
//
//   velkor_anchors --work DIR --hexkit FILE --content DIR --corpus DIR
//                  [--repeats N] [--size BYTES] [--memory-sizes BYTES,BYTES]
//                  [--measures containers,memory,content]   (the groups to take; all by default)
//   velkor_anchors inflate IN OUT    (the yardstick child of the memory measure)
//   velkor_anchors deflate IN OUT

#include "core/DataPacket.h"
#include "core/Errors.h"
#include "database/unContentImport.h"
#include "foundation/unLanguage.h"
#include "foundation/unZipLib.h"
#include "standins/engine/SqlStandinEngine.h"
#include "tests/support/FakeMachine.h"
#include "tests/support/TempFolder.h"
#include "toolkit/data/DbConnectionString.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
// The yardsticks read and write through buffers of the size zlib's own examples recommend.
constexpr std::size_t YardstickChunk = 128 * 1024;

// Throws the UTF-8 message as an Exception; main prints it and ends the program with status 1.
[[noreturn]] void Fail(const std::string& what) {
    throw Exception(Utf8ToText(what));
}

struct TOptions {
    // Self is the path of this very program, which RunChild starts again with inflate or deflate
    // as the yardstick.
    fs::path Work, Hexkit, Content, Corpus, Self;
    int Repeats = 5;
    std::int64_t Size = 64 * MiB;
    std::vector<std::int64_t> MemorySizes{16 * MiB, 512 * MiB};
    std::string Measures = "containers,memory,content";
    // A substring search in the comma-separated list, which works because none of the three group
    // names is contained in another.
    bool Wants(const char* group) const { return Measures.find(group) != std::string::npos; }
};

// ---- timing ----------------------------------------------------------------------------------

// Wall time, and processor time (user and system): on a machine shared with other work the
// wall time also counts the turns others take, the processor time only the work itself.
struct TTime {
    double Wall = 0, Cpu = 0;
};

double CpuSeconds(const rusage& usage) {
    // Seconds and microseconds are summed apart: 1 s 700000 µs of user time and 0 s 600000 µs of
    // system time give 1 + 1.3 = 2.3 s.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// RUSAGE_SELF covers all threads of this process but not its children; the time of a child comes
// from wait4 in RunChild.
double OwnCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return CpuSeconds(usage);
}

// For work done inside this process. The braces evaluate left to right, so the wall clock is read
// directly after the action, before the processor time is asked for.
TTime Timed(const std::function<void()>& action) {
    const double cpu = OwnCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    action();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            OwnCpuSeconds() - cpu};
}

TTime operator+(TTime a, TTime b) {
    return {a.Wall + b.Wall, a.Cpu + b.Cpu};
}

// Takes a copy, so sorting leaves the caller's list alone. It needs at least one value, which the
// floor of 1 on the repeats ensures. {5, 1, 3} gives 3, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct TPair {
    TTime Ours, Yardstick;
};

// Ours and the yardstick in turns; prepare runs untimed before each of them. The medians of the
// wall and processor times, each taken on its own.
TPair Interleaved(int repeats, const std::function<void()>& prepare,
                  const std::function<TTime()>& ours, const std::function<TTime()>& yardstick) {
    std::vector<double> oursWall, oursCpu, yardstickWall, yardstickCpu;
    for (int i = 0; i < repeats; ++i) {
        const bool oursFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            prepare();
            // True for ours in turn 0 of even rounds and turn 1 of odd ones: two repeats run ours,
            // yardstick, yardstick, ours. A slow drift of the machine's load thus falls on both
            // sides.
            if ((turn == 0) == oursFirst) {
                const TTime t = ours();
                oursWall.push_back(t.Wall);
                oursCpu.push_back(t.Cpu);
            } else {
                const TTime t = yardstick();
                yardstickWall.push_back(t.Wall);
                yardstickCpu.push_back(t.Cpu);
            }
        }
    }
    return {{Median(oursWall), Median(oursCpu)}, {Median(yardstickWall), Median(yardstickCpu)}};
}

// ---- child processes -------------------------------------------------------------------------

struct TChildRun {
    TTime Time;
    std::int64_t PeakBytes = 0;
};

// Runs a program to its end; its wall time and peak resident memory (the kernel's high-water
// mark of the child alone).
TChildRun RunChild(const std::vector<std::string>& argv) {
    // The pointers lead into the strings of argv, which stay alive through the call. The array is
    // built before the fork, so the child has nothing to allocate, and it ends with the null
    // pointer execv requires.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        Fail("fork failed");
    // The child's standard output goes to /dev/null to keep it out of the Markdown table on ours;
    // its error output stays visible. execv returns only when it fails, and _exit then leaves
    // without flushing the stdio buffers copied from the parent. The parent sees status 127 as a
    // failure.
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 returns the resource usage of this one child, where getrusage with RUSAGE_CHILDREN
    // would mix in the children waited for earlier.
    if (wait4(pid, &status, 0, &usage) != pid)
        Fail("wait4 failed");
    TChildRun run;
    run.Time = {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                CpuSeconds(usage)};
    // A child ended by a signal counts as failed too. The message reads argv[1], so callers pass
    // at least one argument after the program.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(argv[0] + " " + argv[1] + " failed");
    // Linux reports ru_maxrss in KiB: 20480 becomes 20 MiB in bytes.
    run.PeakBytes = static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
    return run;
}

// ---- the yardsticks: stock zlib over plain C files -------------------------------------------

struct TFile {
    std::FILE* F;
    TFile(const fs::path& path, const char* mode) : F(std::fopen(path.c_str(), mode)) {
        if (!F)
            Fail("cannot open " + path.string());
    }
    ~TFile() {
        if (F)
            std::fclose(F);
    }
    // Closes with a check, since buffered writes may fail only when they are flushed here, and the
    // destructor would let that pass unnoticed. F is set to null before the result is tested, so
    // the destructor does not close the file again when Fail throws.
    void Close() {
        if (std::fclose(std::exchange(F, nullptr)) != 0)
            Fail("cannot close a file");
    }
};

void ZlibInflateFile(const fs::path& in, const fs::path& out) {
    TFile source(in, "rb"), target(out, "wb");
    std::vector<unsigned char> input(YardstickChunk), output(YardstickChunk);
    // The zeroed structure tells zlib to use its own allocation functions; inflateInit reads these
    // fields, so they must be set before the call.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        Fail("inflateInit");
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.avail_in = static_cast<uInt>(std::fread(input.data(), 1, input.size(), source.F));
        // A complete stream reaches Z_STREAM_END before the file runs out, so an empty read here
        // means that the input was cut off or could not be read.
        if (z.avail_in == 0)
            Fail("the stream ends early");
        z.next_in = input.data();
        do {
            z.next_out = output.data();
            z.avail_out = static_cast<uInt>(output.size());
            rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END)
                Fail("inflate failed");
            // What this call produced: with 31072 bytes still free in the buffer of 131072, 100000
            // are written.
            const std::size_t have = output.size() - z.avail_out;
            if (std::fwrite(output.data(), 1, have, target.F) != have)
                Fail("write failed");
        } while (z.avail_out == 0);
    }
    inflateEnd(&z);
    target.Close();
}

void ZlibDeflateFile(const fs::path& in, const fs::path& out) {
    TFile source(in, "rb"), target(out, "wb");
    std::vector<unsigned char> input(YardstickChunk), output(YardstickChunk);
    z_stream z{};
    // The level comes from ZIP_LEVEL, while the pack row in ContainerRows names level 1 in its
    // text; the two have to be changed together.
    if (deflateInit(&z, ZIP_LEVEL) != Z_OK)
        Fail("deflateInit");
    int flush;
    do {
        z.avail_in = static_cast<uInt>(std::fread(input.data(), 1, input.size(), source.F));
        // When the input is an exact multiple of the buffer size, the last full read does not set
        // the end-of-file flag yet. The next read then gives 0 bytes with Z_FINISH, which still
        // closes the stream properly; an empty file goes the same way.
        flush = std::feof(source.F) ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = input.data();
        // Repeats while the output buffer comes back full. Room left in it shows that deflate has
        // taken all the input and, under Z_FINISH, has written the end of the stream.
        do {
            z.next_out = output.data();
            z.avail_out = static_cast<uInt>(output.size());
            deflate(&z, flush);
            const std::size_t have = output.size() - z.avail_out;
            if (std::fwrite(output.data(), 1, have, target.F) != have)
                Fail("write failed");
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    target.Close();
}

// ---- the bytes -------------------------------------------------------------------------------

// A payload of program files: the regular files of the corpus folder in name order, repeated
// until the size is reached. The work folder is left out when it lies inside the corpus.
void MakePayload(const fs::path& corpus, const fs::path& work, const fs::path& out,
                 std::int64_t size) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
        const auto path = entry.path();
        // rfind with position 0 tests only for a prefix, so both paths must be in the same form;
        // ParseOptions makes them absolute. Empty files are left out because the loop below would
        // never end if all files were empty.
        if (entry.is_regular_file() && path.string().rfind(work.string(), 0) != 0 &&
            entry.file_size() > 0)
            files.push_back(path);
    }
    // The order of directory iteration is unspecified; sorting gives the same payload for the same
    // corpus on each run.
    std::sort(files.begin(), files.end());
    if (files.empty())
        Fail("no files in " + corpus.string());
    TFile target(out, "wb");
    std::vector<char> buffer(YardstickChunk);
    std::int64_t left = size;
    // Goes round the list until the size is met. With files of 3 and 2 MiB and a size of 12 MiB it
    // writes 3 + 2 + 3 + 2 and then the first 2 MiB of the first file again. An empty list would
    // make the modulo divide by zero, hence the check above.
    for (std::size_t i = 0; left > 0; i = (i + 1) % files.size()) {
        TFile source(files[i], "rb");
        std::size_t got;
        // Each read is capped at what is still wanted, so the payload gets the exact size even in
        // the middle of a file. A read of 0 bytes ends this file and moves on to the next.
        while (left > 0 &&
               (got = std::fread(buffer.data(), 1, std::min<std::int64_t>(left, buffer.size()),
                                 source.F)) > 0) {
            std::fwrite(buffer.data(), 1, got, target.F);
            left -= static_cast<std::int64_t>(got);
        }
    }
    target.Close();
}

// The form of std::equal with both ends given also compares the lengths, so a file that is only
// the beginning of the other is not equal to it.
bool SameBytes(const fs::path& a, const fs::path& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
}

// ---- the table -------------------------------------------------------------------------------

struct TRow {
    // Cells are finished text, printed as they are; a cell may be empty, as in the row of the
    // packet load.
    std::string Measure, Ours, Yardstick, YardstickIs, Ratio, Goal, Met;
};

std::string Fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// The rate uses processor time, and the wall time only appears in the brackets: 64 MiB in 0.16 s
// of processor time give 400 MiB/s.
std::string Rate(std::int64_t bytes, TTime t) {
    return Fixed(static_cast<double>(bytes) / MiB / t.Cpu, 0) + " MiB/s (cpu " +
           Fixed(t.Cpu * 1000, 0) + " ms, wall " + Fixed(t.Wall * 1000, 0) + " ms)";
}

// Our speed over the yardstick's by processor time, then by wall time.
std::string Ratios(TPair t) {
    // Speed is the inverse of time, so the yardstick's time is on top: 0.19 s against our 0.20 s
    // gives 0.95, a little slower than the yardstick.
    return Fixed(t.Yardstick.Cpu / t.Ours.Cpu, 2) + " (wall " +
           Fixed(t.Yardstick.Wall / t.Ours.Wall, 2) + ")";
}

std::string Mib(std::int64_t bytes) {
    return Fixed(static_cast<double>(bytes) / MiB, 1) + " MiB";
}

// A speed row: the ratio is our speed over the yardstick's, the goal its least value, judged by
// processor time.
TRow SpeedRow(const std::string& measure, std::int64_t bytes, TPair t,
              const std::string& yardstickIs, double goal) {
    // The goal is tested against the unrounded ratio, so 0.9496 is shown as 0.95 and still misses
    // a goal of 0.95.
    const double ratio = t.Yardstick.Cpu / t.Ours.Cpu;
    return {measure,
            Rate(bytes, t.Ours),
            Rate(bytes, t.Yardstick),
            yardstickIs,
            Ratios(t),
            "speed ≥ " + Fixed(goal, 2) + " × yardstick (cpu)",
            ratio >= goal ? "yes" : "**no**"};
}

void PrintTable(const std::vector<TRow>& rows) {
    std::cout << "| measure | ours | yardstick | the yardstick | ratio | goal | met |\n"
              << "|---|---|---|---|---|---|---|\n";
    for (const auto& r : rows)
        std::cout << "| " << r.Measure << " | " << r.Ours << " | " << r.Yardstick << " | "
                  << r.YardstickIs << " | " << r.Ratio << " | " << r.Goal << " | " << r.Met
                  << " |\n";
}

// ---- containers ------------------------------------------------------------------------------

void ContainerRows(const TOptions& o, std::vector<TRow>& rows) {
    // Both unpack sides read the one container that hexkit packs here, which therefore has to be a
    // plain zlib stream for the yardstick to inflate it.
    const fs::path payload = o.Work / "payload.bin", container = o.Work / "payload.dat";
    const fs::path out = o.Work / "out.bin", packed = o.Work / "packed.dat";
    MakePayload(o.Corpus, o.Work, payload, o.Size);
    RunChild({o.Hexkit, "pack", payload, container});
    const std::string hexkit = o.Hexkit, self = o.Self;
    // Run before each turn, so that either side creates its output anew instead of overwriting the
    // file the other one left.
    const auto removeOutputs = [&] {
        fs::remove(out);
        fs::remove(packed);
    };

    const TPair unpack = Interleaved(
        o.Repeats, removeOutputs,
        [&] {
            return RunChild({hexkit, "unpack", container, out}).Time;
        },
        [&] {
            return RunChild({self, "inflate", container, out}).Time;
        });
    // The last timed turn may have been the yardstick's and left its own file in out, so hexkit
    // unpacks once more, untimed, for the comparison with the payload.
    RunChild({hexkit, "unpack", container, out});
    if (!SameBytes(payload, out))
        Fail("hexkit unpack did not give the payload back");
    rows.push_back(SpeedRow("unpack " + Mib(o.Size) + ", file to file (`hexkit unpack`)", o.Size,
                            unpack, "stock zlib inflate of the same stream, file to file", 0.95));

    const TPair pack = Interleaved(
        o.Repeats, removeOutputs,
        [&] {
            return RunChild({hexkit, "pack", payload, packed}).Time;
        },
        [&] {
            return RunChild({self, "deflate", payload, packed}).Time;
        });
    rows.push_back(SpeedRow("pack " + Mib(o.Size) + ", file to file (`hexkit pack`)", o.Size, pack,
                            "stock zlib deflate level 1 of the same bytes, file to file", 0.95));

    // The installer's way: the container read as a stream, unpacked into a temporary file
    // that is then renamed into place.
    TTempFolder folder; // binds the platform's file system
    const std::u16string installed = (o.Work / "Installed.dll").u16string();
    const fs::path copied = o.Work / "Copied.dll";
    // Both sides run inside this process and are timed by Timed, without the start of a child. The
    // targets must be gone before each turn: copy_file without options fails when its target
    // exists.
    const TPair store = Interleaved(
        o.Repeats,
        [&] {
            fs::remove(o.Work / "Installed.dll");
            fs::remove(copied);
        },
        [&] { return Timed([&] { UnZipFile(container.u16string(), installed); }); },
        [&] { return Timed([&] { fs::copy_file(payload, copied); }); });
    // As for hexkit above, a fresh untimed run makes sure that the compared file comes from
    // UnZipFile.
    fs::remove(o.Work / "Installed.dll");
    UnZipFile(container.u16string(), installed);
    if (!SameBytes(payload, o.Work / "Installed.dll"))
        Fail("the installed payload differs");
    // The goal is lower here because our side has to inflate while the yardstick only copies; 0.5
    // allows up to twice the processor time of the copy.
    rows.push_back(SpeedRow("payload store → install folder, " + Mib(o.Size) +
                                " (`UnZipFile`: stream, temporary file, rename)",
                            o.Size, store, "plain copy of the unpacked bytes (`copy_file`)", 0.5));
    fs::remove(o.Work / "Installed.dll");
    fs::remove(copied);
    removeOutputs();
    fs::remove(payload);
    fs::remove(container);
}

void MemoryRows(const TOptions& o, std::vector<TRow>& rows) {
    // The chunk buffers of an unpack: the compressed input, the data chunk, the inflate window.
    const std::int64_t goal = 8 * MiB + 64 * 1024 + ZIP_CHUNK_SIZE + 32 * 1024;
    // The goal is the same for every size, so a peak that grows with the payload shows up in the
    // row of the largest one.
    for (const std::int64_t size : o.MemorySizes) {
        const fs::path payload = o.Work / "memory.bin", container = o.Work / "memory.dat";
        const fs::path out = o.Work / "memory.out";
        MakePayload(o.Corpus, o.Work, payload, size);
        RunChild({o.Hexkit, "pack", payload, container});
        // Only the container is needed from here on; dropping the payload now keeps the disk space
        // down at the large sizes.
        fs::remove(payload);
        // At most three runs and at least one: 5 repeats become 3, and 2 stay 2.
        const int repeats = std::max(1, std::min(o.Repeats, 3));
        std::vector<double> ours, yardstick;
        for (int i = 0; i < repeats; ++i) {
            fs::remove(out);
            ours.push_back(
                static_cast<double>(RunChild({o.Hexkit, "unpack", container, out}).PeakBytes));
            fs::remove(out);
            yardstick.push_back(
                static_cast<double>(RunChild({o.Self, "inflate", container, out}).PeakBytes));
        }
        fs::remove(out);
        fs::remove(container);
        const auto peak = static_cast<std::int64_t>(Median(ours));
        const auto base = static_cast<std::int64_t>(Median(yardstick));
        // The verdict compares our peak with the fixed goal; the ratio to the yardstick is only
        // shown.
        rows.push_back({"peak memory of `hexkit unpack`, " + Mib(size) + " payload", Mib(peak),
                        Mib(base), "a process inflating the same stream with stock zlib",
                        Fixed(static_cast<double>(peak) / static_cast<double>(base), 2),
                        "≤ " + Mib(goal) + " (chunk buffers + 8 MiB)",
                        peak <= goal ? "yes" : "**no**"});
    }
}

// ---- content import --------------------------------------------------------------------------

struct TContentTable {
    std::u16string Name;
    TDataPacket Rows;
};

// The rows of the demonstration content: the master packet's tables, each decoded from its
// BackupData packet.
std::vector<TContentTable> LoadContent(const fs::path& file) {
    // The file is unzipped in memory as a whole and decoded into the master packet; each
    // BackupData value in it is then decoded as a packet of its own.
    const TDataPacket master = BytesToDataPacket(UnZipBytes(LoadFileBytes(file.u16string())));
    const int name = FindFieldIndex(master.Fields, u"tabName");
    const int data = FindFieldIndex(master.Fields, u"BackupData");
    if (name < 0 || data < 0)
        Fail("the content file has no tabName and BackupData");
    std::vector<TContentTable> tables;
    // std::get throws when a cell holds another type or no value, so a malformed content file
    // stops the run instead of giving a table with missing rows.
    for (const auto& row : master.Rows)
        tables.push_back(
            {std::get<std::u16string>(row[name]), BytesToDataPacket(std::get<TBytes>(row[data]))});
    return tables;
}

// Accepts the three success codes, since sqlite3_step answers DONE or ROW where the other calls
// answer OK. The error text belongs to the latest call on db, so the check has to follow the call
// directly.
void Check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        Fail(std::string("SQLite: ") + sqlite3_errmsg(db));
}

// Makes an SQL identifier, for names cannot be bound as parameters. A quote inside is doubled: a"b
// becomes "a""b".
std::string Quoted(std::u16string_view name) {
    std::string text = "\"";
    for (const char c : TextToUtf8(name)) {
        if (c == '"')
            text += '"';
        text += c;
    }
    return text + "\"";
}

// The yardstick: the same rows into untyped SQLite tables of the same columns, through one
// prepared insert per table, all in one transaction.
void RawSqliteInserts(const std::vector<TContentTable>& tables, const fs::path& file) {
    // The file of the previous turn has to go, or CREATE TABLE would meet the tables already in
    // it.
    fs::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        Fail("cannot open " + file.string());
    // Without this each insert would be committed on its own, with its own wait for the disk.
    Check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
    for (const auto& table : tables) {
        std::string columns, markers;
        // Builds both lists side by side, one marker for each column: two fields ID and F1 give
        // "ID","F1" and ?,?.
        for (const auto& field : table.Rows.Fields) {
            columns += (columns.empty() ? "" : ",") + Quoted(field.Name);
            markers += markers.empty() ? "?" : ",?";
        }
        const std::string name = Quoted(table.Name);
        Check(db, sqlite3_exec(db, ("CREATE TABLE " + name + "(" + columns + ")").c_str(), nullptr,
                               nullptr, nullptr));
        sqlite3_stmt* insert = nullptr;
        Check(db,
              sqlite3_prepare_v2(db, ("INSERT INTO " + name + " VALUES(" + markers + ")").c_str(),
                                 -1, &insert, nullptr));
        for (const auto& row : table.Rows.Rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // SQLite numbers its parameters from 1, the row its values from 0.
                const int at = static_cast<int>(i + 1);
                std::visit(
                    [&](const auto& v) {
                        using T = std::decay_t<decltype(v)>;
                        // Each type of value gets its own bind call, chosen at compile time; the
                        // last branch takes the one that remains, the bytes. The length for
                        // sqlite3_bind_text16 is in bytes, so 5 UTF-16 units are passed as 10.
                        // SQLITE_TRANSIENT makes SQLite take its own copy of the data.
                        if constexpr (std::is_same_v<T, std::monostate>)
                            sqlite3_bind_null(insert, at);
                        else if constexpr (std::is_same_v<T, std::int64_t>)
                            sqlite3_bind_int64(insert, at, v);
                        else if constexpr (std::is_same_v<T, bool>)
                            sqlite3_bind_int(insert, at, v ? 1 : 0);
                        else if constexpr (std::is_same_v<T, double>)
                            sqlite3_bind_double(insert, at, v);
                        else if constexpr (std::is_same_v<T, TDateTime>)
                            sqlite3_bind_double(insert, at, v.Value);
                        else if constexpr (std::is_same_v<T, std::u16string>)
                            sqlite3_bind_text16(insert, at, v.data(),
                                                static_cast<int>(v.size() * 2), SQLITE_TRANSIENT);
                        else
                            sqlite3_bind_blob(insert, at, v.data(), static_cast<int>(v.size()),
                                              SQLITE_TRANSIENT);
                    },
                    row[i]);
            }
            Check(db, sqlite3_step(insert));
            // A statement has to be reset before new values can be bound to it for the next row.
            sqlite3_reset(insert);
        }
        // Each statement is finalized before the connection closes, since sqlite3_close refuses
        // while one is open.
        sqlite3_finalize(insert);
    }
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_close(db);
}

std::size_t RowCount(const std::vector<TContentTable>& tables) {
    std::size_t rows = 0;
    for (const auto& t : tables)
        rows += t.Rows.Rows.size();
    return rows;
}

void ContentRows(const TOptions& o, std::vector<TRow>& rows) {
    const fs::path sample = o.Content / "SampleData.dat";
    if (!fs::exists(sample))
        Fail("no " + sample.string() + " (the native build makes it)");
    TTempFolder folder;
    TFakeMachine machine;
    // CurLang here and settings.sLangFlag below carry the same letter; change them together.
    machine.Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", u"A");
    ClearLangLoaded();
    GetLangFlag();
    const std::u16string password = u"bench;password";
    TSqlStandinEngine engine{{folder.HostPath() / "servers", u"BENCH", {}}};
    engine.ProvisionLogin(u".", u"SA", password);
    // ImportInitialData is handed only the settings, no connection, so the engine is bound as the
    // database provider for it. Declared after the engine, the binding is released before it.
    TPortBinding<IDatabaseProvider> provider{engine};

    const std::u16string installDir = folder / u"install";
    folder.Files().CreateFolder(installDir);
    // Counts up in the prepare step, which runs before the yardstick's turns too: 5 repeats create
    // BENCHDB1 to BENCHDB10.
    int database = 0;
    TInstallDbSettings settings;
    settings.sDBSvr = u".";
    settings.sUser = u"SA";
    settings.sPassword = password;
    settings.sDestDir = installDir;
    settings.sLangFlag = u"A";
    settings.bImportDemoData = true;

    std::vector<TContentTable> tables;
    std::vector<double> loadWall, loadCpu;
    const TPair import = Interleaved(
        o.Repeats,
        [&] {
            // A new database and the content file as the installer leaves them.
            settings.sDBName = u"BENCHDB" + IntToStr(++database);
            auto server = engine.NewConnection();
            server->Open(FormatConnectionString(sSqlServerConnectionText, {password, u"SA", u"."}));
            auto command = server->NewCommand();
            command->SetCommandText(u"Create DataBase " + settings.sDBName);
            command->Execute();
            folder.Files().RemoveFile(installDir + u"\\func1.xdll");
            fs::copy_file(sample, folder.HostPath() / "install" / "SampleData.dat",
                          fs::copy_options::overwrite_existing);
        },
        [&] { return Timed([&] { ImportInitialData(settings); }); },
        [&] {
            // The load is timed apart and added back with operator+, so the yardstick includes it
            // while its medians can fill a row of their own. tables keeps the latest load for the
            // counts below.
            const TTime loading = Timed([&] { tables = LoadContent(sample); });
            loadWall.push_back(loading.Wall);
            loadCpu.push_back(loading.Cpu);
            return loading + Timed([&] { RawSqliteInserts(tables, o.Work / "raw.sqlite"); });
        });
    fs::remove(o.Work / "raw.sqlite");
    // Only valid after Interleaved, because tables is filled in the yardstick's turns.
    const std::size_t count = RowCount(tables);
    const TTime load{Median(loadWall), Median(loadCpu)};
    // Judged by wall time: the waits for the disk are part of an import's cost.
    const double ratio = import.Yardstick.Wall / import.Ours.Wall;
    // Unlike Rate this divides by wall time, in line with the verdict: 20000 rows in 0.5 s are
    // 40000 rows/s.
    const auto perSecond = [&](TTime t) {
        return Fixed(static_cast<double>(count) / t.Wall, 0) + " rows/s (wall " +
               Fixed(t.Wall * 1000, 0) + " ms, cpu " + Fixed(t.Cpu * 1000, 0) + " ms)";
    };
    rows.push_back(
        {"content import of SampleData.dat, " + std::to_string(tables.size()) + " tables, " +
             std::to_string(count) + " rows (`ImportInitialData`)",
         perSecond(import.Ours), perSecond(import.Yardstick),
         "packet load + raw SQLite prepared inserts of the same rows, one transaction",
         Fixed(ratio, 2) + " (cpu " + Fixed(import.Yardstick.Cpu / import.Ours.Cpu, 2) + ")",
         "speed ≥ 0.50 × yardstick (wall)", ratio >= 0.5 ? "yes" : "**no**"});
    // For information only: it has no value of ours, no goal and no verdict.
    rows.push_back({"of the yardstick: the packet load (unzip + decode of every table's packet)",
                    "", perSecond(load), "part of the yardstick above", "", "", ""});
}

// ---- main ------------------------------------------------------------------------------------

std::vector<std::int64_t> SizeList(const std::string& text) {
    // "16,32" gives {16, 32}. std::stoll throws on an item that does not start with a number,
    // which main reports; an empty text gives no sizes, and MemoryRows then adds no rows.
    std::vector<std::int64_t> sizes;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        sizes.push_back(std::stoll(item));
    return sizes;
}

TOptions ParseOptions(int argc, char** argv) {
    TOptions o;
    // Resolved to the real path of the executable, so the children can be started however this
    // program was called.
    o.Self = fs::canonical("/proc/self/exe");
    // Arguments come in pairs of name and value, hence the step of 2. Paths are made absolute for
    // the prefix test in MakePayload, and the repeats are kept at 1 or more for Median.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--work")
            o.Work = fs::absolute(value);
        else if (name == "--hexkit")
            o.Hexkit = fs::absolute(value);
        else if (name == "--content")
            o.Content = fs::absolute(value);
        else if (name == "--corpus")
            o.Corpus = fs::absolute(value);
        else if (name == "--repeats")
            o.Repeats = std::max(1, std::stoi(value));
        else if (name == "--size")
            o.Size = std::stoll(value);
        else if (name == "--memory-sizes")
            o.MemorySizes = SizeList(value);
        else if (name == "--measures")
            o.Measures = value;
        else
            Fail("unknown option " + name);
    }
    // All four paths are required, whichever groups are chosen.
    if (o.Work.empty() || o.Hexkit.empty() || o.Content.empty() || o.Corpus.empty())
        Fail("usage: velkor_anchors --work DIR --hexkit FILE --content DIR --corpus DIR "
             "[--repeats N] [--size BYTES] [--memory-sizes BYTES,...] "
             "[--measures containers,memory,content]");
    return o;
}

int Run(int argc, char** argv) {
    // The two child forms are handled before the options are parsed, as they take bare file names.
    // They return at once, so the process measured by RunChild does the yardstick's work and
    // nothing of the benchmark.
    if (argc == 4 && std::strcmp(argv[1], "inflate") == 0) {
        ZlibInflateFile(argv[2], argv[3]);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "deflate") == 0) {
        ZlibDeflateFile(argv[2], argv[3]);
        return 0;
    }
    const TOptions o = ParseOptions(argc, argv);
    fs::create_directories(o.Work);
    std::vector<TRow> rows;
    // The groups run in this fixed order, whatever their order in --measures.
    if (o.Wants("containers"))
        ContainerRows(o, rows);
    if (o.Wants("memory"))
        MemoryRows(o, rows);
    if (o.Wants("content"))
        ContentRows(o, rows);
    // Printed after all groups are done, so a failure on the way leaves no partial table.
    PrintTable(rows);
    return 0;
}

} // namespace

// Both kinds of exception end in status 1, which is also how RunChild in the parent learns that a
// yardstick child failed.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const Exception& e) {
        std::cerr << "velkor_anchors: " << TextToUtf8(e.Message()) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "velkor_anchors: " << e.what() << "\n";
    }
    return 1;
}
