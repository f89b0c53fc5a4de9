#pragma once

#include <cstdint>

namespace tessivar {

// A match runs through Setup, Mulligan and Playing. CoinFlip and Ended are reserved values on the wire: the
// coin is flipped before Setup, and the end of a match is a flag of its own.
enum class GamePhase : std::uint8_t { Loading, Setup, CoinFlip, Mulligan, Playing, Ended };

} // namespace tessivar
