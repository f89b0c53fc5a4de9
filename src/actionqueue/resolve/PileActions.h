#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// The drawing side's units react once for each card asked for, whether or not it could be drawn.
void ExecuteDrawCard(ActionStep& step);
// The reactions alone, for cards that the match has drawn itself.
void ExecuteOnCardDrawTrigger(ActionStep& step);
// One round of reactions to a card drawn by the side: its own units' OnCardDraw effects, by ascending cell.
// What they cause is added to the step's action.
void ProcessOnCardDrawTriggers(ActionStep& step, int drawSide);

void ExecuteDiscardCard(ActionStep& step);
void ExecuteDiscardFromDeck(ActionStep& step);
void ExecuteDiscardFromHand(ActionStep& step);

// Runs an Effect action that reaches into the piles, and answers false for any other effect.
bool TryHandleSearchEffect(ActionStep& step);

// The effects that reach into the piles. Each makes max(1, effect value) attempts, even after a failure, and
// writes the number of successes into the action's value. Without a match that has piles they do nothing.
void ExecuteSearchDeck(ActionStep& step);
void ExecuteSearchDiscard(ActionStep& step);
// Only the first unit goes to the action's target cell; the match places the others. Recruits are placed by
// the match itself, so nothing reacts to them.
void ExecuteSummonFromDeck(ActionStep& step);
void ExecuteSummonFromDiscard(ActionStep& step);
void ExecuteAddTopCard(ActionStep& step);
// Shuffles the action's card into the side's deck; a card id of 0 is only warned of.
void ExecuteShuffleIntoDeck(ActionStep& step);

} // namespace tessivar
