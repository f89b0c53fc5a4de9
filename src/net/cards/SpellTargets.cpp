/*
 * Judges whether a target suits an effect's filter, seen from the caster's side, and derives from
 * unit and filter what may be targeted and on which side.
 */
#include "net/cards/SpellTargets.h"

#include "content/cards/UnitContent.h"
#include "net/board/AttackRules.h"

namespace tessivar {

bool IsValidSpellTargetOnServer(const AttackRules& rules, int casterSide, int targetSide, int targetIndex,
                                TargetFilter filter) {
    using enum TargetFilter;
    const bool isAlly = targetSide == casterSide;
    const bool isEnemy = targetSide == OtherSide(casterSide);
    // Stands before the index check because an effect without a filter accepts any target, even
    // one off the board.
    if (filter == None) return true;
    // Keeps off-board indices away from the board queries below. A negative index fails here under
    // every remaining filter.
    if (!IsCellIndex(targetIndex)) return filter == EnemyUnitOrBase && isEnemy && targetIndex >= CellCount;

    const bool isOccupied = rules.IsOccupied(targetSide, targetIndex);
    const bool isVisibleEnemy = isEnemy && rules.IsVisibleUnit(targetSide, targetIndex);
    switch (filter) {
    case AllyUnit: return isAlly && isOccupied;
    // An enemy unit has to be visible as well as present, while an ally only has to be there.
    case EnemyUnit:
    case EnemyUnitOrBase: return isVisibleEnemy;
    case AnyUnit: return (isAlly && isOccupied) || isVisibleEnemy;
    case AllyEmpty: return isAlly && !isOccupied;
    case EnemyEmpty: return isEnemy && !isOccupied;
    case AllyCell:
    case AllyBase: return isAlly;
    case EnemyCell:
    case EnemyBase: return isEnemy;
    case AnyCell: return isAlly || isEnemy;
    default: return false;
    }
}

// The first valid effect that needs a selection decides; later ones are not looked at.
TargetFilter GetUnitPlayTargetFilter(int unitType) {
    for (const auto& effect : UnitContent::GetPlayEffects(unitType))
        if (effect.IsValid() && effect.RequiresSelection()) return effect.targetFilter;
    return TargetFilter::None;
}

// Filters that allow both sides, such as `AnyUnit`, resolve to the caster's side.
int TargetSideOf(TargetFilter filter, int casterSide) {
    using enum TargetFilter;
    const bool isEnemy = filter == EnemyUnit || filter == EnemyUnitOrBase || filter == EnemyEmpty ||
                         filter == EnemyCell || filter == EnemyBase;
    return isEnemy ? OtherSide(casterSide) : casterSide;
}

} // namespace tessivar
