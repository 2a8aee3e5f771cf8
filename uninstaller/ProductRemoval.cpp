#include "uninstaller/ProductRemoval.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/LocalPaths.h"
#include "foundation/ProductParts.h"
#include "foundation/ProgramFolders.h"
#include "foundation/RunSwitches.h"
#include "foundation/unBranding.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "integration/unCOMPlusAdmin.h"
#include "integration/unInstallService.h"
#include "platform/port/AccessControl.h"
#include "platform/port/FileSystem.h"
#include "platform/port/MessageBoxes.h"
#include "platform/port/ServiceControl.h"
#include "platform/port/Shell.h"

#include <algorithm>
#include <iterator>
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

// A folder as the shell or the registry gives it, in its plain form; empty when it has none.
std::u16string PlainFolder(std::u16string_view folder) {
    const std::u16string plain =
        folder.size() > 3 ? ExcludeTrailingPathDelimiter(folder) : std::u16string(folder);
    return LocalPathProblem(plain).empty() ? plain : std::u16string();
}

bool IsPathKind(TRecordKind kind) {
    return kind == TRecordKind::File || kind == TRecordKind::Folder ||
           kind == TRecordKind::ComServer || kind == TRecordKind::Shortcut ||
           kind == TRecordKind::ProgramGroup;
}

// The folder of the scope that the entry's plain path lies in, or empty when it lies in none
// that holds entries of its kind.
std::u16string AllowedFolderOf(const TRecordEntry& entry, const TRemovalScope& scope) {
    const std::u16string& path = entry.Fields[0];
    const std::u16string& install = scope.InstallFolder;
    const std::u16string& shared = scope.SharedFolder;
    switch (entry.Kind) {
    case TRecordKind::File:
        if (!install.empty() && IsInsideFolder(path, install))
            return install;
        if (!shared.empty() && IsInsideFolder(path, shared) &&
            IsSharedDriverFileName(path.substr(IncludeTrailingPathDelimiter(shared).size())))
            return shared;
        return {};
    case TRecordKind::Folder:
        if (!install.empty() && IsFolderOrInside(path, install))
            return install;
        return !shared.empty() && SameText(path, shared) ? shared : std::u16string();
    case TRecordKind::ComServer:
        return !install.empty() && IsInsideFolder(path, install) ? install : std::u16string();
    default:
        // Only link files: the person's own files share these folders.
        if (entry.Kind == TRecordKind::Shortcut && !UpperCase(path).ends_with(u".LNK"))
            return {};
        for (const auto& folder : scope.LinkFolders)
            if (IsInsideFolder(path, folder))
                return folder;
        return {};
    }
}

// The first link (a reparse point) from the allowed folder down to the path, or empty: acting
// through one would reach another place. The start-menu and desktop folders are where the
// system says they are, even where it keeps them elsewhere through a link: only what lies
// below them counts.
std::u16string LinkOnTheWay(std::u16string_view path, std::u16string_view folder,
                            const TRemovalScope& scope) {
    auto& files = Port<IFileSystem>();
    auto steps = PathsDownTo(path, folder);
    const bool systemFolder =
        std::any_of(scope.LinkFolders.begin(), scope.LinkFolders.end(),
                    [&](const std::u16string& linkFolder) { return SameText(linkFolder, folder); });
    if (systemFolder)
        steps.erase(steps.begin());
    for (const auto& step : steps) {
        const auto attributes = files.FileAttributes(step);
        if (!attributes)
            return {}; // nothing there, nor below it
        if (*attributes & faReparsePoint)
            return step;
    }
    return {};
}

template <std::size_t N>
bool IsOneOf(std::u16string_view name, const std::u16string_view (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](std::u16string_view n) { return SameText(n, name); });
}

bool SameKey(std::u16string_view key, std::u16string_view expected) {
    return SameText(RegKeyPath(key), RegKeyPath(expected));
}

bool IsRunValue(const TRecordEntry& entry) {
    return entry.Kind == TRecordKind::RegValue && entry.Fields[0] == u"HKLM" &&
           SameKey(entry.Fields[1], sRunKey);
}

// Why an entry that names no path is not this product's, or empty.
std::u16string NameRefusal(const TRecordEntry& entry, const TRemovalScope& scope) {
    const auto& f = entry.Fields;
    switch (entry.Kind) {
    case TRecordKind::Service:
        return IsOneOf(f[0], ProductServices) ? u"" : u"is not a service of this product";
    case TRecordKind::Process:
        return SameText(f[0], sConsoleProcess) ? u"" : u"is not a program of this product";
    case TRecordKind::ComPlusApp:
        return SameText(f[0], sComPlusAppName) ? u"" : u"is not this product's COM+ application";
    case TRecordKind::RegValue: {
        const bool machine = f[0] == u"HKLM";
        const bool product =
            SameKey(f[1], sProductKey) &&
            (machine ? IsOneOf(f[2], ProductMachineValues) : IsOneOf(f[2], ProductUserValues));
        const bool run = IsRunValue(entry) && SameText(f[2], sConsoleRunValue);
        return product || run ? u"" : u"is not a registry value of this product";
    }
    case TRecordKind::ExcelOpen:
        return IsExcelOpenEntry(f[0], f[1]) ? u"" : u"is not a spreadsheet start-up entry";
    case TRecordKind::AddInValue:
        for (const auto& value : AddInSecurityValues)
            if (SameKey(f[0], value.Key) && SameText(f[1], value.Name))
                return {};
        return u"is not a spreadsheet setting that the add-in changes";
    case TRecordKind::AddInKey:
        return SameKey(f[0], sSheetlinkAddInKey) ? u"" : u"is not this product's add-in key";
    case TRecordKind::UninstallEntry:
        return SameKey(f[0], sUninstallEntryKey) ? u"" : u"is not this product's entry";
    case TRecordKind::Database:
        // The stored login goes to no other server than the one the installation used.
        return !scope.DatabaseServer.empty() && SameText(Trim(f[0]), scope.DatabaseServer) &&
                       SameText(Trim(f[1]), scope.DatabaseName)
                   ? u""
                   : u"is not the database the installation uses";
    default:
        return u"is of an unknown kind";
    }
}

class TRemoval {
public:
    TRemoval(const TInstallRecord& record, const TRemovalOptions& options)
        : FGiven(record), FOptions(options), FScope(RemovalScopeOf(options.InstallFolder)) {}

    TRemovalResult Run();

private:
    const TInstallRecord& FGiven;
    const TRemovalOptions& FOptions;
    const TRemovalScope FScope;
    // The entries of the record that are this product's.
    TInstallRecord FRecord;
    TRemovalResult FResult;
    TInstallRecord FLeft;
    // Paths the system removes at its next start (upper case).
    std::set<std::u16string> FAtRestart;

    void Log(std::u16string_view kind, std::u16string_view text) const {
        if (FOptions.Log)
            FOptions.Log(kind, text);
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
        const std::u16string link =
            LinkOnTheWay(entry.Fields[0], AllowedFolderOf(entry, FScope), FScope);
        if (!link.empty())
            Refuse(entry, u"passes through the link " + link);
        return link.empty();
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
    void RemoveValue(const TRecordEntry& entry) {
        RemoveValue(entry, RootOf(entry.Fields[0]), entry.Fields[1], entry.Fields[2]);
    }
    void RemoveRecord();
    void KeepWhatIsLeft();
};

void TRemoval::RemoveServerParts() {
    Log(u"STEP", u"Services and console");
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
        Log(u"STEP", u"COM+ application " + entry.Fields[0]);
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
        Log(u"STEP", u"Database " + Describe(entry));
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
        Log(u"STEP", u"Unregistering " + path);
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
    Log(u"STEP", u"Spreadsheet add-in settings");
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

TRemovalResult TRemoval::Run() {
    SortOut();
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
        if (!IsRunValue(entry))
            RemoveValue(entry);
    if (FResult.Failed.empty())
        RemoveRecord();
    Log(u"STEP", u"Folders");
    // Inner folders first: a folder can only go once it is empty.
    auto folders = FRecord.Of(TRecordKind::Folder);
    std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return a.Fields[0].size() > b.Fields[0].size();
    });
    for (const auto& entry : folders)
        RemoveFolder(entry);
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

// A paragraph of the report: its heading and one line for each item; none without items.
std::u16string ReportSection(const std::u16string& heading,
                             const std::vector<std::u16string>& items) {
    if (items.empty())
        return {};
    std::u16string text = u"\r\n\r\n" + heading;
    for (const auto& item : items)
        text += u"\r\n" + item;
    return text;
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
    text += ReportSection(LangText(u"卸载记录中的以下项目不属于本产品，未做处理：",
                                   u"卸載記錄中的以下項目不屬於本產品，未做處理：",
                                   u"These entries of the install record are not this "
                                   u"product's and were left alone:"),
                          result.Refused);
    text += ReportSection(LangText(u"以下文件正在使用，将在重新启动计算机时删除：",
                                   u"以下檔案正在使用，將在重新啟動電腦時刪除：",
                                   u"These files are in use and will be removed when Windows "
                                   u"restarts:"),
                          result.AtRestart);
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
    if (record.Contains({TRecordKind::UninstallEntry, {std::u16string(sUninstallEntryKey)}})) {
        const std::u16string name =
            RegReadStr(TRegRoot::LocalMachine, sUninstallEntryKey, u"DisplayName");
        if (!name.empty())
            return name;
    }
    return BrandedProductName(folder);
}

// Why nothing of the folder's record may be removed, in the person's language, or empty. The
// record is trusted only in the folder where the machine's own settings say the product is,
// and only while no one but administrators can change what it holds.
std::u16string FolderRefusal(const std::u16string& folder, const TRemovalOptions& options) {
    const auto log = [&](std::u16string_view kind, std::u16string_view text) {
        if (options.Log)
            options.Log(kind, text);
    };
    const std::u16string location = PlainFolder(RecordedInstallLocation());
    if (location.empty() || !SameText(PlainFolder(folder), location)) {
        log(u"REFUSED", folder + u": the product is installed in " +
                            (location.empty() ? u"no folder" : location));
        return Format(LangText(u"文件夹 %s 不是本产品的安装位置，未删除任何内容。",
                               u"資料夾 %s 不是本產品的安裝位置，未刪除任何內容。",
                               u"The folder %s is not where this product is installed; nothing "
                               u"has been removed."),
                      {folder});
    }
    try {
        auto& access = Port<IAccessControl>();
        if (!access.KeepsRules(folder)) {
            log(u"WARNING",
                u"The access rules of " + folder + u" cannot be checked: its volume keeps none");
            return {};
        }
        // A folder on the way that others can rename would let them put another in its place.
        const std::u16string unsafe = FirstUnsafeFolder(folder);
        if (unsafe.empty())
            return {};
        log(u"REFUSED", unsafe + u": others than administrators can change it, or it is a link");
        return Format(LangText(u"除管理员以外的用户也可以更改文件夹 %s，其中的卸载记录不可信，"
                               u"未删除任何内容。",
                               u"除系統管理員以外的使用者也可以變更資料夾 %s，其中的卸載記錄不可"
                               u"信，未刪除任何內容。",
                               u"Others than administrators can change the folder %s, so its "
                               u"install record cannot be trusted; nothing has been removed."),
                      {unsafe});
    } catch (const Exception& e) {
        log(u"REFUSED", folder + u": " + e.Message());
        return Format(LangText(u"无法检查文件夹 %s 的访问权限，未删除任何内容。",
                               u"無法檢查資料夾 %s 的存取權限，未刪除任何內容。",
                               u"The access rules of the folder %s cannot be checked; nothing "
                               u"has been removed."),
                      {folder});
    }
}

} // namespace

int TRemovalResult::ExitCode() const {
    if (!Failed.empty() || !Refused.empty())
        return ueLeft;
    return AtRestart.empty() ? ueRemoved : ueRemovedAtRestart;
}

TRemovalScope RemovalScopeOf(std::u16string_view installFolder) {
    TRemovalScope scope;
    scope.InstallFolder = PlainFolder(installFolder);
    // A machine without one of these folders has nothing of the product in it.
    try {
        scope.SharedFolder = PlainFolder(SharedDriverFolder());
    } catch (const Exception&) {
    }
    for (const auto folder : {TSpecialFolder::Programs, TSpecialFolder::CommonPrograms,
                              TSpecialFolder::Desktop, TSpecialFolder::CommonDesktop})
        try {
            if (std::u16string plain = PlainFolder(Port<IShell>().SpecialFolder(folder));
                !plain.empty())
                scope.LinkFolders.push_back(std::move(plain));
        } catch (const Exception&) {
        }
    scope.DatabaseServer = Trim(RegReadStr(TRegRoot::LocalMachine, sProductKey, u"DBSvr"));
    scope.DatabaseName = Trim(RegReadStr(TRegRoot::LocalMachine, sProductKey, u"DB"));
    return scope;
}

std::u16string RefusalOf(const TRecordEntry& entry, const TRemovalScope& scope) {
    if (!IsPathKind(entry.Kind))
        return NameRefusal(entry, scope);
    const std::u16string& path = entry.Fields[0];
    if (std::u16string problem = LocalPathProblem(path); !problem.empty())
        return problem;
    const std::u16string folder = AllowedFolderOf(entry, scope);
    if (folder.empty())
        return u"lies outside the folders of this product";
    const std::u16string link = LinkOnTheWay(path, folder, scope);
    return link.empty() ? u"" : u"passes through the link " + link;
}

TRemovalResult RemoveInstallation(const TInstallRecord& record, const TRemovalOptions& options) {
    return TRemoval(record, options).Run();
}

TUninstallSwitches ParseUninstallSwitches(const std::vector<std::u16string>& params) {
    static constexpr TSwitchDef Known[] = {{u"/SILENT"}, {u"/LOG", true}, {u"/DROPDATABASE"}};
    const TRunSwitches read = ParseRunSwitches(params, Known);
    TUninstallSwitches switches;
    switches.bSilent = read.Has(u"/SILENT");
    switches.bDropDatabase = read.Has(u"/DROPDATABASE");
    switches.LogFile = read.Value(u"/LOG");
    switch (read.Problem) {
    case TSwitchProblem::None:
        break;
    case TSwitchProblem::Unknown:
        switches.Error =
            u"Unknown switch " + read.Subject + u" (known: /SILENT, /LOG=file, /DROPDATABASE)";
        break;
    case TSwitchProblem::Repeated:
        switches.Error = u"The switch " + read.Subject + u" is given twice";
        break;
    case TSwitchProblem::NoValue:
        switches.Error = u"The switch " + read.Subject + u"= needs a file name";
        break;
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
    std::u16string title = BrandedProductName(options.InstallFolder);
    const auto tell = [&](std::u16string_view text, unsigned icon) {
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
    if (!Port<IFileSystem>().FileExists(path)) {
        tell(LangText(u"没有需要卸载的内容。", u"沒有需要卸載的內容。",
                      u"Nothing is left to remove."),
             mbIconInformation);
        return ueRemoved;
    }
    if (const std::u16string refusal = FolderRefusal(options.InstallFolder, options);
        !refusal.empty()) {
        tell(refusal, mbIconError);
        return ueNotRun;
    }
    TInstallRecord record;
    try {
        record = ReadInstallRecord(path);
    } catch (const Exception& e) {
        log(u"ERROR", e.Message());
        tell(e.Message(), mbIconError);
        return ueNotRun;
    }
    title = ProductName(record, options.InstallFolder);
    options.bDropDatabase = switches.bDropDatabase;
    if (!switches.bSilent) {
        if (Port<IMessageBoxes>().Show(ConfirmText(title), title, mbYesNo | mbIconQuestion) !=
            idYes) {
            log(u"ANSWER", u"no: nothing is removed");
            return ueNotRun;
        }
        const TRemovalScope scope = RemovalScopeOf(options.InstallFolder);
        for (const auto& entry : record.Of(TRecordKind::Database))
            if (RefusalOf(entry, scope).empty())
                options.bDropDatabase =
                    Port<IMessageBoxes>().Show(DropDatabaseText(entry.Fields[1]), title,
                                               mbYesNo | mbIconWarning | mbDefButton2) == idYes;
    }
    log(u"STEP",
        options.bDropDatabase ? u"Removing, the database with it" : u"Removing, the database kept");
    const TRemovalResult result = RemoveInstallation(record, options);
    tell(ReportText(result), result.Failed.empty() ? mbIconInformation : mbIconWarning);
    return result.ExitCode();
}
