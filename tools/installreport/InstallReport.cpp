// installreport: what an installation of the product made on this machine, printed for people to
// read (exit code 1 when a part could not be read, 2 for wrong arguments): the install folder and
// the shared driver folder with every file's size, the product's registry values, the server
// services and the console, the shortcuts, the spreadsheet's start-up entries and add-in key, the
// COM classes and the COM+ application, and the database's tables. It reads through the programs'
// own adapters (registry in this build's view, service control manager, processes, shell links,
// COM+ catalog, ADO). Passwords are never printed and never taken from the command line.
//
//   installreport FOLDER [--server S] [--user U] [--database D] [--password-file FILE]
//
// The database password comes from the environment variable INSTALLREPORT_DB_PASSWORD or the
// first line of the password file; server, user and database default to the values the
// installation recorded (HKLM DBSvr, User, DB).
#include "core/Text.h"
#include "database/unDB.h"
#include "foundation/ProductParts.h"
#include "foundation/unReg_File.h"
#include "integration/unCOMPlusAdmin.h"
#include "platform/bind/PlatformPorts.h"
#include "platform/port/ComPlusCatalog.h"
#include "platform/port/Database.h"
#include "platform/port/FileSystem.h"
#include "platform/port/Processes.h"
#include "platform/port/Registry.h"
#include "platform/port/ServiceControl.h"
#include "platform/port/Shell.h"
#include "platform/port/ShellLinks.h"
#include "toolkit/data/DbConnectionString.h"
#include "tools/installreport/SystemLookups.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr std::u16string_view PasswordVariable = u"INSTALLREPORT_DB_PASSWORD";
// A password file is read up to this many bytes: it holds one line.
constexpr std::int64_t PasswordFileLimit = 4096;
constexpr std::uint32_t ServiceQueryStatus = 0x0004; // SERVICE_QUERY_STATUS
constexpr std::u16string_view RunKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The bytes go out as UTF-8 whatever the console's code page. Flushing each line keeps what was
// already reported if a later step ends the program.
void Print(std::u16string_view line) {
    const std::string bytes = TextToUtf8(line) + "\n";
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

void Heading(std::u16string_view title) {
    Print(u"");
    Print(u"== " + std::u16string(title));
}

// Whether a section could not be read: the exit code says so.
bool gSectionFailed = false;

// A section's lines; an error it raises is printed in its place and the report goes on.
void Section(std::u16string_view title, const std::function<void()>& body) {
    Heading(title);
    try {
        body();
    } catch (const std::exception& error) {
        Print(u"  (cannot be read: " + Utf8ToText(error.what()) + u")");
        gSectionFailed = true;
    }
}

// Fills on the left so that numbers line up: "42" at width 5 gets three blanks in front. A longer
// text is kept whole, not cut.
std::u16string Padded(std::u16string text, std::size_t width) {
    if (text.size() < width)
        text.insert(0, width - text.size(), u' ');
    return text;
}

// Every file under the folder, its subfolders' too, by path relative to it, in name order.
void ListFiles(const std::u16string& folder, const std::u16string& relative,
               std::vector<std::pair<std::u16string, std::uint64_t>>& files) {
    IFileSystem& fileSystem = Port<IFileSystem>();
    std::vector<TFileEntry> entries = fileSystem.FindFiles(folder + u"\\*.*");
    std::sort(entries.begin(), entries.end(), [](const TFileEntry& a, const TFileEntry& b) {
        return CompareText(a.Name, b.Name) < 0;
    });
    for (const TFileEntry& entry : entries) {
        const std::u16string path = folder + u"\\" + entry.Name;
        // The descent needs FindFiles to leave out "." and "..", because following either would
        // never end. The relative path grows with its separator, so a nested file is listed as
        // "sub\name".
        if (entry.Attr & faDirectory)
            ListFiles(path, relative + entry.Name + u"\\", files);
        else
            files.emplace_back(relative + entry.Name, fileSystem.OpenRead(path)->Size());
    }
}

void ReportFolder(const std::u16string& folder) {
    if (!Port<IFileSystem>().DirectoryExists(folder)) {
        Print(u"  (no such folder)");
        return;
    }
    // The walk finishes before a line is printed, so an error during it leaves the section with
    // its message and no partial list.
    std::vector<std::pair<std::u16string, std::uint64_t>> files;
    ListFiles(folder, u"", files);
    std::uint64_t total = 0;
    for (const auto& [name, size] : files) {
        Print(u"  " + Padded(IntToStr(static_cast<std::int64_t>(size)), 10) + u"  " + name);
        total += size;
    }
    Print(u"  " + IntToStr(static_cast<std::int64_t>(files.size())) + u" files, " +
          IntToStr(static_cast<std::int64_t>(total)) + u" bytes");
}

// The test is on the name of the value, in any letter case, and finds the mark anywhere in it:
// "DbPw" and "OldPassword" both count.
bool IsSecret(std::u16string_view name) {
    const std::u16string upper = UpperCase(name);
    return upper.find(u"PW") != std::u16string::npos ||
           upper.find(u"PASSWORD") != std::u16string::npos;
}

std::u16string ValueText(IRegistryKey& key, std::u16string_view name) {
    // A value that does not exist has no kind and is treated like one of another kind.
    switch (key.ValueKind(name).value_or(TRegValueKind::Other)) {
    case TRegValueKind::String: {
        const std::u16string text = key.ReadString(name);
        // For a protected text only the length is shown, at two bytes for each UTF-16 unit: eight
        // characters give 16 bytes. That still tells whether something was recorded.
        if (IsSecret(name))
            return u"(protected, " + IntToStr(static_cast<std::int64_t>(text.size() * 2)) +
                   u" bytes)";
        return u"\"" + text + u"\"";
    }
    case TRegValueKind::DWord:
        return IntToStr(key.ReadInteger(name)) + u" (REG_DWORD)";
    case TRegValueKind::Other:
        break;
    }
    return u"(a value of another kind)";
}

std::vector<std::u16string> SortedValueNames(IRegistryKey& key) {
    std::vector<std::u16string> names = key.ValueNames();
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return CompareText(a, b) < 0; });
    return names;
}

void ReportProductKey(TRegRoot root) {
    const auto key = Port<IRegistry>().OpenKey(root, sProductKey, false);
    if (!key) {
        Print(u"  (no such key)");
        return;
    }
    for (const std::u16string& name : SortedValueNames(*key))
        Print(u"  " + name + u" = " + ValueText(*key, name));
}

// The workbooks every spreadsheet version opens at start (OPEN, OPEN1...), and the values of the
// add-in's key (HKCU).
void ReportSpreadsheetAddIn() {
    IRegistry& registry = Port<IRegistry>();
    bool anyVersion = false;
    for (int version = FirstExcelVersion; version <= LastExcelVersion; ++version) {
        const std::u16string path = ExcelOptionsKey(version);
        const auto options = registry.OpenKey(TRegRoot::CurrentUser, path, false);
        if (!options)
            continue;
        anyVersion = true;
        bool anyEntry = false;
        for (const std::u16string& name : SortedValueNames(*options))
            if (IsExcelOpenEntry(path, name)) {
                anyEntry = true;
                Print(u"  " + path + u" " + name + u" = " + ValueText(*options, name));
            }
        if (!anyEntry)
            Print(u"  " + path + u" (no OPEN values)");
    }
    if (!anyVersion)
        Print(u"  (no spreadsheet version's options key)");
    const std::u16string addIn(sSheetlinkAddInKey);
    const auto key = registry.OpenKey(TRegRoot::CurrentUser, addIn, false);
    if (!key) {
        Print(u"  " + addIn + u" (no such key)");
        return;
    }
    for (const std::u16string& name : SortedValueNames(*key))
        Print(u"  " + addIn + u" " + name + u" = " + ValueText(*key, name));
}

// The numbers are the current-state codes of the Windows service API; one outside them is printed
// as it is.
std::u16string ServiceState(std::uint32_t state) {
    switch (state) {
    case 1:
        return u"stopped";
    case 2:
        return u"starting";
    case 3:
        return u"stopping";
    case 4:
        return u"running";
    case 5:
        return u"continuing";
    case 6:
        return u"pausing";
    case 7:
        return u"paused";
    default:
        return u"state " + IntToStr(state);
    }
}

void ReportServices() {
    std::uint32_t error = 0;
    const auto manager = Port<IServiceControl>().OpenManager(ScValue::GenericReadExecute, error);
    if (!manager)
        throw Exception(u"the service control manager cannot be opened (error " + IntToStr(error) +
                        u")");
    for (const std::u16string_view name : ProductServices) {
        const auto service = manager->OpenByName(name, ServiceQueryStatus, error);
        std::u16string state;
        if (!service)
            state = error == WinError::ServiceDoesNotExist
                        ? u"not installed"
                        : u"cannot be opened (error " + IntToStr(error) + u")";
        else {
            std::uint32_t current = 0;
            error = service->QueryState(current);
            state =
                error ? u"state unknown (error " + IntToStr(error) + u")" : ServiceState(current);
        }
        Print(u"  " + std::u16string(name) + u": " + state);
    }
}

// Cuts after the last backslash or colon, so both "C:\App\Hostpanel.exe" and "C:Hostpanel.exe"
// give "Hostpanel.exe". A path with neither is returned whole.
std::u16string FileNamePart(std::u16string_view path) {
    const std::size_t cut = path.find_last_of(u"\\:");
    return std::u16string(cut == std::u16string_view::npos ? path : path.substr(cut + 1));
}

void ReportServerPrograms() {
    const std::vector<TProcessEntry> processes = Port<IProcesses>().Snapshot();
    for (const std::u16string_view program :
         {sConsoleProgram, sToDoServiceProgram, sBackupServiceProgram}) {
        std::u16string ids;
        for (const TProcessEntry& process : processes)
            if (SameText(FileNamePart(process.ExeFile), program))
                ids += (ids.empty() ? u"" : u", ") + IntToStr(process.ProcessId);
        Print(u"  " + std::u16string(program) + u": " +
              (ids.empty() ? std::u16string(u"not running") : u"running (process " + ids + u")"));
    }
    for (const auto& [root, rootName] :
         {std::pair{TRegRoot::LocalMachine, u"HKLM"}, std::pair{TRegRoot::CurrentUser, u"HKCU"}}) {
        const auto key = Port<IRegistry>().OpenKey(root, RunKey, false);
        const bool has = key && key->ValueKind(sConsoleRunValue).has_value();
        Print(u"  " + std::u16string(rootName) + u"\\" + std::u16string(RunKey) + u" " +
              std::u16string(sConsoleRunValue) + u": " +
              (has ? ValueText(*key, sConsoleRunValue) : std::u16string(u"(none)")));
    }
}

// The .lnk files under the folder and its subfolders.
void FindLinks(const std::u16string& folder, const std::u16string& relative,
               std::vector<std::pair<std::u16string, std::u16string>>& links) {
    std::vector<TFileEntry> entries = Port<IFileSystem>().FindFiles(folder + u"\\*.*");
    std::sort(entries.begin(), entries.end(), [](const TFileEntry& a, const TFileEntry& b) {
        return CompareText(a.Name, b.Name) < 0;
    });
    for (const TFileEntry& entry : entries) {
        // Folders are followed whatever their name; of the files only links are kept. The name is
        // put in upper case first so that ".lnk" and ".LNK" both match.
        if (entry.Attr & faDirectory)
            FindLinks(folder + u"\\" + entry.Name, relative + entry.Name + u"\\", links);
        else if (EndsStr(u".LNK", UpperCase(entry.Name)))
            links.emplace_back(relative + entry.Name, folder + u"\\" + entry.Name);
    }
}

// The links into the install folder; the others are only counted.
void ReportLinks(TSpecialFolder where, const std::u16string& installFolder) {
    const std::u16string folder = Port<IShell>().SpecialFolder(where);
    Print(u"  in " + folder);
    std::vector<std::pair<std::u16string, std::u16string>> links;
    FindLinks(folder, u"", links);
    int others = 0;
    for (const auto& [name, path] : links) {
        std::u16string line;
        // The handler sits inside the loop, so a link that cannot be read gets a line with its
        // error and the others are still listed. Such a link does not change the exit code.
        try {
            const TShellLink target = Port<IShellLinks>().Read(path);
            // The trailing separator matters: without it the folder "C:\App" would also claim a
            // link to "C:\App2\x.exe".
            if (!StartsText(IncludeTrailingPathDelimiter(installFolder), target.Target)) {
                ++others;
                continue;
            }
            line = u" -> " + target.Target;
            if (!target.Arguments.empty())
                line += u" " + target.Arguments;
            line += u"  (in " + target.WorkingFolder + u")";
        } catch (const std::exception& error) {
            line = u" (cannot be read: " + Utf8ToText(error.what()) + u")";
        }
        // Cutting four characters is sound because FindLinks collects only names that end in
        // ".lnk".
        Print(u"  " + name.substr(0, name.size() - 4) + line);
    }
    if (others)
        Print(u"  (" + IntToStr(others) + u" other links, not into the install folder)");
}

void ReportClasses(const std::u16string& installFolder) {
    const std::vector<TRegisteredClass> classes = ClassesServedFrom(installFolder);
    if (classes.empty())
        Print(u"  (none)");
    for (const TRegisteredClass& entry : classes)
        Print(u"  " + entry.Clsid + u" " + (entry.ProgId.empty() ? u"(no ProgID)" : entry.ProgId) +
              u" -> " + entry.Server);
}

// A value that is neither text nor number has to be a Boolean here. Were the variant given a
// further type, std::get would throw, so a new type needs its own case above.
std::u16string CatalogText(ICatalogObject& object, std::u16string_view property) {
    const TCatalogValue value = object.Value(property);
    if (const auto* text = std::get_if<std::u16string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return IntToStr(*number);
    return std::get<bool>(value) ? u"True" : u"False";
}

void ReportComPlus() {
    const auto catalog = Port<IComAdmin>().Connect();
    const auto applications = catalog->GetCollection(u"Applications");
    // A COM+ catalog collection is empty until it is populated, so this must come before Count and
    // Item. The same holds for the components below.
    applications->Populate();
    bool found = false;
    for (int i = 0; i < applications->Count(); ++i) {
        // The loop does not stop at a match, so several applications of the same name are all
        // reported.
        const auto application = applications->Item(i);
        if (!SameText(application->Name(), sComPlusAppName))
            continue;
        found = true;
        const std::u16string key = application->Key();
        Print(u"  " + application->Name() + u" " + key + u", identity \"" +
              CatalogText(*application, u"Identity") + u"\"");
        // The components are asked of the applications collection, with the key saying which
        // application's components are meant.
        const auto components = applications->GetCollection(u"Components", key);
        components->Populate();
        for (int c = 0; c < components->Count(); ++c) {
            const auto component = components->Item(c);
            Print(u"    " + component->Name() + u" " + component->Key() + u" -> " +
                  CatalogText(*component, u"DLL"));
        }
        if (components->Count() == 0)
            Print(u"    (no components)");
    }
    if (!found)
        Print(u"  (no application " + std::u16string(sComPlusAppName) + u")");
}

// HasPassword is kept apart from the text because a password can be empty: a password file with an
// empty first line still counts as one given.
struct TDatabaseFacts {
    std::u16string Server, User, Name, Password;
    bool HasPassword = false;
};

// The greatest version key of tabXTCS ("VER5.8"), compared by its numbers.
std::u16string GreatestVersionKey(IDbConnection& connection) {
    const TQueryResult keys = connection.Query(u"SELECT CSMC FROM tabXTCS WHERE CSMC LIKE 'VER%'");
    std::u16string best;
    // The order starts below zero so that a key without a number, which atof reads as 0, can still
    // win when there is no better one.
    std::pair<double, std::u16string> bestOrder{-1, u""};
    for (const TDataRow& row : keys.Packet.Rows) {
        const std::u16string key = ValueToText(row.at(0));
        // The query returns only keys that begin with VER, so there are at least three characters
        // to skip.
        const std::string number = TextToUtf8(key.substr(3));
        const std::pair<double, std::u16string> order{std::atof(number.c_str()), key};
        // The number decides and the text breaks ties. "VER10.1" thus beats "VER9.2", which a
        // comparison of the texts alone would turn round.
        if (order > bestOrder) {
            bestOrder = order;
            best = key;
        }
    }
    return best.empty() ? u"(no version key)" : best;
}

void ReportDatabase(const TDatabaseFacts& facts) {
    // A missing name or password ends the section with a note before a connection is tried, and
    // does not count as a failure.
    if (facts.Name.empty()) {
        Print(u"  (no database named: --database, or HKLM DB)");
        return;
    }
    if (!facts.HasPassword) {
        Print(u"  (no password: set " + std::u16string(PasswordVariable) +
              u" or give --password-file)");
        return;
    }
    Print(u"  " + facts.Name + u" on " + facts.Server + u" as " + facts.User);
    const auto connection = Port<IDatabaseProvider>().NewConnection();
    // The values fill the connection text by position, so their order here must follow the order
    // of its places.
    connection->Open(FormatConnectionString(
        sSqlDatabaseConnectionText, {facts.Password, facts.User, facts.Name, facts.Server}));
    TQueryResult tables;
    try {
        tables = connection->Query(u"SELECT name FROM sysobjects WHERE xtype = 'U' ORDER BY name");
    } catch (const std::exception&) {
        // The test machine's stand-in server keeps its tables in SQLite's schema table and has
        // no system tables of its own.
        tables = connection->Query(u"SELECT name FROM sqlite_schema WHERE type = 'table' AND "
                                   u"name NOT LIKE 'sqlite%' ORDER BY name");
    }
    // Three tables a line, each with its rows: a filled database has a few hundred.
    std::u16string line;
    int column = 0;
    for (const TDataRow& row : tables.Packet.Rows) {
        const std::u16string table = ValueToText(row.at(0));
        // A table name cannot be passed as a query parameter, so it is quoted into the statement.
        // There is one query for each table, which takes its time on a large database.
        const TQueryResult count =
            connection->Query(u"SELECT COUNT(*) FROM " + QuotedDbName(table));
        std::u16string cell = Padded(ValueToText(count.Packet.Rows.at(0).at(0)), 7) + u" " + table;
        // The third cell completes the line and needs no filling after it.
        if (++column % 3 == 0) {
            Print(u" " + line + cell);
            line.clear();
        } else {
            // Cells are filled up to 36 characters to form columns: a count padded to 7, a blank
            // and the name "tabXTCS" make 15, so 21 blanks follow. A longer cell gets one blank,
            // which keeps it apart from the next.
            line += cell + std::u16string(cell.size() < 36 ? 36 - cell.size() : 1, u' ');
        }
    }
    // Prints the one or two cells left over when the number of tables is not a multiple of three.
    if (!line.empty())
        Print(u" " + line);
    Print(u"  " + IntToStr(static_cast<std::int64_t>(tables.Packet.Rows.size())) +
          u" tables (rows, name); version " + GreatestVersionKey(*connection));
}

// A missing key, a missing value and one that is not a string all give an empty text. For the
// database name, that leads ReportDatabase to print its note.
std::u16string RecordedValue(std::u16string_view name) {
    const auto key = Port<IRegistry>().OpenKey(TRegRoot::LocalMachine, sProductKey, false);
    return key && key->ValueKind(name) == TRegValueKind::String ? key->ReadString(name)
                                                                : std::u16string();
}

// The first line of the file, read through the file-system port.
std::u16string PasswordFromFile(const std::u16string& path) {
    const auto file = Port<IFileSystem>().OpenRead(path);
    // The size is checked before the buffer is made, so a large file named by mistake is not
    // loaded.
    if (file->Size() > PasswordFileLimit)
        throw Exception(u"the password file is longer than " + IntToStr(PasswordFileLimit) +
                        u" bytes");
    std::string bytes(static_cast<std::size_t>(file->Size()), '\0');
    file->ReadBuffer(bytes.data(), bytes.size());
    // Either line-end character stops the text, so Windows and Unix files work alike; without one
    // the whole content is the password. Blanks are kept.
    bytes = bytes.substr(0, bytes.find_first_of("\r\n"));
    return Utf8ToText(bytes);
}

// The optional members tell an option left out from one given as an empty text: only the former
// falls back to the recorded value.
struct TArguments {
    std::u16string Folder;
    std::optional<std::u16string> Server, User, Database, PasswordFile;
};

// std::exit does not unwind the stack, so this is meant for the time before COM and the ports are
// set up.
[[noreturn]] void Usage() {
    std::fputs("usage: installreport FOLDER [--server S] [--user U] [--database D] "
               "[--password-file FILE]\n"
               "  the database password comes from INSTALLREPORT_DB_PASSWORD or the file\n",
               stderr);
    std::exit(2);
}

TArguments ParseArguments(int argc, wchar_t** argv) {
    TArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::u16string argument = reinterpret_cast<const char16_t*>(argv[i]);
        // Points at the member that the option fills, so that the checks for a value and for
        // repetition are written once for all four.
        std::optional<std::u16string>* option = nullptr;
        if (argument == u"--server")
            option = &arguments.Server;
        else if (argument == u"--user")
            option = &arguments.User;
        else if (argument == u"--database")
            option = &arguments.Database;
        else if (argument == u"--password-file")
            option = &arguments.PasswordFile;
        else if (StartsText(u"--", argument) || !arguments.Folder.empty())
            Usage();
        else {
            // The separator at the end is dropped because the listing code adds its own backslash.
            arguments.Folder = ExcludeTrailingPathDelimiter(argument);
            continue;
        }
        // An option needs an argument after it and may be given once. That argument is taken as it
        // stands, even when it begins with two dashes.
        if (i + 1 >= argc || option->has_value())
            Usage();
        *option = reinterpret_cast<const char16_t*>(argv[++i]);
    }
    if (arguments.Folder.empty())
        Usage();
    return arguments;
}

TDatabaseFacts DatabaseFacts(const TArguments& arguments) {
    TDatabaseFacts facts;
    // The argument of value_or is worked out in any case, so the registry is read even when the
    // option was given.
    facts.Server = arguments.Server.value_or(RecordedValue(u"DBSvr"));
    facts.User = arguments.User.value_or(RecordedValue(u"User"));
    facts.Name = arguments.Database.value_or(RecordedValue(u"DB"));
    // The environment variable wins over the password file, which is then not even opened. The
    // text is copied at once, so it does not depend on the environment block afterwards.
    if (const wchar_t* variable =
            _wgetenv(reinterpret_cast<const wchar_t*>(PasswordVariable.data()))) {
        facts.Password = reinterpret_cast<const char16_t*>(variable);
        facts.HasPassword = true;
    } else if (arguments.PasswordFile) {
        facts.Password = PasswordFromFile(*arguments.PasswordFile);
        facts.HasPassword = true;
    }
    return facts;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    LoadLibrariesFromSystemFolderOnly();
    const TArguments arguments = ParseArguments(argc, argv);
    const auto apartment = EnterComApartment();
    const auto ports = BindWindowsPorts();
    const std::u16string view = sizeof(void*) == 8 ? u"64-bit" : u"32-bit";
    const std::u16string& folder = arguments.Folder;

    Print(u"Installation in " + folder + u" (" + view + u" view)");
    Section(u"Install folder " + folder, [&] { ReportFolder(folder); });
    std::u16string drivers;
    Section(u"Shared driver folder", [&] {
        drivers = Port<IShell>().SpecialFolder(TSpecialFolder::CommonAppData) + u"\\celldrv";
        Print(u"  " + drivers);
        ReportFolder(drivers);
    });
    Section(u"HKLM\\" + std::u16string(sProductKey) + u" (" + view + u" view)",
            [] { ReportProductKey(TRegRoot::LocalMachine); });
    Section(u"HKCU\\" + std::u16string(sProductKey),
            [] { ReportProductKey(TRegRoot::CurrentUser); });
    Section(u"Services", ReportServices);
    Section(u"Server programs", ReportServerPrograms);
    Section(u"Shortcuts: Programs", [&] { ReportLinks(TSpecialFolder::Programs, folder); });
    Section(u"Shortcuts: Desktop", [&] { ReportLinks(TSpecialFolder::Desktop, folder); });
    Section(u"Spreadsheet start-up entries and add-in (HKCU)", ReportSpreadsheetAddIn);
    Section(u"COM classes served from the install folder", [&] { ReportClasses(folder); });
    Section(u"COM+ application", ReportComPlus);
    std::optional<TDatabaseFacts> facts;
    Section(u"Database", [&] {
        facts = DatabaseFacts(arguments);
        ReportDatabase(*facts);
    });
    return gSectionFailed ? 1 : 0;
}
