#pragma once
// The record of what an installation made on the machine, kept in the install folder as
// "Uninstall.dat" so that the uninstaller removes exactly that, also after a run that stopped
// half-way: the installer records each thing before it makes it. Ports: the file system, the
// registry (where the product is installed).

#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::u16string_view sInstallRecordFileName = u"Uninstall.dat";
// The first line of a record.
inline constexpr std::string_view sInstallRecordHeader = "VelkorInstallRecord 1";

// A record is outside bytes to the uninstaller: larger ones, longer lines and more entries are
// refused rather than read.
inline constexpr std::size_t InstallRecordMaxSize = 4 << 20;
inline constexpr std::size_t InstallRecordMaxLine = 4096;
inline constexpr std::size_t InstallRecordMaxEntries = 20000;

// What an entry names, and its fields (HKCU or HKLM for a registry root):
enum class TRecordKind {
    File,           // a file written: path
    Folder,         // a folder created: path
    ComServer,      // a COM server registered (RegSvr32, or a program's /regserver): path
    ComPlusApp,     // the COM+ application: name
    Service,        // a service installed: name
    Process,        // a program started that runs on (the console): executable file name
    RegValue,       // a value written: root, key, value name
    ExcelOpen,      // an Excel start-up entry naming the add-in workbook (HKCU): key, value name
    AddInValue,     // a spreadsheet setting the installation added (HKCU): key, value name
    AddInKey,       // the add-in's own key (HKCU): key
    Shortcut,       // a shortcut file: path
    ProgramGroup,   // the start-menu folder of the shortcuts: path
    Database,       // the database created or updated: server, name
    UninstallEntry, // the product's entry in the system's list of programs (HKLM): key
};

struct TRecordEntry {
    TRecordKind Kind = TRecordKind::File;
    std::vector<std::u16string> Fields;
    bool operator==(const TRecordEntry&) const = default;
};

// The entries in the order they were recorded, each once.
class TInstallRecord {
public:
    // Reads a record; raises an error saying what is wrong with it (size, header, a line that
    // is too long, an unknown kind, a wrong number of fields).
    static TInstallRecord Parse(std::string_view bytes);
    std::string Text() const;

    // Adds the entry unless it is there already; true when added. A field may not be empty
    // nor hold a tab or a line break.
    bool Add(TRecordEntry entry);
    const std::vector<TRecordEntry>& Entries() const { return FEntries; }
    std::vector<TRecordEntry> Of(TRecordKind kind) const;
    bool Contains(const TRecordEntry& entry) const;

private:
    std::vector<TRecordEntry> FEntries;
    // The entries as compared: Windows paths and registry names ignore letter case.
    std::set<std::u16string> FKeys;
};

// The record file of an install folder.
std::u16string InstallRecordPath(std::u16string_view installFolder);
// Reads the record file; raises an error naming it when it is missing, too large or damaged.
TInstallRecord ReadInstallRecord(std::u16string_view path);
// Writes the record whole through a temporary file beside it, which then takes its place.
void WriteInstallRecord(std::u16string_view path, const TInstallRecord& record);

// Begins a run's recording in the install folder: a record found there is kept (and added to)
// only when it is this product's earlier installation in that very folder, as the machine's
// own settings say (RecordedInstallLocation); any other is replaced by an empty one, never
// adopted. Nothing while the folder does not exist. Raises an error when it cannot be written.
void StartInstallRecord(std::u16string_view installFolder);

// Adds entries to the record of the install folder and writes it when one was new; nothing
// while the folder does not exist. A record that cannot be read (damaged by hand) is started
// anew. Raises an error when it cannot be written.
void RecordInstall(std::u16string_view installFolder, const std::vector<TRecordEntry>& entries);
void RecordInstall(std::u16string_view installFolder, TRecordKind kind,
                   std::initializer_list<std::u16string_view> fields);
