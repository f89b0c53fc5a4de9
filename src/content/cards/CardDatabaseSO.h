#pragma once

#include "content/cards/CardDef.h"

#include <string>
#include <vector>

namespace tessivar {

// A card as it is authored. What a summon card leaves out (names, cost, art, element) is its unit's.
// Balance patches do not reach it: screens should show the CardDef that CardContent holds.
struct CardDefSO {
    int cardId = 0;
    std::string displayName{}; // Korean
    std::string displayNameEN{};
    std::string description{};
    std::string descriptionEN{}; // carried; the English text is composed from the effects
    int cost = 0;
    std::string artwork{};
    Element element = Element::None;
    Rarity rarity = Rarity::Common;
    std::string spellFXClip{};
    std::vector<CardEffectEntry> effects{};

    CardId Id() const { return ToCardId(cardId); }
    void SetId(CardId id) { cardId = ToInt(id); }

    bool IsSummonCard() const;
    bool IsSpellCard() const { return !IsSummonCard(); }
    int SummonUnitType() const;
    Tribe GetTribe() const;
    Element GetElement() const;

    bool RequiresSelection() const;
    TargetFilter GetTargetFilter() const; // the first that is not None, selected or not
    EffectCondition GetTargetCondition() const;
    int GetTargetConditionValue() const;

    std::string GetDisplayName() const;
    std::string GetDisplayNameEN() const;
    int GetEffectiveCost() const;
    std::string GetEffectiveArtwork() const;
    // The authored description, or else a line for each of the card's own effects but Summon.
    std::string GetEffectDescription() const;

    CardDef ToDef() const;
};

struct CardDatabaseSO {
    std::vector<CardDefSO> cards{};
    std::vector<CardId> defaultHand3{};  // the preferred default hand
    int emptyEntries = 0;                // of the authored list, which define nothing
    std::vector<int> emptyEntryPlaces{}; // for each, the number of cards before it
};

} // namespace tessivar
