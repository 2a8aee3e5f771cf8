/*
 * Turns server names into folders under the data root, hands out the server object for a folder
 * and keeps the list of attached connections. Provisioning and connecting both resolve the name in
 * ServerFolder and then go through OpenServer, so connections to the same instance share one
 * TSqlStandinServer. Connecting demands that the folder is there already, while provisioning does
 * not. FConnections holds plain pointers that the engine does not own, so a connection has to be
 * detached before it is destroyed.
 */
#include "standins/engine/SqlStandinEngine.h"

#include "core/Text.h"
#include "platform/port/FileSystem.h"
#include "standins/engine/SqlStandinConnection.h"
#include "standins/engine/SqlStandinFiles.h"

#include <algorithm>

namespace {

const std::u16string NoServer =
    u"[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.";

// The name becomes a folder name under the data root, so dots, separators and anything beyond
// ASCII letters, digits, _ and $ are refused, as are names over 16 characters.
bool ValidInstanceName(std::u16string_view name) {
    if (name.empty() || name.size() > 16)
        return false;
    return std::all_of(name.begin(), name.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'$';
    });
}

} // namespace

TSqlStandinEngine::TSqlStandinEngine(TSqlStandinSettings settings)
    : FSettings(std::move(settings)),
      FVersion(u"Microsoft SQL Server Sandbox (SQLite " + SqliteVersion() +
               u") - 10.50.0.0 (X64) \n\tVelkor development stand-in for SQL Server\n") {}

TSqlStandinEngine::~TSqlStandinEngine() = default;

std::unique_ptr<IDbConnection> TSqlStandinEngine::NewConnection() {
    return std::make_unique<TSqlStandinConnection>(*this);
}

std::filesystem::path TSqlStandinEngine::ServerFolder(std::u16string_view serverName) const {
    const std::u16string name = Trim(serverName);
    const std::size_t slash = name.find(u'\\');
    const std::u16string host = name.substr(0, slash);
    // "(local)\dev" gives the host "(local)" and the instance "dev"; "." has no backslash, so the
    // whole name is the host and the instance is MSSQLSERVER.
    const std::u16string instance =
        slash == std::u16string::npos ? u"MSSQLSERVER" : name.substr(slash + 1);
    const bool local = host == u"." || SameText(host, u"(local)") || SameText(host, u"localhost") ||
                       host == u"127.0.0.1" ||
                       (!FSettings.MachineName.empty() && SameText(host, FSettings.MachineName));
    if (!local || !ValidInstanceName(instance))
        return {};
    // Upper case makes "dev" and "DEV" the same folder and the same key in FServers.
    return FSettings.DataRoot / std::filesystem::path(UpperCase(instance));
}

TSqlStandinServer& TSqlStandinEngine::OpenServer(const std::filesystem::path& folder) {
    auto& server = FServers[folder];
    // A new key starts with a null pointer; if the constructor throws, it stays null and the next
    // call tries again.
    if (!server)
        server = std::make_unique<TSqlStandinServer>(folder);
    return *server;
}

void TSqlStandinEngine::ProvisionServer(std::u16string_view serverName) {
    const auto folder = ServerFolder(serverName);
    if (folder.empty())
        throw Exception(u"'" + std::u16string(serverName) + u"' does not name a local server");
    TSqlStandinServer& server = OpenServer(folder);
    // A server that has a login keeps its list as it is; the initial login is for an empty list.
    if (server.HasLogins())
        return;
    if (const auto login = ReadInitialLogin(FSettings.DataRoot))
        server.SetLogin(login->User, login->Password);
}

void TSqlStandinEngine::ProvisionLogin(std::u16string_view serverName, std::u16string_view user,
                                       std::u16string_view password) {
    ProvisionServer(serverName);
    Server(serverName).SetLogin(user, password);
}

TSqlStandinServer& TSqlStandinEngine::Server(std::u16string_view dataSource) {
    const auto folder = ServerFolder(dataSource);
    if (folder.empty() || !Port<IFileSystem>().DirectoryExists(PortPath(folder)))
        throw Exception(NoServer);
    // The optional callback gets the upper-cased instance name, such as MSSQLSERVER, not the data
    // source as typed.
    if (FSettings.ServerRunning && !FSettings.ServerRunning(folder.filename().u16string()))
        throw Exception(NoServer);
    return OpenServer(folder);
}

std::filesystem::path TSqlStandinEngine::HostPath(std::u16string_view path) const {
    return FSettings.HostPath ? FSettings.HostPath(path) : std::filesystem::path(path);
}

void TSqlStandinEngine::Attach(TSqlStandinConnection& connection) {
    if (std::find(FConnections.begin(), FConnections.end(), &connection) == FConnections.end())
        FConnections.push_back(&connection);
}

void TSqlStandinEngine::Detach(TSqlStandinConnection& connection) {
    FConnections.erase(std::remove(FConnections.begin(), FConnections.end(), &connection),
                       FConnections.end());
}

std::vector<TSqlStandinConnection*>
TSqlStandinEngine::ConnectionsUsing(const TSqlStandinServer& server, std::u16string_view database,
                                    const TSqlStandinConnection* except) const {
    std::vector<TSqlStandinConnection*> found;
    for (TSqlStandinConnection* c : FConnections)
        if (c != except && c->ServerIs(server) && SameText(c->DatabaseName(), database))
            found.push_back(c);
    // The result is a separate list, so a caller can walk it while Detach changes FConnections.
    return found;
}
