#pragma once
// One server of the stand-in engine: a data folder holding the server's catalogue (its
// databases with their files and state, and its logins) and the default place of database
// files ("Data"). The catalogue is an SQLite file of its own, out of reach of the SQL that
// connections run.

#include "standins/engine/Sqlite.h"

#include <filesystem>
#include <optional>
#include <string>

struct TDatabaseEntry {
    std::u16string Name; // as created
    std::filesystem::path DataFile;
    std::filesystem::path LogFile;
    bool Online = true;
};

inline constexpr std::u16string_view sMasterDatabase = u"master";

class TSqlStandinServer {
public:
    // Opens the server's catalogue, creating it (with the master database) when the folder
    // has none yet.
    explicit TSqlStandinServer(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return FFolder; }
    // Whether the server has no login yet (a new server).
    bool HasLogins();

    // Looks a database up by name without regard to letter case.
    std::optional<TDatabaseEntry> FindDatabase(std::u16string_view name);
    void AddDatabase(const TDatabaseEntry& entry);
    void SetOnline(std::u16string_view name, bool online);
    void RemoveDatabase(std::u16string_view name);
    // Where a database created without a file clause keeps its data file.
    std::filesystem::path DefaultDataFile(std::u16string_view name) const;

    // Adds the login or replaces its password.
    void SetLogin(std::u16string_view name, std::u16string_view password);
    bool CheckLogin(std::u16string_view name, std::u16string_view password);

private:
    std::filesystem::path FFolder;
    TSqliteDatabase FCatalogue;
};
