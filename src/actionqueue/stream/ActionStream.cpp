/*
 * Turns a stream of action records into bytes and back. Both directions place records through
 * RecordOffset, so the layout is fixed in one spot, and reading accepts a stream whole or not at
 * all.
 */
#include "actionqueue/stream/ActionStream.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace tessivar {
namespace {

constexpr std::size_t RecordOffset(std::size_t position) {
    // Given the number of records instead of a position, this is the length of the whole stream:
    // three records take HeaderSize + 3 * SIZE bytes.
    return ActionStream::HeaderSize + position * SerializedAction::SIZE;
}

} // namespace

ActionStream::ActionStream(std::vector<SerializedAction> records, std::uint16_t id)
    : actions(std::move(records)), streamId(id), timestamp(static_cast<float>(Time::Now())) {}

std::vector<std::uint8_t> ActionStream::ToBytes() const {
    std::vector<std::uint8_t> bytes(RecordOffset(actions.size()));
    // Each write moves offset on by the two bytes it fills, so the count must be written before
    // the number, and FromBytes reads them in that order.
    std::size_t offset = 0;
    SerializedAction::WriteUShort(bytes, offset, static_cast<std::uint16_t>(actions.size()));
    SerializedAction::WriteUShort(bytes, offset, streamId);
    for (std::size_t position = 0; position < actions.size(); ++position)
        std::ranges::copy(actions[position].ToBytes(), &bytes[RecordOffset(position)]);
    return bytes;
}

ActionStream ActionStream::FromBytes(std::span<const std::uint8_t> data) {
    if (data.size() < HeaderSize) return {};
    std::size_t offset = 0;
    const std::size_t count = SerializedAction::ReadUShort(data, offset);
    const std::uint16_t id = SerializedAction::ReadUShort(data, offset);
    // Checked before any record is read, since the count comes from the data itself. Bytes beyond
    // the last record are ignored.
    if (data.size() < RecordOffset(count)) {
        Log::Warning("[ActionStream] Invalid data length: {0}, expected {1}", data.size(),
                     RecordOffset(count));
        return {};
    }

    std::vector<SerializedAction> records(count);
    for (std::size_t position = 0; position < count; ++position) {
        records[position] = SerializedAction::FromBytes(data, RecordOffset(position));
        // One bad record discards the whole stream, including the good ones before it.
        if (!records[position].IsInRange()) {
            Log::Warning("[ActionStream] Side or index out of range: {0}", records[position]);
            return {};
        }
    }
    return {std::move(records), id};
}

std::string ActionStream::ToString() const {
    return Format("[ActionStream] Id={0} Count={1}", streamId, Count());
}

} // namespace tessivar
