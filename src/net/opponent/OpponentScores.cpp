/*
 * Rates attack targets, cards, placements, spell targets and whole boards as plain numbers for the
 * computer opponent. Cards and placements are rated by strategy first, and by the deck's element
 * when the strategy has no case of its own. Skill scales most of the tactical bonuses, so a weak
 * opponent goes mainly by cost and by simple position. The profile is held by non-const reference
 * because asking for the strategy or element may detect and store it, even from a const method
 * here. The skill is read directly, so it has to be detected before any scoring.
 */
#include "net/opponent/OpponentScores.h"

#include "content/cards/CardDef.h"
#include "content/cards/UnitContent.h"
#include "net/board/ScanOrder.h"

namespace tessivar {
namespace {

using enum AIStrategyType;

// An ordinary function, so the bonus is computed even when the condition is false.
constexpr float If(bool condition, float bonus) {
    return condition ? bonus : 0.f;
}

} // namespace

// Gathers what the card formulas ask about, so that they read as sums. Members are initialised in
// the order they are declared, and later ones use earlier ones: the keyword flags need `unit`, and
// `damageSpell` needs `damage`. It refers to the card definition, which must outlive it.
struct OpponentScores::CardFacts {
    const CardDef& def;
    float cost = static_cast<float>(def.cost);
    int unit = def.SummonUnitType();
    bool taunt = UnitContent::HasTaunt(unit);
    bool charge = UnitContent::HasCharge(unit);
    bool testament = UnitContent::HasTestament(unit);
    bool damage = Has(EffectType::Damage);
    bool damageSpell = damage && def.IsSpellCard();
    bool buff = Has(EffectType::BuffAtk) || Has(EffectType::BuffBoth);

    bool Has(EffectType type) const { return def.HasEffectType(type); }
    bool ReactsTo(EffectTrigger trigger) const { return UnitContent::HasTrigger(unit, trigger); }
};

// A kill adds 100, which is meant to outweigh the style's preferences. For Aggro with attack 3
// against a 3/2 unit without taunt: 9 for the threat, 6 for removing it and 100 for the kill make
// 115, and a sharp opponent adds 8 for the trade, giving 123.
float OpponentScores::ScoreAttackTarget(const BoardCell& target, int attack) const {
    const bool kills = target.hp <= attack;
    const float threat = target.atk;
    const float frailty = 20.f - target.hp;
    const float byStrategy = [&] {
        switch (profile.DetectAIStrategy()) {
        case Aggro: return 3 * threat + If(kills, 2 * threat);
        case Midrange:
        case Flexible: return 2 * threat + 1.5f * frailty;
        case Control: return frailty + 2.5f * threat;
        case Buff: return 2.5f * frailty;
        case Engine: return 2.5f * threat + If(UnitContent::HasCharge(target.unitType), 5);
        case HighValue: return frailty + 2 * threat + If(kills && threat >= 3, 10);
        case Combo: return 2 * frailty + threat;
        // Ramp and Basic end here and look for the unit with the fewest hit points.
        default: return 2 * frailty;
        }
    }();
    return If(kills, 100) + byStrategy + If(UnitContent::HasTaunt(target.unitType), 5) +
           If(profile.IsSharp(), ScoreTradeEfficiency(target, attack));
}

// Compares attack values only; the attacker's hit points play no part. Without a kill the score is
// the attack less 3. A kill on a weaker hitter scores 20. Otherwise it grows with the threat
// removed: attack 4 killing a unit of attack 4 scores 8, and one of attack 7 scores 14.
float OpponentScores::ScoreTradeEfficiency(const BoardCell& target, int attack) {
    if (target.hp > attack) return static_cast<float>(attack - 3);
    return target.atk < attack ? 20.f : static_cast<float>(2 * (target.atk - attack) + 8);
}

float OpponentScores::ScoreCardPriority(const CardDef& def, int energy) const {
    const CardFacts card{def};
    float score = ScoreCardByStrategy(card, energy);
    // Damage to all is worth more the more enemies it meets: three of them add 4.5 at skill 1, a
    // single one adds nothing. With no enemy the card loses 10 at every skill, since it would be
    // wasted.
    if (card.damage && def.GetTargetingMode() == TargetingMode::All) {
        const int enemies = CountAllUnits(HUMAN_SIDE);
        score += If(enemies >= 2, profile.skill * static_cast<float>(enemies) * 1.5f) - If(enemies == 0, 10);
    }
    const int spare = energy - def.cost;
    // A sharp opponent favours cards that leave little energy over: 3 points for none, 1.5 for one
    // or two.
    return score + If(profile.IsSharp(), If(spare == 0, 3) + If(spare == 1 || spare == 2, 1.5f));
}

// At skill 0 most styles fall back to the bare cost, so the dearest card leads. For Aggro at skill
// 1, a charge unit of cost 2 scores 2 + 4 + 2.5 = 8.5 and beats a plain card of cost 6, which
// scores 6.5.
float OpponentScores::ScoreCardByStrategy(const CardFacts& card, int energy) const {
    const float s = profile.skill;
    const float cost = card.cost;
    switch (profile.DetectAIStrategy()) {
    case Aggro: return cost + s * (If(card.charge, 4) + If(card.damageSpell, 3) + 0.5f * (7 - cost));
    case Midrange: return cost + s * (If(card.testament, 1.5f) + If(card.taunt, 1.5f) + If(card.damage, 1));
    case Control:
        return cost + s * (If(card.taunt, 5) + If(card.damageSpell, 3) + If(card.Has(EffectType::Heal), 3) +
                           0.3f * cost);
    // The preference turns round at 5 energy. At skill 1, costs 2 and 6 score 5 and 1 before that,
    // but 2.4 and 7.2 from then on.
    case Ramp: return (energy < 5 ? (1 - s) * cost + s * (7 - cost) : 1.2f * s * cost) + If(card.buff, 2 * s);
    case Buff:
        return cost + s * (If(card.ReactsTo(EffectTrigger::OnAllyPlayed), 4) + If(card.buff, 3) +
                           If(card.taunt, 2) + If(card.charge, 1.5f));
    case Engine:
        return cost + s * (If(card.Has(EffectType::SummonToken), 4) + If(card.testament, 3) +
                           If(card.ReactsTo(EffectTrigger::OnAllyDeath), 3) + If(card.taunt, 2));
    // The whole sum is scaled by skill, so at skill 0 every card ties at 0 here.
    case HighValue: return s * (1.5f * cost + If(cost >= 5, 3) + If(cost >= 7, 2));
    case Flexible: return cost + s * (If(card.charge, 2) + If(card.damage, 1.5f) + If(card.taunt, 1.5f));
    case Combo:
        return cost + s * (If(card.testament, 4) + If(card.Has(EffectType::SummonFromDiscard), 5) +
                           If(card.Has(EffectType::SearchDeck), 3));
    // DetectAIStrategy turns a Basic from the context into another style, so Basic arrives here by
    // way of a campaign stage.
    default: return ScoreCardByElement(card);
    }
}

float OpponentScores::ScoreCardByElement(const CardFacts& card) const {
    const float s = profile.skill;
    const float cost = card.cost;
    switch (profile.DetectAIDeckElement()) {
    case Element::Light:
        return cost + s * (If(card.ReactsTo(EffectTrigger::OnAllyPlayed), 3) + If(card.charge, 1.5f));
    case Element::Dark:
        return cost + s * (If(card.testament, 1.5f) + If(UnitContent::HasStealth(card.unit), 1));
    case Element::Water: return cost + s * (If(card.taunt, 4) + If(card.Has(EffectType::Heal), 1.5f));
    case Element::Fire: return cost + s * (If(card.damageSpell, 2) + If(card.charge, 1.5f));
    // Cheap cards lead as skill rises: at skill 1, cost 2 scores 6.4 and cost 8 scores 1.6 before
    // the buff bonus.
    case Element::Nature: return (1 - s) * cost + s * (0.8f * (10 - cost) + If(card.buff, 2));
    default: return cost;
    }
}

float OpponentScores::ScorePlacement(int cell, int unitType) const {
    const int rowMates = CountAlliesInRow(ToRow(cell));
    // Cover keeps a weight of 0.3 even at skill 0, where the strategy's own part vanishes.
    const float coverWeight = 0.3f + 0.7f * profile.skill;
    // An empty row is preferred and a row with two or more allies is marked down, which spreads
    // units out. The small bonus for the middle row mostly settles near ties.
    return profile.skill * ScorePlacementByStrategy(cell, unitType) +
           coverWeight * ScoreCover(cell, UnitContent::HasTaunt(unitType)) + If(rowMates == 0, 1.5f) -
           If(rowMates >= 2, 1) + If(ToRow(cell) == BoardRows / 2, 0.3f);
}

// At full skill. The higher columns are the front: a taunt unit guards the column below its own.
float OpponentScores::ScorePlacementByStrategy(int cell, int unitType) const {
    const bool isTaunt = UnitContent::HasTaunt(unitType);
    const auto front = static_cast<float>(ToCol(cell));
    const float back = BoardCols - 1 - front;
    switch (profile.DetectAIStrategy()) {
    case Aggro: return 2 * front;
    case Midrange:
    case Flexible: return front;
    case Control: return isTaunt ? 3 * front : 1.5f * back;
    case Ramp: return 2 + If(!HasAllyInRow(ToRow(cell)), 2);
    // The 4 points belong to the second branch only, so a taunt unit gets nothing for standing
    // behind another.
    case Buff: return isTaunt ? 2 * front : 0.8f * back + If(IsBehindTaunt(cell), 4);
    case Engine: return 0.5f * back + 2 * static_cast<float>(CountAdjacentAllies(cell));
    case HighValue: return 1.5f * back;
    case Combo: return UnitContent::HasTestament(unitType) ? 2 * front : back;
    default: return ScorePlacementByElement(cell, isTaunt);
    }
}

float OpponentScores::ScorePlacementByElement(int cell, bool isTaunt) const {
    const auto col = static_cast<float>(ToCol(cell));
    switch (profile.DetectAIDeckElement()) {
    case Element::Light: return 0.8f * (2 - col);
    case Element::Dark: return 2 - col;
    case Element::Water: return isTaunt ? 2 * col : 1.5f * (3 - col);
    case Element::Fire: return 1.5f * col;
    case Element::Nature: return 2 + If(!HasAllyInRow(ToRow(cell)), 2);
    default: return col;
    }
}

// A taunt unit wants someone to guard and a row of its own; any other unit wants a guard.
float OpponentScores::ScoreCover(int cell, bool isTaunt) const {
    if (!isTaunt) return If(IsBehindTaunt(cell), 5) + If(rules.IsCellProtectedByTaunt(AI_SIDE, cell), 3);
    float score = If(ToCol(cell) > 0, rules.IsOccupied(AI_SIDE, cell - 1) ? 5 : 1.5f);
    // Each other taunt unit in the row costs 2, so that guards are shared out among the rows.
    for (const int other : EnumerateRowFrontToBack(AI_SIDE, ToRow(cell)))
        score -= If(other != cell && rules.IsCellTaunt(AI_SIDE, other), 2);
    return score;
}

// Fire aims at strong attackers, other elements at units with few hit points. A 4/5 unit scores 17
// for Fire and a 2/2 unit 14; for the others it is 34 against 38.
float OpponentScores::ScoreSpellTarget(const BoardCell& target) const {
    const int score = profile.DetectAIDeckElement() == Element::Fire ? 3 * target.atk + (10 - target.hp)
                                                                     : 2 * (20 - target.hp) + target.atk;
    return static_cast<float>(score) + If(UnitContent::HasTaunt(target.unitType), 3);
}

float OpponentScores::ScoreBuffTarget(const BoardCell& ally) {
    return static_cast<float>(2 * ally.atk + ally.hp) + If(UnitContent::HasTaunt(ally.unitType), 3);
}

// Half the difference in base hit points plus the difference in unit worth. Bases at 20 and 16
// give 2, and an own 2/3 unit without taunt adds 6. The cast comes before the division, so an odd
// difference keeps its half.
float OpponentScores::EvaluateBoard(const BattleState& state) const {
    const auto worth = [](const BoardCell& unit) { return If(unit.IsOccupied(), 1.5f * unit.atk + unit.hp); };
    float balance = static_cast<float>(GetAIBaseHp(state) - GetEnemyBaseHp(state)) / 2;
    for (int cell = 0; cell < CellCount; ++cell)
        balance += worth(state.board[AI_SIDE][cell]) + If(rules.IsCellTaunt(AI_SIDE, cell), 2) -
                   worth(state.board[HUMAN_SIDE][cell]);
    return balance;
}

bool OpponentScores::IsBehindTaunt(int cell) const {
    return ToCol(cell) < BoardCols - 1 && rules.IsCellTaunt(AI_SIDE, cell + 1);
}

int OpponentScores::CountAllUnits(int side) const {
    int units = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        units += rules.IsOccupied(side, cell);
    return units;
}

int OpponentScores::CountAlliesInRow(int row) const {
    int allies = 0;
    for (int col = 0; col < BoardCols; ++col)
        allies += rules.IsOccupied(AI_SIDE, ToIndex(row, col));
    return allies;
}

// Counts the four direct neighbours, not the diagonals. The bounds are tested before the index is
// formed, so a cell at the edge does not pick up one from another row.
int OpponentScores::CountAdjacentAllies(int cell) const {
    const auto isAlly = [&](int row, int col) {
        return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols &&
               rules.IsOccupied(AI_SIDE, ToIndex(row, col));
    };
    const int row = ToRow(cell);
    const int col = ToCol(cell);
    return isAlly(row - 1, col) + isAlly(row + 1, col) + isAlly(row, col - 1) + isAlly(row, col + 1);
}

} // namespace tessivar
