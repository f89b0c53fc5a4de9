#include "battle/views/status/Emphasis.h"

#include <memory>

#include "platform/runtime/Clock.h"

namespace tessivar {
namespace {

// A tween of the result sets out from `rest`, wherever an earlier tween has left the value.
template <class T>
Property<T> StartingAt(Property<T> property, T rest) {
    property.get = [rest] { return rest; };
    return property;
}

// Writes the property only once in each step of the ambient clock, in the frames where the rest of the
// ambient motion changes.
template <class T>
Property<T> OnAmbientSteps(Property<T> property) {
    property.set = [set = std::move(property.set), writtenAt = std::make_shared<double>(-1)](T value) {
        const double now = Time::AmbientNow();
        if (now == *writtenAt) return;
        *writtenAt = now;
        set(value);
    };
    return property;
}

} // namespace

Tween PunchScale(const Widget& widget, float amount, float seconds, int vibrato) {
    return Tween::Punch(StartingAt(widget.Scale(), 1.f), amount, seconds, vibrato);
}

Tween Tremble(const Widget& widget, float strength, float seconds, int vibrato, float randomness) {
    return Tween::ShakeRandomly(StartingAt(widget.Offset(), Vec2{}), {strength, strength}, seconds, vibrato,
                                randomness);
}

Tween PulseAlpha(const Widget& widget, float alpha, float halfPeriod) {
    return Tween(OnAmbientSteps(widget.Alpha()), alpha, halfPeriod)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .Ambient();
}

Tween Count(const Owner& owner, int from, int to, float seconds, std::function<void(int)> show) {
    return Tween::Over(owner, seconds, [from, to, show = std::move(show)](float t) {
        show(RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), t)));
    });
}

} // namespace tessivar
