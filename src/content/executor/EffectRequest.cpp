/*
 * Builds effect requests for cards, units and triggers, and makes copies aimed at a target. The
 * factories fill the struct by position, so their values must follow the order in which the fields
 * are declared.
 */
#include "content/executor/EffectRequest.h"

#include "platform/runtime/Format.h"

namespace tessivar {

EffectRequest EffectRequest::FromCard(const CardEffectEntry& effect, int cardId, int casterSide,
                                      int targetCell, int targetSide) {
    // A card has no cell of its own, hence the caster cell of -1.
    return {effect, Cards::EffectSource::Card, cardId, casterSide, -1, targetCell, targetSide};
}

EffectRequest EffectRequest::FromUnit(const CardEffectEntry& effect, int unitType, int side, int cell) {
    const auto request = FromUnit(effect, unitType, side, cell, -1, -1);
    // With Self, a unit on side 1 in cell 4 gets target side 1, cell 4; with other modes both stay
    // -1.
    return effect.targetingMode == TargetingMode::Self ? request.WithTarget(cell, side) : request;
}

EffectRequest EffectRequest::FromUnit(const CardEffectEntry& effect, int unitType, int side, int cell,
                                      int targetCell, int targetSide) {
    return {effect, Cards::EffectSource::Unit, unitType, side, cell, targetCell, targetSide};
}

EffectRequest EffectRequest::FromTrigger(const CardEffectEntry& effect, int unitType, int side, int cell) {
    return {effect, Cards::EffectSource::Trigger, unitType, side, cell};
}

EffectRequest EffectRequest::WithTarget(int cell, int side) const {
    auto aimed = *this;
    aimed.targetCell = cell;
    aimed.targetSide = side;
    return aimed;
}

// Prints side before cell, the reverse of WithTarget's parameters.
std::string EffectRequest::ToString() const {
    return Format("[{0}] {1} from {2}, caster=({3},{4}), target=({5},{6})", source, effect.type, sourceId,
                  casterSide, casterCell, targetSide, targetCell);
}

} // namespace tessivar
