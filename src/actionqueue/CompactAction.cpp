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

void PackSelectedTarget(const GameAction& action, std::uint8_t& side, std::uint8_t& index) {
    side = PackIndex(action.selectedTargetSide);
    index = PackIndex(action.selectedTargetIndex);
}

} // namespace

void Serialize(const GameAction& action, std::uint8_t& type, std::uint8_t& sourceSide,
               std::uint8_t& sourceIndex, std::uint8_t& targetSide, std::uint8_t& targetIndex,
               std::int16_t& value, std::uint16_t& unitType, bool& resultsInDeath) {
    type = LowByte(action.type);
    sourceSide = LowByte(action.sourceSide);
    sourceIndex = PackIndex(action.sourceIndex);
    targetSide = LowByte(action.targetSide);
    targetIndex = PackIndex(action.targetIndex);
    value = static_cast<std::int16_t>(action.value);
    unitType = static_cast<std::uint16_t>(action.unitType);
    resultsInDeath = action.resultsInDeath;
}

GameAction Deserialize(std::uint8_t type, std::uint8_t sourceSide, std::uint8_t sourceIndex,
                       std::uint8_t targetSide, std::uint8_t targetIndex, std::int16_t value,
                       std::uint16_t unitType, bool resultsInDeath) {
    GameAction action(GameActionType{type});
    action.sourceSide = sourceSide;
    action.sourceIndex = UnpackIndex(sourceIndex);
    action.targetSide = targetSide;
    action.targetIndex = UnpackIndex(targetIndex);
    action.value = value;
    action.unitType = unitType;
    action.resultsInDeath = resultsInDeath;
    return action;
}

void SerializeCardEffect(const GameAction& action, std::uint8_t& effectSource, std::uint8_t& cardId,
                         std::uint8_t& selectedTargetSide, std::uint8_t& selectedTargetIndex) {
    effectSource = LowByte(action.effectSource);
    cardId = LowByte(action.cardId);
    PackSelectedTarget(action, selectedTargetSide, selectedTargetIndex);
}

void SerializePlayCard(const GameAction& action, std::uint8_t& cardId, std::uint8_t& summonIndex,
                       std::uint8_t& selectedTargetSide, std::uint8_t& selectedTargetIndex) {
    cardId = LowByte(action.cardId);
    summonIndex = PackIndex(action.summonIndex);
    PackSelectedTarget(action, selectedTargetSide, selectedTargetIndex);
}

GameAction DeserializePlayCard(std::uint8_t sourceSide, std::uint8_t cardId, std::uint8_t summonIndex,
                               std::uint8_t selectedTargetSide, std::uint8_t selectedTargetIndex) {
    GameAction action =
        GameAction::PlayCard(sourceSide, cardId, UnpackIndex(summonIndex), UnpackIndex(selectedTargetSide),
                             UnpackIndex(selectedTargetIndex));
    action.effectSource = ActionQueue::EffectSource::None;
    return action;
}

} // namespace tessivar
