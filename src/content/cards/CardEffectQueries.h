#pragma once

#include "content/cards/UnitDef.h"

// What a card's effect list says about the card, whether it is authored or built.
namespace tessivar::CardEffectQueries {

// The first effect that passes, or else a blank one, whose fields are the answers for "there is none".
template <typename Test>
const CardEffectEntry& FirstOrBlank(EffectSpan effects, Test test) {
    static constexpr CardEffectEntry Blank;
    const auto* found = FilteredEffects(effects, test).First();
    return found ? *found : Blank;
}

const CardEffectEntry& SummonEffect(EffectSpan effects);
const CardEffectEntry& Selection(EffectSpan effects);
const CardEffectEntry& SelectionWithTargetCondition(EffectSpan effects);

// Null for a spell, and for a unit that the database lacks.
const UnitDef* SummonedUnit(EffectSpan effects);
Tribe SummonedTribe(EffectSpan effects);
Element OwnOrSummonedElement(Element own, EffectSpan effects);

// One line for each effect but Summon.
std::string DescribeAbilities(EffectSpan effects);

} // namespace tessivar::CardEffectQueries
