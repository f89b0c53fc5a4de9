#pragma once

#include "actionqueue/BattleViews.h"

namespace tessivar {

// Between the boards as the local player sees them and the battle's sides 0 and 1.
struct BoardSideUtil {
    static constexpr bool IsLocal(int networkSide, int localSide) { return networkSide == localSide; }
    static constexpr bool IsEnemy(int networkSide, int localSide) { return networkSide != localSide; }

    static constexpr BoardSide FromNetworkSide(int networkSide, int localSide) {
        return IsLocal(networkSide, localSide) ? BoardSide::Local : BoardSide::Enemy;
    }
    static constexpr int ToNetworkSide(BoardSide side, int localSide) {
        return side == BoardSide::Local ? localSide : 1 - localSide;
    }
};

} // namespace tessivar
