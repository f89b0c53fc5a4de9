/*
 * Filters the loaded catalogue into new vectors, which stay valid when the catalogue is reloaded.
 */
#include "content/cards/CardContentHelper.h"

#include <algorithm>
#include <iterator>

namespace tessivar {

namespace {

// The test may be a lambda or a pointer to a CardDef member function, as copy_if invokes either.
template <typename Test>
std::vector<CardDef> CardsWhere(Test test) {
    std::vector<CardDef> cards;
    std::ranges::copy_if(CardContent::GetAllCards(), std::back_inserter(cards), test);
    return cards;
}

} // namespace

std::vector<CardDef> CardContentHelper::GetCardsByElement(Element element) {
    return CardsWhere([=](const CardDef& card) { return card.element == element; });
}

// Compares the built cost: a card authored at 0 that summons a unit is found under the unit's
// cost.
std::vector<CardDef> CardContentHelper::GetCardsByCost(int cost) {
    return CardsWhere([=](const CardDef& card) { return card.cost == cost; });
}

std::vector<CardDef> CardContentHelper::GetUnitCards() {
    return CardsWhere(&CardDef::IsSummonCard);
}

std::vector<CardDef> CardContentHelper::GetSpellCards() {
    return CardsWhere(&CardDef::IsSpellCard);
}

} // namespace tessivar
