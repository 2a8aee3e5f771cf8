#include "foundation/unReg_File.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/ProductParts.h"

#include <algorithm>
#include <optional>

namespace {

std::unique_ptr<IRegistryKey> OpenForWriting(TRegRoot root, std::u16string_view key) {
    return Port<IRegistry>().OpenKey(root, RegKeyPath(key), true);
}

// Raises the error for a value of another kind, which is thereby left as it was. As this never
// returns, the writers can go on knowing that the value is either missing or of the right kind.
[[noreturn]] void WrongKind(std::u16string_view key, std::u16string_view name,
                            const char16_t* expected) {
    throw Exception(u"Registry value \"" + std::u16string(name) + u"\" of key \"" +
                    std::u16string(key) + u"\" is not " + expected);
}

constexpr std::u16string_view SheetlinkAddInKey =
    u"\\SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin";

// The number of an OPEN value name: 0 for "OPEN" itself, n for "OPEN" followed by up to nine
// decimal digits of n; nothing for any other name ("OPENX"), which then takes no part in
// choosing the next name.
std::optional<std::int64_t> OpenNumber(std::u16string_view upperName) {
    // The caller must have checked that the name starts with OPEN; a name shorter than four
    // characters would make substr throw.
    const std::u16string_view tail = upperName.substr(4);
    if (tail.empty())
        return 0;
    // Nine digits give at most 999999999, so neither the sum below nor the later increment can
    // overflow.
    if (tail.size() > 9 ||
        !std::all_of(tail.begin(), tail.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    std::int64_t n = 0;
    for (const char16_t c : tail)
        n = n * 10 + (c - u'0');
    return n;
}

// The entry of one Excel version's start-up list that is to open the add-in workbook, as the
// key names it now: the entry that already names it, else one after the greatest number, so
// that no entry of another add-in is replaced (text order would put OPEN9 after OPEN10).
std::u16string CalcpackOpenName(IRegistryKey& options) {
    auto names = options.ValueNames();
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return CompareText(a, b) < 0; });
    std::optional<std::int64_t> greatest;
    for (const auto& name : names) {
        const std::u16string upper = UpperCase(name);
        if (!upper.starts_with(u"OPEN"))
            continue;
        if (options.ReadString(name).find(u"Calcpack.xla") != std::u16string::npos)
            return name;
        if (const auto number = OpenNumber(upper))
            greatest = std::max(greatest.value_or(0), *number);
    }
    return greatest ? u"OPEN" + IntToStr(*greatest + 1) : u"OPEN";
}

// The options key of every installed Excel version; versions that are not installed have no
// key, and none is made for them.
template <class F> void ForEachExcelOptionsKey(bool forWriting, F f) {
    for (int version = FirstExcelVersion; version <= LastExcelVersion; ++version) {
        const std::u16string key = ExcelOptionsKey(version);
        if (RegKeyExists(TRegRoot::CurrentUser, key))
            f(key, forWriting ? OpenForWriting(TRegRoot::CurrentUser, key)
                              : Port<IRegistry>().OpenKey(TRegRoot::CurrentUser, key, false));
    }
}

// The start-up entry that opens the installed add-in workbook, quotes included.
std::u16string CalcpackOpenCommand(std::u16string_view installFolder) {
    return u"\"" + std::u16string(installFolder) + u"\\Calcpack.xla\"";
}

} // namespace

std::u16string RegKeyPath(std::u16string_view key) {
    // Only the outer backslashes go; a key made of nothing else becomes empty.
    while (!key.empty() && key.front() == u'\\')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == u'\\')
        key.remove_suffix(1);
    return std::u16string(key);
}

void RegWriteStr(TRegRoot root, std::u16string_view key, std::u16string_view name,
                 std::u16string_view text) {
    auto opened = OpenForWriting(root, key);
    // The kind is empty for a missing value. It has to be checked before ReadString, which is
    // called only for a value known to be a text.
    const auto kind = opened->ValueKind(name);
    if (kind && *kind != TRegValueKind::String)
        WrongKind(key, name, u"a text");
    if (kind && opened->ReadString(name) == text)
        return;
    opened->WriteString(name, text);
}

std::u16string RegReadStr(TRegRoot root, std::u16string_view key, std::u16string_view name) {
    auto opened = Port<IRegistry>().OpenKey(root, RegKeyPath(key), false);
    // A missing key, a missing value and a stored empty text all come back as the empty text, so
    // callers cannot tell them apart.
    if (!opened || !opened->ValueKind(name))
        return {};
    return opened->ReadString(name);
}

std::u16string UserRegReadStr(std::u16string_view key, std::u16string_view name) {
    return RegReadStr(TRegRoot::CurrentUser, key, name);
}

void UserRegWriteStr(std::u16string_view key, std::u16string_view name, std::u16string_view text) {
    RegWriteStr(TRegRoot::CurrentUser, key, name, text);
}

void RegWriteInt(TRegRoot root, std::u16string_view key, std::u16string_view name,
                 std::int32_t value) {
    auto opened = OpenForWriting(root, key);
    const auto kind = opened->ValueKind(name);
    // The registry number is unsigned, so -1 is compared and stored as 4294967295.
    const auto number = static_cast<std::uint32_t>(value);
    if (kind && *kind != TRegValueKind::DWord)
        WrongKind(key, name, u"a number");
    if (kind && opened->ReadInteger(name) == number)
        return;
    opened->WriteInteger(name, number);
}

void RegDeleteKeyIfExists(TRegRoot root, std::u16string_view key) {
    // The check keeps a missing key from reaching DeleteKeyTree, so deleting twice is harmless.
    if (RegKeyExists(root, key))
        Port<IRegistry>().DeleteKeyTree(root, RegKeyPath(key));
}

bool RegKeyExists(TRegRoot root, std::u16string_view key) {
    return Port<IRegistry>().OpenKey(root, RegKeyPath(key), false) != nullptr;
}

std::vector<std::pair<std::u16string, std::u16string>>
CalcpackOpenEntries(std::u16string_view installFolder) {
    const std::u16string command = CalcpackOpenCommand(installFolder);
    std::vector<std::pair<std::u16string, std::u16string>> entries;
    ForEachExcelOptionsKey(false, [&](const std::u16string& key, auto options) {
        const std::u16string written = CalcpackOpenName(*options);
        entries.emplace_back(key, written);
        // An earlier entry that opens the very same workbook goes with the installation too.
        for (const auto& name : options->ValueNames())
            if (!SameText(name, written) && IsExcelOpenEntry(key, name) &&
                options->ValueKind(name) == TRegValueKind::String &&
                options->ReadString(name) == command)
                entries.emplace_back(key, name);
    });
    return entries;
}

void RegisterCalcpackOpen(std::u16string_view installFolder) {
    const std::u16string command = CalcpackOpenCommand(installFolder);
    ForEachExcelOptionsKey(true, [&](const std::u16string&, auto options) {
        options->WriteString(UpperCase(CalcpackOpenName(*options)), command);
    });
}

void ClearExcelDisabledItems() {
    for (int version = FirstExcelVersion; version <= LastExcelVersion; ++version) {
        const std::u16string key = Format(
            u"\\Software\\Microsoft\\Office\\%d.0\\Excel\\Resiliency\\DisabledItems", {version});
        if (!RegKeyExists(TRegRoot::CurrentUser, key))
            continue;
        // Only the values are removed; the key itself stays.
        auto items = OpenForWriting(TRegRoot::CurrentUser, key);
        for (const auto& name : items->ValueNames())
            items->DeleteValue(name);
    }
}

void SetSheetlinkAddInKeys(std::u16string_view displayName, bool keepNames) {
    constexpr auto HKCU = TRegRoot::CurrentUser;
    if (!keepNames && !displayName.empty()) {
        RegWriteStr(HKCU, SheetlinkAddInKey, u"FriendlyName", displayName);
        RegWriteStr(HKCU, SheetlinkAddInKey, u"Description", displayName);
    }
    // These settings are written even when the names are kept or the display name is empty.
    RegWriteInt(HKCU, SheetlinkAddInKey, u"LoadBehavior", 3);
    RegWriteInt(HKCU, SheetlinkAddInKey, u"CommandLineSafe", 0);
    RegWriteInt(HKCU, u"\\Software\\Microsoft\\Office\\14.0\\Excel\\Security", u"EnableDEP", 0);
    RegWriteInt(HKCU, u"\\SOFTWARE\\Microsoft\\Office\\14.0\\Excel\\Security\\FileValidation",
                u"EnableOnLoad", 0);
    // A per-user program normally has no right to the machine-wide entry.
    try {
        RegDeleteKeyIfExists(TRegRoot::LocalMachine, SheetlinkAddInKey);
    } catch (const Exception&) {
    }
}
