#include "standins/engine/SqlStandinServer.h"

#include "standins/common/StandinPasswordHash.h"
#include "standins/engine/SqlStandinFiles.h"

#include <sqlite3.h>

namespace {

constexpr std::u16string_view CatalogueFile = u"catalogue.sqlite";
// Every connection derives a login's hash once: a count that keeps connecting quick.
constexpr unsigned cLoginHashIterations = 4096;

std::filesystem::path Prepared(const std::filesystem::path& folder) {
    const auto data = folder / "Data";
    if (!CreateFolders(data))
        throw Exception(u"Cannot create the server folder '" + data.u16string() + u"'.");
    return folder / CatalogueFile;
}

void Bind(TSqliteStatement& s, int index, std::u16string_view text) {
    sqlite3_bind_text16(s.Handle(), index, text.data(), static_cast<int>(text.size() * 2),
                        SQLITE_TRANSIENT);
}

void Bind(TSqliteStatement& s, int index, const TBytes& bytes) {
    sqlite3_bind_blob(s.Handle(), index, bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
}

std::u16string Text(TSqliteStatement& s, int column) {
    const void* text = sqlite3_column_text16(s.Handle(), column);
    return text ? std::u16string(static_cast<const char16_t*>(text)) : std::u16string();
}

TBytes Blob(TSqliteStatement& s, int column) {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.Handle(), column));
    return TBytes(data, data + sqlite3_column_bytes(s.Handle(), column));
}

std::u16string PathText(const std::filesystem::path& path) {
    return path.u16string();
}

// A file name that every file system takes: letters and digits stay, anything else becomes
// "%" and four hexadecimal digits.
std::u16string SafeFileName(std::u16string_view name) {
    static const char16_t hex[] = u"0123456789ABCDEF";
    std::u16string out;
    for (char16_t c : name) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
            c == u'_' || c == u'-' || c > 127) {
            out += c;
            continue;
        }
        out += u'%';
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex[(c >> shift) & 0xF];
    }
    return out;
}

} // namespace

TSqlStandinServer::TSqlStandinServer(std::filesystem::path folder)
    : FFolder(std::move(folder)), FCatalogue(Prepared(FFolder), true) {
    FCatalogue.Exec(u"CREATE TABLE IF NOT EXISTS databases (name TEXT PRIMARY KEY COLLATE NOCASE, "
                    u"data_file TEXT NOT NULL, log_file TEXT NOT NULL, online INTEGER NOT NULL)");
    FCatalogue.Exec(u"CREATE TABLE IF NOT EXISTS logins (name TEXT PRIMARY KEY COLLATE NOCASE, "
                    u"salt BLOB NOT NULL, hash BLOB NOT NULL, iterations INTEGER NOT NULL)");
    if (!FindDatabase(sMasterDatabase)) {
        const auto file = DefaultDataFile(sMasterDatabase);
        TSqliteDatabase create(file, true);
        create.UseWriteAheadLog();
        AddDatabase({std::u16string(sMasterDatabase), file, {}, true});
    }
}

bool TSqlStandinServer::HasLogins() {
    TSqliteStatement s(FCatalogue, u"SELECT count(*) FROM logins");
    s.Step();
    return sqlite3_column_int(s.Handle(), 0) > 0;
}

std::optional<TDatabaseEntry> TSqlStandinServer::FindDatabase(std::u16string_view name) {
    TSqliteStatement s(FCatalogue,
                       u"SELECT name, data_file, log_file, online FROM databases WHERE name = ?1");
    Bind(s, 1, name);
    if (!s.Step())
        return std::nullopt;
    return TDatabaseEntry{Text(s, 0), std::filesystem::path(Text(s, 1)),
                          std::filesystem::path(Text(s, 2)),
                          sqlite3_column_int(s.Handle(), 3) != 0};
}

void TSqlStandinServer::AddDatabase(const TDatabaseEntry& entry) {
    TSqliteStatement s(FCatalogue, u"INSERT INTO databases VALUES (?1, ?2, ?3, ?4)");
    Bind(s, 1, entry.Name);
    Bind(s, 2, PathText(entry.DataFile));
    Bind(s, 3, PathText(entry.LogFile));
    sqlite3_bind_int(s.Handle(), 4, entry.Online ? 1 : 0);
    s.Step();
}

void TSqlStandinServer::SetOnline(std::u16string_view name, bool online) {
    TSqliteStatement s(FCatalogue, u"UPDATE databases SET online = ?2 WHERE name = ?1");
    Bind(s, 1, name);
    sqlite3_bind_int(s.Handle(), 2, online ? 1 : 0);
    s.Step();
}

void TSqlStandinServer::RemoveDatabase(std::u16string_view name) {
    TSqliteStatement s(FCatalogue, u"DELETE FROM databases WHERE name = ?1");
    Bind(s, 1, name);
    s.Step();
}

std::filesystem::path TSqlStandinServer::DefaultDataFile(std::u16string_view name) const {
    return FFolder / "Data" / std::filesystem::path(SafeFileName(name) + u".mdf");
}

void TSqlStandinServer::SetLogin(std::u16string_view name, std::u16string_view password) {
    const TPasswordHash hash = HashPassword(password, cLoginHashIterations);
    TSqliteStatement s(FCatalogue, u"INSERT OR REPLACE INTO logins VALUES (?1, ?2, ?3, ?4)");
    Bind(s, 1, name);
    Bind(s, 2, hash.Salt);
    Bind(s, 3, hash.Hash);
    sqlite3_bind_int(s.Handle(), 4, static_cast<int>(hash.Iterations));
    s.Step();
}

bool TSqlStandinServer::CheckLogin(std::u16string_view name, std::u16string_view password) {
    TSqliteStatement s(FCatalogue, u"SELECT salt, hash, iterations FROM logins WHERE name = ?1");
    Bind(s, 1, name);
    if (!s.Step())
        return false;
    const int iterations = sqlite3_column_int(s.Handle(), 2);
    const TPasswordHash stored{Blob(s, 0), Blob(s, 1),
                               static_cast<unsigned>(iterations > 0 ? iterations : 0)};
    return PasswordMatches(password, stored);
}
