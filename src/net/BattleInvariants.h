#pragma once

#include <optional>
#include <string>

namespace tessivar {

class BattleMatch;

// What must be true of one side of a match on its authority after every action that it resolves: sound
// cells, attacks and energy within their limits, a base with hit points of 0 or more, and a hand count that
// is the hand's. Until the queue has drained, a fallen unit may still wait for its cell to be cleared. Gives
// the first breach.
std::optional<std::string> FindBrokenInvariant(const BattleMatch& match, int side, bool hasDrained = true);

// In debug builds, stops the program at the first breach on either side, naming it; in release builds it is
// nothing.
#ifdef NDEBUG
inline void AssertBattleInvariants(const BattleMatch&, bool) {}
#else
void AssertBattleInvariants(const BattleMatch& match, bool hasDrained);
#endif

} // namespace tessivar
