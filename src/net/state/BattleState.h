#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "actionqueue/BoardCell.h"
#include "net/state/GamePhase.h"
#include "net/state/Sides.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/TickTimer.h"

namespace tessivar {

// In the block and in messages: no cell, or the base.
inline constexpr int TargetIndexNone = 255;

// A narrow value that occupies a whole 32-bit word of the block. Any bit pattern reads as a valid `T`.
template <class T>
class Word {
public:
    constexpr Word() = default;
    constexpr Word(T value) : bits(static_cast<std::uint32_t>(value)) {}

    constexpr T Get() const { return static_cast<T>(bits); }
    constexpr operator T() const { return Get(); }

private:
    std::uint32_t bits = 0;
};

// Everything about a match that both peers see. The memory layout is the wire format: the authority writes
// these bytes and the session copies them to the other peer.
struct BattleState {
    PerSide<BoardCells> board;
    PerSide<std::int32_t> handCount;
    PerSide<std::array<Word<std::uint8_t>, CellCount>> attacksUsed;

    Word<GamePhase> currentPhase;
    PerSide<Word<bool>> mulliganDone;
    TickTimer mulliganTimer;

    std::int32_t turnCount = 0;
    PlayerRef activePlayer;
    TickTimer turnTimer;
    std::int32_t currentTurnSide = -1;

    Word<bool> isResolving; // a played card is waiting for `resolveTimer`
    TickTimer resolveTimer;
    Word<bool> isQueueProcessing;
    Word<std::uint16_t> pendingCardId;
    Word<std::uint8_t> pendingCasterSide;
    Word<std::uint16_t> pendingHandIndex;
    Word<std::uint16_t> pendingTargetIndex;

    std::int32_t turnEventId = 0;
    Word<bool> lastTurnWasTimeout;
    PlayerRef lastTurnPlayer; // who ran out of time

    PerSide<PlayerRef> player;
    Word<bool> matchEnded;
    PlayerRef winner; // nobody in a draw
    std::int32_t matchEventId = 0;
    TickTimer returnLobbyTimer;

    PerSide<std::int32_t> baseHp;
    PerSide<std::int32_t> energy;
    PerSide<std::int32_t> energyCap;

    PerSide<std::int32_t> fatigue;
    std::int32_t fatigueEventId = 0;
    std::int32_t lastFatigueSide = 0;
    std::int32_t lastFatigueDamage = 0;

    // Written by the row combat of `AttackMode::Auto` alone.
    std::int32_t lastCombatAttackerSide = 0;
    std::int32_t lastCombatBaseDmg = 0;
    std::int32_t lastCombatKills = 0;
    std::int32_t lastCombatTotalDmgToUnits = 0;

    std::int32_t firstPlayerSide = -1;
};

static_assert(std::endian::native == std::endian::little, "the block travels as little-endian words");
static_assert(std::is_trivially_copyable_v<BattleState> && sizeof(BattleState) == 456);

} // namespace tessivar
