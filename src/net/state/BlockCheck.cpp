/*
 * Tests the player words, the seats, the phase and the side words in that order and returns a text
 * for the first one that breaks a rule, so a block with several faults reports just one.
 */
#include "net/state/BlockCheck.h"

#include "net/state/BattleState.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Format.h"

#include <initializer_list>
#include <utility>

namespace tessivar {

std::string ProblemWithBlock(const BattleState& state, const SessionRunner& runner) {
    const std::initializer_list<std::pair<const char*, PlayerRef>> players{
        {"seat 0", state.player[0]},
        {"seat 1", state.player[1]},
        {"the active player", state.activePlayer},
        {"the winner", state.winner},
        {"the last turn's player", state.lastTurnPlayer}};
    for (const auto& [name, player] : players)
        if (!player.IsNone() && player != runner.LocalPlayer() && !runner.IsOtherPeer(player))
            return Format("{0} {1}, who is not in the session", name, player);
    // Two empty seats also compare equal, so nobody is ruled out first.
    if (!state.player[0].IsNone() && state.player[0] == state.player[1])
        return Format("{0} in both seats", state.player[0]);
    // Word casts any bits to a phase, so 6, one past Ended, gets this far.
    if (state.currentPhase.Get() > GamePhase::Ended)
        return Format("phase {0}", static_cast<int>(state.currentPhase.Get()));
    // -1 passes: it is the initial value of both words.
    for (const auto& [name, side] : {std::pair{"the turn's side", state.currentTurnSide},
                                     std::pair{"the first player's side", state.firstPlayerSide}})
        if (side < -1 || side >= SideCount) return Format("{0} {1}", name, side);
    return {};
}

} // namespace tessivar
