#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "net/state/BattleSettings.h"

namespace tessivar {

class BattleMatch;

// Moves cards between the piles and the hands: the deal, the mulligan's swap, draws with their fatigue, and
// discards.
class Dealer {
public:
    explicit Dealer(BattleMatch& match) : match(match) {}

    // False on a peer that did not begin the match as its authority.
    bool HasDealt() const { return hasDealt; }
    void InitDecksAndHandsIfAuthority();
    // Starts the side again from its deck list.
    void Redeal(int side);
    // Replaces the cards in those slots. None of them can come straight back.
    void SwapCards(int side, std::span<const std::uint8_t> slots);

    // For one shuffle or pick: the same for a side, salt and tick of one match, and different in every match.
    std::uint64_t MakeSeed(int side, int salt) const;
    void ShuffleDeck(int side);

    // Recycles the discard pile when it must; with nothing left, the side takes fatigue and gets no card.
    CardId DrawOne(int side);
    // Draws nothing, and takes no fatigue, when the hand is full.
    bool TryDrawOneToEmptyHandSlotIfAuthority(int side);
    // Cards that find the hand full burn. Answers how many reached the hand.
    int DrawCards(int side, int count);
    void BroadcastTurnStartDrawHandFxIfAuthority();

    // False when the hand is full; the rule, or else the settings, say what becomes of the card then.
    bool TryAddGeneratedCardToHandIfAuthority(int side, CardId card,
                                              std::optional<HandOverflowRule> overflowRule = {});

    // Moves the card from the hand to the discard pile.
    CardId ConsumeAndReplace(int side, int slot);
    // The first removes the cards from the game; the others put them on the discard pile.
    void DiscardRandomCards(int side, int count);
    void DiscardRandomFromHand(int side, int count);
    void DiscardRandomFromDeck(int side, int count);

private:
    enum class DrawResult { Drawn, Burned, Exhausted };

    void DealSide(int side, int salt);
    void FillHandToSize(int side, int targetSize);
    DrawResult AttemptDraw(int side, std::string_view logTag);
    void ApplyFatigueDamageIfAuthority(int side);
    CardId TakeRandomHandCard(int side, std::string_view logTag);

    BattleMatch& match;
    std::uint32_t matchSalt = 0;
    bool hasDealt = false;
};

} // namespace tessivar
