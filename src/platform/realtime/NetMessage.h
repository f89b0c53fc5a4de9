#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// A message to or from a network object: an 8-byte header (object, component, message index), then each
// argument in its own little-endian 4-byte slot. Arrays and strings are a 32-bit count and the elements,
// padded to whole slots.
//
//     Broadcast(NetMessage(7).Byte(side).UInt16(cardId));
class NetMessage {
public:
    static constexpr std::size_t HeaderSize = 8;
    static constexpr std::size_t MaxSize = 512;

    explicit NetMessage(std::uint16_t index);

    NetMessage& Byte(std::uint8_t value) { return Int32(value); }
    NetMessage& Bool(bool value) { return Int32(value ? 1 : 0); }
    NetMessage& UInt16(std::uint16_t value) { return Int32(value); }
    NetMessage& Int32(std::int32_t value);
    NetMessage& ByteArray(std::span<const std::uint8_t> values);
    NetMessage& UInt16Array(std::span<const std::uint16_t> values);
    NetMessage& String(std::string_view text);

    std::uint16_t Index() const;

    // The size it needs. Beyond `MaxSize` the message is never sent, and its payload is empty.
    std::size_t Size() const { return size; }
    bool IsTooLong() const { return size > MaxSize; }

    // Header and arguments. The object's identifier is 0 here; the session fills it in on the way out.
    std::span<const std::uint8_t> Payload() const;

private:
    NetMessage& Array(std::size_t count, const void* data, std::size_t byteCount);

    std::array<std::uint8_t, MaxSize> bytes;
    std::size_t size = HeaderSize;
};

// Reads the arguments of a payload that cannot be trusted. A read that does not fit (too few bytes, a value
// too wide for its type, an impossible count) yields zero or empty and spoils the reader: read everything,
// check `Finished`, then act. Function arguments are evaluated in no fixed order, so read into named values.
class NetMessageReader {
public:
    explicit NetMessageReader(std::span<const std::uint8_t> payload);

    // 0 when the payload is shorter than a header or longer than a message may be.
    std::uint16_t Index() const { return index; }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Slot(0xFF)); }
    bool Bool() { return Slot(1) != 0; }
    std::uint16_t UInt16() { return static_cast<std::uint16_t>(Slot(0xFFFF)); }
    std::int32_t Int32() { return static_cast<std::int32_t>(Slot(0xFFFFFFFF)); }
    std::span<const std::uint8_t> ByteArray() { return Array(1); } // points into the payload
    std::vector<std::uint16_t> UInt16Array();
    std::string String();

    // Every read fitted and nothing is left over.
    bool Finished() const { return valid && rest.empty(); }

private:
    std::uint32_t Slot(std::uint32_t maxValue);
    std::span<const std::uint8_t> Array(std::size_t elementSize);

    std::span<const std::uint8_t> rest;
    std::uint16_t index = 0;
    bool valid = false;
};

} // namespace tessivar
