/*
 * Picks a move by scoring what is visible at this moment, without looking ahead. A lethal attack
 * goes first, then the best card, then the best attack, and when nothing scores above zero the
 * default move ends the turn. Gains and losses of units are measured on one scale, from the acting
 * player's side, so that harm to an enemy and help to a friend both come out positive. The
 * function returns a single move, so the caller asks again after each one and the scores are
 * worked out afresh.
 */
#include "content/effects/PatternResolver.h"
#include "support/net/Autoplayer.h"
#include "support/net/PlayerView.h"

namespace tessivar {
namespace {

constexpr int DearestOpeningCard = 4;

// The move with the highest score so far; one that gains nothing never counts.
struct Best {
    void Offer(const Move& candidate, int candidateScore) {
        // A tie keeps the earlier candidate, so slots and cells with lower numbers win among
        // equals. Starting from 0 is what leaves the default EndTurn in place when no candidate
        // gains.
        if (candidateScore <= score) return;
        move = candidate;
        score = candidateScore;
    }

    Move move;
    int score = 0;
};

// A unit with 3 attack and 2 hp is worth 2 + 6 + 2 = 10; the fixed 2 gives even a unit without
// attack some value beyond its hp.
int Worth(const BoardCell& unit) {
    return unit.IsOccupied() ? 2 + 2 * unit.atk + unit.hp : 0;
}

// Killing counts the whole unit, anything less only the damage dealt: for that 3/2 unit, 1 damage
// costs 1 but 2 damage costs 10. Damage beyond its hp adds nothing.
int LossFromDamage(const BoardCell& unit, int damage) {
    return damage >= unit.hp ? Worth(unit) : damage;
}

// What the unit's owner gains from the effect; negative for harm.
int GainFor(const BoardCell& unit, const CardEffectEntry& effect) {
    using enum EffectType;
    if (!unit.IsOccupied()) return 0;
    const int missingHp = std::max(0, unit.maxHp - unit.hp);
    switch (effect.type) {
    case Damage: return -LossFromDamage(unit, effect.value);
    case Kill: return -Worth(unit);
    case Bounce:
    case Transform: return -Worth(unit) / 2;
    // Silencing costs the owner more when the unit stands above its printed hp or attack, since
    // there is a gain to lose.
    case Silence:
        return unit.hp > UnitContent::GetMaxHp(unit.unitType) || unit.atk > UnitContent::GetAtk(unit.unitType)
                   ? -3
                   : -1;
    case DebuffAtk:
    case DebuffHp:
    case DebuffBoth: return -1 - unit.atk;
    case Heal: return std::min(effect.value, missingHp);
    case FullHeal: return missingHp;
    default: return 1 + Worth(unit) / 3;
    }
}

// GainFor speaks for the unit's owner, so the sign is turned for the enemy's board.
int GainAt(const PlayerView& view, const CardEffectEntry& effect, int side, int cell) {
    const int gain = GainFor(view.state.board[side][cell], effect);
    return side == view.side ? gain : -gain;
}

bool TargetsUnits(TargetFilter filter) {
    return filter == TargetFilter::AllyUnit || filter == TargetFilter::EnemyUnit ||
           filter == TargetFilter::AnyUnit;
}

// A negative origin is a base and counts the effect's value. Otherwise the pattern is laid around
// the origin on the aimed side alone, and the gains of the cells it covers are added up, so
// friends hit along the way lower the sum.
int GainOfAiming(const PlayerView& view, const CardEffectEntry& effect, int side, int origin) {
    if (origin < 0) return effect.value;
    if (effect.targetFilter == TargetFilter::AllyEmpty) return 1;
    std::array<bool, CellCount> isHit{};
    PatternResolver::FillMask(origin, effect.pattern, BoardCols, BoardRows, isHit);
    int gain = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        if (isHit[cell]) gain += GainAt(view, effect, side, cell);
    return gain;
}

// An effect on the boards is worth what it does to them; any other, such as a draw, is simply welcome.
int GainOfUnaimed(const PlayerView& view, const CardEffectEntry& effect) {
    if (!TargetsUnits(effect.targetFilter)) return 1;
    int gain = 0;
    for (const int side : BothSides) {
        // Skip the board the filter excludes. AnyUnit excludes neither, so an effect on everyone
        // is worth the enemy's loss less our own.
        if (effect.targetFilter == (side == view.side ? TargetFilter::EnemyUnit : TargetFilter::AllyUnit))
            continue;
        for (int cell = 0; cell < CellCount; ++cell)
            gain += GainAt(view, effect, side, cell);
    }
    return gain;
}

// Block an enemy's open row first; with none to block, take a row from which the base can be hit.
int ChooseSummonCell(const PlayerView& view, int unitType) {
    const auto& rules = view.rules;
    // Starting far below zero lets a free cell with score 0 still be chosen. On a full board
    // nothing is offered and the cell stays -1.
    Best best{.score = -1000};
    for (int cell = 0; cell < CellCount; ++cell) {
        if (rules.IsOccupied(view.side, cell)) continue;
        int threat = 0;
        for (const int other : EnumerateRowFrontToBack(view.enemy, ToRow(cell)))
            if (rules.IsOccupied(view.enemy, other)) threat += rules.GetCell(view.enemy, other).atk;

        // An empty row facing 3 attack scores 13. Without a threat, a row we already stand in
        // scores 2 and an empty one 1; a row that is threatened but already held scores 0.
        int score = !rules.HasUnitInRow(view.side, ToRow(cell)) ? 4 * threat + 1 : threat == 0 ? 2 : 0;
        // A unit without taunt prefers a cell that a taunt covers. One with taunt prefers to stand
        // next to a friend at cell - 1, and the column check keeps that neighbour in the same row.
        if (!UnitContent::HasTaunt(unitType))
            score += rules.IsCellProtectedByTaunt(view.side, cell) ? 5 : 0;
        else if (ToCol(cell) > 0)
            score += rules.IsOccupied(view.side, cell - 1) ? 5 : 2;
        best.Offer({.cell = cell}, score);
    }
    return best.move.cell;
}

// Its score is what the card's effects gain, and at least 1 for a summon.
Best PlanCard(const PlayerView& view, int slot, const CardDef& def) {
    Move move = view.Play(slot);
    Best best;
    if (def.IsSummonCard()) move.cell = ChooseSummonCell(view, def.SummonUnitType());

    // A spell starts from 0, so an aimed one with no gainful target keeps score 0 and BestCard
    // drops it. A summon starts from the move without a target, which stays if there is nothing to
    // aim at.
    if (const auto* effect = PlayerView::SelectedEffect(def)) {
        // A summon has to name a target when there is one, even an unwelcome one.
        if (def.IsSummonCard()) best = {move, -1000};
        view.ForEachTarget(*effect, [&](int side, int cell) {
            move.targetSide = side;
            move.targetIndex = cell;
            best.Offer(move, GainOfAiming(view, *effect, side, cell));
        });
    } else {
        best.move = move;
        for (const auto& unaimed : def.effects)
            best.score += GainOfUnaimed(view, unaimed);
    }
    if (def.IsSummonCard()) best.score = std::max(best.score, 1);
    return best;
}

Best BestCard(const PlayerView& view) {
    Best best;
    for (int slot = 0; slot < MaxHandSize; ++slot) {
        const auto* def = view.PlayableCard(slot);
        if (!def) continue;
        const Best plan = PlanCard(view, slot, *def);
        // Cost dominates: a summon of cost 3 with plan score 1 gets 43 and beats a spell of cost 4
        // with the same plan, at 41.
        if (plan.score > 0)
            best.Offer(plan.move, 10 * def->cost + (def->IsSummonCard() ? 12 : 0) + plan.score);
    }
    return best;
}

Best BestAttack(const PlayerView& view) {
    Best best;
    for (int cell = 0; cell < CellCount; ++cell) {
        const auto& attacker = view.state.board[view.side][cell];
        const auto targets = view.rules.GetValidAttackTargets(view.side, cell);
        if (attacker.atk == 0) continue;
        if (targets.canAttackBase) best.Offer(view.Attack(cell, -1), 2 * attacker.atk);
        for (int target = 0; target < CellCount; ++target) {
            if (!targets.cells[target]) continue;
            const auto& defender = view.state.board[view.enemy][target];
            // A 3/4 attacker that kills a 2/3 defender gains 1 + 9 - 2 = 8, more than the 6 for
            // hitting the base. A 3/2 attacker dies in the same trade and gains 1 + 9 - 10 = 0, so
            // that trade is never chosen.
            best.Offer(view.Attack(cell, target),
                       1 + LossFromDamage(defender, attacker.atk) - LossFromDamage(attacker, defender.atk));
        }
    }
    return best;
}

// -1 unless the units that can reach the base would destroy it.
int FindLethalAttacker(const PlayerView& view) {
    int attacker = -1;
    int damage = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!view.rules.GetValidAttackTargets(view.side, cell).canAttackBase) continue;
        attacker = cell;
        damage += view.state.board[view.side][cell].atk;
    }
    return damage >= view.state.baseHp[view.enemy] ? attacker : -1;
}

} // namespace

Move ChooseGreedyMove(const BattleNetGameManager& battle) {
    const PlayerView view(battle);
    if (const int attacker = FindLethalAttacker(view); attacker >= 0) return view.Attack(attacker, -1);
    const Best card = BestCard(view);
    return card.score > 0 ? card.move : BestAttack(view).move;
}

std::vector<std::uint8_t> ChooseGreedyMulligan(const BattleNetGameManager& battle) {
    const PlayerView view(battle);
    std::vector<std::uint8_t> slots;
    for (std::uint8_t slot = 0; slot < MaxHandSize; ++slot)
        if (CardContent::Get(view.hand[slot]).cost > DearestOpeningCard) slots.push_back(slot);
    return slots;
}

} // namespace tessivar
