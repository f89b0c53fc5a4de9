#pragma once

#include <cstdint>

namespace tessivar {

struct GameAction;

// The few bytes of an action that fit a small message. Unlike the action stream's records these are
// lossy: an index byte of 255 means none, and a card is only its low byte.

// Writes the type, the two sides and cells, the first amount (signed 16 bits), the unit type (unsigned
// 16 bits) and whether the damage is lethal.
void Serialize(const GameAction& action, std::uint8_t& type, std::uint8_t& sourceSide,
               std::uint8_t& sourceIndex, std::uint8_t& targetSide, std::uint8_t& targetIndex,
               std::int16_t& value, std::uint16_t& unitType, bool& resultsInDeath);
GameAction Deserialize(std::uint8_t type, std::uint8_t sourceSide, std::uint8_t sourceIndex,
                       std::uint8_t targetSide, std::uint8_t targetIndex, std::int16_t value,
                       std::uint16_t unitType, bool resultsInDeath);
void SerializeCardEffect(const GameAction& action, std::uint8_t& effectSource, std::uint8_t& cardId,
                         std::uint8_t& selectedTargetSide, std::uint8_t& selectedTargetIndex);
void SerializePlayCard(const GameAction& action, std::uint8_t& cardId, std::uint8_t& summonIndex,
                       std::uint8_t& selectedTargetSide, std::uint8_t& selectedTargetIndex);
// A play decoded this way has no effect source and no source cell.
GameAction DeserializePlayCard(std::uint8_t sourceSide, std::uint8_t cardId, std::uint8_t summonIndex,
                               std::uint8_t selectedTargetSide, std::uint8_t selectedTargetIndex);

} // namespace tessivar
