/*
 * Creates decks and edits their card lists under the size and copy limits. Both CanAddCard
 * overloads share HasRoomFor, and an edit stamps updatedAt only when it succeeds.
 */
#include "backend/records/DeckData.h"

#include "content/cards/RarityHelper.h"
#include "platform/runtime/Random.h"

#include <algorithm>

namespace tessivar {
namespace {

std::string NewDeckId() {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string id(8, '0');
    for (char& digit : id)
        digit = Random::Shared().Pick(Digits);
    return id;
}

// The size limit follows the mode in force at the call, so a full deck may have room again after a
// change of mode. With maxCopies at 2, a card already held twice is refused.
bool HasRoomFor(const DeckData& deck, int cardId, int maxCopies) {
    return deck.CardCount() < SpeedModeConfig::GetDeckSize(SpeedModeConfig::IsEnabled()) &&
           deck.GetCardCount(cardId) < maxCopies;
}

} // namespace

DeckData DeckData::CreateNew(std::string name) {
    // One clock reading gives both times the same value.
    const UtcTime now = Time::UtcNow();
    return {.id = NewDeckId(), .name = std::move(name), .createdAt = now, .updatedAt = now};
}

int DeckData::GetCardCount(int cardId) const {
    return static_cast<int>(std::ranges::count(cards, cardId));
}

bool DeckData::CanAddCard(int cardId) const {
    return HasRoomFor(*this, cardId, MaxCopies);
}

bool DeckData::CanAddCard(int cardId, Rarity rarity) const {
    return HasRoomFor(*this, cardId, RarityHelper::GetMaxCopies(rarity));
}

bool DeckData::AddCard(int cardId) {
    if (!CanAddCard(cardId)) return false;
    cards.push_back(cardId);
    updatedAt = Time::UtcNow();
    return true;
}

bool DeckData::RemoveCard(int cardId) {
    const auto copy = std::ranges::find(cards, cardId);
    if (copy == cards.end()) return false;
    cards.erase(copy);
    updatedAt = Time::UtcNow();
    return true;
}

} // namespace tessivar
