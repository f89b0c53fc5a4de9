#include "support/server/ServerProcess.h"

#include <filesystem>

namespace tessivar {

std::string ServerProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "bin/tessivar-server";
}

ServerProcess::ServerProcess(const std::string& database, std::uint16_t port)
    : ChildProcess({ServerProgram(), "serve", "--database", database, "--listen",
                    "127.0.0.1:" + std::to_string(port)}),
      url(ServerUrl::Parse(AwaitLine("Listening on "))) {}

} // namespace tessivar
