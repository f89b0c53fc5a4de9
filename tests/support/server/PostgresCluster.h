#pragma once

#include "support/runtime/TemporaryFolder.h"
#include "support/server/ChildProcess.h"

#include <optional>

namespace tessivar {

// A throwaway PostgreSQL that listens only on a socket in its own folder. For root it runs as "nobody".
class PostgresCluster {
public:
    // The predicate lock limits: those that hosting.md gives for several servers on one database, or
    // PostgreSQL's own.
    enum class LockLimits { ForSeveralServers, Defaults };

    explicit PostgresCluster(LockLimits limits = LockLimits::ForSeveralServers);
    ~PostgresCluster() { Stop(); }

    std::string Url() const;
    // The server's main process, which starts one more for each connection.
    const ChildProcess& Process() const { return *process; }

    void Start();
    void Stop();

private:
    LockLimits limits;
    TemporaryFolder folder;
    std::optional<ChildProcess> process;
};

} // namespace tessivar
