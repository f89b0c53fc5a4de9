#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/cards/CardId.h"
#include "net/state/Sides.h"

namespace tessivar {

struct CardSearchFilter;

// Shuffles the first `count` cards, from the top of that stretch down; the same seed gives the same order.
void ShuffleArray(std::span<CardId> cards, int count, std::uint64_t seed);

// A stack of cards, the top one last. It never holds `CardId::None`.
class Pile {
public:
    std::span<const CardId> Cards() const { return cards; }
    int Count() const { return static_cast<int>(cards.size()); }
    int CountOf(CardId card) const;
    bool IsEmpty() const { return cards.empty(); }

    // From the bottom up, once for each copy; all of them unless `maxResults` is above 0.
    std::vector<CardId> Search(const CardSearchFilter& filter, int maxResults = -1) const;

    // Replaces the contents so that the cards are drawn in the order given.
    void Stack(std::span<const CardId> topFirst);
    void Clear() { cards.clear(); }
    void Push(CardId card);
    void AddToBottom(CardId card);
    void Shuffle(std::uint64_t seed);
    // Makes room for `needed` cards (at least one) by doubling the storage, so that filling the pile up to
    // there moves nothing. The storage never shrinks.
    void EnsureCapacity(int needed);

    // `CardId::None` from an empty pile.
    CardId Pop();
    // The top card fills the gap.
    CardId TakeAt(int position);
    // The lowest copy; false when there is none.
    bool Remove(CardId card);

private:
    std::vector<CardId> cards;
};

// The draw and discard piles, which only the authority knows.
struct Piles {
    PerSide<Pile> draw;
    PerSide<Pile> discard;

    int GetDrawPileCount(int side) const { return draw[side].Count(); }
    int GetDiscardPileCount(int side) const { return discard[side].Count(); }
    std::vector<CardId> SearchDeckForCards(int side, const CardSearchFilter& filter,
                                           int maxResults = -1) const {
        return draw[side].Search(filter, maxResults);
    }
    std::vector<CardId> SearchDiscardForCards(int side, const CardSearchFilter& filter,
                                              int maxResults = -1) const {
        return discard[side].Search(filter, maxResults);
    }

    void EnsureRuntimeCapacityForSide(int side, int drawNeeded, int discardNeeded) {
        draw[side].EnsureCapacity(drawNeeded);
        discard[side].EnsureCapacity(discardNeeded);
    }
    CardId PopDraw(int side) { return draw[side].Pop(); }
    void AddToBottomOfDeck(int side, CardId card) { draw[side].AddToBottom(card); }
    void PushDiscard(int side, CardId card) { discard[side].Push(card); }
    bool RemoveCardFromDeck(int side, CardId card) { return draw[side].Remove(card); }
    bool RemoveCardFromDiscard(int side, CardId card) { return discard[side].Remove(card); }
    // Makes the shuffled discard pile the draw pile; false unless that is empty and there are cards to take.
    bool TryRecycleDiscardIntoDraw(int side, std::uint64_t seed);
};

} // namespace tessivar
