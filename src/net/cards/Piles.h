#pragma once

#include <span>
#include <vector>

#include "content/cards/CardId.h"
#include "net/state/Sides.h"

namespace tessivar {

class Random;
struct CardSearchFilter;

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
    void Shuffle(Random random);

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
};

} // namespace tessivar
