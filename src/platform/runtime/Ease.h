#pragma once

namespace tessivar {

// After `Linear`, each curve comes as in, out and in-out.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps progress from 0 to 1 onto the curve; exact at both ends.
float Eased(Ease ease, float t);

} // namespace tessivar
