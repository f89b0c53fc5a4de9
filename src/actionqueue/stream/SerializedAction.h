#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tessivar {

struct GameAction;

// A resolved action as it travels to the other peer. The fields stand in wire order; numbers are
// little-endian, and the record ends in four reserved bytes that are written as zero.
struct SerializedAction {
    static constexpr std::size_t SIZE = 32;

    std::uint8_t type = 0;
    std::uint8_t sourceSide = 0;
    std::uint8_t sourceIndex = 0;
    std::uint8_t targetSide = 0;
    std::uint8_t targetIndex = 0;
    std::uint8_t unitTypeLow = 0;
    std::uint8_t resultsInDeath = 0;
    std::uint8_t effectSource = 0;
    std::uint8_t selectedTargetSide = 0;
    std::uint8_t selectedTargetIndex = 0;
    std::uint8_t summonIndex = 0;
    std::uint8_t effectType = 0;
    std::uint8_t targetingMode = 0;
    std::uint8_t targetFilter = 0;
    std::uint8_t effectTrigger = 0;
    std::uint8_t unitTypeHigh = 0;
    std::int16_t value = 0;
    std::int16_t value2 = 0;
    std::int16_t effectValue = 0;
    std::int16_t effectValue2 = 0;
    std::uint16_t cardId = 0;
    std::uint16_t sequenceId = 0;

    static SerializedAction FromGameAction(const GameAction& action, std::uint16_t sequenceId);
    GameAction ToGameAction() const;

    std::array<std::uint8_t, SIZE> ToBytes() const;
    // Throws std::invalid_argument when the data ends before the record does.
    static SerializedAction FromBytes(std::span<const std::uint8_t> data, std::size_t startOffset = 0);

    // False when a side or a cell is one that no board has.
    bool IsInRange() const;
    std::string ToString() const;

    // An index as a byte: 255 for none, and anything too large as 254.
    static std::uint8_t IntToByte(int value);
    static int ByteToInt(std::uint8_t byte);

    // These advance the offset; the caller has checked that two bytes remain.
    static void WriteShort(std::span<std::uint8_t> data, std::size_t& offset, std::int16_t value);
    static void WriteUShort(std::span<std::uint8_t> data, std::size_t& offset, std::uint16_t value);
    static std::int16_t ReadShort(std::span<const std::uint8_t> data, std::size_t& offset);
    static std::uint16_t ReadUShort(std::span<const std::uint8_t> data, std::size_t& offset);

    bool operator==(const SerializedAction&) const = default;
};

} // namespace tessivar
