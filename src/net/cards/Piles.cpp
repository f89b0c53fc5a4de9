/*
 * Keeps each pile in a vector whose back is the top, so drawing and pushing touch only the end.
 * Whatever adds cards drops `CardId::None`, which leaves that value free to mean an empty pile.
 */
#include "net/cards/Piles.h"

#include <algorithm>

#include "content/cards/CardContent.h"
#include "platform/runtime/Random.h"

namespace tessivar {

void ShuffleArray(std::span<CardId> cards, int count, std::uint64_t seed) {
    // Also turns away a negative count, which the cast below would make into a huge length.
    if (count <= 1) return;
    auto stretch = cards.first(std::min<std::size_t>(count, cards.size()));
    Random(seed).Shuffle(stretch);
}

int Pile::CountOf(CardId card) const {
    return static_cast<int>(std::ranges::count(cards, card));
}

std::vector<CardId> Pile::Search(const CardSearchFilter& filter, int maxResults) const {
    std::vector<CardId> matches;
    for (const CardId card : cards) {
        const auto* def = CardContent::TryGet(card);
        if (!def || !filter.Matches(*def)) continue;
        matches.push_back(card);
        // Tested after a card was added, so the size is at least 1 and a limit of 0 or -1 is never
        // met.
        if (std::ssize(matches) == maxResults) break;
    }
    return matches;
}

// Given A, B, C it stores C, B, A, and `Pop` then yields A first. The span must not view this
// pile's own cards.
void Pile::Stack(std::span<const CardId> topFirst) {
    cards.assign(topFirst.rbegin(), topFirst.rend());
    std::erase(cards, CardId::None);
}

void Pile::Push(CardId card) {
    if (card != CardId::None) cards.push_back(card);
}

void Pile::AddToBottom(CardId card) {
    if (card != CardId::None) cards.insert(cards.begin(), card);
}

void Pile::Shuffle(std::uint64_t seed) {
    ShuffleArray(cards, Count(), seed);
}

void Pile::EnsureCapacity(int needed) {
    const auto wanted = static_cast<std::size_t>(std::max(1, needed));
    if (cards.capacity() >= wanted) return;
    // Doubling zero would never reach the wanted size. Otherwise a capacity of 8 with 20 needed
    // grows to 16, then 32.
    if (cards.capacity() == 0) return cards.reserve(wanted);
    std::size_t grown = cards.capacity();
    while (grown < wanted)
        grown *= 2;
    cards.reserve(grown);
}

CardId Pile::Pop() {
    return cards.empty() ? CardId::None : TakeAt(Count() - 1);
}

// The position must lie within the pile. Taking 1 from A, B, C, D leaves A, D, C, so the order
// changes.
CardId Pile::TakeAt(int position) {
    const CardId card = cards[position];
    cards[position] = cards.back();
    cards.pop_back();
    return card;
}

bool Pile::Remove(CardId card) {
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end()) return false;
    cards.erase(found);
    return true;
}

bool Piles::TryRecycleDiscardIntoDraw(int side, std::uint64_t seed) {
    if (!draw[side].IsEmpty() || discard[side].IsEmpty()) return false;
    // The draw pile is known to be empty here, so the swap also empties the discard pile.
    std::swap(draw[side], discard[side]);
    draw[side].Shuffle(seed);
    return true;
}

} // namespace tessivar
