#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "net/wire/MessageArguments.h"

// The messages between the two peers of a battle. Their numbers and the order of their arguments are the
// wire format.
namespace tessivar::wire {

enum class Direction : std::uint8_t {
    Request,   // from either player to the authority
    Broadcast, // from the authority to both peers
    Targeted   // from the authority to one player
};

template <Direction Way, class... Arguments>
struct Message {
    std::uint16_t index;

    NetMessage operator()(const typename Arguments::Value&... values) const {
        NetMessage message(index);
        (Arguments::Write(message, values), ...);
        return message;
    }
};

template <class... Arguments>
using Request = Message<Direction::Request, Arguments...>;
template <class... Arguments>
using Broadcast = Message<Direction::Broadcast, Arguments...>;
template <class... Arguments>
using Targeted = Message<Direction::Targeted, Arguments...>;

// Every message: its number, its name, who sends it and its arguments. A new message is one line at the end,
// with the next number. Inside the list a comment has to be a block comment.
#define TESSIVAR_BATTLE_MESSAGES(X)                                                                          \
    /* side, cell, card, unit type, target filter */                                                         \
    X(1, RPC_RequestPlayTargeting, Broadcast<Side, Cell, Card, UInt16, Byte>)                                \
    X(2, RPC_CompletePlay, Request<SideOrNone, CellOrNone>)                                                  \
    X(3, RPC_SkipPlay, Request<>)                                                                            \
    /* cell, unit type */                                                                                    \
    X(4, RPC_Summon, Request<Int32, Int32>)                                                                  \
    /* card, summon cell, hand slot, target side, target cell */                                             \
    X(5, RPC_PlayCardWithPlay, Request<Card, Byte, Byte, SideOrNone, Byte>)                                  \
    /* card, target cell, hand slot */                                                                       \
    X(6, RPC_PlayCard, Request<Card, Int32, Byte>)                                                           \
    X(7, RPC_OverflowFx, Broadcast<Side, Card>)                                                              \
    X(8, RPC_PlayCardFx, Broadcast<Side, HandSlot, Card>)                                                    \
    /* side, cards drawn, cards held before, draw flag */                                                    \
    X(9, RPC_DrawHandFx, Broadcast<Side, CardCount, CardCount, Flag>)                                        \
    X(10, RPC_SpellFizzle, Broadcast<Side, Card>)                                                            \
    /* attacker's cell, target cell (off the board: the base) */                                             \
    X(11, RPC_Attack, Request<Int32, Int32>)                                                                 \
    /* attacker, target, damage, killed, the target's unit type */                                           \
    X(12, RPC_AttackFx, Broadcast<Side, Cell, Side, CellOrNone, Byte, Bool, Byte>)                           \
    /* attacker (no cell for an effect), damage */                                                           \
    X(13, RPC_BaseAttackFx, Broadcast<Side, CellOrNone, Byte>)                                               \
    X(14, RPC_RequestSurrender, Request<>)                                                                   \
    X(15, RPC_EndTurn, Request<>)                                                                            \
    X(16, RPC_RequestHandSync, Request<>)                                                                    \
    /* the hand slots to replace */                                                                          \
    X(17, RPC_RequestMulligan, Request<Bytes>)                                                               \
    X(18, RPC_BroadcastMulliganStart, Broadcast<>)                                                           \
    X(19, RPC_BroadcastMulliganComplete, Broadcast<Side>)                                                    \
    X(20, RPC_BroadcastMulliganAllDone, Broadcast<>)                                                         \
    X(21, RPC_BroadcastCoinFlipResult, Broadcast<Side>)                                                      \
    X(22, RPC_SubmitClientDeck, Request<UInt16s>)                                                            \
    /* side, card, search source */                                                                          \
    X(23, RPC_CardSearchedFx, Broadcast<Side, Card, Flag>)                                                   \
    /* side, cell, unit type, search source */                                                               \
    X(24, RPC_SummonedFx, Broadcast<Side, Cell, UInt16, Flag>)                                               \
    X(25, RPC_DiscardRemovedFx, Broadcast<Side, Card>)                                                       \
    X(26, RPC_SearchFailedFx, Broadcast<Side, Text>)                                                         \
    /* target, damage, killed */                                                                             \
    X(27, RPC_SpellDamageFx, Broadcast<Side, CellOrNone, Byte, Bool>)                                        \
    /* target, amount */                                                                                     \
    X(28, RPC_SpellHealFx, Broadcast<Side, CellOrNone, Byte>)                                                \
    /* side, a bit for each cell hit, a bit for each unit killed, damage */                                  \
    X(29, RPC_AreaSpellDamageFx, Broadcast<Side, UInt16, UInt16, Byte>)                                      \
    /* side, a bit for each cell healed, amount */                                                           \
    X(30, RPC_AreaSpellHealFx, Broadcast<Side, UInt16, Byte>)                                                \
    /* side, cell, keyword */                                                                                \
    X(31, RPC_GrantKeywordFx, Broadcast<Side, Cell, Byte>)                                                   \
    /* side, cell, amount */                                                                                 \
    X(32, RPC_FullHealFx, Broadcast<Side, Cell, Byte>)                                                       \
    /* a whole stream, and a flag that is always set */                                                      \
    X(33, RPC_ActionStream, Broadcast<Bytes, Bool>)                                                          \
    /* chunk, its index, the number of chunks, whether it is the last */                                     \
    X(34, RPC_ActionStreamChunk, Broadcast<Bytes, Int32, Int32, Bool>)                                       \
    X(35, RPC_ActionStreamBegin, Broadcast<>)                                                                \
    X(36, RPC_ActionStreamEnd, Broadcast<>)                                                                  \
    X(37, RPC_FullStateSnapshot, Targeted<UInt16s>)

#define TESSIVAR_DEFINE_MESSAGE(number, name, ...) inline constexpr __VA_ARGS__ name{number};
TESSIVAR_BATTLE_MESSAGES(TESSIVAR_DEFINE_MESSAGE)
#undef TESSIVAR_DEFINE_MESSAGE

// The messages as one value, in the order of their numbers, for the tables that have a row for each.
#define TESSIVAR_LIST_MESSAGE(number, name, ...) name,
inline constexpr std::tuple AllMessages{TESSIVAR_BATTLE_MESSAGES(TESSIVAR_LIST_MESSAGE)};
#undef TESSIVAR_LIST_MESSAGE

inline constexpr int MessageCount = std::tuple_size_v<decltype(AllMessages)>;

// Each message's name by its number; there is no message 0.
#define TESSIVAR_NAME_MESSAGE(number, name, ...) #name,
inline constexpr std::array<std::string_view, MessageCount + 1> MessageNames{
    "", TESSIVAR_BATTLE_MESSAGES(TESSIVAR_NAME_MESSAGE)};
#undef TESSIVAR_NAME_MESSAGE

static_assert(
    [] {
        return std::apply(
            [](auto... messages) {
                int expected = 0;
                return ((messages.index == ++expected) && ...);
            },
            AllMessages);
    }(),
    "the battle messages are numbered 1, 2, 3 and on, in the order of the list");

#undef TESSIVAR_BATTLE_MESSAGES

} // namespace tessivar::wire
