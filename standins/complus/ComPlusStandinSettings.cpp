#include "standins/complus/ComPlusStandinSettings.h"

#include "core/Errors.h"
#include "standins/common/StandinIniFile.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned cIterations = 100000;
// The most iterations an account's hash is read with: each password check derives the hash
// again, so a larger count written into the file would stall every check.
constexpr int cMaxIterations = 1000000;
constexpr std::u16string_view cScheme = u"pbkdf2-sha256";

struct TSystemName {
    TCatalogSystem System;
    std::u16string_view Name;
};
constexpr std::array<TSystemName, 3> cSystemNames{{
    {TCatalogSystem::Windows2000, u"2000"},
    {TCatalogSystem::WindowsXP, u"XP"},
    {TCatalogSystem::WindowsServer2003, u"2003"},
}};

std::u16string ToHex(const TBytes& bytes) {
    static constexpr char16_t digits[] = u"0123456789abcdef";
    std::u16string text;
    for (const auto b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

bool FromHex(std::u16string_view text, TBytes& bytes) {
    const auto digit = [](char16_t c) -> int {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    };
    if (text.empty() || text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return true;
}

// ".\name" names the account "name" of this machine.
std::u16string_view LocalName(std::u16string_view account) {
    if (account.starts_with(u".\\"))
        account.remove_prefix(2);
    return account;
}

} // namespace

TComPlusStandinSettings::TComPlusStandinSettings(std::u16string fileName)
    : FFileName(std::move(fileName)) {
    const TIniFile file(FFileName);
    for (const auto& line : file.Lines()) {
        if (line.OpensSection)
            continue;
        if (!line.HasValue)
            file.Fail(line, u"a setting must be written name=value");
        const std::u16string name = Trim(line.Name);
        const std::u16string value = Trim(line.Value);
        if (SameText(line.Section, u"Accounts")) {
            const auto account = ParseAccount(name, value);
            if (!account)
                file.Fail(line, u"an account must be written name=" + std::u16string(cScheme) +
                                    u":iterations:salt:hash");
            FAccounts.push_back(*account);
            continue;
        }
        if (!SameText(line.Section, u"Catalog") || !SameText(name, u"System"))
            continue;
        const auto known = std::find_if(cSystemNames.begin(), cSystemNames.end(),
                                        [&](const auto& s) { return SameText(s.Name, value); });
        if (known == cSystemNames.end())
            file.Fail(line, u"System must be 2000, XP or 2003");
        FSystem = known->System;
    }
}

void TComPlusStandinSettings::SetSystem(TCatalogSystem system) {
    FSystem = system;
    Save();
}

void TComPlusStandinSettings::SetAccount(std::u16string_view account,
                                         std::u16string_view password) {
    const std::u16string name(LocalName(Trim(account)));
    if (name.empty() || name.find(u'=') != std::u16string::npos)
        throw Exception(u"An account name must be given and cannot hold \"=\"");
    TAccount entry{name, HashPassword(password, cIterations)};
    const auto existing = std::find_if(FAccounts.begin(), FAccounts.end(),
                                       [&](const auto& a) { return SameText(a.Name, name); });
    if (existing != FAccounts.end())
        *existing = std::move(entry);
    else
        FAccounts.push_back(std::move(entry));
    Save();
}

bool TComPlusStandinSettings::CheckAccount(std::u16string_view account,
                                           std::u16string_view password) const {
    const TAccount* entry = FindAccount(account);
    return entry && PasswordMatches(password, entry->Password);
}

const TComPlusStandinSettings::TAccount*
TComPlusStandinSettings::FindAccount(std::u16string_view account) const {
    for (const auto& entry : FAccounts)
        if (SameText(entry.Name, LocalName(account)))
            return &entry;
    return nullptr;
}

std::optional<TComPlusStandinSettings::TAccount>
TComPlusStandinSettings::ParseAccount(std::u16string_view name, std::u16string_view entry) {
    // scheme:iterations:salt:hash
    std::vector<std::u16string_view> parts;
    for (std::size_t start = 0;;) {
        const auto colon = entry.find(u':', start);
        parts.push_back(entry.substr(start, colon - start));
        if (colon == std::u16string_view::npos)
            break;
        start = colon + 1;
    }
    TAccount account{std::u16string(LocalName(name)), {}};
    int iterations = 0;
    if (account.Name.empty() || parts.size() != 4 || parts[0] != cScheme ||
        !TryStrToInt(parts[1], iterations) || iterations < 1 || iterations > cMaxIterations ||
        !FromHex(parts[2], account.Password.Salt) || !FromHex(parts[3], account.Password.Hash) ||
        account.Password.Hash.size() != cPasswordHashBytes)
        return std::nullopt;
    account.Password.Iterations = static_cast<unsigned>(iterations);
    return account;
}

void TComPlusStandinSettings::Save() const {
    std::vector<std::u16string> lines{u"; Settings of the stand-in COM+ catalog", u"[Catalog]"};
    for (const auto& known : cSystemNames)
        if (known.System == FSystem)
            lines.push_back(u"System=" + std::u16string(known.Name));
    lines.push_back(u"[Accounts]");
    for (const auto& account : FAccounts)
        lines.push_back(account.Name + u"=" + std::u16string(cScheme) + u":" +
                        IntToStr(account.Password.Iterations) + u":" +
                        ToHex(account.Password.Salt) + u":" + ToHex(account.Password.Hash));
    TIniFile::Write(FFileName, lines);
}
