#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "backend/records/UserCollectionData.h"

// What the screens say about a deck's cards.
namespace tessivar {

struct DeckData;

struct CardStack {
    int cardId = 0;
    int count = 0;

    bool operator==(const CardStack&) const = default;
};

// The copies of all the cards together.
int TotalCopies(const CardCounts& cards);

// How cards of one cost are ordered by the names shown.
enum class NameOrder { Language, CharacterCodes };

// By cost, then by the name shown.
std::vector<CardStack> SortedStacks(const CardCounts& cards, NameOrder order = NameOrder::Language);

// Copies by cost; the last holds a cost of 7 and all above.
using ManaCurve = std::array<int, 8>;
ManaCurve ManaCurveOf(std::span<const int> cardIds);

// The card that stands for a deck: its rarest and then its most costly. 0 for an empty deck.
int CoverCardOf(std::span<const int> cardIds);

// The size of a full deck in the current mode.
int MaxDeckSize();
// Such as "12/30".
std::string CardCountText(const DeckData& deck);

} // namespace tessivar
