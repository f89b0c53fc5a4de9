#pragma once

#include <string_view>

#include "platform/realtime/PlayerRef.h"

namespace tessivar {

class BattleMatch;

// Ends the match, once: when a base falls, or a player surrenders or leaves.
class MatchEnd {
public:
    explicit MatchEnd(BattleMatch& match);

    // True when a base has fallen. Both at once is a draw.
    bool CheckAndEndMatchIfNeeded();
    void EndMatchInternal(PlayerRef winner, std::string_view reason);

    void RequestSurrender();
    void OnPlayerLeft(PlayerRef leaver);

private:
    void HandleSurrender(PlayerRef sender);

    BattleMatch& match;
};

} // namespace tessivar
