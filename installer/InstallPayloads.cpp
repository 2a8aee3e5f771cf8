// The manifest loop: each payload streamed from the program's resource into the install folder,
// placed and registered by its kind.
#include "core/DataPacket.h"
#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/InstallLog.h"
#include "foundation/InstallRecord.h"
#include "foundation/PartFile.h"
#include "foundation/ProductParts.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unLanguage.h"
#include "foundation/unReg_File.h"
#include "foundation/unZipLib.h"
#include "installer/ComAccountPassword.h"
#include "installer/InstallPipeline.h"
#include "installer/LanguageIndex.h"
#include "installer/unClientInstall.h"
#include "integration/unCOMPlusAdmin.h"
#include "platform/port/FileSystem.h"
#include "platform/port/ProgramResources.h"
#include "platform/port/Shell.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<std::u16string_view, 3> FileInUseTexts = {
    u"有文件正在使用,请重启机器后,再重新安装！",
    u"有檔正在使用,請重啟機器後,再重新安裝！",
    u"File is in use,reboot machines,then reinstall!",
};

// A failure to write the target file, as opposed to one of reading the payload.
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// Runs a file operation, its failure turned into a write error.
template <class F> auto Guard(F f) {
    try {
        return f();
    } catch (const EWriteError&) {
        throw;
    } catch (const Exception& e) {
        throw EWriteError(e.Message());
    }
}

// The file being written, whose failures are write errors.
class TTargetStream : public TStream {
public:
    explicit TTargetStream(TStream& file) : FFile(file) {}
    std::size_t Read(void* buffer, std::size_t count) override {
        return Guard([&] { return FFile.Read(buffer, count); });
    }
    void Write(const void* buffer, std::size_t count) override {
        Guard([&] { FFile.Write(buffer, count); });
    }
    std::int64_t Position() const override { return FFile.Position(); }
    void SetPosition(std::int64_t position) override {
        Guard([&] { FFile.SetPosition(position); });
    }
    std::int64_t Size() const override { return FFile.Size(); }
    void SetSize(std::int64_t size) override {
        Guard([&] { FFile.SetSize(size); });
    }
    void Close() override {
        Guard([&] { FFile.Close(); });
    }

private:
    TStream& FFile;
};

// Writes the source (unpacked once when it is a container) into a temporary file beside the
// target, which takes the target's place only once whole: a failure leaves the old file as it
// was and no part behind.
void WritePayloadFile(const std::u16string& target, TStream& source, bool unpack) {
    try {
        WriteWholeFile(target, [&](TStream& part) {
            TTargetStream file(part);
            if (unpack) {
                UnZipStream(source, file, ZIP_MAX_FILE_DATA_SIZE);
            } else {
                source.SetPosition(0);
                file.CopyFrom(source, -1);
            }
        });
    } catch (const EPartFileError& e) {
        throw EWriteError(e.Message());
    }
}

bool Contains(std::u16string_view text, std::u16string_view part) {
    return text.find(part) != std::u16string_view::npos;
}

struct TManifestLine {
    std::u16string Name;
    std::u16string Kind;
};

std::vector<TManifestLine> LoadManifest() {
    auto resource = Port<IProgramResources>().Open(sManifestResource, sManifestResourceType);
    const TBytes bytes = StreamToBytes(*resource);
    const std::u16string text =
        AnsiToText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::vector<TManifestLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos)
            end = text.size();
        const std::u16string_view line(text.data() + start, end - start);
        if (!line.empty()) {
            const std::size_t equals = line.find(u'=');
            lines.push_back({std::u16string(line.substr(0, equals)),
                             equals == std::u16string_view::npos
                                 ? std::u16string()
                                 : std::u16string(line.substr(equals + 1))});
        }
        start = end + 2;
    }
    return lines;
}

std::u16string ResourceName(std::u16string_view name) {
    std::u16string resource;
    for (const char16_t c : name)
        if (c != u'.')
            resource += c;
    return resource;
}

void WritePayload(const std::u16string& name, const std::u16string& target) {
    auto resource = Port<IProgramResources>().Open(ResourceName(name), sPayloadResourceType);
    // The NavSets are read in their packed form by the application itself.
    const bool packed = Contains(UpperCase(name), u"NAVSET");
    try {
        WritePayloadFile(target, *resource, !packed);
    } catch (const EWriteError& e) {
        // A driver library held by a running program keeps its older build.
        if (Contains(UpperCase(e.Message()), u"CELLDRV"))
            return;
        throw Exception(std::u16string(FileInUseTexts[CurrentLanguageIndex()]) + u"\r\n" +
                        e.Message());
    }
}

// The driver library and zint.dll are shared with other programs in one folder: a driver
// library found there is kept, and zint.dll lives only there, while the folder was one only
// administrators could change. A folder someone else could change is taken over, and what was
// found in it is replaced: it may not be what its name says.
void PlaceSharedDriverFile(TInstallRun& run, const std::u16string& name,
                           const std::u16string& target) {
    auto& files = Port<IFileSystem>();
    TfrmClientInstall& wizard = run.Wizard;
    const std::u16string folder = SharedDriverFolder();
    run.WillMake(TRecordKind::Folder, {folder});
    const TFolderState state = wizard.PrepareFolder(folder, TTakeOver::Always).State;
    if (state == TFolderState::Refused)
        throw EAbort();
    const std::u16string shared = folder + u"\\" + name;
    const bool zint = UpperCase(name) == u"ZINT.DLL";
    if (state == TFolderState::TakenOver)
        wizard.bSharedFolderTakenOver = true;
    const bool trusted = !wizard.bSharedFolderTakenOver;
    if (files.FileExists(shared) && trusted) {
        if (zint)
            files.RemoveFile(target);
        return;
    }
    // Only a file placed here is the installation's; one found here belongs to another program.
    if (!files.FileExists(shared))
        run.WillMake(TRecordKind::File, {shared});
    if (!zint) {
        UnZipFile(target, shared);
        return;
    }
    auto source = files.OpenRead(target);
    WritePayloadFile(shared, *source, false);
    source.reset();
    files.RemoveFile(target);
}

// Registers a kind-1 payload: a library through RegSvr32, a program through its own switch
// (only for a 64-bit spreadsheet program of 2013 or later). Neither is waited for.
void RegisterComServer(const TInstallRun& run, const std::u16string& target) {
    auto& shell = Port<IShell>();
    if (!Contains(UpperCase(target), u".EXE")) {
        run.WillMake(TRecordKind::ComServer, {target});
        RunLog(u"STEP", u"RegSvr32 " + target);
        shell.Execute(u"open", GetSystemDir() + u"RegSvr32.exe", u" /s \"" + target + u"\"", u"",
                      SW_SHOWNORMAL);
    } else if (run.Settings.RegistersPrograms) {
        run.WillMake(TRecordKind::ComServer, {target});
        RunLog(u"STEP", target + u" /regserver");
        shell.Execute(u"open", target, u" /regserver", u"", SW_SHOWNORMAL);
    }
}

// Installs a kind-2 payload into the COM+ application, which is made anew the first time in a
// run, under the account of the identity page.
void InstallComPlusPayload(TInstallRun& run, const std::u16string& target) {
    const std::u16string& account = run.Settings.ComAccount;
    const std::u16string& password = run.Settings.ComPassword;
    if (!run.ComPlusAppCreated) {
        run.WillMake(TRecordKind::ComPlusApp, {sComPlusAppName});
        RunLog(u"STEP", u"CreateComPlusApp");
        ShutdownComPlusApp(sComPlusAppName);
        RemoveComPlusApp(sComPlusAppName);
        CreateComPlusApp(sComPlusAppName, account, password);
        ConfigureComPlusApp(sComPlusAppName);
        run.ComPlusAppCreated = true;
    }
    RunLog(u"STEP", u"InstallComPlusComponent " + target);
    InstallComPlusComponent(sComPlusAppName, target);
    ConfigureComPlusComponents(sComPlusAppName);
    ShutdownComPlusApp(sComPlusAppName);
    RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"COMUser", account);
    RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"COMUserPW",
                StoreComAccountPassword(password));
}

} // namespace

bool IsWin2003SP2() {
    const auto version = Port<IShell>().OSVersion();
    return version && version->PlatformId == 2 && version->Major == 5 && version->Minor == 2 &&
           version->ServicePack == u"Service Pack 2";
}

void RemoveBatchmill(std::u16string_view folder) {
    try {
        // By its full path: a bare name would be looked up in the current folder and the PATH.
        RunAndWait(GetSystemDir() + u"net.exe", u" stop WinBatchmill", SW_HIDE);
    } catch (const Exception&) {
    }
    try {
        if (RegKeyExists(TRegRoot::LocalMachine, u"SYSTEM\\ControlSet001\\Services\\WinBatchmill"))
            RunAndWait(std::u16string(folder) + u"\\Batchmill.exe", u" -UnInstall -silent",
                       SW_HIDE);
    } catch (const Exception&) {
    }
}

void ExtractIconLibrary(const TInstallRun& run, std::u16string_view file) {
    const std::u16string& folder = run.Settings.DestDir;
    const TDataPacket library = LoadDataPacket(*Port<IFileSystem>().OpenRead(file));
    if (library.Rows.empty())
        return;
    const std::u16string icons = folder + u"\\Icon";
    try {
        ForceFolder(icons);
    } catch (const Exception&) {
    }
    const int nameField = FindFieldIndex(library.Fields, u"sName");
    const int fileField = FindFieldIndex(library.Fields, u"sFile");
    if (nameField < 0 || fileField < 0)
        throw Exception(u"The icon library " + std::u16string(file) + u" has no pictures");
    std::vector<std::pair<std::u16string, const TBytes*>> pictures;
    for (const TDataRow& row : library.Rows) {
        const auto* name = std::get_if<std::u16string>(&row[nameField]);
        const auto* bytes = std::get_if<TBytes>(&row[fileField]);
        // A name is a picture's file name in the Icon folder, never a path out of it.
        if (!name || !bytes || name->empty() || *name == u"." || *name == u".." ||
            name->find_first_of(u"\\/:") != std::u16string::npos)
            continue;
        pictures.emplace_back(icons + u"\\" + *name, bytes);
    }
    std::vector<TRecordEntry> recorded{{TRecordKind::Folder, {icons}}};
    for (const auto& picture : pictures)
        recorded.push_back({TRecordKind::File, {picture.first}});
    run.WillMake(recorded);
    for (const auto& [path, bytes] : pictures) {
        try {
            TMemoryStream picture(*bytes);
            WritePayloadFile(path, picture, false);
        } catch (const Exception&) {
        }
    }
}

void WritePayloads(TInstallRun& run) {
    const std::u16string& folder = run.Settings.DestDir;
    const std::vector<TManifestLine> manifest = LoadManifest();
    run.ShowFileCount(static_cast<int>(manifest.size()));
    for (std::size_t i = 0; i < manifest.size(); ++i) {
        const TManifestLine& line = manifest[i];
        const std::u16string target = folder + u"\\" + line.Name;
        run.ShowFile(static_cast<int>(i + 1), target);
        RunLog(u"FILE", target);
        run.WillMake(TRecordKind::File, {target});
        WritePayload(line.Name, target);
        if (IsSharedDriverFileName(line.Name))
            PlaceSharedDriverFile(run, line.Name, target);
        if (UpperCase(line.Name) == u"GRIDDOC.ICO") {
            ExtractIconLibrary(run, target);
            Port<IFileSystem>().RemoveFile(target);
        }
        if (line.Kind == u"1")
            RegisterComServer(run, target);
        else if (line.Kind == u"2")
            InstallComPlusPayload(run, target);
    }
}

void CopyProgramFolderFiles(const TInstallRun& run) {
    auto& files = Port<IFileSystem>();
    const std::u16string& folder = run.Settings.DestDir;
    const std::u16string& programDir = run.Settings.ProgramDir;
    const std::u16string branding = programDir + u"PInfo.dat";
    if (files.FileExists(branding))
        run.WillMake(TRecordKind::File, {folder + u"\\PInfo.dat"});
    if (files.FileExists(branding) && !files.CopyFileTo(branding, folder + u"\\PInfo.dat", false))
        throw Exception(Format(LangText(u"无法复制文件 %s 到 %s", u"無法複製檔案 %s 到 %s",
                                        u"Cannot copy file %s to %s"),
                               {branding, folder}));
    if (!run.Settings.ExDBDataFile.empty())
        files.CopyFileTo(programDir + run.Settings.ExDBDataFile, folder + u"\\SampleData.dat",
                         false);
}
