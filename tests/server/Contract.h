#pragma once

#include "platform/cloud/store/Database.h"
#include "support/server/PostgresCluster.h"
#include "support/server/ServerProcess.h"
#include "support/server/TestDevice.h"

#include <gmock/gmock.h>
#include <list>

namespace tessivar {

enum class Backend { Embedded, ServerOnSqlite, TwoServersOnPostgres };

// What every kind of backend must do alike. With two servers, the devices take turns between them.
class Contract : public testing::TestWithParam<Backend> {
protected:
    using enum CloudErrorCode;
    static constexpr std::optional<CloudErrorCode> Success{};

    Contract();
    ~Contract() override;

    // Starts the game on a device; a name that was used before finds its data folder as it was left.
    TestDevice& Start(const std::string& name);
    // A new device with a new guest signed in.
    TestDevice& NewPlayer();

    // Writes as an operator.
    void Put(const std::string& path, ValueMap fields);
    // Reads as an operator, in one transaction.
    void Inspect(const std::function<void(Database&)>& reading);

    TemporaryFolder folder;

private:
    std::optional<PostgresCluster> cluster;
    std::list<ServerProcess> servers;
    std::optional<Database> database;
    std::map<std::string, std::string> urlOfDevice;
    std::list<TestDevice> devices;
};

} // namespace tessivar
