#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/net/TestMatch.h"

namespace tessivar {

// Feeds arbitrary messages to both peers of a match and watches for changes that their sender had no right
// to make.
//
// Any bytes are an input. The first chooses the position: the mulligan, the host's turn or the guest's. Then
// come deliveries, each a control byte, a length byte and that many bytes. Of the control byte, bit 0 picks
// the peer, bit 1 makes the sender a stranger, bit 2 sends private data instead of a message, and the rest is
// the number of frames to run afterwards.
class MessageFuzzer {
public:
    MessageFuzzer();

    // An input whose messages mostly have the right shape, so that they get past the decoder.
    static std::vector<std::uint8_t> Generate(std::uint64_t seed);

    // Plays the input in a new match, the same way every time. Answers what went wrong, if anything did.
    std::optional<std::string> Run(std::span<const std::uint8_t> input);

private:
    void Arrange(int position);
    std::optional<std::string> Deliver(std::uint8_t control, std::span<const std::uint8_t> payload);
    bool MayChangeTheMatch(std::uint16_t messageIndex) const;
    std::optional<std::string> FindImpossibleState() const;

    TestMatch match;
};

} // namespace tessivar
