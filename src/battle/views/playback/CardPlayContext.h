/*
 * Keeps track of one played card as a plain value. Create starts the record waiting for its
 * resolution, SetPhase moves it on without checking the order of phases, and Complete turns it
 * back into the idle default.
 */
#pragma once

#include <cstdint>
#include <string>

#include "content/cards/CardId.h"
#include "platform/runtime/Format.h"

namespace tessivar {

enum class CardPlayPhase : std::uint8_t {
    Idle = 0,
    WaitingResolve = 1,
    PlayingDiscard = 2,
    ShowingPopup = 3
};

// How far the showing of one played card has come.
struct CardPlayContext {
    static constexpr CardPlayContext None() { return {}; }
    static constexpr CardPlayContext Create(int side, int slot, CardId card, int sequence, bool mine) {
        // The braces fill the fields in the order they are declared below; side and slot are both
        // ints, so swapping those fields would still compile.
        return {CardPlayPhase::WaitingResolve, side, slot, card, sequence, mine};
    }

    constexpr bool IsActive() const { return phase != CardPlayPhase::Idle; }
    constexpr void SetPhase(CardPlayPhase next) { phase = next; }
    // Wipes the card, side and sequence too, so read them first.
    constexpr void Complete() { *this = None(); }
    std::string ToString() const {
        return Format("[CardPlay Phase={0} Card={1} Caster={2} Hand={3} Mine={4} Seq={5}]", phase, cardId,
                      casterSide, handIndex, isMine, sequenceId);
    }

    CardPlayPhase phase = CardPlayPhase::Idle;
    int casterSide = 0;
    int handIndex = 0;
    CardId cardId = CardId::None;
    int sequenceId = 0;
    bool isMine = false;
};

} // namespace tessivar
