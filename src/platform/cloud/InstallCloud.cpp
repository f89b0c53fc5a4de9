/*
 * Chooses the backend and puts its client into the current services. Without a URL, a service on a
 * local SQLite database is wrapped in a channel; with one, a network thread is shared by the
 * client's channel and the relay links. Both ways give the client a session file of its own. A
 * client is installed only after its parts have been built, so a failed start leaves none behind.
 */
#include "platform/cloud/InstallCloud.h"

#include "platform/cloud/client/CloudClient.h"
#include "platform/cloud/client/StoredSession.h"
#include "platform/cloud/remote/NetworkThread.h"
#include "platform/cloud/remote/RemoteChannel.h"
#include "platform/cloud/remote/RemoteLinks.h"
#include "platform/cloud/service/CloudService.h"
#include "platform/cloud/service/EmbeddedChannel.h"
#include "platform/cloud/store/Secrets.h"
#include "platform/cloud/store/SqliteStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

namespace tessivar {
namespace {

// Each backend has a file of its own, so that no token is ever shown to another.
std::string SessionFile(const std::string& dataDir, const std::string& backend) {
    return dataDir.empty() ? "" : dataDir + "/session-" + backend + ".json";
}

void InstallEmbedded(const std::string& dataDir) {
    // The dispatcher is taken now, while installing, so that errors reported later are logged
    // through it. The posted function copies the text, because the reference may not outlive the
    // report.
    const auto logError = [mainThread = Dispatcher::Current()](const std::string& error) {
        mainThread.Post([error] { Log::Error("[Cloud] The database failed: {0}", error); });
    };
    // `:memory:` is SQLite's name for a database that lives in memory and ends with its
    // connection.
    const std::string file = dataDir.empty() ? ":memory:" : dataDir + "/" + EmbeddedDatabaseName;
    const auto sessionFile = SessionFile(dataDir, "local");
    // An empty database file is refused only when a session file exists beside it; without one it
    // is opened as a new database.
    try {
        // SQLite would take an emptied file for a new database, and the session would be replaced.
        if (std::error_code error;
            std::filesystem::exists(sessionFile, error) && std::filesystem::is_empty(file, error))
            throw StoreError("the file is empty");
        auto channel = std::make_unique<EmbeddedChannel>(
            std::make_shared<CloudService>(OpenIntactSqliteStore(file), logError));
        Services::Current().Install(std::make_shared<CloudClient>(std::move(channel), sessionFile));
    } catch (const StoreError& error) {
        Log::Error("[Cloud] Cannot open {0}: {1}", file, error.what());
    }
}

void InstallRemote(const std::string& dataDir, const ServerUrl& server) {
    constexpr std::size_t NameLength = 32;
    const auto network = std::make_shared<NetworkThread>();
    // A URL has slashes and colons that do not suit a file name, so the name uses the first 32
    // characters of its fingerprint.
    const auto sessionFile = SessionFile(dataDir, Fingerprint(server.ToString()).substr(0, NameLength));
    auto& services = Services::Current();
    auto& client = services.Install(
        std::make_shared<CloudClient>(std::make_unique<RemoteChannel>(network, server), sessionFile));
    // The links need the client's `Auth()`, so the client is installed first.
    services.Install<SessionLinkFactory>(std::make_shared<RemoteLinks>(network, server, client.Auth()));
}

} // namespace

void InstallCloud(const std::string& dataDir, const std::string& serverUrl) {
    // A failure to create the folder is not handled here; it shows when a file in it is used.
    std::error_code reportedOnFirstUse;
    std::filesystem::create_directories(dataDir, reportedOnFirstUse);
    // Only a damaged session is caught here. The `std::invalid_argument` of a malformed URL goes
    // on to the caller.
    try {
        if (serverUrl.empty())
            InstallEmbedded(dataDir);
        else
            InstallRemote(dataDir, ServerUrl::Parse(serverUrl));
    } catch (const DamagedSession& error) {
        Log::Error("[Cloud] {0}", error.what());
    }
}

} // namespace tessivar
