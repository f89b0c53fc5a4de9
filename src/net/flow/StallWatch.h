#pragma once

#include <optional>

#include "net/state/BattleState.h"

namespace tessivar {

class BattleMatch;

// On the peer that follows the authority, ends a match in which nothing has moved for longer than an honest
// authority ever lets pass: the phase's own time limit, and then as long again as a resolution may take; or
// whose authority leaves a surrender unanswered. It ends as a broken link does, with no result, since from
// here a stuck master and a broken one look alike.
class StallWatch {
public:
    // Beyond the phase's time limit: the resolution of the last move, and the queue that ends a turn.
    static constexpr double ResolutionAllowanceSeconds = 30;
    // An honest authority ends the match as soon as the surrender reaches it.
    static constexpr double SurrenderAnswerSeconds = 5;

    explicit StallWatch(BattleMatch& match) : match(match) {}

    void Tick();
    void NoteSurrenderAsked();
    // How long the current phase may stand still.
    double LimitSeconds() const;

private:
    // What a player sees move: the phase, the turn, the seats' progress, the boards, bases, hands and energy.
    static BattleState Progress(const BattleState& state);

    BattleMatch& match;
    std::optional<BattleState> last;
    double since = 0;
    std::optional<double> surrenderAskedAt;
};

} // namespace tessivar
