#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessivar {

// Feeds arbitrary messages to both peers of a new match, and watches for changes that their sender had no
// right to make. Answers what went wrong, if anything did; an input plays the same way every time.
//
// Any bytes are an input. The first chooses the position: the mulligan, the host's turn or the guest's. Then
// come deliveries, each a control byte, a length byte and that many bytes. Of the control byte, bit 0 picks
// the peer, bit 1 makes the sender a stranger, bit 2 sends private data instead of a message, and the rest is
// the number of frames to run afterwards.
std::optional<std::string> FuzzBattleMessages(std::span<const std::uint8_t> input);

// An input whose messages mostly have the right shape, so that they get past the decoder.
std::vector<std::uint8_t> GenerateFuzzInput(std::uint64_t seed);

} // namespace tessivar
