/*
 * Collects serialized actions until a flush packs them into a numbered stream and empties the list
 * for the next resolution.
 */
#include "actionqueue/stream/ActionStreamCollector.h"

#include "actionqueue/GameAction.h"
#include "platform/runtime/Log.h"

namespace tessivar {

void ActionStreamCollector::RecordAction(const GameAction& action) {
    // The position in the current stream, so it starts at 0 again after each flush or clear.
    const auto sequenceId = static_cast<std::uint16_t>(currentStream.size());
    currentStream.push_back(SerializedAction::FromGameAction(action, sequenceId));
    lines.Info("Recorded: {0}", currentStream.back());
}

void ActionStreamCollector::RecordActions(std::span<const GameAction> actions) {
    for (const GameAction& action : actions)
        RecordAction(action);
}

std::optional<ActionStream> ActionStreamCollector::FlushStream() {
    if (currentStream.empty()) return std::nullopt;
    // Copied, so that the list keeps its storage for the next resolution.
    ActionStream stream(currentStream, nextStreamId++);
    currentStream.clear();
    lines.Info("Flushed: {0}", stream);
    return stream;
}

std::optional<std::vector<std::uint8_t>> ActionStreamCollector::FlushToBytes() {
    // The records are gone from the list once this returns, so the bytes are the caller's only
    // copy.
    const auto stream = FlushStream();
    return stream ? std::optional(stream->ToBytes()) : std::nullopt;
}

void ActionStreamCollector::Clear() {
    // nextStreamId is left alone, so the next flush continues the numbering.
    currentStream.clear();
    lines.Info("Cleared");
}

void ActionStreamCollector::Reset() {
    Clear();
    nextStreamId = 0;
    lines.Info("Reset");
}

} // namespace tessivar
