/*
 * Adds the outcome of one effect to a running total, summing the counters and joining the position
 * lists.
 */
#include "content/executor/EffectResult.h"

namespace tessivar {

void EffectResult::Add(const EffectResult& outcome) {
    if (!outcome.executed) return;
    executed = true;
    for (const auto counter :
         {&EffectResult::targetsHit, &EffectResult::totalDamage, &EffectResult::totalHeal,
          &EffectResult::unitsKilled, &EffectResult::unitsBuffed, &EffectResult::cardsDrawn})
        this->*counter += outcome.*counter;
    // Lists are appended in order and keep duplicates, so a unit damaged by two effects appears
    // twice.
    for (const auto list : {&EffectResult::targets, &EffectResult::killedPositions,
                            &EffectResult::damagedPositions, &EffectResult::healedPositions})
        (this->*list).insert((this->*list).end(), (outcome.*list).begin(), (outcome.*list).end());
}

} // namespace tessivar
