#pragma once
// What the stand-in engine is set up with. The data root holds one folder per server (named
// after the instance: "MSSQLSERVER" for the default one) and may hold the settings file
// "sandbox.ini", whose [InitialLogin] section (User=, Password=) names the login that a new
// server starts with.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct TSqlStandinSettings {
    std::filesystem::path DataRoot;
    // Besides ".", "(local)", "localhost" and "127.0.0.1", this name also reaches the local
    // servers (the machine's name); empty for none.
    std::u16string MachineName;
    // Turns a file path written in SQL (the FILENAME of CREATE DATABASE) into a path of this
    // machine; when empty the path is taken as it is.
    std::function<std::filesystem::path(std::u16string_view)> HostPath;
    // Whether the server of the instance ("MSSQLSERVER" for the default one, else its name in
    // upper case) is running; a stopped server refuses every connection as a missing one does.
    // When empty every server runs.
    std::function<bool(std::u16string_view instance)> ServerRunning = {};
};

struct TSqlStandinLogin {
    std::u16string User;
    std::u16string Password;
};

inline constexpr const char* sSqlStandinSettingsFile = "sandbox.ini";

// The initial login of the settings file in the data root, if the file names one. Raises an
// error for a file that cannot be read.
std::optional<TSqlStandinLogin> ReadInitialLogin(const std::filesystem::path& dataRoot);
