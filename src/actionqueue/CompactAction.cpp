/*
 * Narrows an action's fields to single bytes and 16-bit values and rebuilds actions from them.
 * Cell indices, and the sides a player selected, pass through a pair of helpers that keep -1
 * intact, while source and target sides are plain low bytes. Fields outside a converter's
 * parameters are not carried, so a rebuilt action holds their defaults.
 */
#include "actionqueue/GameAction.h"

// The compact byte converters of a game action.

namespace tessivar {
namespace {

constexpr std::uint8_t NoIndex = 255;

std::uint8_t LowByte(auto value) {
    return static_cast<std::uint8_t>(value);
}

// Indices 0 to 254 survive the round trip through UnpackIndex; -3 and -1 both come back as -1, and
// 256 would wrap to 0.
std::uint8_t PackIndex(int index) {
    return index < 0 ? NoIndex : LowByte(index);
}

int UnpackIndex(std::uint8_t byte) {
    return byte == NoIndex ? -1 : byte;
}

} // namespace

// The converters take the bytes one by one, in the order that the compact form lays them out.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void GameAction::Serialize(std::uint8_t& typeByte, std::uint8_t& srcSide, std::uint8_t& srcIdx,
                           std::uint8_t& tgtSide, std::uint8_t& tgtIdx, std::int16_t& valueBits,
                           std::uint16_t& unitTypeBits, bool& death) const {
    typeByte = LowByte(type);
    srcSide = LowByte(sourceSide);
    srcIdx = PackIndex(sourceIndex);
    tgtSide = LowByte(targetSide);
    tgtIdx = PackIndex(targetIndex);
    // Keeps the low 16 bits, so 500 survives while 40000 reads back as -25536. The second amount,
    // value2, is not carried.
    valueBits = static_cast<std::int16_t>(value);
    unitTypeBits = static_cast<std::uint16_t>(unitType);
    death = resultsInDeath;
}

GameAction GameAction::Deserialize(std::uint8_t type, std::uint8_t srcSide, std::uint8_t srcIdx,
                                   std::uint8_t tgtSide, std::uint8_t tgtIdx, std::int16_t value,
                                   std::uint16_t unitType, bool death) {
    GameAction action(GameActionType{type});
    action.sourceSide = srcSide;
    action.sourceIndex = UnpackIndex(srcIdx);
    action.targetSide = tgtSide;
    action.targetIndex = UnpackIndex(tgtIdx);
    action.value = value;
    action.unitType = unitType;
    action.resultsInDeath = death;
    return action;
}

void GameAction::SerializeCardEffect(std::uint8_t& effectSourceByte, std::uint8_t& cardByte,
                                     std::uint8_t& selTgtSide, std::uint8_t& selTgtIdx) const {
    effectSourceByte = LowByte(effectSource);
    cardByte = LowByte(cardId);
    // The selected side is packed like an index because -1, no choice, is its default and has to
    // survive.
    selTgtSide = PackIndex(selectedTargetSide);
    selTgtIdx = PackIndex(selectedTargetIndex);
}

void GameAction::SerializePlayCard(std::uint8_t& cardByte, std::uint8_t& summonIdx, std::uint8_t& selTgtSide,
                                   std::uint8_t& selTgtIdx) const {
    cardByte = LowByte(cardId);
    summonIdx = PackIndex(summonIndex);
    selTgtSide = PackIndex(selectedTargetSide);
    selTgtIdx = PackIndex(selectedTargetIndex);
}

GameAction GameAction::DeserializePlayCard(std::uint8_t srcSide, std::uint8_t cardId, std::uint8_t summonIdx,
                                           std::uint8_t selTgtSide, std::uint8_t selTgtIdx) {
    // PlayCard builds on Spell, which leaves the source cell at -1 but marks the source as Spell,
    // hence the reset below.
    GameAction action =
        PlayCard(srcSide, cardId, UnpackIndex(summonIdx), UnpackIndex(selTgtSide), UnpackIndex(selTgtIdx));
    action.effectSource = ActionQueue::EffectSource::None;
    return action;
}
// NOLINTEND(bugprone-easily-swappable-parameters)

} // namespace tessivar
