/*
 * Builds the curves from eight "in" shapes: "out" is the shape turned about, and "in-out" joins
 * two halves.
 */
#include "platform/runtime/Ease.h"

#include "platform/runtime/Math.h"

namespace tessivar {
namespace {

float InBounce(float t) {
    struct Hop {
        float end, middle, top;
    };
    constexpr Hop Hops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    // At t = 0.5 the fall is 1.375, in the second hop: 1 - (0.125² + 0.75) = 0.234375.
    const float fall = (1 - t) * 2.75f;
    const Hop* hop = std::ranges::find_if(Hops, [&](const Hop& candidate) { return fall < candidate.end; });
    return 1 - ((fall - hop->middle) * (fall - hop->middle) + hop->top);
}

// In the order of the curve families in `Ease`, which `Eased` relies on.
constexpr float (*InCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    InBounce,
};

} // namespace

float Eased(Ease ease, float t) {
    // Some shapes miss the ends, as 2^-10 at 0 does, so the ends are answered here.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutQuad is 5, so index 4: shape 4 / 3 = 1, variant 4 % 3 = 1.
    const int index = static_cast<int>(ease) - 1;
    const auto in = InCurves[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace tessivar
