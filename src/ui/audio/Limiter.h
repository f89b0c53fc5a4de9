#pragma once

#include <cstdint>
#include <span>

namespace tessivar {

// Keeps sounds that fall together from clipping. They are mixed at a fraction of their level, and the
// limiter raises the sum again as far as it fits.
class Limiter {
public:
    // What every sound is scaled by before it is mixed.
    static constexpr float MixLevel = 0.25f;

    // Takes interleaved stereo, each buffer following on from the last.
    void Apply(std::span<std::int16_t> mix);

private:
    float gain = 1 / MixLevel;
};

} // namespace tessivar
