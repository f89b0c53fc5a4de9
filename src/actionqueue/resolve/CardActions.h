#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// A summon card: queues its unit and applies the card's own on-play effects, whatever their conditions.
void ExecutePlayCard(ActionStep& step);

// A unit arrives, from a card or an effect: its Play effects apply and the other units react. The action
// is given the unit's hit points and attack for the other peer; a summon that fails keeps 0 for both.
void ExecuteSummon(ActionStep& step);

// A spell, and after it the reactions of the caster's units.
void ExecuteCardEffect(ActionStep& step);
// Adds the reactions of the side's units to a spell it has cast, after the spell's own actions.
void TriggerOnSpellCast(ActionStep& step, int casterSide);

} // namespace tessivar
