#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// What the previous effect of the same card is going to do, judged by the actions it created.
struct PreviousResults {
    bool killed = false;
    bool damaged = false;
    bool healed = false;
};

// The target conditions look at the cell the player selected.
bool EvaluateEffectCondition(const ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                             PreviousResults previous);

// Judges the actions that the step has added since it held `derivedCountBefore`.
PreviousResults UpdatePreviousEffectResults(const ActionStep& step, std::size_t derivedCountBefore);

} // namespace tessivar
