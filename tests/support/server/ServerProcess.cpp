/*
 * Runs the server program as a child process and takes its address from the line it prints. The
 * constructor returns once that line has come, so `url` is then ready for use.
 */
#include "support/server/ServerProcess.h"

#include <filesystem>

namespace tessivar {

std::string ServerProgram() {
    // From /build/tests/unit, two steps up give /build, and so /build/bin/tessivar-server.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "bin/tessivar-server";
}

namespace {

std::vector<std::string> ServeCommand(const std::string& database, std::uint16_t port,
                                      const std::vector<std::string>& options) {
    std::vector<std::string> command{ServerProgram(), "serve",    "--database",
                                     database,        "--listen", "127.0.0.1:" + std::to_string(port)};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

} // namespace

// The base class is built first, so the program already runs when AwaitLine fills `url`.
ServerProcess::ServerProcess(const std::string& database, std::uint16_t port,
                             const std::vector<std::string>& options)
    : ChildProcess(ServeCommand(database, port, options)), url(ServerUrl::Parse(AwaitLine("Listening on "))) {
}

} // namespace tessivar
