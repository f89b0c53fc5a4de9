/*
 * Builds and reads packets, which are records laid end to end, each behind a three-byte header.
 * Parse checks every record's size against its kind, so code that handles a record can load its
 * fixed leading words without checking again.
 */
#include "platform/realtime/SessionPacket.h"

#include <cassert>

#include "platform/realtime/LittleEndian.h"
#include "platform/realtime/NetMessage.h"

namespace tessivar {
namespace {

constexpr std::size_t RecordHeaderSize = 3;
constexpr std::size_t WordSize = 4;

bool IsWellFormed(const SessionRecord& record) {
    using enum SessionRecord::Kind;
    const std::size_t size = record.body.size();
    switch (record.kind) {
    case Tick:
    case LoadScene: return size == WordSize;
    case Spawn: return size >= WordSize && size % WordSize == 0;
    // Each change takes five bytes, so a body of 10 holds two changes and one of 12 is refused. An
    // empty body passes.
    case BlockChange: return size % (1 + WordSize) == 0;
    case Message: return size >= NetMessage::HeaderSize && size <= NetMessage::MaxSize;
    case ReliableData: return true;
    }
    return false;
}

} // namespace

std::optional<std::vector<SessionRecord>> SessionPacket::Parse(std::span<const std::uint8_t> bytes) {
    std::vector<SessionRecord> records;
    while (!bytes.empty()) {
        if (bytes.size() < RecordHeaderSize) return std::nullopt;
        const auto kind = static_cast<SessionRecord::Kind>(bytes[0]);
        const std::size_t size = LoadLittleEndian<std::uint16_t>(&bytes[1]);
        bytes = bytes.subspan(RecordHeaderSize);
        // The length comes from the sender; without this check, first and subspan below would run
        // past the end.
        if (size > bytes.size()) return std::nullopt;

        records.push_back({kind, bytes.first(size)});
        if (!IsWellFormed(records.back())) return std::nullopt;
        bytes = bytes.subspan(size);
    }
    return records;
}

void SessionPacket::Add(SessionRecord::Kind kind, std::int32_t head, std::span<const std::uint8_t> tail) {
    Begin(kind, sizeof head + tail.size());
    AppendLittleEndian(bytes, head);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
}

void SessionPacket::Add(SessionRecord::Kind kind, std::span<const std::uint8_t> body) {
    Begin(kind, body.size());
    bytes.insert(bytes.end(), body.begin(), body.end());
}

void SessionPacket::Begin(SessionRecord::Kind kind, std::size_t bodySize) {
    assert(bodySize <= SessionRecord::MaxBodySize);
    bytes.push_back(static_cast<std::uint8_t>(kind));
    // The length field has 16 bits, so a longer body would be written with a wrong length and
    // spoil the records after it.
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(bodySize));
}

} // namespace tessivar
