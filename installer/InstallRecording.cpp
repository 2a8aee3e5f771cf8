#include "installer/InstallRecording.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/unBranding.h"
#include "foundation/unReg_File.h"
#include "installer/InstallRun.h"
#include "installer/unClientInstall.h"
#include "integration/unServerSteps.h"
#include "platform/port/FileSystem.h"
#include "platform/port/Shell.h"

namespace {

// The suite's version, set once for the whole build (the programs' version information too).
constexpr std::u16string_view ProductVersion = u"" VELKOR_PRODUCT_VERSION;

// The fields are kept in the order given, and that order carries their meaning: a RegValue is
// root, key and value name, a Database is server and name.
TRecordEntry Entry(TRecordKind kind, std::initializer_list<std::u16string_view> fields) {
    TRecordEntry entry{kind, {}};
    for (const auto field : fields)
        entry.Fields.emplace_back(field);
    return entry;
}

// The quotes keep a path with spaces together as one argument in a command line.
std::u16string Quoted(std::u16string_view path) {
    return u"\"" + std::u16string(path) + u"\"";
}

// The size of the recorded files that are there, in KB as the list of programs shows it.
std::int32_t EstimatedSizeKB(std::u16string_view installFolder) {
    auto& files = Port<IFileSystem>();
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(installFolder));
    std::int64_t bytes = 0;
    // Recorded files that do not exist are passed over: License.txt, for one, is recorded early
    // but written only at Finish.
    for (const auto& entry : record.Of(TRecordKind::File))
        if (files.FileExists(entry.Fields[0]))
            bytes += files.OpenRead(entry.Fields[0])->Size();
    // Rounds up to whole KB: 0 bytes give 0, 1 byte gives 1, 1024 give 1 and 1025 give 2.
    return static_cast<std::int32_t>((bytes + 1023) / 1024);
}

std::u16string Publisher(const TInstallSettings& settings) {
    try {
        const std::u16string maker =
            TBrandingFile(settings.ProgramDir + std::u16string(sBrandingFileName)).Text(u"a13");
        if (!maker.empty())
            return maker;
    } catch (const Exception&) {
        // Without the maker's name the suite's own stands.
    }
    return u"Velkor";
}

} // namespace

std::vector<TRecordEntry> ProductParts(std::u16string_view installFolder) {
    const std::u16string folder(installFolder);
    std::vector<TRecordEntry> entries;
    for (const auto name : ProductMachineValues)
        entries.push_back(Entry(TRecordKind::RegValue, {u"HKLM", sProductKey, name}));
    for (const auto name : ProductUserValues)
        entries.push_back(Entry(TRecordKind::RegValue, {u"HKCU", sProductKey, name}));
    entries.push_back(Entry(TRecordKind::File, {AgreementFilePath(folder)}));
    // The content files take these names once the database steps have read them.
    for (const auto name : {u"func1.xdll", u"func2.xdll", u"func3.xdll"})
        entries.push_back(Entry(TRecordKind::File, {folder + u"\\" + name}));
    for (auto& part : ServerServicesParts())
        entries.push_back(std::move(part));
    return entries;
}

std::vector<TRecordEntry> AddInSettingsParts() {
    std::vector<TRecordEntry> entries;
    for (const auto& value : AddInSecurityValues) {
        auto key = Port<IRegistry>().OpenKey(TRegRoot::CurrentUser, value.Key, false);
        if (!key || !key->ValueKind(value.Name))
            entries.push_back(Entry(TRecordKind::AddInValue, {value.Key, value.Name}));
    }
    entries.push_back(Entry(TRecordKind::AddInKey, {sSheetlinkAddInKey}));
    return entries;
}

std::vector<TRecordEntry> CalcpackOpenParts(std::u16string_view installFolder) {
    std::vector<TRecordEntry> entries;
    for (const auto& [key, name] : CalcpackOpenEntries(installFolder))
        entries.push_back(Entry(TRecordKind::ExcelOpen, {key, name}));
    return entries;
}

std::vector<TRecordEntry> ShortcutParts(const std::vector<std::u16string>& linkFiles) {
    std::vector<TRecordEntry> entries;
    auto& shell = Port<IShell>();
    for (const auto& file : linkFiles) {
        const std::u16string folder = file.substr(0, file.find_last_of(u'\\'));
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
    }
    return entries;
}

void WriteUninstallLocation(const TInstallRun& run) {
    run.WillMake(TRecordKind::UninstallEntry, {sUninstallEntryKey});
    RegWriteStr(TRegRoot::LocalMachine, sUninstallEntryKey, u"InstallLocation",
                run.Settings.DestDir);
}

void WriteUninstallEntry(const TInstallRun& run) {
    const std::u16string& folder = run.Settings.DestDir;
    run.WillMake(TRecordKind::UninstallEntry, {sUninstallEntryKey});
    constexpr auto HKLM = TRegRoot::LocalMachine;
    const std::u16string uninstallerPath = folder + u"\\" + std::u16string(sUninstallProgram);
    const std::u16string uninstaller = Quoted(uninstallerPath);
    const std::u16string key(sUninstallEntryKey);
    RegWriteStr(HKLM, key, u"DisplayName", run.Settings.ProductName);
    RegWriteStr(HKLM, key, u"DisplayVersion", ProductVersion);
    RegWriteStr(HKLM, key, u"Publisher", Publisher(run.Settings));
    RegWriteStr(HKLM, key, u"InstallLocation", folder);
    // The uninstaller carries the product's icon; the list of programs shows its first one.
    RegWriteStr(HKLM, key, u"DisplayIcon", uninstallerPath);
    RegWriteInt(HKLM, key, u"EstimatedSize", EstimatedSizeKB(folder));
    RegWriteStr(HKLM, key, u"UninstallString", uninstaller);
    RegWriteStr(HKLM, key, u"QuietUninstallString", uninstaller + u" /SILENT");
    RegWriteInt(HKLM, key, u"NoModify", 1);
    RegWriteInt(HKLM, key, u"NoRepair", 1);
}
