#include "installer/InstallRecording.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/unBranding.h"
#include "foundation/unReg_File.h"
#include "installer/unClientInstall.h"
#include "platform/port/FileSystem.h"
#include "platform/port/Shell.h"

namespace {

// The suite's version, set once for the whole build (the programs' version information too).
constexpr std::u16string_view ProductVersion = u"" VELKOR_PRODUCT_VERSION;

TRecordEntry Entry(TRecordKind kind, std::initializer_list<std::u16string_view> fields) {
    TRecordEntry entry{kind, {}};
    for (const auto field : fields)
        entry.Fields.emplace_back(field);
    return entry;
}

std::u16string Quoted(std::u16string_view path) {
    return u"\"" + std::u16string(path) + u"\"";
}

// The size of the recorded files that are there, in KB as the list of programs shows it.
std::int32_t EstimatedSizeKB(std::u16string_view installFolder) {
    auto& files = Port<IFileSystem>();
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(installFolder));
    std::int64_t bytes = 0;
    for (const auto& entry : record.Of(TRecordKind::File))
        if (files.FileExists(entry.Fields[0]))
            bytes += files.OpenRead(entry.Fields[0])->Size();
    return static_cast<std::int32_t>((bytes + 1023) / 1024);
}

std::u16string Publisher(const TfrmClientInstall& wizard) {
    try {
        const std::u16string maker =
            TBrandingFile(wizard.Start().sProgramDir + std::u16string(sBrandingFileName))
                .Text(u"a13");
        if (!maker.empty())
            return maker;
    } catch (const Exception&) {
        // Without the maker's name the suite's own stands.
    }
    return u"Velkor";
}

} // namespace

void RecordProductParts(std::u16string_view installFolder) {
    const std::u16string folder(installFolder);
    std::vector<TRecordEntry> entries;
    for (const auto name : ProductMachineValues)
        entries.push_back(Entry(TRecordKind::RegValue, {u"HKLM", sProductKey, name}));
    for (const auto name : ProductUserValues)
        entries.push_back(Entry(TRecordKind::RegValue, {u"HKCU", sProductKey, name}));
    entries.push_back(Entry(TRecordKind::File, {folder + u"\\License.txt"}));
    // The content files take these names once the database steps have read them.
    for (const auto name : {u"func1.xdll", u"func2.xdll", u"func3.xdll"})
        entries.push_back(Entry(TRecordKind::File, {folder + u"\\" + name}));
    for (const auto service : ProductServices)
        entries.push_back(Entry(TRecordKind::Service, {service}));
    entries.push_back(Entry(TRecordKind::Process, {sConsoleProcess}));
    entries.push_back(Entry(TRecordKind::RegValue, {u"HKLM", sRunKey, sConsoleRunValue}));
    RecordInstall(installFolder, entries);
}

std::vector<TRecordEntry> AddInValuesToBeAdded() {
    std::vector<TRecordEntry> added;
    for (const auto& value : AddInSecurityValues) {
        auto key = Port<IRegistry>().OpenKey(TRegRoot::CurrentUser, value.Key, false);
        if (!key || !key->ValueKind(value.Name))
            added.push_back(Entry(TRecordKind::AddInValue, {value.Key, value.Name}));
    }
    return added;
}

void RecordAddInSettings(std::u16string_view installFolder,
                         const std::vector<TRecordEntry>& added) {
    std::vector<TRecordEntry> entries = added;
    entries.push_back(Entry(TRecordKind::AddInKey, {sSheetlinkAddInKey}));
    RecordInstall(installFolder, entries);
}

void RecordCalcpackOpen(std::u16string_view installFolder) {
    const std::u16string command = Quoted(std::u16string(installFolder) + u"\\Calcpack.xla");
    std::vector<TRecordEntry> entries;
    for (int version = FirstExcelVersion; version <= LastExcelVersion; ++version) {
        const std::u16string keyPath = ExcelOptionsKey(version);
        auto key = Port<IRegistry>().OpenKey(TRegRoot::CurrentUser, keyPath, false);
        if (!key)
            continue;
        for (const auto& name : key->ValueNames())
            if (IsExcelOpenEntry(keyPath, name) && key->ValueKind(name) == TRegValueKind::String &&
                key->ReadString(name) == command)
                entries.push_back(Entry(TRecordKind::ExcelOpen, {keyPath, name}));
    }
    if (!entries.empty())
        RecordInstall(installFolder, entries);
}

void TRecordingShellLinks::Save(std::u16string_view linkFile, const TShellLink& link) {
    std::vector<TRecordEntry> entries;
    const std::u16string file(linkFile);
    const std::u16string folder = file.substr(0, file.find_last_of(u'\\'));
    auto& shell = Port<IShell>();
    for (const auto programs : {TSpecialFolder::Programs, TSpecialFolder::CommonPrograms}) {
        std::u16string start;
        try {
            start = IncludeTrailingPathDelimiter(shell.SpecialFolder(programs));
        } catch (const Exception&) {
            continue; // a system without that folder has no group in it
        }
        if (SameText(folder.substr(0, start.size()), start) && folder.size() > start.size())
            entries.push_back(Entry(TRecordKind::ProgramGroup, {folder}));
    }
    entries.push_back(Entry(TRecordKind::Shortcut, {file}));
    RecordInstall(FInstallFolder, entries);
    FInner.Save(linkFile, link);
}

void WriteUninstallLocation(std::u16string_view installFolder) {
    RecordInstall(installFolder, TRecordKind::UninstallEntry, {sUninstallEntryKey});
    RegWriteStr(TRegRoot::LocalMachine, sUninstallEntryKey, u"InstallLocation", installFolder);
}

void WriteUninstallEntry(TfrmClientInstall& wizard) {
    const std::u16string folder = wizard.sDestDir;
    RecordInstall(folder, TRecordKind::UninstallEntry, {sUninstallEntryKey});
    constexpr auto HKLM = TRegRoot::LocalMachine;
    const std::u16string uninstallerPath = folder + u"\\" + std::u16string(sUninstallProgram);
    const std::u16string uninstaller = Quoted(uninstallerPath);
    const std::u16string key(sUninstallEntryKey);
    RegWriteStr(HKLM, key, u"DisplayName", wizard.OEMMsg.empty() ? u"Tabvero" : wizard.OEMMsg);
    RegWriteStr(HKLM, key, u"DisplayVersion", ProductVersion);
    RegWriteStr(HKLM, key, u"Publisher", Publisher(wizard));
    RegWriteStr(HKLM, key, u"InstallLocation", folder);
    // The uninstaller carries the product's icon; the list of programs shows its first one.
    RegWriteStr(HKLM, key, u"DisplayIcon", uninstallerPath);
    RegWriteInt(HKLM, key, u"EstimatedSize", EstimatedSizeKB(folder));
    RegWriteStr(HKLM, key, u"UninstallString", uninstaller);
    RegWriteStr(HKLM, key, u"QuietUninstallString", uninstaller + u" /SILENT");
    RegWriteInt(HKLM, key, u"NoModify", 1);
    RegWriteInt(HKLM, key, u"NoRepair", 1);
}
