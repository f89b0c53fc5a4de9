#pragma once

#include "actionqueue/stream/ActionStream.h"
#include "platform/runtime/Log.h"

#include <optional>

namespace tessivar {

// Gathers, on the authority, the records of the resolution in progress and numbers the streams.
class ActionStreamCollector {
public:
    ActionStreamCollector() = default;
    // Its log reads its own switch, which a copy would not.
    ActionStreamCollector(const ActionStreamCollector&) = delete;
    ActionStreamCollector& operator=(const ActionStreamCollector&) = delete;

    void RecordAction(const GameAction& action);
    void RecordActions(std::span<const GameAction> actions);

    // With nothing recorded these answer nothing, and the stream number stays.
    std::optional<ActionStream> FlushStream();
    std::optional<std::vector<std::uint8_t>> FlushToBytes();

    // Drops the records; Reset also starts the stream numbers again.
    void Clear();
    void Reset();

    void SetLogging(bool enabled) { log = enabled; }
    int PendingCount() const { return static_cast<int>(currentStream.size()); }
    bool HasPendingActions() const { return !currentStream.empty(); }
    std::uint16_t CurrentStreamId() const { return nextStreamId; }

private:
    bool log = true;
    SwitchedLog lines{log, "[StreamCollector] "};
    std::vector<SerializedAction> currentStream;
    std::uint16_t nextStreamId = 0;
};

} // namespace tessivar
