/*
 * Builds messages in a fixed buffer and takes received ones apart, slot by slot. A write that does
 * not fit stores nothing but still counts towards the size, so callers can chain arguments and
 * check the length once at the end. The reader keeps one flag, and once that is false each further
 * read yields zero or empty.
 */
#include "platform/realtime/NetMessage.h"

#include <cstring>

#include "platform/realtime/LittleEndian.h"

namespace tessivar {
namespace {

constexpr std::size_t SlotSize = 4;
constexpr std::size_t IndexOffset = 6;

// Rounds up to whole slots: 5 bytes take 8, 4 take 4 and 0 take 0.
constexpr std::size_t Padded(std::size_t byteCount) {
    return (byteCount + SlotSize - 1) / SlotSize * SlotSize;
}

} // namespace

NetMessage::NetMessage(std::uint16_t index) {
    // The rest of the buffer stays uninitialised; `Payload` shows only bytes written since.
    std::memset(bytes.data(), 0, IndexOffset);
    StoreLittleEndian(&bytes[IndexOffset], index);
}

NetMessage& NetMessage::Int32(std::int32_t value) {
    if (size + SlotSize <= MaxSize) StoreLittleEndian(&bytes[size], value);
    size += SlotSize;
    return *this;
}

NetMessage& NetMessage::ByteArray(std::span<const std::uint8_t> values) {
    return Array(values.size(), values.data(), values.size_bytes());
}

NetMessage& NetMessage::UInt16Array(std::span<const std::uint16_t> values) {
    return Array(values.size(), values.data(), values.size_bytes());
}

NetMessage& NetMessage::String(std::string_view text) {
    return Array(text.size(), text.data(), text.size());
}

NetMessage& NetMessage::Array(std::size_t count, const void* data, std::size_t byteCount) {
    Int32(static_cast<std::int32_t>(count));
    const std::size_t end = size + Padded(byteCount);
    if (byteCount > 0 && end <= MaxSize) {
        // Clearing the last slot before the copy leaves the padding zero: 5 bytes of data are
        // followed by 3 zero bytes.
        std::memset(&bytes[end - SlotSize], 0, SlotSize);
        std::memcpy(&bytes[size], data, byteCount);
    }
    size = end;
    return *this;
}

std::uint16_t NetMessage::Index() const {
    return LoadLittleEndian<std::uint16_t>(&bytes[IndexOffset]);
}

std::span<const std::uint8_t> NetMessage::Payload() const {
    return {bytes.data(), IsTooLong() ? 0 : size};
}

NetMessageReader::NetMessageReader(std::span<const std::uint8_t> payload) {
    if (payload.size() < NetMessage::HeaderSize || payload.size() > NetMessage::MaxSize) return;
    index = LoadLittleEndian<std::uint16_t>(&payload[IndexOffset]);
    rest = payload.subspan(NetMessage::HeaderSize);
    valid = true;
}

std::vector<std::uint16_t> NetMessageReader::UInt16Array() {
    const auto data = Array(sizeof(std::uint16_t));
    std::vector<std::uint16_t> values(data.size() / sizeof(std::uint16_t));
    // Empty containers may give null pointers, which `memcpy` must not get even for no bytes.
    if (!values.empty()) std::memcpy(values.data(), data.data(), data.size());
    return values;
}

std::string NetMessageReader::String() {
    const auto data = Array(1);
    return {data.begin(), data.end()};
}

std::uint32_t NetMessageReader::Slot(std::uint32_t maxValue) {
    valid = valid && rest.size() >= SlotSize;
    if (!valid) return 0;
    const auto value = LoadLittleEndian<std::uint32_t>(rest.data());
    rest = rest.subspan(SlotSize);
    valid = value <= maxValue;
    return valid ? value : 0;
}

std::span<const std::uint8_t> NetMessageReader::Array(std::size_t elementSize) {
    // The count is limited before the multiplication, so the product stays small: at most 512 * 2
    // = 1024 bytes.
    const std::size_t byteCount = Slot(NetMessage::MaxSize) * elementSize;
    valid = valid && Padded(byteCount) <= rest.size();
    if (!valid) return {};
    const auto data = rest.first(byteCount);
    rest = rest.subspan(Padded(byteCount));
    return data;
}

} // namespace tessivar
