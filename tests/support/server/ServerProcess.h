#pragma once

#include "platform/cloud/socket/ServerUrl.h"
#include "support/server/ChildProcess.h"

namespace tessivar {

// The path of this build's `tessivar-server`.
std::string ServerProgram();

// A real server on the loopback interface, listening when the constructor returns.
class ServerProcess : public ChildProcess {
public:
    // Port 0 takes any that is free. `options` go to `serve`, such as its limits.
    explicit ServerProcess(const std::string& database, std::uint16_t port = 0,
                           const std::vector<std::string>& options = {});

    const ServerUrl url;
};

} // namespace tessivar
