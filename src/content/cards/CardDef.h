#pragma once

#include "content/cards/CardId.h"
#include "content/cards/CardTraits.h"
#include "content/effects/EffectList.h"

#include <string>
#include <vector>

namespace tessivar {

// A card, as the rules and the screens see it. One with a Summon effect is a summon card, and its
// abilities are those of its unit; any other is a spell.
struct CardDef {
    // What a lookup of an unknown card answers.
    static const CardDef Empty;

    int cardId = 0;
    std::string name{}; // Korean
    std::string nameEN{};
    int cost = 0;
    Tribe tribe = Tribe::None;
    std::string artwork{};
    Element element = Element::None;
    Rarity rarity = Rarity::Common;
    std::string spellFXClip{};
    std::vector<CardEffectEntry> effects{};

    CardId Id() const { return ToCardId(cardId); }
    void SetId(CardId id) { cardId = ToInt(id); }
    bool IsValid() const { return cardId > 0; }
    const std::string& LocalizedName() const;

    bool IsSummonCard() const { return HasEffectType(EffectType::Summon); }
    bool IsSpellCard() const { return !IsSummonCard(); }
    int SummonUnitType() const; // 0 for a spell

    // The summoned unit's tribe; the card's own element, or else the unit's.
    Tribe GetTribe() const;
    Element GetElement() const;

    bool HasEffectType(EffectType type) const;
    bool HasSearchEffect() const { return !GetSearchEffects().empty(); }
    TriggeredEffects GetOnPlayEffects() const { return {effects, {EffectTrigger::OnPlay}}; }
    FilteredEffects<bool (*)(const CardEffectEntry&)> GetSearchEffects() const;

    // What the player selects, by the first effect that asks for a selection.
    bool RequiresSelection() const;
    TargetFilter GetTargetFilter() const;
    PatternId GetSelectPattern() const;
    bool IsSelectEffectDamageType() const;
    EffectCondition GetTargetCondition() const;
    int GetTargetConditionValue() const;

    // The first targeting mode that is not None.
    TargetingMode GetTargetingMode() const;
    // The cells to highlight before the card is played, selected or not.
    TargetFilter GetPreviewFilter() const;

    // The text of the card's face: a line for each of its effects and then its unit's, Summon left out.
    std::string GetEffectDescription() const;

    std::string ToString() const;
};

} // namespace tessivar
