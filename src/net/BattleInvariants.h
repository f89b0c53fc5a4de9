#pragma once

#include <optional>
#include <string>

namespace tessivar {

class BattleMatch;

// What must be true of one side of a match on its authority whenever the action queue has drained: sound
// cells, attacks and energy within their limits, a standing base or an ended match, and a hand count that is
// the hand's. Gives the first breach.
std::optional<std::string> FindBrokenInvariant(const BattleMatch& match, int side);

// In debug builds, stops the program at the first breach on either side, naming it; release builds leave
// this out.
void AssertBattleInvariants(const BattleMatch& match);

} // namespace tessivar
