/*
 * Turns a game action into a fixed 32-byte record and back. FromGameAction narrows each value to
 * the width of its field, and ToGameAction widens it again. ToBytes and FromBytes walk the same
 * two tables of member pointers, so writing and reading share one layout. FromBytes checks only
 * the length; whether sides and cells exist is a separate question, answered by IsInRange, which
 * neither conversion calls.
 */
#include "actionqueue/stream/SerializedAction.h"

#include "actionqueue/BoardCell.h"
#include "actionqueue/GameAction.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tessivar {
namespace {

// Every negative index becomes this byte and comes back as -1, so -5 also returns as -1.
constexpr std::uint8_t NoIndex = 255;
// Also what a selection of the enemy base becomes.
constexpr std::uint8_t LargestIndex = 254;

using Record = SerializedAction;

// The wire layout: these bytes, then these signed words, then the card and the sequence number.
constexpr std::array ByteFields{&Record::type,
                                &Record::sourceSide,
                                &Record::sourceIndex,
                                &Record::targetSide,
                                &Record::targetIndex,
                                &Record::unitTypeLow,
                                &Record::resultsInDeath,
                                &Record::effectSource,
                                &Record::selectedTargetSide,
                                &Record::selectedTargetIndex,
                                &Record::summonIndex,
                                &Record::effectType,
                                &Record::targetingMode,
                                &Record::targetFilter,
                                &Record::effectTrigger,
                                &Record::unitTypeHigh};
// Sixteen bytes and four words fill 24 bytes; the card and the sequence number bring that to 28 of
// the 32. Moving an entry in either table moves the field on the wire, so both peers need the same
// order.
constexpr std::array ShortFields{&Record::value, &Record::value2, &Record::effectValue,
                                 &Record::effectValue2};

// Keeps the lowest eight bits and drops the rest: 300 becomes 44, and -1 becomes 255. The cast
// accepts enums as well as integers.
std::uint8_t LowByte(auto value) {
    return static_cast<std::uint8_t>(value);
}

// Stops at the nearest limit instead of wrapping: as a signed word 40000 becomes 32767, and as an
// unsigned one -1 becomes 0.
template <class Narrow>
Narrow Saturate(int value) {
    // The int is spelled out because the value and the limits differ in type, so clamp could not
    // deduce one.
    return static_cast<Narrow>(
        std::clamp<int>(value, std::numeric_limits<Narrow>::min(), std::numeric_limits<Narrow>::max()));
}

// A side with a cell or its base, or neither side nor cell.
bool IsPlace(std::uint8_t side, std::uint8_t index) {
    // Side 1 with 255 is that side's base, and 255 with 255 is no place at all.
    if (index == NoIndex) return IsSide(side) || side == NoIndex;
    // A cell needs a real side, so side 255 with index 3 fails.
    return IsSide(side) && IsCellIndex(index);
}

// Both special bytes pass beside the ordinary numbers: with a count of 2, the bytes 0, 1, 254 and
// 255 are accepted and 2 to 253 are not.
bool IsChoice(std::uint8_t byte, int count) {
    return byte < count || byte >= LargestIndex;
}

} // namespace

SerializedAction SerializedAction::FromGameAction(const GameAction& action, std::uint16_t sequenceId) {
    // The unit type is split over two bytes that do not lie side by side: 300 is stored as low 44
    // and high 1. The initializers have to follow the order in which the fields are declared.
    return {.type = LowByte(action.type),
            .sourceSide = LowByte(action.sourceSide),
            .sourceIndex = IntToByte(action.sourceIndex),
            .targetSide = LowByte(action.targetSide),
            .targetIndex = IntToByte(action.targetIndex),
            .unitTypeLow = LowByte(action.unitType),
            .resultsInDeath = action.resultsInDeath,
            .effectSource = LowByte(action.effectSource),
            .selectedTargetSide = IntToByte(action.selectedTargetSide),
            .selectedTargetIndex = IntToByte(action.selectedTargetIndex),
            .summonIndex = IntToByte(action.summonIndex),
            .effectType = LowByte(action.effectType),
            .targetingMode = LowByte(action.targetingMode),
            .targetFilter = LowByte(action.targetFilter),
            .effectTrigger = LowByte(action.effectTrigger),
            .unitTypeHigh = LowByte(action.unitType >> 8),
            .value = Saturate<std::int16_t>(action.value),
            .value2 = Saturate<std::int16_t>(action.value2),
            .effectValue = Saturate<std::int16_t>(action.effectValue),
            .effectValue2 = Saturate<std::int16_t>(action.effectValue2),
            .cardId = Saturate<std::uint16_t>(action.cardId),
            .sequenceId = sequenceId};
}

// The sequence number is not passed on, so a caller that needs it reads it from the record.
// Numbers that were clamped on the way in stay clamped.
GameAction SerializedAction::ToGameAction() const {
    GameAction action(GameActionType{type});
    action.sourceSide = sourceSide;
    action.sourceIndex = ByteToInt(sourceIndex);
    action.targetSide = targetSide;
    action.targetIndex = ByteToInt(targetIndex);
    // The shift binds tighter than the or: high 1 and low 44 give 256 + 44 = 300.
    action.unitType = unitTypeHigh << 8 | unitTypeLow;
    // Any byte but zero counts as true.
    action.resultsInDeath = resultsInDeath != 0;
    action.effectSource = ActionQueue::EffectSource{effectSource};
    action.selectedTargetSide = ByteToInt(selectedTargetSide);
    action.selectedTargetIndex = ByteToInt(selectedTargetIndex);
    action.summonIndex = ByteToInt(summonIndex);
    action.effectType = EffectType{effectType};
    action.targetingMode = TargetingMode{targetingMode};
    action.targetFilter = TargetFilter{targetFilter};
    action.effectTrigger = EffectTrigger{effectTrigger};
    action.value = value;
    action.value2 = value2;
    action.effectValue = effectValue;
    action.effectValue2 = effectValue2;
    action.cardId = cardId;
    return action;
}

std::array<std::uint8_t, SerializedAction::SIZE> SerializedAction::ToBytes() const {
    // Nothing below writes past byte 27, so this zero fill is what sets the reserved tail.
    std::array<std::uint8_t, SIZE> bytes{};
    std::size_t offset = 0;
    for (const auto field : ByteFields)
        bytes[offset++] = this->*field;
    for (const auto field : ShortFields)
        WriteShort(bytes, offset, this->*field);
    WriteUShort(bytes, offset, cardId);
    WriteUShort(bytes, offset, sequenceId);
    return bytes;
}

SerializedAction SerializedAction::FromBytes(std::span<const std::uint8_t> data, std::size_t startOffset) {
    // The first test guards the subtraction, which is unsigned and would wrap for an offset past
    // the end. With 40 bytes, offset 8 leaves 32 and passes, while offset 9 leaves 31 and throws.
    if (startOffset > data.size() || data.size() - startOffset < SIZE)
        throw std::invalid_argument(
            Format("Invalid data length: {0}, expected at least {1}", data.size(), startOffset + SIZE));

    SerializedAction record;
    // A local copy moves through the fields, so a caller reading several records advances by SIZE
    // itself.
    std::size_t offset = startOffset;
    for (const auto field : ByteFields)
        record.*field = data[offset++];
    for (const auto field : ShortFields)
        record.*field = ReadShort(data, offset);
    record.cardId = ReadUShort(data, offset);
    record.sequenceId = ReadUShort(data, offset);
    return record;
}

// Covers places and choices only; the type, the effect enums, the values and the card are not
// looked at.
bool SerializedAction::IsInRange() const {
    return IsPlace(sourceSide, sourceIndex) && IsPlace(targetSide, targetIndex) &&
           IsChoice(selectedTargetSide, SideCount) && IsChoice(selectedTargetIndex, CellCount) &&
           IsChoice(summonIndex, CellCount);
}

std::string SerializedAction::ToString() const {
    return Format("[{0}] Seq={1} Src=({2},{3}) Tgt=({4},{5}) Val={6}", GameActionType{type}, sequenceId,
                  sourceSide, ByteToInt(sourceIndex), targetSide, ByteToInt(targetIndex), value);
}

// The cap keeps a large index apart from the mark for none: 255 becomes 254.
std::uint8_t SerializedAction::IntToByte(int value) {
    return value < 0 ? NoIndex : LowByte(std::min<int>(value, LargestIndex));
}

// Byte 254 comes back as plain 254; the number that was capped is lost.
int SerializedAction::ByteToInt(std::uint8_t byte) {
    return byte == NoIndex ? -1 : byte;
}

// The cast keeps the bits, so -2 travels as 65534, the bytes 254 and 255.
void SerializedAction::WriteShort(std::span<std::uint8_t> data, std::size_t& offset, std::int16_t value) {
    WriteUShort(data, offset, static_cast<std::uint16_t>(value));
}

void SerializedAction::WriteUShort(std::span<std::uint8_t> data, std::size_t& offset, std::uint16_t value) {
    data[offset++] = LowByte(value);
    data[offset++] = LowByte(value >> 8);
}

std::int16_t SerializedAction::ReadShort(std::span<const std::uint8_t> data, std::size_t& offset) {
    return static_cast<std::int16_t>(ReadUShort(data, offset));
}

std::uint16_t SerializedAction::ReadUShort(std::span<const std::uint8_t> data, std::size_t& offset) {
    // Read in a statement of its own, because two increments of the offset in one expression would
    // have no fixed order.
    const int low = data[offset++];
    return static_cast<std::uint16_t>(data[offset++] << 8 | low);
}

} // namespace tessivar
