/*
 * Carries out one effect on the game and records what happened in an EffectResult. Apply chooses
 * the operation by effect type: unit effects walk the resolved targets through ForEachUnit or
 * AlterUnits, while base, card and energy effects work on a side, and summons look for a free cell
 * on the caster's side. Each step changes the game through the context and updates the counters,
 * which the caller sums and later conditions read. The cast supplies the caster's side and cell,
 * the selected cell and the log.
 */
#include "content/executor/EffectApplier.h"

#include "platform/runtime/Random.h"

#include <algorithm>

namespace tessivar {
namespace {

// A cell stores attack and hit points in one byte each.
constexpr int MaxStat = 255;

// Clamps before narrowing, so 250 + 10 becomes 255 instead of wrapping round to 4. Hit points
// never go below 1 here, so a caller must remove a dying unit itself rather than pass 0.
CardEffectExecutor::IGameContext::Cell WithStats(CardEffectExecutor::IGameContext::Cell unit,
                                                 UnitStats stats) {
    unit.atk = static_cast<std::uint8_t>(std::clamp(stats.attack, 0, MaxStat));
    unit.hp = static_cast<std::uint8_t>(std::clamp(stats.hp, 1, MaxStat));
    return unit;
}

} // namespace

template <typename... Amounts>
void EffectApplier::ForEachUnit(void (EffectApplier::*step)(TargetPosition, Cell, Amounts...),
                                Amounts... amounts) {
    // Steps may add to the result's other lists, but not to targets, which is being walked here.
    for (const auto at : result.targets) {
        // The cell is read afresh for each target, so repeated picks build on each other: two hits
        // of 2 take a unit from 3 to 1 and then kill it, and a third finds the cell empty and is
        // skipped. A base gets an empty cell, so no unit step runs on it.
        const auto unit = at.IsBase() ? Cell{} : game.GetCell(at.side, at.cell);
        if (unit.unitType != 0) (this->*step)(at, unit, amounts...);
    }
}

void EffectApplier::Apply(const CardEffectEntry& effect) {
    const int value = effect.value;
    switch (effect.type) {
    case EffectType::Damage: return Damage(effect);
    case EffectType::Heal: return ForEachUnit(&EffectApplier::HealUnit, value);
    case EffectType::FullHeal: return ForEachUnit(&EffectApplier::FullHealUnit);
    case EffectType::BuffAtk:
    case EffectType::BuffHp:
    case EffectType::BuffBoth: return ForEachUnit(&EffectApplier::BuffUnit, effect.StatChange());
    case EffectType::DebuffAtk:
    case EffectType::DebuffHp:
    case EffectType::DebuffBoth: return ForEachUnit(&EffectApplier::DebuffUnit, effect.StatChange());
    case EffectType::Kill: return ForEachUnit(&EffectApplier::KillUnit);
    case EffectType::GrantKeyword: return ForEachUnit(&EffectApplier::GrantKeyword, value);
    case EffectType::Silence:
    case EffectType::Transform:
    case EffectType::Bounce: return AlterUnits(effect);
    case EffectType::DamageBase:
        // Hits the opponent unless the filter names the caster's own base. HealBase below defaults
        // the other way round, and neither looks at the resolved targets.
        return DamageBase(effect.targetFilter == TargetFilter::AllyBase ? cast.casterSide : EnemySide(),
                          value);
    case EffectType::HealBase:
        return HealBase(effect.targetFilter == TargetFilter::EnemyBase ? EnemySide() : cast.casterSide,
                        value);
    case EffectType::Draw: return Draw(value);
    case EffectType::GainEnergy: return GainEnergy(value);
    case EffectType::Summon: return SummonOnSelected(value);
    case EffectType::SummonCopy: return SummonCopy();
    case EffectType::SummonRandom: return SummonRandom(effect.searchFilter);
    case EffectType::SummonToken: return SummonTokens(value, std::max(effect.value2, 1));
    default: cast.log.Warning("Unknown effect type: {0}", effect.type);
    }
}

// The base is hit once however often it was picked. A player selects it as a cell beyond the board.
void EffectApplier::Damage(const CardEffectEntry& effect) {
    // ResolveTargets yields nothing for a cell beyond the board, so a selected base must be
    // detected from the cast: on a board of 12 cells, any selected cell from 12 up means the base.
    const bool baseSelected = effect.targetFilter == TargetFilter::EnemyUnitOrBase &&
                              effect.RequiresSelection() && cast.selectedCell >= game.CellCount();
    ForEachUnit(&EffectApplier::DamageUnit, effect.value);
    // Random picks of base, unit, base with an amount of 2 cost the base 2, not 4.
    if (baseSelected || std::ranges::any_of(result.targets, &TargetPosition::IsBase))
        DamageBase(EnemySide(), effect.value);
}

void EffectApplier::DamageUnit(TargetPosition at, Cell unit, int amount) {
    // Counts the full amount even when the unit had less: 5 damage on 2 hit points adds 5. A unit
    // picked twice is also listed twice in damagedPositions.
    result.totalDamage += amount;
    result.damagedPositions.push_back(at);
    ++result.targetsHit;
    const int hp = unit.hp - amount;
    // Must come before WithStats, whose minimum of 1 would keep the unit alive.
    if (hp < 1) {
        Remove(at);
        return cast.log.Info("Unit at ({0},{1}) killed", at.side, at.cell);
    }
    game.SetCell(at.side, at.cell, WithStats(unit, {.attack = unit.atk, .hp = hp}));
    cast.log.Info("Unit at ({0},{1}) took {2} damage, hp={3}->{4}", at.side, at.cell, amount, unit.hp, hp);
}

void EffectApplier::HealUnit(TargetPosition at, Cell unit, int amount) {
    const auto healed = WithStats(
        unit, {.attack = unit.atk, .hp = std::min(unit.hp + amount, game.GetUnitMaxHp(unit.unitType))});
    const int gained = healed.hp - unit.hp;
    // Also leaves alone a unit buffed above its maximum: with 8 hit points and a maximum of 5, the
    // gain is -3 and nothing is written. At 3 of 5, a heal of 4 gains 2.
    if (gained <= 0) return;
    game.SetCell(at.side, at.cell, healed);
    RecordHeal(at, gained);
    cast.log.Info("Unit at ({0},{1}) healed {2}, hp={3}->{4}", at.side, at.cell, gained, unit.hp, healed.hp);
}

void EffectApplier::FullHealUnit(TargetPosition at, Cell unit) {
    const int maxHp = game.GetUnitMaxHp(unit.unitType);
    if (unit.hp >= maxHp) return;
    game.FullHeal(at.side, at.cell);
    // The unit is a copy taken before the heal, so the difference is still the amount gained.
    RecordHeal(at, maxHp - unit.hp);
    cast.log.Info("FullHeal at ({0},{1}) hp={2}->{3}", at.side, at.cell, unit.hp, maxHp);
}

// The unit type's maximum is not applied, only the limit of a byte, so hit points may rise above
// that maximum. The gain is not recorded as a heal, so IfPreviousHealed does not see it.
void EffectApplier::BuffUnit(TargetPosition at, Cell unit, UnitStats buff) {
    game.SetCell(at.side, at.cell,
                 WithStats(unit, {.attack = unit.atk + buff.attack, .hp = unit.hp + buff.hp}));
    ++result.targetsHit;
    ++result.unitsBuffed;
    cast.log.Info("Unit at ({0},{1}) buffed ATK+{2} HP+{3}", at.side, at.cell, buff.attack, buff.hp);
}

void EffectApplier::DebuffUnit(TargetPosition at, Cell unit, UnitStats debuff) {
    // Debuff amounts are positive and get subtracted. A unit with 2 hit points dies from a debuff
    // of 2; attack instead stops at 0 and never kills.
    if (unit.hp <= debuff.hp) {
        Remove(at);
        return cast.log.Info("Unit at ({0},{1}) killed by debuff", at.side, at.cell);
    }
    game.SetCell(at.side, at.cell,
                 WithStats(unit, {.attack = unit.atk - debuff.attack, .hp = unit.hp - debuff.hp}));
    cast.log.Info("Unit at ({0},{1}) debuffed ATK-{2} HP-{3}", at.side, at.cell, debuff.attack, debuff.hp);
}

// Records a kill but no damage, so a following IfPreviousKilled passes while IfPreviousDamaged
// does not.
void EffectApplier::KillUnit(TargetPosition at, Cell) {
    Remove(at);
    ++result.targetsHit;
    cast.log.Info("Unit at ({0},{1}) instantly killed", at.side, at.cell);
}

void EffectApplier::GrantKeyword(TargetPosition at, Cell, int keywordId) {
    game.GrantKeyword(at.side, at.cell, keywordId);
    ++result.targetsHit;
    ++result.unitsBuffed;
    cast.log.Info("GrantKeyword({0}) at ({1},{2})", keywordId, at.side, at.cell);
}

void EffectApplier::AlterUnits(const CardEffectEntry& effect) {
    for (const auto at : result.targets) {
        if (!HoldsUnit(at)) continue;
        ++result.targetsHit;
        if (effect.type == EffectType::Silence) {
            game.SilenceUnit(at.side, at.cell);
            cast.log.Info("Silence: ({0},{1})", at.side, at.cell);
        } else if (effect.type == EffectType::Transform) {
            game.TransformUnit(at.side, at.cell, effect.value);
            cast.log.Info("Transform: ({0},{1}) -> type={2}", at.side, at.cell, effect.value);
        } else {
            // Apply sends only three types here, so this branch is Bounce; another type routed
            // here would bounce as well. A bounced unit does not count as killed.
            game.BounceUnit(at.side, at.cell);
            cast.log.Info("Bounce: ({0},{1})", at.side, at.cell);
        }
    }
}

// Every death passes through here, which keeps unitsKilled and killedPositions in step. Counting
// the hit is left to the caller.
void EffectApplier::Remove(TargetPosition at) {
    game.ClearCell(at.side, at.cell);
    ++result.unitsKilled;
    result.killedPositions.push_back(at);
}

void EffectApplier::RecordHeal(TargetPosition at, int amount) {
    result.totalHeal += amount;
    ++result.targetsHit;
    result.healedPositions.push_back(at);
}

void EffectApplier::DamageBase(int side, int amount) {
    const int before = game.GetBaseHp(side);
    const int after = std::max(0, before - amount);
    game.SetBaseHp(side, after);
    // As with units, the full amount counts although hit points stop at 0: 5 damage on a base with
    // 3 left adds 5.
    result.totalDamage += amount;
    ++result.targetsHit;
    cast.log.Info("Base ({0}) took {1} damage, hp={2}->{3}", side, amount, before, after);
}

void EffectApplier::HealBase(int side, int amount) {
    // As a unit's, a base's heal never lowers hit points that already stand above the maximum.
    const int before = game.GetBaseHp(side);
    // With a maximum of 30, healing 5 takes 28 to 30 and records 2, while 35 stays 35 and records
    // 0.
    const int after = std::min(before + amount, std::max(before, game.GetMaxBaseHp(side)));
    game.SetBaseHp(side, after);
    result.totalHeal += after - before;
    ++result.targetsHit;
    cast.log.Info("Base ({0}) healed {1}, hp={2}->{3}", side, after - before, before, after);
}

void EffectApplier::Draw(int count) {
    // The context may draw fewer cards than asked; the number really drawn is what counts.
    result.cardsDrawn = game.DrawCards(cast.casterSide, count);
    result.targetsHit = result.cardsDrawn > 0 ? 1 : 0;
    cast.log.Info("Drew {0} card(s)", result.cardsDrawn);
}

void EffectApplier::GainEnergy(int amount) {
    const int before = game.GetEnergy(cast.casterSide);
    // Stops at the cap: 9 + 3 with a cap of 10 gives 10.
    const int after = std::min(before + amount, game.GetEnergyCap(cast.casterSide));
    game.SetEnergy(cast.casterSide, after);
    ++result.targetsHit;
    cast.log.Info("Gained {0} energy ({1}->{2})", amount, before, after);
}

void EffectApplier::SummonOnSelected(int unitType) {
    const int cell = cast.selectedCell;
    // The selected cell is read on the caster's side, whatever side was selected. If it is off the
    // board or taken, nothing is summoned and no hit is counted.
    if (cell < 0 || cell >= game.CellCount() || game.IsOccupied(cast.casterSide, cell)) return;
    Summon(cell, unitType);
    cast.log.Info("Summoned unit type {0} at ({1},{2})", unitType, cast.casterSide, cell);
}

void EffectApplier::SummonCopy() {
    // Only the first target is copied, and only its type is handed on, not its current attack or
    // hit points.
    if (result.targets.empty() || !HoldsUnit(result.targets.front())) return;
    const auto original = result.targets.front();
    const int unitType = game.GetUnitType(original.side, original.cell);
    const int cell = game.FindRandomEmptyCell(cast.casterSide);
    if (unitType <= 0 || cell < 0) return;
    Summon(cell, unitType);
    cast.log.Info("SummonCopy: type={0} at ({1},{2})", unitType, cast.casterSide, cell);
}

void EffectApplier::SummonRandom(const CardSearchFilter& filter) {
    const int cell = game.FindRandomEmptyCell(cast.casterSide);
    // With no free cell, no unit type is drawn at all.
    const int unitType = cell < 0 ? 0 : game.GetRandomUnitType(filter);
    if (unitType <= 0) return;
    Summon(cell, unitType);
    cast.log.Info("SummonRandom: type={0} at ({1},{2})", unitType, cast.casterSide, cell);
}

void EffectApplier::SummonTokens(int unitType, int count) {
    if (unitType <= 0) {
        cast.log.Warning("SummonToken: invalid tokenType=0");
        return;
    }
    std::vector<int> targetedCells;
    // Keeps only free cells on the caster's own side; enemy cells, bases and occupied cells in the
    // pattern are dropped.
    for (const auto at : result.targets)
        if (at.side == cast.casterSide && !at.IsBase() && !HoldsUnit(at)) targetedCells.push_back(at.cell);

    // Only a label for the log. It must match the order of choices in NextTokenCell, though
    // "adjacent" also covers tokens that had to go elsewhere.
    const auto* placement = !result.targets.empty() ? "pattern" : cast.casterCell < 0 ? "random" : "adjacent";
    for (int number = 1; number <= count; ++number) {
        const int cell = NextTokenCell(number == 1, targetedCells);
        // Running out of room ends the effect early: three tokens with two free targeted cells
        // give two units.
        if (cell < 0) return;
        Summon(cell, unitType);
        cast.log.Info("SummonToken({0}): type={1} at ({2},{3}) [{4}/{5}]", placement, unitType,
                      cast.casterSide, cell, number, count);
    }
}

// With targets, tokens go on those alone. Without, on the caster's cell, then beside it, then anywhere.
int EffectApplier::NextTokenCell(bool isFirst, std::vector<int>& targetedCells) {
    if (!result.targets.empty()) {
        // Targets that are all taken do not fall back to other cells.
        if (targetedCells.empty()) return -1;
        const int cell = Random::Shared().Pick(targetedCells);
        // Each targeted cell is used once, since the list is not gathered again between tokens.
        std::erase(targetedCells, cell);
        return cell;
    }
    if (cast.casterCell >= 0) {
        // The caster's cell can be free when the caster is gone, for instance after its death.
        // Only the first token tries it.
        if (isFirst && !game.IsOccupied(cast.casterSide, cast.casterCell)) return cast.casterCell;
        if (const int beside = game.FindRandomEmptyAdjacentCell(cast.casterSide, cast.casterCell);
            beside >= 0)
            return beside;
    }
    return game.FindRandomEmptyCell(cast.casterSide);
}

// Expects a free cell, which every caller has looked for beforehand, and places the unit on the
// caster's side.
void EffectApplier::Summon(int cell, int unitType) {
    game.SummonUnit(cast.casterSide, cell, unitType);
    ++result.targetsHit;
}

} // namespace tessivar
