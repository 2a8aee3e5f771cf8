/*
 * Uninstalls the product from its install record and handles the run around that: switches,
 * questions, report and exit code. RunUninstall reads the record and the person's answers, then
 * TRemoval::Run walks the recorded kinds in a fixed order, from running parts to files and
 * folders. An entry whose removal throws does not stop the others: Try puts it into FResult.Failed
 * for the report and into FLeft for a new record. FAtRestart carries the files that must wait for
 * a restart over to the folder step. The record and the uninstall entry go only when nothing has
 * failed, so that a later run can finish the work.
 */
#include "integration/ProductRemoval.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/unBranding.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "integration/unCOMPlusAdmin.h"
#include "integration/unInstallService.h"
#include "platform/port/FileSystem.h"
#include "platform/port/MessageBoxes.h"
#include "platform/port/ServiceControl.h"
#include "platform/port/Shell.h"

#include <algorithm>
#include <set>

namespace {

// Windows starts the programs named under this key at logon. IsRunKey compares it without regard
// to case.
constexpr std::u16string_view RunKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\run";
// More copies of the console than this are not started by anything of ours.
constexpr int MaxConsoleCopies = 16;

// Any name other than HKLM is taken as the current user's root.
TRegRoot RootOf(std::u16string_view name) {
    return name == u"HKLM" ? TRegRoot::LocalMachine : TRegRoot::CurrentUser;
}

// Joins the fields with backslashes for the log and the report: HKLM, Software\X and Path give
// HKLM\Software\X\Path.
std::u16string Describe(const TRecordEntry& entry) {
    std::u16string text;
    for (const auto& field : entry.Fields)
        text += (text.empty() ? u"" : u"\\") + field;
    return text;
}

class TRemoval {
public:
    TRemoval(const TInstallRecord& record, const TRemovalOptions& options)
        : FRecord(record), FOptions(options) {}

    TRemovalResult Run();

private:
    // Both are held by reference, so the record and the options must outlive this object.
    // RemoveInstallation keeps to that by building and running it in one expression.
    const TInstallRecord& FRecord;
    const TRemovalOptions& FOptions;
    TRemovalResult FResult;
    // What a later run still has to remove. It is written out only when something has failed, and
    // otherwise discarded with the object.
    TInstallRecord FLeft;
    // Paths the system removes at its next start (upper case).
    std::set<std::u16string> FAtRestart;

    void Log(std::u16string_view kind, std::u16string_view text) const {
        if (FOptions.Log)
            FOptions.Log(kind, text);
    }

    // Runs one action; an error is logged and the entry kept for another run.
    template <class F> void Try(const TRecordEntry& entry, F&& action) {
        // A plain return from the action counts as done, even if there was nothing to remove. Only
        // a thrown Exception marks the entry as failed.
        try {
            action();
        } catch (const Exception& e) {
            Fail(entry, e.Message());
        }
    }
    void Fail(const TRecordEntry& entry, std::u16string_view why) {
        Log(u"FAILED", Describe(entry) + u": " + std::u16string(why));
        // One item in this list is enough to make Run keep the uninstall entry and write a new
        // record.
        FResult.Failed.push_back(Describe(entry));
        FLeft.Add(entry);
    }

    // RemoveServerParts takes these values out early, and the later pass in Run skips them by the
    // same test. The two must agree, or a value would be handled twice or not at all.
    bool IsRunKey(const TRecordEntry& entry) const {
        return entry.Kind == TRecordKind::RegValue && entry.Fields[0] == u"HKLM" &&
               SameText(RegKeyPath(entry.Fields[1]), RunKey);
    }

    void RemoveServerParts();
    void RemoveService(const std::u16string& name);
    void RemoveComPlus();
    void DropDatabase();
    void UnregisterComServers();
    void RemoveAddInSettings();
    void RemoveFile(const TRecordEntry& entry);
    void RemoveFolder(const TRecordEntry& entry);
    // Deletes the value when it is there (and passes the check).
    using TValueCheck = std::function<bool(IRegistryKey&, const std::u16string&)>;
    void RemoveValue(const TRecordEntry& entry, TRegRoot root, const std::u16string& key,
                     const std::u16string& name, const TValueCheck& check = {});
    // A RegValue entry holds the root's name, the key and the value's name, in that order.
    void RemoveValue(const TRecordEntry& entry) {
        RemoveValue(entry, RootOf(entry.Fields[0]), entry.Fields[1], entry.Fields[2]);
    }
    void RemoveRecord();
    void KeepWhatIsLeft();
};

void TRemoval::RemoveServerParts() {
    // Running programs go first: a file still in use cannot be deleted directly, and RemoveFile
    // would have to leave it to the next restart.
    Log(u"STEP", u"Services and console");
    for (const auto& entry : FRecord.Of(TRecordKind::Service))
        Try(entry, [&] { RemoveService(entry.Fields[0]); });
    for (const auto& entry : FRecord.Of(TRecordKind::Process))
        Try(entry, [&] {
            // Calls until nothing more is closed. If three calls succeed and the fourth does not,
            // closed ends at 3. The limit of 16 ends the loop when a program keeps coming back.
            int closed = 0;
            while (closed < MaxConsoleCopies && KillProcessByExeName(entry.Fields[0]))
                ++closed;
            if (closed > 0)
                Log(u"REMOVED", u"closed " + entry.Fields[0]);
        });
    for (const auto& entry : FRecord.Of(TRecordKind::RegValue))
        if (IsRunKey(entry))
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
    // A service that was not running counts as stopped, and below one already marked for deletion
    // counts as deleted, so a repeated run does not fail on work done before.
    if (error != WinError::Success && error != WinError::ServiceNotActive)
        throw Exception(u"The service does not stop (error " + IntToStr(error) + u")");
    error = service->Delete();
    if (error != WinError::Success && error != WinError::ServiceMarkedDeleted)
        throw Exception(u"The service cannot be deleted (error " + IntToStr(error) + u")");
    Log(u"REMOVED", name);
}

void TRemoval::RemoveComPlus() {
    for (const auto& entry : FRecord.Of(TRecordKind::ComPlusApp)) {
        Log(u"STEP", u"COM+ application " + entry.Fields[0]);
        Try(entry, [&] {
            // Shut down before it is removed, so that its process lets go of the component files
            // that a later step deletes.
            ShutdownComPlusApp(entry.Fields[0]);
            RemoveComPlusApp(entry.Fields[0]);
            Log(u"REMOVED", entry.Fields[0]);
        });
    }
}

void TRemoval::DropDatabase() {
    for (const auto& entry : FRecord.Of(TRecordKind::Database)) {
        // The data goes only when the option is set and a function to drop it was supplied. A kept
        // database is logged but not counted as failed, so keeping it does not stop the record
        // from being removed.
        if (!FOptions.bDropDatabase || !FOptions.DropDatabase) {
            Log(u"KEPT", u"database " + Describe(entry));
            continue;
        }
        Log(u"STEP", u"Database " + Describe(entry));
        Try(entry, [&] {
            FOptions.DropDatabase(entry.Fields[0], entry.Fields[1]);
            Log(u"REMOVED", u"database " + Describe(entry));
        });
    }
}

void TRemoval::UnregisterComServers() {
    auto& files = Port<IFileSystem>();
    // Has to run before the recorded files are deleted, since unregistering executes code from the
    // server's own file.
    for (const auto& entry : FRecord.Of(TRecordKind::ComServer)) {
        const std::u16string& path = entry.Fields[0];
        // A server whose file is gone has nothing left to unregister it with.
        if (!files.FileExists(path))
            continue;
        Log(u"STEP", u"Unregistering " + path);
        Try(entry, [&] {
            // A path containing .EXE, in any letter case, is a program that unregisters itself.
            // Anything else, such as a DLL, goes through RegSvr32, where /u unregisters and /s
            // suppresses its message boxes; the quotes keep a path with blanks together.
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
    Log(u"STEP", u"Spreadsheet add-in settings");
    for (const auto& entry : FRecord.Of(TRecordKind::ExcelOpen))
        // The entry may since name another add-in's workbook, which keeps it.
        RemoveValue(entry, TRegRoot::CurrentUser, entry.Fields[0], entry.Fields[1],
                    [](IRegistryKey& key, const std::u16string& name) {
                        // The kind is tested first, so that ReadString is called only on a string
                        // value.
                        return key.ValueKind(name) == TRegValueKind::String &&
                               key.ReadString(name).find(u"Calcpack.xla") != std::u16string::npos;
                    });
    for (const auto& entry : FRecord.Of(TRecordKind::AddInValue))
        RemoveValue(entry, TRegRoot::CurrentUser, entry.Fields[0], entry.Fields[1]);
    for (const auto& entry : FRecord.Of(TRecordKind::AddInKey))
        Try(entry, [&] {
            // Leaves early without a log line, so that REMOVED names only keys that were there.
            if (!RegKeyExists(TRegRoot::CurrentUser, entry.Fields[0]))
                return;
            RegDeleteKeyIfExists(TRegRoot::CurrentUser, entry.Fields[0]);
            Log(u"REMOVED", entry.Fields[0]);
        });
}

void TRemoval::RemoveFile(const TRecordEntry& entry) {
    auto& files = Port<IFileSystem>();
    const std::u16string& path = entry.Fields[0];
    Try(entry, [&] {
        // A file that is already gone counts as done, which lets a second run pass over what the
        // first one removed.
        if (!files.FileExists(path))
            return;
        if (files.RemoveFile(path)) {
            Log(u"REMOVED", path);
            return;
        }
        // In use (a loaded library, the running uninstaller): the system removes it later.
        if (!files.RemoveAtRestart(path))
            throw Exception(u"in use, and its removal at restart was refused");
        // Stored in upper case because Windows file names ignore case. RemoveFolder looks up the
        // contents of a folder in the same form.
        FAtRestart.insert(UpperCase(path));
        Log(u"RESTART", path);
        // The uninstaller's own file is in use for as long as it runs. Leaving it out of the
        // result keeps it from the report and from turning the exit code into ueRemovedAtRestart.
        if (!SameText(path, FOptions.OwnProgram))
            FResult.AtRestart.push_back(path);
    });
}

void TRemoval::RemoveFolder(const TRecordEntry& entry) {
    auto& files = Port<IFileSystem>();
    const std::u16string& folder = entry.Fields[0];
    Try(entry, [&] {
        if (!files.DirectoryExists(folder) || files.RemoveFolder(folder)) {
            Log(u"REMOVED", folder);
            return;
        }
        const auto rest = files.FindFiles(IncludeTrailingPathDelimiter(folder) + u"*");
        // True when everything still in the folder is waiting for the restart. If only Uninst.exe
        // is left in C:\V and the set holds C:\V\UNINST.EXE, the folder can wait too; one more
        // file, such as notes.txt, makes it stay. The emptiness test is needed because all_of is
        // true for an empty list.
        const bool goingAtRestart =
            !rest.empty() && std::all_of(rest.begin(), rest.end(), [&](const TFileEntry& e) {
                return FAtRestart.contains(
                    UpperCase(IncludeTrailingPathDelimiter(folder) + e.Name));
            });
        if (goingAtRestart && files.RemoveAtRestart(folder)) {
            // Recorded as well, so that the parent folder, handled later, can pass the same test.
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
        // A missing value and one that the check turns down are both left without a log line or a
        // failure. Without a check, any value of that name is deleted.
        if (!opened->ValueKind(name) || (check && !check(*opened, name)))
            return;
        opened->DeleteValue(name);
        Log(u"REMOVED", Describe(entry));
    });
}

void TRemoval::RemoveRecord() {
    auto& files = Port<IFileSystem>();
    const std::u16string path = InstallRecordPath(FOptions.InstallFolder);
    // A record that cannot be deleted is entered as a failed file, so Run goes on to keep the
    // uninstall entry and writes a new record in its place.
    if (files.FileExists(path) && !files.RemoveFile(path))
        Fail({TRecordKind::File, {path}}, u"cannot be removed");
}

void TRemoval::KeepWhatIsLeft() {
    // The entry in the list of programs stays with it, so that the uninstaller can run again.
    for (const auto& entry : FRecord.Of(TRecordKind::UninstallEntry))
        FLeft.Add(entry);
    try {
        // The install folder may be gone although something outside it failed. It is not made
        // again just to hold a record.
        if (Port<IFileSystem>().DirectoryExists(FOptions.InstallFolder))
            WriteInstallRecord(InstallRecordPath(FOptions.InstallFolder), FLeft);
    } catch (const Exception& e) {
        // Only logged: the removal is over, and the result already carries the failures that led
        // here.
        Log(u"FAILED", e.Message());
    }
}

TRemovalResult TRemoval::Run() {
    // The order carries the dependencies: programs stop before their files are deleted, COM
    // servers are unregistered while their files exist, and files go before the folders that hold
    // them. A new step must find its place among these.
    RemoveServerParts();
    RemoveComPlus();
    DropDatabase();
    UnregisterComServers();
    RemoveAddInSettings();
    Log(u"STEP", u"Shortcuts");
    for (const auto& entry : FRecord.Of(TRecordKind::Shortcut))
        RemoveFile(entry);
    for (const auto& entry : FRecord.Of(TRecordKind::ProgramGroup))
        RemoveFolder(entry);
    Log(u"STEP", u"Files");
    for (const auto& entry : FRecord.Of(TRecordKind::File))
        RemoveFile(entry);
    Log(u"STEP", u"Registry values");
    for (const auto& entry : FRecord.Of(TRecordKind::RegValue))
        if (!IsRunKey(entry))
            RemoveValue(entry);
    // The record is what a later run reads, so it goes only if nothing has failed so far. It goes
    // before the folder step because the file would otherwise keep its folder from being empty.
    if (FResult.Failed.empty())
        RemoveRecord();
    Log(u"STEP", u"Folders");
    // Inner folders first: a folder can only go once it is empty.
    auto folders = FRecord.Of(TRecordKind::Folder);
    // A folder's path is always longer than its parent's, so sorting by length is enough: C:\V\Bin
    // with 8 characters comes before C:\V with 4. Folders of equal length cannot contain each
    // other and keep their recorded order.
    std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return a.Fields[0].size() > b.Fields[0].size();
    });
    for (const auto& entry : folders)
        RemoveFolder(entry);
    // Tested again, because removing the record or a folder may have failed since the last test.
    if (FResult.Failed.empty()) {
        for (const auto& entry : FRecord.Of(TRecordKind::UninstallEntry))
            Try(entry, [&] {
                RegDeleteKeyIfExists(TRegRoot::LocalMachine, entry.Fields[0]);
                Log(u"REMOVED", entry.Fields[0]);
            });
    }
    if (!FResult.Failed.empty())
        KeepWhatIsLeft();
    return FResult;
}

// Texts of the uninstaller, by language.
std::u16string ConfirmText(std::u16string_view product) {
    return Format(LangText(u"确定要从计算机中卸载 %s 吗？", u"確定要從電腦中卸載 %s 嗎？",
                           u"Do you want to remove %s from this computer?"),
                  {std::u16string(product)});
}

std::u16string DropDatabaseText(std::u16string_view database) {
    return Format(LangText(u"是否同时删除数据库 %s？删除后其中的数据无法恢复。",
                           u"是否同時刪除資料庫 %s？刪除後其中的資料無法恢復。",
                           u"Delete the database %s as well? Its data cannot be recovered."),
                  {std::u16string(database)});
}

std::u16string ReportText(const TRemovalResult& result) {
    std::u16string text;
    if (result.Failed.empty())
        text = LangText(u"卸载完成。", u"卸載完成。", u"The product has been removed.");
    else
        text = LangText(u"以下项目未能删除，请稍后再次运行卸载程序：",
                        u"以下項目未能刪除，請稍後再次執行卸載程式：",
                        u"These could not be removed; run the uninstaller again later:");
    for (const auto& item : result.Failed)
        text += u"\r\n" + item;
    // Added to either opening text, so a run with failures also names the files that wait for the
    // restart.
    if (!result.AtRestart.empty()) {
        text += u"\r\n\r\n" + LangText(u"以下文件正在使用，将在重新启动计算机时删除：",
                                       u"以下檔案正在使用，將在重新啟動電腦時刪除：",
                                       u"These files are in use and will be removed when Windows "
                                       u"restarts:");
        for (const auto& item : result.AtRestart)
            text += u"\r\n" + item;
    }
    return text;
}

// The product's name as the branding file the installer left in the folder gives it.
std::u16string BrandedProductName(const std::u16string& folder) {
    try {
        const std::u16string name =
            TBrandingFile(folder + u"\\" + std::u16string(sBrandingFileName)).Text(u"a12");
        if (!name.empty())
            return name;
    } catch (const Exception&) {
        // Without a readable branding file the product goes by its own name.
    }
    return u"Tabvero";
}

std::u16string ProductName(const TInstallRecord& record, const std::u16string& folder) {
    // The name shown in the Windows list of programs is preferred, and the branding file is asked
    // only when no entry gives one. Call this before the removal, which deletes the entry.
    for (const auto& entry : record.Of(TRecordKind::UninstallEntry)) {
        const std::u16string name =
            RegReadStr(TRegRoot::LocalMachine, entry.Fields[0], u"DisplayName");
        if (!name.empty())
            return name;
    }
    return BrandedProductName(folder);
}

} // namespace

int TRemovalResult::ExitCode() const {
    // A failure outranks a pending restart: with both lists filled the code is ueLeft.
    if (!Failed.empty())
        return ueLeft;
    return AtRestart.empty() ? ueRemoved : ueRemovedAtRestart;
}

TRemovalResult RemoveInstallation(const TInstallRecord& record, const TRemovalOptions& options) {
    return TRemoval(record, options).Run();
}

TUninstallSwitches ParseUninstallSwitches(const std::vector<std::u16string>& params) {
    TUninstallSwitches switches;
    std::set<std::u16string> seen;
    // Stops at the first error and returns it in Error. RunUninstall then refuses to run, so
    // switches accepted before the error have no effect.
    for (const auto& param : params) {
        const std::u16string upper = UpperCase(param);
        // The part before the equals sign, or the whole text when there is none, because substr
        // then takes everything. /LOG=a.txt and /LOG=b.txt both give /LOG, so the second is
        // refused as a repeat. The two switches without a value are compared whole, which makes
        // /SILENT=1 unknown.
        const std::u16string name = upper.substr(0, upper.find(u'='));
        if (!seen.insert(name).second) {
            switches.Error = u"The switch " + name + u" is given twice";
        } else if (upper == u"/SILENT") {
            switches.bSilent = true;
        } else if (upper == u"/DROPDATABASE") {
            switches.bDropDatabase = true;
        } else if (name == u"/LOG") {
            switches.LogFile = param.substr(5);
            if (switches.LogFile->empty())
                switches.Error = u"The switch /LOG= needs a file name";
        } else {
            switches.Error =
                u"Unknown switch " + param + u" (known: /SILENT, /LOG=file, /DROPDATABASE)";
        }
        if (!switches.Error.empty())
            return switches;
    }
    return switches;
}

int RunUninstall(const TUninstallSwitches& switches, TRemovalOptions options) {
    const auto log = [&](std::u16string_view kind, std::u16string_view text) {
        if (options.Log)
            options.Log(kind, text);
    };
    // Read before the removal takes the setting away.
    GetLangFlag();
    // Serves the messages that may come before the record is read; ProductName replaces it
    // afterwards.
    std::u16string title = BrandedProductName(options.InstallFolder);
    const auto tell = [&](std::u16string_view text, unsigned icon) {
        // The text is logged in either case, so a silent run leaves in the log what it would have
        // shown in a box.
        log(u"MESSAGE", text);
        if (!switches.bSilent)
            Port<IMessageBoxes>().Show(text, title, mbOk | icon);
    };
    if (!switches.Error.empty()) {
        log(u"ERROR", switches.Error);
        tell(switches.Error, mbIconError);
        return ueNotRun;
    }
    const std::u16string path = InstallRecordPath(options.InstallFolder);
    // No record means that there is nothing to undo, for example after an earlier complete run.
    // This counts as removed, not as an error.
    if (!Port<IFileSystem>().FileExists(path)) {
        tell(LangText(u"没有需要卸载的内容。", u"沒有需要卸載的內容。",
                      u"Nothing is left to remove."),
             mbIconInformation);
        return ueRemoved;
    }
    TInstallRecord record;
    try {
        record = ReadInstallRecord(path);
    } catch (const Exception& e) {
        log(u"ERROR", e.Message());
        tell(e.Message(), mbIconError);
        return ueNotRun;
    }
    // Fetched now because the report is shown under this title after the uninstall entry may have
    // been deleted.
    title = ProductName(record, options.InstallFolder);
    // The switch alone decides in a silent run. With questions, the answer about a recorded
    // database takes its place.
    options.bDropDatabase = switches.bDropDatabase;
    if (!switches.bSilent) {
        // Any answer but Yes ends here, before anything has been changed.
        if (Port<IMessageBoxes>().Show(ConfirmText(title), title, mbYesNo | mbIconQuestion) !=
            idYes) {
            log(u"ANSWER", u"no: nothing is removed");
            return ueNotRun;
        }
        // The second button, No, is the default, so pressing Enter without reading keeps the data.
        for (const auto& entry : record.Of(TRecordKind::Database))
            options.bDropDatabase =
                Port<IMessageBoxes>().Show(DropDatabaseText(entry.Fields[1]), title,
                                           mbYesNo | mbIconWarning | mbDefButton2) == idYes;
    }
    log(u"STEP",
        options.bDropDatabase ? u"Removing, the database with it" : u"Removing, the database kept");
    const TRemovalResult result = RemoveInstallation(record, options);
    // A run with failures shows the warning icon. Files that only wait for the restart keep the
    // information icon.
    tell(ReportText(result), result.Failed.empty() ? mbIconInformation : mbIconWarning);
    return result.ExitCode();
}
