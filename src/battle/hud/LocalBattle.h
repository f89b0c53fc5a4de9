#pragma once

#include "actionqueue/BattleViews.h"
#include "net/state/GamePhase.h"

namespace tessivar {

class BattleNetGameManager;
class BattleStateManager;
class BoardWorldView;

// The running battle as every part of the HUD asks about it. It holds no state.
struct LocalBattle {
    // Null unless the battle is spawned. A broken session ends that at once, so ask again after each wait.
    static BattleNetGameManager* Manager();
    // The battle scene always has one.
    static BattleStateManager& Input();
    // Null until the boards are bound.
    static BoardWorldView* Board(BoardSide side);

    // `Loading` without a battle.
    static GamePhase Phase();
    // From the first turn until the match ends.
    static bool IsPlaying();
    // Whether the player may make a move now: it is their turn, and nothing is resolving or moving.
    static bool CanProcessInput();

    // The battle's number for the side that a board shows.
    static int SideOf(BoardSide side);
    static bool IsClient();
    // Does nothing on the peer that deals.
    static void RequestHandIfClient();
};

} // namespace tessivar
