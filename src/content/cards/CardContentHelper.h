#pragma once

#include "content/cards/CardContent.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// Selections from the card catalogue, in its order, as copies.
struct CardContentHelper {
    static constexpr std::string_view CardSpritePath = "Cards/Sprites/";

    static const CardDef& GetCardDef(int cardId) { return CardContent::Get(cardId); }
    static std::string GetCardSprite(int cardId) { return CardContent::GetCardSprite(cardId); }

    static std::vector<CardDef> GetAllCards() { return CardContent::GetAllCards(); }
    static std::vector<CardDef> GetCardsByElement(Element element);
    static std::vector<CardDef> GetCardsByCost(int cost);
    static std::vector<CardDef> GetUnitCards();
    static std::vector<CardDef> GetSpellCards();
    // The pictures are CardContent's, so this forgets those found so far.
    static void ResetStatics() { CardContent::ClearSpriteCache(); }
};

} // namespace tessivar
