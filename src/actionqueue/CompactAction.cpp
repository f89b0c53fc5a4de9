#include "actionqueue/CompactAction.h"

#include "actionqueue/GameAction.h"

namespace tessivar {
namespace {

constexpr std::uint8_t NoIndex = 255;

std::uint8_t LowByte(auto value) {
    return static_cast<std::uint8_t>(value);
}

std::uint8_t PackIndex(int index) {
    return index < 0 ? NoIndex : LowByte(index);
}

int UnpackIndex(std::uint8_t byte) {
    return byte == NoIndex ? -1 : byte;
}

} // namespace

CompactAction Serialize(const GameAction& action) {
    return {LowByte(action.type),
            LowByte(action.sourceSide),
            PackIndex(action.sourceIndex),
            LowByte(action.targetSide),
            PackIndex(action.targetIndex),
            static_cast<std::int16_t>(action.value),
            static_cast<std::uint16_t>(action.unitType),
            action.resultsInDeath};
}

GameAction Deserialize(const CompactAction& bytes) {
    GameAction action(GameActionType{bytes.type});
    action.sourceSide = bytes.sourceSide;
    action.sourceIndex = UnpackIndex(bytes.sourceIndex);
    action.targetSide = bytes.targetSide;
    action.targetIndex = UnpackIndex(bytes.targetIndex);
    action.value = bytes.value;
    action.unitType = bytes.unitType;
    action.resultsInDeath = bytes.resultsInDeath;
    return action;
}

CompactCardEffect SerializeCardEffect(const GameAction& action) {
    return {LowByte(action.effectSource), LowByte(action.cardId), PackIndex(action.selectedTargetSide),
            PackIndex(action.selectedTargetIndex)};
}

CompactPlayCard SerializePlayCard(const GameAction& action) {
    return {LowByte(action.cardId), PackIndex(action.summonIndex), PackIndex(action.selectedTargetSide),
            PackIndex(action.selectedTargetIndex)};
}

GameAction DeserializePlayCard(std::uint8_t sourceSide, const CompactPlayCard& bytes) {
    GameAction action =
        GameAction::PlayCard(sourceSide, bytes.cardId, UnpackIndex(bytes.summonIndex),
                             UnpackIndex(bytes.selectedTargetSide), UnpackIndex(bytes.selectedTargetIndex));
    action.effectSource = ActionQueue::EffectSource::None;
    return action;
}

} // namespace tessivar
