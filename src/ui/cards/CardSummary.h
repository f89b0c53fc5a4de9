#pragma once

#include "content/cards/CardTraits.h"

#include <optional>
#include <string>
#include <vector>

namespace tessivar {

// What the face of a card shows, in the current language.
struct CardSummary {
    static constexpr std::size_t MaxEffectIcons = 3;

    std::string name;
    std::string artwork;
    // The tribe's name, or the word for a spell.
    std::string typeName;
    // Styled text: a line for each effect, the card's own first; keywords are marks only.
    std::string rules;
    // Sprite paths, in the order they are shown.
    std::vector<std::string> effectIcons;

    Element element = Element::None;
    Tribe tribe = Tribe::None;
    // A token has neither a rarity nor a cost.
    std::optional<Rarity> rarity;
    std::optional<int> cost;

    bool isUnit = false;
    int attack = 0;
    int hitPoints = 0;

    // Blank for an unknown card.
    static CardSummary OfCard(int cardId);
    // The card that summons the unit or, for a token, the unit alone. Blank for an unknown unit type.
    static CardSummary OfUnit(int unitType);
};

} // namespace tessivar
