/*
 * Gathers chunks in order into one buffer and hands the buffer over with the last chunk. A refused
 * chunk changes nothing, so the stream under way can still go on with the chunk it waits for.
 */
#include "net/wire/StreamAssembler.h"

#include <limits>
#include <utility>

#include "actionqueue/stream/ActionStream.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr std::size_t LongestStream =
    ActionStream::HeaderSize + SerializedAction::SIZE * std::numeric_limits<std::uint16_t>::max();
// The division rounds down, and the added one makes room for a partly filled last chunk.
constexpr int MaxChunks = LongestStream / MAX_RPC_PAYLOAD + 1;

} // namespace

std::optional<std::vector<std::uint8_t>> StreamAssembler::Add(std::span<const std::uint8_t> chunk,
                                                              int chunkIndex, int totalChunks, bool isLast) {
    const bool isWellFormed = !chunk.empty() && chunk.size() <= MAX_RPC_PAYLOAD && totalChunks > 0 &&
                              totalChunks <= MaxChunks && isLast == (chunkIndex == totalChunks - 1);
    // Between streams `receivedChunks` is 0, so only a first chunk is accepted then. After chunk 0
    // of 3, only index 1 with the same total continues the stream.
    const bool isExpected =
        chunkIndex == 0 || (chunkIndex == receivedChunks && totalChunks == expectedChunks);
    if (!isWellFormed || !isExpected) {
        Log::Warning("[GM_ActionStream] Dropped stray chunk: index {0} of {1}", chunkIndex, totalChunks);
        return std::nullopt;
    }

    if (chunkIndex == 0) {
        if (receivedChunks > 0)
            Log::Warning("[GM_ActionStream] Previous stream incomplete: {0}/{1} chunks received",
                         receivedChunks, expectedChunks);
        bytes.clear();
        expectedChunks = totalChunks;
    }
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    // For three chunks the count goes 1, 2, 0.
    receivedChunks = isLast ? 0 : chunkIndex + 1;
    if (!isLast) return std::nullopt;
    return std::exchange(bytes, {});
}

} // namespace tessivar
