#pragma once

#include "actionqueue/stream/SerializedAction.h"

#include <vector>

namespace tessivar {

// The records of one resolution, in execution order. On the wire: their count and the stream's number
// (16 bits each), then the records.
struct ActionStream {
    static constexpr std::size_t HeaderSize = 4;

    std::vector<SerializedAction> actions;
    std::uint16_t streamId = 0;
    // Game time at which this object was built; not sent.
    float timestamp = 0.f;

    ActionStream() = default;
    ActionStream(std::vector<SerializedAction> records, std::uint16_t id);

    std::vector<std::uint8_t> ToBytes() const;
    // Bytes that are cut short or name a side or cell that does not exist give an empty stream.
    static ActionStream FromBytes(std::span<const std::uint8_t> data);

    int Count() const { return static_cast<int>(actions.size()); }
    bool IsEmpty() const { return actions.empty(); }
    std::string ToString() const;
};

} // namespace tessivar
