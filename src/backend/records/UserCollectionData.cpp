/*
 * Counts and edits the copies of cards a player owns. Entries are keyed by the card id's decimal
 * text, which lookups rebuild with std::to_string; OwnedCards gives the view by number.
 */
#include "backend/records/UserCollectionData.h"

#include "backend/records/Amount.h"
#include "content/cards/CardContent.h"
#include "platform/runtime/Text.h"

namespace tessivar {

// A new key starts at 0, so the ids 7, 7, 9 give two copies of 7 and one of 9.
CardCounts CountCopies(std::span<const int> cardIds) {
    CardCounts copies;
    for (const int cardId : cardIds)
        ++copies[cardId];
    return copies;
}

UserCollectionData UserCollectionData::CreateStarter(std::span<const int> starterCardIds) {
    constexpr int StarterCopies = 2;
    UserCollectionData collection{.updatedAt = Time::UtcNow()};
    // Assigns instead of adding, so an id listed twice still gets 2 copies.
    for (const int cardId : starterCardIds)
        collection.cards[std::to_string(cardId)] = StarterCopies;
    return collection;
}

int UserCollectionData::GetCardCount(int cardId) const {
    const auto entry = cards.find(std::to_string(cardId));
    return entry == cards.end() ? 0 : entry->second;
}

int UserCollectionData::TotalCardCount() const {
    int total = 0;
    for (const auto& [key, copies] : cards)
        AddTo(total, copies);
    return total;
}

int UserCollectionData::LegendaryCount() const {
    return static_cast<int>(std::ranges::count_if(OwnedCards(), [](const auto& entry) {
        return CardContent::Get(entry.first).rarity == Rarity::Legendary;
    }));
}

CardCounts UserCollectionData::OwnedCards() const {
    CardCounts owned;
    // The text must survive the round trip, so "07" cannot overwrite the count under "7".
    for (const auto& [key, copies] : cards)
        if (const auto cardId = ParseInt(key); cardId && copies > 0 && std::to_string(*cardId) == key)
            owned[*cardId] = copies;
    return owned;
}

void UserCollectionData::AddCard(int cardId, int amount) {
    AddTo(cards[std::to_string(cardId)], amount);
    updatedAt = Time::UtcNow();
}

bool UserCollectionData::RemoveCard(int cardId, int amount) {
    const auto entry = cards.find(std::to_string(cardId));
    if (entry == cards.end() || entry->second < amount) return false;
    // Widened before negating, since the negative of the lowest int does not fit an int.
    AddTo(entry->second, -std::int64_t{amount});
    // Removing 2 of 2 drops the entry, while 2 of 3 leaves 1.
    if (entry->second <= 0) cards.erase(entry);
    updatedAt = Time::UtcNow();
    return true;
}

} // namespace tessivar
