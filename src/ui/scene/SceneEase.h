/*
 * Offers the runtime's easing curves to QML through a matching enum, converted in both directions
 * by a plain cast of the number.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/runtime/Ease.h"

// The easing curves by name, for scenes: `riseEase: Ease.Linear`.
namespace tessivar::SceneEase {
Q_NAMESPACE
QML_NAMED_ELEMENT(Ease)

// clang-format off
enum class Curve {
    // The order must follow `::tessivar::Ease`, or a scene's curve turns into another one. The
    // assertion below holds `OutQuad` at 5 and `InOutBounce` at 24 in both enums; the order of the
    // rest is kept by hand.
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
Q_ENUM_NS(Curve)

static_assert(static_cast<int>(Curve::InOutBounce) == static_cast<int>(::tessivar::Ease::InOutBounce) &&
                  static_cast<int>(Curve::OutQuad) == static_cast<int>(::tessivar::Ease::OutQuad),
              "the scenes' names follow the curves one for one");

// The number carries over unchanged: `OutQuad` is 5 on either side.
inline Curve ToScene(::tessivar::Ease ease) {
    return static_cast<Curve>(ease);
}
inline ::tessivar::Ease FromScene(Curve curve) {
    return static_cast<::tessivar::Ease>(curve);
}

} // namespace tessivar::SceneEase
