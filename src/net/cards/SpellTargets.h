#pragma once

#include "content/effects/EffectTypes.h"

namespace tessivar {

class AttackRules;

// Whether a spell, or a unit's play effect, may be aimed there. An index beyond the board is the side's base.
bool IsValidSpellTargetOnServer(const AttackRules& rules, int casterSide, int targetSide, int targetIndex,
                                TargetFilter filter);

// What the unit's first selected play effect may target; `None` when it has none.
TargetFilter GetUnitPlayTargetFilter(int unitType);

// The side that a target lies on when a request names only the cell.
int TargetSideOf(TargetFilter filter, int casterSide);

} // namespace tessivar
