#pragma once

#include "net/cards/Hand.h"
#include "net/state/ReplicatedBattle.h"

namespace tessivar {

// Both hands, which only the authority knows. Every change updates the replicated hand size. A slot off
// either end means the nearest one.
class Hands {
public:
    Hands(ReplicatedBattle& block, const BattleState& state) : block(block), state(state) {}

    const Hand& Of(int side) const { return hands[side]; }
    CardId GetHandId(int side, int slot) const { return hands[side][ClampHandIndex(slot)]; }
    int CountHandCards(int side) const { return CountCards(hands[side]); }
    // The replicated count, which the other peer knows too.
    int GetPlayerHandCount(int side) const { return state.handCount[side]; }
    // The cards of the first three slots.
    std::array<CardId, 3> SnapshotHand(int side) const {
        return {hands[side][0], hands[side][1], hands[side][2]};
    }

    // These three answer a slot, or -1 when there is none.
    int Find(int side, CardId card) const;
    int FindFirstEmptyHandSlot(int side) const { return Find(side, CardId::None); }
    int Add(int side, CardId card);

    void SetHandId(int side, int slot, CardId card);
    // Takes the card out and closes the gap.
    CardId ConsumeWithoutDiscard(int side, int slot);
    // Closes the gaps, keeping the order.
    void CompactHandLeft(int side);
    void Clear(int side);

    // Every change above publishes the count itself. Only the authority's hands ever change.
    void UpdateHandCountIfAuthority(int side) { block.SetHandCountOf(side, CountHandCards(side)); }

private:
    ReplicatedBattle& block;
    const BattleState& state;
    PerSide<Hand> hands;
};

} // namespace tessivar
