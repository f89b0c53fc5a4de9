/*
 * Answers each query from the tutorial's current step at that moment and keeps no state of its
 * own. Without a manager or a current step, IsAllowed() is true and both block queries are false.
 */
#include "battle/tutorial/TutorialInputFilter.h"

#include "battle/tutorial/TutorialManager.h"

namespace tessivar {
namespace {

const TutorialStep* CurrentStep() {
    const auto* tutorial = TutorialManager::Find();
    return tutorial ? tutorial->CurrentStep() : nullptr;
}

} // namespace

bool TutorialInputFilter::IsAllowed(TutorialAction action) {
    const auto* tutorial = TutorialManager::Find();
    return !tutorial || tutorial->IsActionAllowed(action);
}

bool TutorialInputFilter::IsSpellBlocked() {
    const auto* step = CurrentStep();
    return step && step->blockSpells;
}

bool TutorialInputFilter::IsUnitBlocked() {
    const auto* step = CurrentStep();
    return step && step->blockUnits;
}

} // namespace tessivar
