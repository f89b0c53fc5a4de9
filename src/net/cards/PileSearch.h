#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "actionqueue/IPileSearchContext.h"

namespace tessivar {

class BattleMatch;

// The effects that reach into a side's piles. A card that finds the hand full goes onto the discard pile.
class PileSearch final : public IPileSearchContext {
public:
    explicit PileSearch(BattleMatch& match) : match(match) {}

    CardId SearchDeckAndAddToHand(int side, const CardSearchFilter& filter) override;
    CardId SearchDiscardAndAddToHand(int side, const CardSearchFilter& filter) override;
    int SummonFromDeck(int side, const CardSearchFilter& filter, int targetCell) override;
    int SummonFromDiscard(int side, const CardSearchFilter& filter, int targetCell) override;
    // From an empty deck: nothing, and no fatigue.
    CardId AddTopCardToHand(int side) override;
    void ShuffleCardIntoDeck(int side, CardId card) override;

private:
    struct Kind;

    CardId Fetch(const Kind& kind, int side, const CardSearchFilter& filter);
    int Recruit(const Kind& kind, int side, CardSearchFilter filter, int targetCell);
    CardId PickOneOf(const Kind& kind, int side, std::span<const CardId> matches) const;
    // Out of its pile, with the deck's logs or the discard pile's message.
    void Take(const Kind& kind, int side, CardId card);
    std::vector<CardId> FindMatches(const Kind& kind, int side, const CardSearchFilter& filter) const;
    void Fail(const Kind& kind, int side, std::string_view why, std::string_view textKey);

    BattleMatch& match;
};

} // namespace tessivar
