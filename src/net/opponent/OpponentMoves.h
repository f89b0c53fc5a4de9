#pragma once

#include "content/effects/EffectTypes.h"
#include "net/opponent/OpponentScores.h"
#include "net/opponent/Shortlist.h"

namespace tessivar {

class BattleMatch;
class Random;

// Chooses and makes one move of the computer opponent. Each `Try` answers false, and changes nothing, when it
// finds no such move.
class OpponentMoves {
public:
    OpponentMoves(BattleMatch& match, OpponentProfile& profile);

    bool TryAIAttack();
    bool TryAIPlayCard();

    // For the tutorial: that card, at that cell unless it is taken; or else the cheapest summon in hand.
    bool TryExecuteScriptedSummon(CardId card, int scriptedCell);
    bool TryAISummonOnly();

    // The ready units could destroy the enemy base this turn, and the opponent is good enough to see it.
    bool CheckLethal() const;
    bool IsSpellPlayable(const CardDef& def) const;

private:
    struct Target {
        int side = HUMAN_SIDE;
        int index = TargetIndexNone;
    };

    bool CanHitBase(int attacker) const;
    bool TryAttackWith(int attacker);
    int ChooseAttackTarget(int attacker, const AttackTargets& targets);

    bool IsAffordableSummon(const CardDef& def) const;
    bool ExecuteAISummon(const CardDef& def, int slot);
    bool ExecuteAISpell(const CardDef& def, int slot);
    void PlayCardForAI(const CardDef& def, int summonCell, int slot, Target target);

    Target ChooseTarget(TargetFilter filter);
    int FindBestPlacementCell(int unitType);
    // Among the best `poolSize` of the cells that the last placement scored.
    int WeightedSelectPlacement(int poolSize);
    int FindBestSpellTarget();
    int FindBestBuffTarget();
    float Noise(float width);

    BattleMatch& match;
    OpponentProfile& profile;
    OpponentScores scores;
    Random& random;
    Shortlist placementCandidates;
};

} // namespace tessivar
