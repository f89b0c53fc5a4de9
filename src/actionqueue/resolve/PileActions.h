#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// The drawing side's units react once for each card asked for, whether or not it could be drawn.
void ExecuteDrawCard(ActionStep& step);
// The reactions alone, for cards that the match has drawn itself.
void ExecuteOnCardDrawTrigger(ActionStep& step);

void ExecuteDiscardCard(ActionStep& step);
void ExecuteDiscardFromDeck(ActionStep& step);
void ExecuteDiscardFromHand(ActionStep& step);

// Runs an Effect action that reaches into the piles, and writes its number of successes into the action's
// value. Answers false for any other effect. Recruits are placed by the match, so nothing reacts to them.
bool TryHandleSearchEffect(ActionStep& step);

} // namespace tessivar
