#pragma once

#include "net/board/AttackRules.h"
#include "net/opponent/OpponentProfile.h"

namespace tessivar {

struct CardDef;

// What the computer opponent thinks a move is worth, before any noise. Scores of different kinds are never
// compared with each other.
class OpponentScores {
public:
    OpponentScores(OpponentProfile& profile, const AttackRules& rules) : profile(profile), rules(rules) {}

    float ScoreAttackTarget(const BoardCell& target, int attack) const;
    static float ScoreTradeEfficiency(const BoardCell& target, int attack);
    float ScoreCardPriority(const CardDef& def, int energy) const;
    float ScorePlacement(int cell, int unitType) const;
    float ScoreSpellTarget(const BoardCell& target) const;
    static float ScoreBuffTarget(const BoardCell& ally);

    // The material balance, in the computer's favour.
    float EvaluateBoard(const BattleState& state) const;
    int CountAllUnits(int side) const;

private:
    struct CardFacts;

    float ScoreCardByStrategy(const CardFacts& card, int energy) const;
    float ScoreCardByElement(const CardFacts& card) const;
    float ScorePlacementByStrategy(int cell, int unitType) const;
    float ScorePlacementByElement(int cell, bool isTaunt) const;
    float ScoreCover(int cell, bool isTaunt) const;

    bool IsBehindTaunt(int cell) const;
    bool HasAllyInRow(int row) const { return rules.HasUnitInRow(AI_SIDE, row); }
    int CountAlliesInRow(int row) const;
    int CountAdjacentAllies(int cell) const;

    OpponentProfile& profile;
    const AttackRules& rules;
};

} // namespace tessivar
