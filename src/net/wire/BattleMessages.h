#pragma once

#include <cstdint>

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

inline constexpr int MessageCount = 37;

// side, cell, card, unit type, target filter
inline constexpr Broadcast<Side, Cell, Card, UInt16, Byte> RPC_RequestPlayTargeting{1};
inline constexpr Request<SideOrNone, CellOrNone> RPC_CompletePlay{2};
inline constexpr Request<> RPC_SkipPlay{3};
// cell, unit type
inline constexpr Request<Int32, Int32> RPC_Summon{4};
// card, summon cell, hand slot, target side, target cell
inline constexpr Request<Card, Byte, Byte, SideOrNone, Byte> RPC_PlayCardWithPlay{5};
// card, target cell, hand slot
inline constexpr Request<Card, Int32, Byte> RPC_PlayCard{6};
inline constexpr Broadcast<Side, Card> RPC_OverflowFx{7};
inline constexpr Broadcast<Side, HandSlot, Card> RPC_PlayCardFx{8};
// side, cards drawn, cards held before, draw flag
inline constexpr Broadcast<Side, CardCount, CardCount, Flag> RPC_DrawHandFx{9};
inline constexpr Broadcast<Side, Card> RPC_SpellFizzle{10};
// attacker's cell, target cell (off the board: the base)
inline constexpr Request<Int32, Int32> RPC_Attack{11};
// attacker, target, damage, killed, the target's unit type
inline constexpr Broadcast<Side, Cell, Side, CellOrNone, Byte, Bool, Byte> RPC_AttackFx{12};
// attacker (no cell for an effect), damage
inline constexpr Broadcast<Side, CellOrNone, Byte> RPC_BaseAttackFx{13};
inline constexpr Request<> RPC_RequestSurrender{14};
inline constexpr Request<> RPC_EndTurn{15};
inline constexpr Request<> RPC_RequestHandSync{16};
// the hand slots to replace
inline constexpr Request<Bytes> RPC_RequestMulligan{17};
inline constexpr Broadcast<> RPC_BroadcastMulliganStart{18};
inline constexpr Broadcast<Side> RPC_BroadcastMulliganComplete{19};
inline constexpr Broadcast<> RPC_BroadcastMulliganAllDone{20};
inline constexpr Broadcast<Side> RPC_BroadcastCoinFlipResult{21};
inline constexpr Request<UInt16s> RPC_SubmitClientDeck{22};
// side, card, search source
inline constexpr Broadcast<Side, Card, Flag> RPC_CardSearchedFx{23};
// side, cell, unit type, search source
inline constexpr Broadcast<Side, Cell, UInt16, Flag> RPC_SummonedFx{24};
inline constexpr Broadcast<Side, Card> RPC_DiscardRemovedFx{25};
inline constexpr Broadcast<Side, Text> RPC_SearchFailedFx{26};
// target, damage, killed
inline constexpr Broadcast<Side, CellOrNone, Byte, Bool> RPC_SpellDamageFx{27};
// target, amount
inline constexpr Broadcast<Side, CellOrNone, Byte> RPC_SpellHealFx{28};
// side, a bit for each cell hit, a bit for each unit killed, damage
inline constexpr Broadcast<Side, UInt16, UInt16, Byte> RPC_AreaSpellDamageFx{29};
// side, a bit for each cell healed, amount
inline constexpr Broadcast<Side, UInt16, Byte> RPC_AreaSpellHealFx{30};
// side, cell, keyword
inline constexpr Broadcast<Side, Cell, Byte> RPC_GrantKeywordFx{31};
// side, cell, amount
inline constexpr Broadcast<Side, Cell, Byte> RPC_FullHealFx{32};
// a whole stream, and a flag that is always set
inline constexpr Broadcast<Bytes, Bool> RPC_ActionStream{33};
// chunk, its index, the number of chunks, whether it is the last
inline constexpr Broadcast<Bytes, Int32, Int32, Bool> RPC_ActionStreamChunk{34};
inline constexpr Broadcast<> RPC_ActionStreamBegin{35};
inline constexpr Broadcast<> RPC_ActionStreamEnd{36};
inline constexpr Targeted<UInt16s> RPC_FullStateSnapshot{37};

} // namespace tessivar::wire
