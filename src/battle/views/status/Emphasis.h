#pragma once

#include "ui/widgets/Widget.h"

// The small motions with which the battle's widgets draw the eye.
namespace tessivar {

// Swells and settles back to full size, also when it cuts an earlier punch short.
Tween PunchScale(const Widget& widget, float amount, float seconds, int vibrato);

// Shakes and comes to rest in its place, likewise.
Tween Tremble(const Widget& widget, float strength, float seconds, int vibrato, float randomness);

// Fades to `alpha` and back until it is killed, as ambient motion, which rests while nothing happens.
Tween PulseAlpha(const Widget& widget, float alpha, float halfPeriod);

// Hands `show` the whole numbers on the way.
Tween Count(const Owner& owner, int from, int to, float seconds, std::function<void(int)> show);

} // namespace tessivar
