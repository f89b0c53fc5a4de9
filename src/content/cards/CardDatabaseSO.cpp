/*
 * Works out what a card shows and does from its own fields and, where those are blank, from the
 * unit it summons. ToDef gathers the results into the definition that the catalogue keeps, so
 * units must be available before the cards are built, and later unit changes need a rebuild.
 */
#include "content/cards/CardDatabaseSO.h"

#include "content/cards/CardContent.h"
#include "content/cards/CardEffectQueries.h"
#include "content/data/DatabaseFiles.h"

namespace tessivar {

using namespace CardEffectQueries;

bool CardDefSO::IsSummonCard() const {
    return SummonEffect(effects).IsSummon();
}

int CardDefSO::SummonUnitType() const {
    return SummonEffect(effects).value;
}

Tribe CardDefSO::GetTribe() const {
    return SummonedTribe(effects);
}

Element CardDefSO::GetElement() const {
    return OwnOrSummonedElement(element, effects);
}

bool CardDefSO::RequiresSelection() const {
    return Selection(effects).RequiresSelection();
}

// The first effect with a filter decides, in authored order.
TargetFilter CardDefSO::GetTargetFilter() const {
    const auto hasFilter = [](const auto& effect) { return effect.targetFilter != TargetFilter::None; };
    return FirstOrBlank(effects, hasFilter).targetFilter;
}

EffectCondition CardDefSO::GetTargetCondition() const {
    return SelectionWithTargetCondition(effects).condition;
}

int CardDefSO::GetTargetConditionValue() const {
    return SelectionWithTargetCondition(effects).conditionValue;
}

std::string CardDefSO::GetDisplayName() const {
    if (!displayName.empty()) return displayName;
    const auto* unit = SummonedUnit(effects);
    // A nameless card 1046 that summons no known unit becomes "Card_1046".
    return unit ? unit->name : "Card_" + std::to_string(cardId);
}

std::string CardDefSO::GetDisplayNameEN() const {
    if (!displayNameEN.empty()) return displayNameEN;
    const auto* unit = SummonedUnit(effects);
    // With a unit, the unit's names come before the card's own displayName.
    if (!unit) return GetDisplayName();
    return unit->nameEN.empty() ? unit->name : unit->nameEN;
}

int CardDefSO::GetEffectiveCost() const {
    // Zero means not set: cost 0 with a unit of cost 3 gives 3, and without a unit 0.
    if (cost > 0) return cost;
    const auto* unit = SummonedUnit(effects);
    return unit ? unit->cost : 0;
}

std::string CardDefSO::GetEffectiveArtwork() const {
    if (CardContent::IsLiveArtwork(artwork)) return artwork;
    const auto* unit = SummonedUnit(effects);
    // The unit's sprite is not checked here; CardContent::GetCardSprite checks it when a picture
    // is asked for.
    return unit ? unit->sprite : std::string();
}

std::string CardDefSO::GetEffectDescription() const {
    return description.empty() ? DescribeAbilities(effects) : description;
}

CardDef CardDefSO::ToDef() const {
    // A clip that is not live is stored as an empty string.
    return {
        .cardId = cardId,
        .name = GetDisplayName(),
        .nameEN = GetDisplayNameEN(),
        .cost = GetEffectiveCost(),
        .tribe = GetTribe(),
        .artwork = GetEffectiveArtwork(),
        .element = GetElement(),
        .rarity = rarity,
        .spellFXClip = IsLiveClip(spellFXClip) ? spellFXClip : std::string(),
        .effects = effects,
    };
}

} // namespace tessivar
