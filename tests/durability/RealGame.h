#pragma once

#include <string>
#include <vector>

namespace tessivar {

class Drive;

// Runs journey steps in the game, as the lobby's journeys do.
void RunSteps(Drive& drive, const std::string& commands);

// Runs `tessivar-server` on the database, as an operator would, and gives what it printed.
std::string Operate(const std::string& database, std::vector<std::string> arguments);

} // namespace tessivar
