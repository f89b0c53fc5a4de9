#include "battle/views/status/Emphasis.h"

namespace tessivar {

Tween PunchScale(const Widget& widget, float amount, float seconds, int vibrato) {
    widget.SetScale(1);
    return Tween::Punch(widget.Scale(), amount, seconds, vibrato);
}

Tween PulseAlpha(const Widget& widget, float alpha, float halfPeriod) {
    return Tween(widget.Alpha(), alpha, halfPeriod)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

Tween Count(const Owner& owner, int from, int to, float seconds, std::function<void(int)> show) {
    return Tween::Over(owner, seconds, [from, to, show = std::move(show)](float t) {
        show(RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), t)));
    });
}

} // namespace tessivar
