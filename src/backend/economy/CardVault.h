#pragma once

#include "backend/player/PlayerStore.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// Copies of cards and the dust they are worth.
struct DisenchantTotal {
    int count = 0;
    int dust = 0;

    bool operator==(const DisenchantTotal&) const = default;
};

// The surplus copies by rarity. Legendary cards never count as surplus.
struct BulkDisenchantPreview {
    int TotalCount() const { return ClampToInt(std::int64_t{commonCount} + rareCount + epicCount); }
    int TotalDust() const { return ClampToInt(std::int64_t{commonDust} + rareDust + epicDust); }
    bool HasExtras() const { return TotalCount() > 0; }

    int commonCount = 0;
    int commonDust = 0;
    int rareCount = 0;
    int rareDust = 0;
    int epicCount = 0;
    int epicDust = 0;
};

// Adds cards to the collection and exchanges them for dust, either way. An exchange is stored whole or is
// undone. Decks are never consulted.
class CardVault : public Owner {
public:
    explicit CardVault(PlayerStore& store) : store(store) {}

    // Answers whether the cards were saved. If not, they stay in memory for the next save.
    Task<bool> AddCardsAsync(CardCounts cards);
    void NotifyCardCollectionChanged() const;

    Task<bool> CraftCardAsync(int cardId, Rarity rarity);
    Task<bool> DisenchantCardAsync(int cardId, Rarity rarity);
    Task<DisenchantTotal> DisenchantAllExtrasAsync();
    DisenchantTotal PreviewDisenchantAllExtras() const;
    BulkDisenchantPreview PreviewDisenchantAllExtrasDetailed() const;

private:
    // Changes the dust and the cards by these amounts, which are negative for what is given up.
    Task<bool> ExchangeAsync(int dust, CardCounts cards, PlayerStore::StillApplies stillApplies = {});
    Task<bool> ExchangeOneAsync(int dust, int cardId, int copies);

    PlayerStore& store;
};

} // namespace tessivar
