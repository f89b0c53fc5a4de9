/*
 * Creates a database in a temporary folder with initdb, then runs the server on it as a child
 * process. The data stays until the object goes, so Start after Stop finds it again. Both programs
 * run as the user that ClusterUser picks.
 */
#include "support/server/PostgresCluster.h"

#include <csignal>
#include <filesystem>
#include <unistd.h>

namespace tessivar {
namespace {

// PostgreSQL refuses to run as root.
uid_t ClusterUser() {
    constexpr uid_t Nobody = 65534;
    // ChildProcess takes 0 to mean no change of user.
    return ::geteuid() == 0 ? Nobody : 0;
}

// Debian keeps the server's programs off the search path.
std::string Program(const std::string& name) {
    std::error_code none;
    // If the folder is missing, the error code makes the loop empty, and the bare name is left to
    // execvp's search path.
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", none))
        if (const auto path = version.path() / "bin" / name; exists(path)) return path;
    return name;
}

} // namespace

PostgresCluster::PostgresCluster(LockLimits limits) : limits(limits) {
    // mkdtemp opens the folder to its owner alone, so the other user must own it before initdb can
    // write there.
    if (ClusterUser() != 0 && ::chown(folder.Path().c_str(), ClusterUser(), ClusterUser()) != 0)
        throw std::runtime_error("Cannot hand over " + folder.Path());
    ChildProcess initdb({Program("initdb"), "--no-sync", "--no-locale", "--auth=trust", "--username=tessivar",
                         folder / "data"},
                        ClusterUser());
    if (initdb.Wait() != 0)
        throw std::runtime_error("initdb failed; is PostgreSQL installed?\n" + initdb.output);
    Start();
}

std::string PostgresCluster::Url() const {
    return "postgresql:///postgres?user=tessivar&host=" + folder.Path();
}

// Failed statements are not logged, or collisions would fill the pipe that nobody reads.
void PostgresCluster::Start() {
    std::vector<std::string> words{
        Program("postgres"),     "-D", folder / "data", "-k", folder.Path(), "--listen_addresses=",
        "--log_min_messages=log"};
    if (limits == LockLimits::ForSeveralServers)
        words.insert(words.end(),
                     {"-c", "max_pred_locks_per_transaction=4096", "-c", "max_pred_locks_per_relation=100000",
                      "-c", "max_pred_locks_per_page=10000"});
    process.emplace(words, ClusterUser());
    // Once Start returns, clients can connect.
    process->AwaitLine("ready to accept connections");
}

void PostgresCluster::Stop() {
    if (!process) return;
    // PostgreSQL takes SIGINT as a fast shutdown, which ends open sessions; SIGTERM would wait for
    // the clients to leave.
    process->Signal(SIGINT);
    process->Wait();
    process.reset();
}

} // namespace tessivar
