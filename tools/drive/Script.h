#pragma once

#include <iosfwd>
#include <string>

namespace tessivar {

class Drive;

// Runs a script's commands one by one. The first failure throws `PilotError` with the script's line.
// `include` finds files from the folder of `name`.
void RunScript(Drive& drive, std::istream& script, const std::string& name);

// One line for each command, for --help.
std::string DescribeCommands();

} // namespace tessivar
