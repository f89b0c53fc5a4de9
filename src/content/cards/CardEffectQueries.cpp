/*
 * Reduces an effect list to single answers by taking the first effect that passes a test. When
 * none passes, a shared blank effect stands in, so callers read its fields without a null check.
 * Unit questions go from the Summon effect's value to UnitContent, which may load the unit
 * database.
 */
#include "content/cards/CardEffectQueries.h"

#include "content/cards/UnitContent.h"

namespace tessivar::CardEffectQueries {

const CardEffectEntry& SummonEffect(EffectSpan effects) {
    return FirstOrBlank(effects, [](const auto& effect) { return effect.IsSummon(); });
}

const CardEffectEntry& Selection(EffectSpan effects) {
    return FirstOrBlank(effects, [](const auto& effect) { return effect.RequiresSelection(); });
}

const CardEffectEntry& SelectionWithTargetCondition(EffectSpan effects) {
    return FirstOrBlank(
        effects, [](const auto& effect) { return effect.RequiresSelection() && effect.IsTargetCondition(); });
}

const UnitDef* SummonedUnit(EffectSpan effects) {
    const auto& summon = SummonEffect(effects);
    // Tells a real Summon from the blank, whose value must not be looked up as a unit type.
    return summon.IsSummon() ? UnitContent::TryGetDef(summon.value) : nullptr;
}

Tribe SummonedTribe(EffectSpan effects) {
    const auto* unit = SummonedUnit(effects);
    return unit ? unit->tribe : Tribe::None;
}

Element OwnOrSummonedElement(Element own, EffectSpan effects) {
    // The unit is looked up only when the card has no element of its own.
    if (own != Element::None) return own;
    const auto* unit = SummonedUnit(effects);
    return unit ? unit->element : Element::None;
}

std::string DescribeAbilities(EffectSpan effects) {
    return DescribeEffects(effects, [](const auto& effect) { return !effect.IsSummon(); });
}

} // namespace tessivar::CardEffectQueries
