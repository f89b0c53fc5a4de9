/*
 * Runs script steps in a game held by the caller and server commands as a child process, whose
 * non-zero exit fails the calling test.
 */
#include "RealGame.h"

#include <sstream>

#include <gtest/gtest.h>

#include "drive/Drive.h"
#include "drive/Script.h"
#include "support/server/ServerProcess.h"

namespace tessivar {

void RunSteps(Drive& drive, const std::string& commands) {
    std::istringstream script(commands);
    RunScript(drive, script, "tests/journeys/lobby/inline");
}

std::string Operate(const std::string& database, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ServerProgram());
    // The option goes behind the command word, so `list sessions` becomes program, list,
    // --database, path, sessions.
    arguments.insert(arguments.begin() + 2, {"--database", database});
    ChildProcess command(arguments);
    EXPECT_EQ(command.Wait(), 0) << command.output;
    return command.output;
}

} // namespace tessivar
