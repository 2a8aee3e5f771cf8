#pragma once
// The embedded engine that stands in for SQL Server: servers are folders under the data root,
// databases are SQLite files listed in their server's catalogue, logins are checked against
// the server's login list, and T-SQL is translated for SQLite. It tracks the connections of
// this process, so that taking a database offline with ROLLBACK IMMEDIATE can end them. The
// engine and its connections are used from one thread.

#include "platform/port/Database.h"
#include "standins/engine/SqlStandinServer.h"
#include "standins/engine/SqlStandinSettings.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TSqlStandinConnection;

class TSqlStandinEngine : public IDatabaseProvider {
public:
    explicit TSqlStandinEngine(TSqlStandinSettings settings);
    ~TSqlStandinEngine() override;

    std::unique_ptr<IDbConnection> NewConnection() override;

    // Creates the server's data folder when it has none; a new server takes the initial login
    // of the settings file, when there is one.
    void ProvisionServer(std::u16string_view serverName);
    // Creates the server when needed, then adds the login or sets its password.
    void ProvisionLogin(std::u16string_view serverName, std::u16string_view user,
                        std::u16string_view password);

    // The server a connection's Data Source names; raises SQL Server's error when there is no
    // such server on this machine.
    TSqlStandinServer& Server(std::u16string_view dataSource);
    std::filesystem::path HostPath(std::u16string_view path) const;
    const std::u16string& VersionText() const { return FVersion; }

    void Attach(TSqlStandinConnection& connection);
    void Detach(TSqlStandinConnection& connection);
    // The open connections whose current database is that one, but for the one named.
    std::vector<TSqlStandinConnection*> ConnectionsUsing(const TSqlStandinServer& server,
                                                         std::u16string_view database,
                                                         const TSqlStandinConnection* except) const;

private:
    TSqlStandinSettings FSettings;
    std::u16string FVersion;
    std::map<std::filesystem::path, std::unique_ptr<TSqlStandinServer>> FServers;
    std::vector<TSqlStandinConnection*> FConnections;

    // The folder of the server, or empty when the name does not reach a local server.
    std::filesystem::path ServerFolder(std::u16string_view serverName) const;
    TSqlStandinServer& OpenServer(const std::filesystem::path& folder);
};
