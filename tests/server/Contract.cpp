/*
 * Builds the backend that the test parameter names, makes devices on it and takes it down again,
 * so that the same tests run on an embedded database, one server on SQLite and two servers on
 * PostgreSQL. The constructor starts the servers and opens a store of its own beside them, through
 * which Put and Inspect work without a client. The destructor ends the devices first, then stops
 * each server and checks that it exits cleanly.
 */
#include "Contract.h"

#include "platform/cloud/InstallCloud.h"
#include "platform/cloud/store/PostgresStore.h"
#include "platform/cloud/store/SqliteStore.h"

#include <csignal>

namespace tessivar {

Contract::Contract() {
    if (GetParam() == Backend::TwoServersOnPostgres) {
        const auto url = cluster.emplace().Url();
        servers.emplace_back(url);
        servers.emplace_back(url);
        database.emplace(OpenPostgresStore(url));
        return;
    }
    if (GetParam() == Backend::ServerOnSqlite) servers.emplace_back(folder / "shared.db");
    database.emplace(OpenSqliteStore(folder / "shared.db"));
}

// Runtimes end in the reverse order of their start.
Contract::~Contract() {
    // A list may destroy its elements in any order, so they are popped from the back by hand.
    while (!devices.empty())
        devices.pop_back();
    for (auto& server : servers) {
        server.Signal(SIGTERM);
        EXPECT_EQ(server.Wait(), 0) << server.output;
        EXPECT_THAT(server.output, testing::EndsWith(server.url.ToString() + "\n"));
    }
}

TestDevice& Contract::Start(const std::string& name) {
    // True only for a new folder, so a name used before keeps its link to the database and its
    // server.
    if (std::filesystem::create_directory(folder / name)) {
        std::filesystem::create_symlink(folder / "shared.db", folder / (name + "/" + EmbeddedDatabaseName));
        // With servers A and B, the first new device gets B, the second A and the third B again.
        servers.reverse();
        urlOfDevice[name] = servers.empty() ? "" : servers.front().url.ToString();
    }
    return devices.emplace_back(folder / name, urlOfDevice[name]);
}

TestDevice& Contract::NewPlayer() {
    auto& device = Start("device" + std::to_string(devices.size()));
    device.Await(device.Auth().SignInAnonymously());
    return device;
}

void Contract::Put(const std::string& path, ValueMap fields) {
    const auto batch = WriteBatch().Set(ParseDocumentPath(path), std::move(fields));
    database->Transact(Store::Access::Write,
                       [&] { database->Apply(batch, std::chrono::system_clock::now()); });
}

void Contract::Inspect(const std::function<void(Database&)>& reading) {
    database->Transact(Store::Access::Read, [&] { reading(*database); });
}

INSTANTIATE_TEST_SUITE_P(Embedded, Contract, testing::Values(Backend::Embedded));
INSTANTIATE_TEST_SUITE_P(ServerOnSqlite, Contract, testing::Values(Backend::ServerOnSqlite));
INSTANTIATE_TEST_SUITE_P(SlowTwoServersOnPostgres, Contract, testing::Values(Backend::TwoServersOnPostgres));

} // namespace tessivar
