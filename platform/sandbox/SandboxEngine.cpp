/*
 * Maps SQL Server style data source names to folders under DataRoot and keeps one server object
 * per folder. A name passes through ServerFolder, which gives an empty path for anything but a
 * local server, and then OpenServer, which creates the object on first use. ProvisionServer opens
 * a server whether or not its folder exists, while Server insists on the folder, so provisioning
 * comes before lookup. The engine also lists attached connections as plain pointers it does not
 * own, so each must be detached before it is destroyed.
 */
#include "platform/sandbox/SandboxEngine.h"

#include "foundation/Text.h"
#include "platform/sandbox/SandboxConnection.h"

#include <algorithm>

namespace {

// Raised alike for a name that is not local and for a local instance without a folder, so callers
// cannot tell the two apart.
const std::u16string NoServer =
    u"[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.";

// The instance name becomes a folder name, so separators and dots are refused along with anything
// over 16 characters.
bool ValidInstanceName(std::u16string_view name) {
    if (name.empty() || name.size() > 16)
        return false;
    return std::all_of(name.begin(), name.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'$';
    });
}

} // namespace

TSandboxEngine::TSandboxEngine(TSandboxSettings settings)
    : FSettings(std::move(settings)),
      FVersion(u"Microsoft SQL Server Sandbox (SQLite " + SqliteVersion() +
               u") - 10.50.0.0 (X64) \n\tVelkor development stand-in for SQL Server\n") {}

TSandboxEngine::~TSandboxEngine() = default;

std::unique_ptr<IDbConnection> TSandboxEngine::NewConnection() {
    return std::make_unique<TSandboxConnection>(*this);
}

std::filesystem::path TSandboxEngine::ServerFolder(std::u16string_view serverName) const {
    const std::u16string name = Trim(serverName);
    const std::size_t slash = name.find(u'\\');
    const std::u16string host = name.substr(0, slash);
    // Without a backslash the default instance is meant: "." gives MSSQLSERVER, while ".\dev"
    // gives "dev". A trailing backslash leaves an empty instance, which is refused below.
    const std::u16string instance =
        slash == std::u16string::npos ? u"MSSQLSERVER" : name.substr(slash + 1);
    const bool local = host == u"." || SameText(host, u"(local)") || SameText(host, u"localhost") ||
                       host == u"127.0.0.1" ||
                       (!FSettings.MachineName.empty() && SameText(host, FSettings.MachineName));
    if (!local || !ValidInstanceName(instance))
        return {};
    // Upper case makes ".\dev" and ".\DEV" share one folder, and so one server object.
    return FSettings.DataRoot / std::filesystem::path(UpperCase(instance));
}

TSandboxServer& TSandboxEngine::OpenServer(const std::filesystem::path& folder) {
    // If the constructor throws, the empty entry stays in the map and the next call tries again.
    auto& server = FServers[folder];
    if (!server)
        server = std::make_unique<TSandboxServer>(folder);
    return *server;
}

void TSandboxEngine::ProvisionServer(std::u16string_view serverName) {
    const auto folder = ServerFolder(serverName);
    if (folder.empty())
        throw Exception(u"'" + std::u16string(serverName) + u"' does not name a local server");
    TSandboxServer& server = OpenServer(folder);
    // The initial login is applied only while the server has no logins, so provisioning again
    // never overwrites one.
    if (server.HasLogins())
        return;
    if (const auto login = ReadInitialLogin(FSettings.DataRoot))
        server.SetLogin(login->User, login->Password);
}

void TSandboxEngine::ProvisionLogin(std::u16string_view serverName, std::u16string_view user,
                                    std::u16string_view password) {
    ProvisionServer(serverName);
    Server(serverName).SetLogin(user, password);
}

TSandboxServer& TSandboxEngine::Server(std::u16string_view dataSource) {
    const auto folder = ServerFolder(dataSource);
    // The error_code overload turns a failed folder check into false, so it ends in the same
    // NoServer error rather than a filesystem exception.
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        throw Exception(NoServer);
    return OpenServer(folder);
}

std::filesystem::path TSandboxEngine::HostPath(std::u16string_view path) const {
    return FSettings.HostPath ? FSettings.HostPath(path) : std::filesystem::path(path);
}

void TSandboxEngine::Attach(TSandboxConnection& connection) {
    if (std::find(FConnections.begin(), FConnections.end(), &connection) == FConnections.end())
        FConnections.push_back(&connection);
}

void TSandboxEngine::Detach(TSandboxConnection& connection) {
    FConnections.erase(std::remove(FConnections.begin(), FConnections.end(), &connection),
                       FConnections.end());
}

// A null except leaves no connection out. The pointers returned stay owned elsewhere.
std::vector<TSandboxConnection*>
TSandboxEngine::ConnectionsUsing(const TSandboxServer& server, std::u16string_view database,
                                 const TSandboxConnection* except) const {
    std::vector<TSandboxConnection*> found;
    for (TSandboxConnection* c : FConnections)
        if (c != except && c->ServerIs(server) && SameText(c->DatabaseName(), database))
            found.push_back(c);
    return found;
}
