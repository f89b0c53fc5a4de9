/*
 * Answers queries about a match from its boards and the card and unit content, without changing
 * the match. Occupancy is gathered into cell sets, and the searches for free cells combine such
 * sets before one random draw. Trigger lookups walk the boards and filter each unit's effects.
 */
#include "actionqueue/IActionQueueContext.h"

#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <iterator>

namespace tessivar {
namespace {

constexpr int LastRandomUnitType = 255;

// None and All in the filter accept any trait; otherwise the two must be equal.
template <class Trait>
bool TraitFits(Trait wanted, Trait actual) {
    return wanted == Trait::None || wanted == Trait::All || wanted == actual;
}

bool CanBeSummonedAtRandom(int unitType, const CardSearchFilter& filter) {
    const UnitDef* unit = UnitContent::TryGetDef(unitType);
    const CardDef* card = unit ? CardContent::TryGetByUnitType(unitType) : nullptr;
    // A null card ends the test before unit is dereferenced, as an unknown unit leaves both null.
    // A negative maxCost sets no upper limit.
    return card && (filter.maxCost < 0 || card->cost <= filter.maxCost) && card->cost >= filter.minCost &&
           TraitFits(filter.tribe, unit->tribe) && TraitFits(filter.element, unit->element);
}

} // namespace

BoardCell IActionQueueContext::CreateCellWithDamage(BoardCell cell, int damage) {
    // The subtraction is done in int, so 3 hp less 5 damage is -2 and clamps to 0 rather than
    // wrapping to 254.
    cell.hp = static_cast<std::uint8_t>(std::clamp(cell.hp - damage, 0, 255));
    return cell;
}

CellSet IActionQueueContext::GetOccupiedCells(int side) const {
    // Unlike GetCell this does not check the side, which must be 0 or 1.
    const BoardCells& board = GetBoard(side);
    CellSet occupied;
    for (int index = 0; index < CellCount; ++index)
        occupied[index] = board[index].IsOccupied();
    return occupied;
}

int IActionQueueContext::CountUnitsOnSide(int side) const {
    return static_cast<int>(GetOccupiedCells(side).count());
}

int IActionQueueContext::GetUnitCardId(int side, int cellIndex) const {
    const BoardCell cell = GetCell(side, cellIndex);
    // The 0 also covers a side or index that does not exist, since GetCell answers those with an
    // empty cell.
    return cell.IsOccupied() ? ToInt(CardContent::GetCardIdByUnitType(cell.unitType)) : 0;
}

std::vector<UnitOnBoard> IActionQueueContext::GetUnitsWithTrigger(EffectTrigger trigger, int side) const {
    const BoardCells& board = GetBoard(side);
    std::vector<UnitOnBoard> units;
    for (int index = 0; index < CellCount; ++index) {
        const BoardCell& cell = board[index];
        if (cell.IsOccupied() && !GetUnitTriggerEffects(cell.unitType, trigger).empty())
            units.push_back({side, index, cell.unitType});
    }
    return units;
}

std::vector<UnitOnBoard> IActionQueueContext::GetUnitsWithTrigger(EffectTrigger trigger) const {
    std::vector<UnitOnBoard> units = GetUnitsWithTrigger(trigger, 0);
    std::ranges::copy(GetUnitsWithTrigger(trigger, 1), std::back_inserter(units));
    return units;
}

int IActionQueueContext::FindRandomEmptyCell(int side, CellSet excluded) const {
    return PickRandomCell(~(GetOccupiedCells(side) | excluded));
}

int IActionQueueContext::FindRandomEmptyAdjacentCell(int side, int originCell, CellSet excluded) const {
    // Everything but the neighbours is excluded; an origin off the board has none, so the answer
    // is -1.
    return FindRandomEmptyCell(side, excluded | ~PatternCells(originCell, PatternId::Adjacent4));
}

EffectSpan IActionQueueContext::GetCardEffects(int cardId) {
    return cardId > 0 ? EffectSpan(CardContent::Get(cardId).effects) : EffectSpan();
}

FilteredEffects<ValidEffectOn> IActionQueueContext::GetUnitTriggerEffects(int unitType,
                                                                          EffectTrigger trigger) {
    return {UnitContent::GetEffects(unitType), {trigger}};
}

PatternId IActionQueueContext::GetUnitAttackPattern(int unitType) {
    return UnitContent::GetAttackPattern(unitType);
}

int IActionQueueContext::GetUnitMaxHp(int unitType) {
    return UnitContent::GetMaxHp(unitType);
}

int IActionQueueContext::GetRandomUnitType(const CardSearchFilter& filter) {
    // One slot per type from 1 to 255, so the filling cannot overrun; the entries from count on
    // stay unset and are never drawn.
    std::array<int, LastRandomUnitType> candidates;
    int count = 0;
    for (int unitType = 1; unitType <= LastRandomUnitType; ++unitType)
        if (CanBeSummonedAtRandom(unitType, filter)) candidates[count++] = unitType;
    return count > 0 ? candidates[Random::Shared().Range(0, count)] : 0;
}

} // namespace tessivar
