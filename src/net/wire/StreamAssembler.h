#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessivar {

// The most bytes of an action stream that travel in one message.
inline constexpr std::size_t MAX_RPC_PAYLOAD = 480;

// Puts a stream that came in chunks together again.
class StreamAssembler {
public:
    // Answers the stream with its last chunk. A first chunk replaces an unfinished stream; any other chunk
    // that is not the next one is dropped with a warning.
    std::optional<std::vector<std::uint8_t>> Add(std::span<const std::uint8_t> chunk, int chunkIndex,
                                                 int totalChunks, bool isLast);

private:
    std::vector<std::uint8_t> bytes;
    int expectedChunks = 0;
    int receivedChunks = 0;
};

} // namespace tessivar
