#include "uninstaller/ProductRemoval.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unReg_File.h"
#include "integration/unCOMPlusAdmin.h"
#include "integration/unInstallService.h"
#include "platform/port/FileSystem.h"
#include "platform/port/ServiceControl.h"
#include "platform/port/Shell.h"
#include "uninstaller/RemovalScope.h"

#include <algorithm>
#include <set>

namespace {

// More copies of the console than this are not started by anything of ours.
constexpr int MaxConsoleCopies = 16;

TRegRoot RootOf(std::u16string_view name) {
    return name == u"HKLM" ? TRegRoot::LocalMachine : TRegRoot::CurrentUser;
}

std::u16string Describe(const TRecordEntry& entry) {
    std::u16string text;
    for (const auto& field : entry.Fields)
        text += (text.empty() ? u"" : u"\\") + field;
    return text;
}

// How a step shows in the log.
enum class TStepLine {
    Named,     // "STEP <name>" as it starts
    EachThing, // "STEP <name> <thing>" for each thing it acts on (there may be none)
    Unnamed,   // only the lines of what it removes
};

class TRemoval {
public:
    TRemoval(const TInstallRecord& record, const TRemovalOptions& options)
        : FGiven(record), FOptions(options), FScope(RemovalScopeOf(options.InstallFolder)) {}

    TRemovalResult Run();

private:
    struct TStep {
        std::u16string_view Name;
        void (TRemoval::*Operation)();
        TStepLine Line = TStepLine::Named;
    };
    static const TStep Steps[];

    const TInstallRecord& FGiven;
    const TRemovalOptions& FOptions;
    const TRemovalScope FScope;
    // The entries of the record that are this product's.
    TInstallRecord FRecord;
    TRemovalResult FResult;
    TInstallRecord FLeft;
    // Paths the system removes at its next start (upper case).
    std::set<std::u16string> FAtRestart;
    // The step that runs.
    const TStep* FStep = nullptr;

    void Log(std::u16string_view kind, std::u16string_view text) const {
        if (FOptions.Log)
            FOptions.Log(kind, text);
    }
    // The line of a step that names each thing it acts on.
    void LogStep(std::u16string_view thing) const {
        Log(u"STEP", std::u16string(FStep->Name) + u" " + std::u16string(thing));
    }

    // Runs one action; an error is logged and the entry kept for another run.
    template <class F> void Try(const TRecordEntry& entry, F&& action) {
        try {
            action();
        } catch (const Exception& e) {
            Fail(entry, e.Message());
        }
    }
    void Fail(const TRecordEntry& entry, std::u16string_view why) {
        Log(u"FAILED", Describe(entry) + u": " + std::u16string(why));
        FResult.Failed.push_back(Describe(entry));
        FLeft.Add(entry);
    }
    // A refused entry is left alone and not kept in the record.
    void Refuse(const TRecordEntry& entry, std::u16string_view why) {
        Log(u"REFUSED", Describe(entry) + u": " + std::u16string(why));
        FResult.Refused.push_back(Describe(entry));
    }
    void SortOut();
    // Checked again just before the action, which a link made since then would redirect; false
    // (and the entry refused) when there is one now.
    bool NoLinkNow(const TRecordEntry& entry) {
        const std::u16string link = LinkOnTheWayOf(entry, FScope);
        if (!link.empty())
            Refuse(entry, u"passes through the link " + link);
        return link.empty();
    }

    // The steps.
    void RemoveServerParts();
    void RemoveComPlus();
    void DropDatabase();
    void UnregisterComServers();
    void RemoveAddInSettings();
    void RemoveShortcuts();
    void RemoveFiles();
    void RemoveProductValues();
    void RemoveFolders();
    void RemoveEntry();

    // Their actions.
    void RemoveService(const std::u16string& name);
    void RemoveFile(const TRecordEntry& entry);
    void RemoveFolder(const TRecordEntry& entry);
    // Deletes the value when it is there (and passes the check).
    using TValueCheck = std::function<bool(IRegistryKey&, const std::u16string&)>;
    void RemoveValue(const TRecordEntry& entry, TRegRoot root, const std::u16string& key,
                     const std::u16string& name, const TValueCheck& check = {});
    void RemoveValue(const TRecordEntry& entry) {
        RemoveValue(entry, RootOf(entry.Fields[0]), entry.Fields[1], entry.Fields[2]);
    }
    void RemoveRecord();
    void KeepWhatIsLeft();
};

// The removal in its order: the services and the console stop before their files go, the COM
// servers are unregistered while their files are still there, the shortcuts and files go
// before the folders that hold them, the record goes with the product key values once nothing
// failed, and the entry in the list of programs last, once nothing is left.
const TRemoval::TStep TRemoval::Steps[] = {
    {u"Services and console", &TRemoval::RemoveServerParts},
    {u"COM+ application", &TRemoval::RemoveComPlus, TStepLine::EachThing},
    {u"Database", &TRemoval::DropDatabase, TStepLine::EachThing},
    {u"Unregistering", &TRemoval::UnregisterComServers, TStepLine::EachThing},
    {u"Spreadsheet add-in settings", &TRemoval::RemoveAddInSettings},
    {u"Shortcuts", &TRemoval::RemoveShortcuts},
    {u"Files", &TRemoval::RemoveFiles},
    {u"Registry values", &TRemoval::RemoveProductValues},
    {u"Folders", &TRemoval::RemoveFolders},
    {u"Entry in the list of programs", &TRemoval::RemoveEntry, TStepLine::Unnamed},
};

TRemovalResult TRemoval::Run() {
    SortOut();
    for (const TStep& step : Steps) {
        FStep = &step;
        if (step.Line == TStepLine::Named)
            Log(u"STEP", step.Name);
        (this->*step.Operation)();
    }
    if (!FResult.Failed.empty())
        KeepWhatIsLeft();
    return FResult;
}

void TRemoval::RemoveServerParts() {
    for (const auto& entry : FRecord.Of(TRecordKind::Service))
        Try(entry, [&] { RemoveService(entry.Fields[0]); });
    for (const auto& entry : FRecord.Of(TRecordKind::Process))
        Try(entry, [&] {
            int closed = 0;
            while (closed < MaxConsoleCopies && KillProcessByExeName(entry.Fields[0]))
                ++closed;
            if (closed > 0)
                Log(u"REMOVED", u"closed " + entry.Fields[0]);
        });
    for (const auto& entry : FRecord.Of(TRecordKind::RegValue))
        if (IsRunValue(entry))
            RemoveValue(entry);
}

// A service that refuses to stop keeps running from the install folder: it stays installed and
// recorded, so that a later run removes it once it has stopped.
void TRemoval::RemoveService(const std::u16string& name) {
    std::uint32_t error = 0;
    auto manager = Port<IServiceControl>().OpenManager(ScValue::ManagerAllAccess, error);
    if (!manager)
        throw Exception(u"The service manager cannot be opened (error " + IntToStr(error) + u")");
    auto service = manager->OpenByName(name, ScValue::ServiceAllAccess, error);
    if (!service) {
        if (error == WinError::ServiceDoesNotExist)
            return; // never made, or gone already
        throw Exception(u"The service cannot be opened (error " + IntToStr(error) + u")");
    }
    error = service->Stop();
    if (error != WinError::Success && error != WinError::ServiceNotActive)
        throw Exception(u"The service does not stop (error " + IntToStr(error) + u")");
    error = service->Delete();
    if (error != WinError::Success && error != WinError::ServiceMarkedDeleted)
        throw Exception(u"The service cannot be deleted (error " + IntToStr(error) + u")");
    Log(u"REMOVED", name);
}

void TRemoval::RemoveComPlus() {
    for (const auto& entry : FRecord.Of(TRecordKind::ComPlusApp)) {
        LogStep(entry.Fields[0]);
        Try(entry, [&] {
            ShutdownComPlusApp(entry.Fields[0]);
            RemoveComPlusApp(entry.Fields[0]);
            Log(u"REMOVED", entry.Fields[0]);
        });
    }
}

void TRemoval::DropDatabase() {
    for (const auto& entry : FRecord.Of(TRecordKind::Database)) {
        if (!FOptions.bDropDatabase || !FOptions.DropDatabase) {
            Log(u"KEPT", u"database " + Describe(entry));
            continue;
        }
        LogStep(Describe(entry));
        Try(entry, [&] {
            FOptions.DropDatabase(entry.Fields[0], entry.Fields[1]);
            Log(u"REMOVED", u"database " + Describe(entry));
        });
    }
}

void TRemoval::UnregisterComServers() {
    auto& files = Port<IFileSystem>();
    for (const auto& entry : FRecord.Of(TRecordKind::ComServer)) {
        const std::u16string& path = entry.Fields[0];
        // A server whose file is gone has nothing left to unregister it with.
        if (!files.FileExists(path) || !NoLinkNow(entry))
            continue;
        LogStep(path);
        Try(entry, [&] {
            const bool program = UpperCase(path).find(u".EXE") != std::u16string::npos;
            const bool started = program ? RunAndWait(path, u" /unregserver", SW_HIDE)
                                         : RunAndWait(GetSystemDir() + u"RegSvr32.exe",
                                                      u" /u /s \"" + path + u"\"", SW_HIDE);
            if (!started)
                throw Exception(u"the unregistration could not be started");
        });
    }
}

void TRemoval::RemoveAddInSettings() {
    for (const auto& entry : FRecord.Of(TRecordKind::ExcelOpen))
        // The entry may since name another add-in's workbook, which keeps it.
        RemoveValue(entry, TRegRoot::CurrentUser, entry.Fields[0], entry.Fields[1],
                    [](IRegistryKey& key, const std::u16string& name) {
                        return key.ValueKind(name) == TRegValueKind::String &&
                               key.ReadString(name).find(u"Calcpack.xla") != std::u16string::npos;
                    });
    for (const auto& entry : FRecord.Of(TRecordKind::AddInValue))
        RemoveValue(entry, TRegRoot::CurrentUser, entry.Fields[0], entry.Fields[1]);
    for (const auto& entry : FRecord.Of(TRecordKind::AddInKey))
        Try(entry, [&] {
            if (!RegKeyExists(TRegRoot::CurrentUser, entry.Fields[0]))
                return;
            RegDeleteKeyIfExists(TRegRoot::CurrentUser, entry.Fields[0]);
            Log(u"REMOVED", entry.Fields[0]);
        });
}

void TRemoval::RemoveShortcuts() {
    for (const auto& entry : FRecord.Of(TRecordKind::Shortcut))
        RemoveFile(entry);
    for (const auto& entry : FRecord.Of(TRecordKind::ProgramGroup))
        RemoveFolder(entry);
}

void TRemoval::RemoveFiles() {
    for (const auto& entry : FRecord.Of(TRecordKind::File))
        RemoveFile(entry);
}

// The console's Run value went with the console; the record goes with the values, unless
// something failed: then it is rewritten with what is left.
void TRemoval::RemoveProductValues() {
    for (const auto& entry : FRecord.Of(TRecordKind::RegValue))
        if (!IsRunValue(entry))
            RemoveValue(entry);
    if (FResult.Failed.empty())
        RemoveRecord();
}

void TRemoval::RemoveFolders() {
    // Inner folders first: a folder can only go once it is empty.
    auto folders = FRecord.Of(TRecordKind::Folder);
    std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return a.Fields[0].size() > b.Fields[0].size();
    });
    for (const auto& entry : folders)
        RemoveFolder(entry);
}

// The entry stays while anything is left, so that the uninstaller can run again.
void TRemoval::RemoveEntry() {
    if (!FResult.Failed.empty())
        return;
    for (const auto& entry : FRecord.Of(TRecordKind::UninstallEntry))
        Try(entry, [&] {
            RegDeleteKeyIfExists(TRegRoot::LocalMachine, entry.Fields[0]);
            Log(u"REMOVED", entry.Fields[0]);
        });
}

void TRemoval::RemoveFile(const TRecordEntry& entry) {
    auto& files = Port<IFileSystem>();
    const std::u16string& path = entry.Fields[0];
    if (!NoLinkNow(entry))
        return;
    Try(entry, [&] {
        if (!files.FileExists(path))
            return;
        if (files.RemoveFile(path)) {
            Log(u"REMOVED", path);
            return;
        }
        // Only what a running program holds (a loaded library, the running uninstaller) goes
        // when the system next starts; any other refusal is reported and the file stays.
        if (!SameText(path, FOptions.OwnProgram) && !files.FileInUse(path))
            throw Exception(u"cannot be removed, and no running program holds it");
        if (!files.RemoveAtRestart(path))
            throw Exception(u"in use, and its removal at restart was refused");
        FAtRestart.insert(UpperCase(path));
        Log(u"RESTART", path);
        if (!SameText(path, FOptions.OwnProgram))
            FResult.AtRestart.push_back(path);
    });
}

void TRemoval::RemoveFolder(const TRecordEntry& entry) {
    auto& files = Port<IFileSystem>();
    const std::u16string& folder = entry.Fields[0];
    if (!NoLinkNow(entry))
        return;
    Try(entry, [&] {
        if (!files.DirectoryExists(folder) || files.RemoveFolder(folder)) {
            Log(u"REMOVED", folder);
            return;
        }
        const auto rest = files.FindFiles(IncludeTrailingPathDelimiter(folder) + u"*");
        const bool goingAtRestart =
            !rest.empty() && std::all_of(rest.begin(), rest.end(), [&](const TFileEntry& e) {
                return FAtRestart.contains(
                    UpperCase(IncludeTrailingPathDelimiter(folder) + e.Name));
            });
        if (goingAtRestart && files.RemoveAtRestart(folder)) {
            FAtRestart.insert(UpperCase(folder));
            Log(u"RESTART", folder);
            return;
        }
        // What the person put there is theirs, and the folder stays with it; a record kept for
        // another run (which holds it) keeps the folder too.
        Log(u"KEPT", folder + u" is not empty and stays");
        FLeft.Add(entry);
    });
}

void TRemoval::RemoveValue(const TRecordEntry& entry, TRegRoot root, const std::u16string& key,
                           const std::u16string& name, const TValueCheck& check) {
    Try(entry, [&] {
        if (!RegKeyExists(root, key))
            return;
        auto opened = Port<IRegistry>().OpenKey(root, RegKeyPath(key), true);
        if (!opened->ValueKind(name) || (check && !check(*opened, name)))
            return;
        opened->DeleteValue(name);
        Log(u"REMOVED", Describe(entry));
    });
}

void TRemoval::RemoveRecord() {
    auto& files = Port<IFileSystem>();
    const std::u16string path = InstallRecordPath(FOptions.InstallFolder);
    if (files.FileExists(path) && !files.RemoveFile(path))
        Fail({TRecordKind::File, {path}}, u"cannot be removed");
}

void TRemoval::KeepWhatIsLeft() {
    // The entry in the list of programs stays with it, so that the uninstaller can run again.
    for (const auto& entry : FRecord.Of(TRecordKind::UninstallEntry))
        FLeft.Add(entry);
    try {
        if (Port<IFileSystem>().DirectoryExists(FOptions.InstallFolder))
            WriteInstallRecord(InstallRecordPath(FOptions.InstallFolder), FLeft);
    } catch (const Exception& e) {
        Log(u"FAILED", e.Message());
    }
}

void TRemoval::SortOut() {
    for (const auto& entry : FGiven.Entries()) {
        const std::u16string why = RefusalOf(entry, FScope);
        if (why.empty())
            FRecord.Add(entry);
        else
            Refuse(entry, why);
    }
}

} // namespace

int TRemovalResult::ExitCode() const {
    if (!Failed.empty() || !Refused.empty())
        return ueLeft;
    return AtRestart.empty() ? ueRemoved : ueRemovedAtRestart;
}

TRemovalResult RemoveInstallation(const TInstallRecord& record, const TRemovalOptions& options) {
    return TRemoval(record, options).Run();
}
