/*
 * Scales each stereo frame by a gain that drops at once for a loud peak and climbs back gradually,
 * carried over between buffers.
 */
#include "ui/audio/Limiter.h"

#include "ui/audio/MusicStream.h"

#include <algorithm>
#include <cstdlib>

namespace tessivar {
namespace {

constexpr float Ceiling = 31000;
constexpr float FullGain = 1 / Limiter::MixLevel;
constexpr float RecoverySeconds = 0.5f;
constexpr float RecoveryPerFrame = FullGain / (RecoverySeconds * MusicStream::Rate);

} // namespace

void Limiter::Apply(std::span<std::int16_t> mix) {
    for (std::size_t left = 0; left + 1 < mix.size(); left += 2) {
        // At least 1, so that silence does not divide by zero.
        const int peak = std::max({std::abs(mix[left]), std::abs(mix[left + 1]), 1});
        // A peak of 7750 still fits the full gain of 4; one of 15500 allows only 2.
        gain = std::min({gain + RecoveryPerFrame, FullGain, Ceiling / static_cast<float>(peak)});
        for (auto& sample : mix.subspan(left, 2))
            sample = static_cast<std::int16_t>(sample * gain);
    }
}

} // namespace tessivar
