/*
 * Answers questions about a built card by scanning its effect list through the shared queries. No
 * answer is cached, so a changed list shows at once. Tribe, element and description go on through
 * the Summon effect to the unit database, and so follow the unit's current definition.
 */
#include "content/cards/CardDef.h"

#include "content/cards/CardEffectQueries.h"
#include "content/text/Loc.h"
#include "platform/runtime/Format.h"

#include <algorithm>

namespace tessivar {

using namespace CardEffectQueries;

const CardDef CardDef::Empty{};

const std::string& CardDef::LocalizedName() const {
    // Korean text also serves every other language while the English name is empty.
    return Loc::IsKo() || nameEN.empty() ? name : nameEN;
}

int CardDef::SummonUnitType() const {
    return SummonEffect(effects).value;
}

Tribe CardDef::GetTribe() const {
    // The card's own tribe field is not read here, so a spell answers None whatever that field
    // holds.
    return SummonedTribe(effects);
}

Element CardDef::GetElement() const {
    return OwnOrSummonedElement(element, effects);
}

bool CardDef::HasEffectType(EffectType type) const {
    return std::ranges::find(effects, type, &CardEffectEntry::type) != effects.end();
}

FilteredEffects<bool (*)(const CardEffectEntry&)> CardDef::GetSearchEffects() const {
    // The lambda must stay without captures: only then does it convert to the plain function
    // pointer in the return type.
    return {effects, [](const CardEffectEntry& effect) { return effect.IsSearchEffect(); }};
}

bool CardDef::RequiresSelection() const {
    return Selection(effects).RequiresSelection();
}

TargetFilter CardDef::GetTargetFilter() const {
    return Selection(effects).targetFilter;
}

PatternId CardDef::GetSelectPattern() const {
    return Selection(effects).pattern;
}

// Only the first selecting effect counts. If that one has a type not listed here and a later one
// is Damage, the answer is still false.
bool CardDef::IsSelectEffectDamageType() const {
    switch (Selection(effects).type) {
    case EffectType::Damage:
    case EffectType::DebuffAtk:
    case EffectType::DebuffHp:
    case EffectType::DebuffBoth:
    case EffectType::Kill:
    case EffectType::Silence:
    case EffectType::Bounce:
    case EffectType::DamageBase: return true;
    default: return false;
    }
}

EffectCondition CardDef::GetTargetCondition() const {
    // May come from a later effect than the one GetTargetFilter reads, since this query also asks
    // for a target condition. The value below uses the same query, so the two belong together.
    return SelectionWithTargetCondition(effects).condition;
}

int CardDef::GetTargetConditionValue() const {
    return SelectionWithTargetCondition(effects).conditionValue;
}

TargetingMode CardDef::GetTargetingMode() const {
    const auto isTargeted = [](const auto& effect) { return effect.targetingMode != TargetingMode::None; };
    return FirstOrBlank(effects, isTargeted).targetingMode;
}

// Self is passed over as well as None. With a Self effect first and an aimed, filtered one second,
// GetTargetingMode answers Self but this answers the second effect's filter.
TargetFilter CardDef::GetPreviewFilter() const {
    const auto hasCellsToShow = [](const auto& effect) {
        return effect.targetFilter != TargetFilter::None && effect.targetingMode != TargetingMode::None &&
               effect.targetingMode != TargetingMode::Self;
    };
    return FirstOrBlank(effects, hasCellsToShow).targetFilter;
}

std::string CardDef::GetEffectDescription() const {
    // A copy, so that the unit's effects are not added to the card itself.
    auto all = effects;
    if (const auto* unit = SummonedUnit(effects))
        all.insert(all.end(), unit->effects.begin(), unit->effects.end());
    return DescribeAbilities(all);
}

std::string CardDef::ToString() const {
    return Format("[{0}] {1} (cost={2}, tribe={3}, element={4}, effects={5})", cardId, name, cost, GetTribe(),
                  GetElement(), effects.size());
}

} // namespace tessivar
