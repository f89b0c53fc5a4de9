#pragma once

#include "content/cards/CardId.h"

namespace tessivar {

struct CardSearchFilter;

// The card effects that reach into a side's piles. Each does its own checks and announces its own
// outcome; the queue only counts the successes.
class IPileSearchContext {
public:
    // These answer the card put into the hand, or CardId::None.
    virtual CardId SearchDeckAndAddToHand(int side, const CardSearchFilter& filter) = 0;
    virtual CardId SearchDiscardAndAddToHand(int side, const CardSearchFilter& filter) = 0;
    virtual CardId AddTopCardToHand(int side) = 0;

    // These answer the unit type placed, or 0. A target cell of -1 leaves the choice to the match.
    virtual int SummonFromDeck(int side, const CardSearchFilter& filter, int targetCell) = 0;
    virtual int SummonFromDiscard(int side, const CardSearchFilter& filter, int targetCell) = 0;

    virtual void ShuffleCardIntoDeck(int side, CardId card) = 0;

protected:
    ~IPileSearchContext() = default;
};

} // namespace tessivar
