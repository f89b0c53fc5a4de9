#pragma once

#include "platform/realtime/PlayerRef.h"

namespace tessivar {

class BattleMatch;

// Checks attack orders and hands them to the queue, and attacks for the players where the mode does so.
class Combat {
public:
    explicit Combat(BattleMatch& match);

    void RequestAttack(int attackerIndex, int targetIndex);

    // In speed mode, sends every unit that is still ready down its own row.
    void AutoAttackIdleUnits(int attackerSide);

    // In `AttackMode::Auto`, the side's units all hit the front of their rows at once: without the queue, so
    // with no counterattack and no triggers.
    void ProcessCombatByMode(int attackerSide);

private:
    void HandleAttack(PlayerRef sender, int attackerIndex, int targetIndex);
    bool CheckAttacker(PlayerRef sender, int attackerIndex) const;
    bool CheckTarget(int side, int attackerIndex, int targetIndex) const;
    bool AutoAttack(int side, int attackerIndex);
    void ResolveCombat_RowCol(int attackerSide);

    BattleMatch& match;
};

} // namespace tessivar
