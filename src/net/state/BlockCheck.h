#pragma once

#include <string>

namespace tessivar {

class SessionRunner;
struct BattleState;

// Why a block from the authority is none that an honest one writes, or the empty text when it could be: each
// player word names a player of the session or nobody, the two seats are not the same player, the phase is
// one of the match's and each side word is a side or none. Only what would lead the other peer astray is
// checked; a block within these rules may still be wrong, and the other peer then simply shows it.
std::string ProblemWithBlock(const BattleState& state, const SessionRunner& runner);

} // namespace tessivar
