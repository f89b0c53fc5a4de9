#include "battle/views/unit/UnitFigure.h"

#include <QQuickWindow>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/views/clips/UnitClips.h"
#include "battle/views/unit/AnimationEventForwarder.h"
#include "content/audio/AudioManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Enum.h"

namespace tessivar {
namespace {

// A loop is shown again only once some corner of the figure would move by this many device pixels.
constexpr qreal LoopStep = 0.5;

// The farthest that a corner of `area` lands apart under the two transforms.
qreal FarthestApart(const QTransform& one, const QTransform& other, const QRectF& area) {
    qreal farthest = 0;
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        const QPointF apart = one.map(corner) - other.map(corner);
        farthest = std::max({farthest, std::abs(apart.x()), std::abs(apart.y())});
    }
    return farthest;
}

} // namespace

void UnitFigure::SetController(const UnitController* next) {
    controller = next;
    Rest();
}

void UnitFigure::SetActionable(bool value) {
    if (std::exchange(isActionable, value) != value && (!clip || clip->loops)) Rest();
}

void UnitFigure::Play(std::string_view state, Vec2 reach) {
    const UnitClip* next = Find(state);
    if (!next) return;
    clip = next;
    time = clip->loops ? phase : 0;
    wayToTarget = reach;
    ShowPose(0);
}

void UnitFigure::Rest() {
    Play(isActionable && Find("Actionable") ? "Actionable" : "breathing");
}

float UnitFigure::GetAnimClipLength(std::string_view state) const {
    const UnitClip* found = Find(state);
    return found ? found->length : 0;
}

std::string_view UnitFigure::CurrentState() const {
    return clip ? clip->State() : "";
}

AnimationEventForwarder* UnitFigure::Events() const {
    return findChild<AnimationEventForwarder*>(QString(), Qt::FindDirectChildrenOnly);
}

const UnitClip* UnitFigure::Find(std::string_view state) const {
    return controller ? controller->Find(state) : nullptr;
}

void UnitFigure::Update() {
    if (!clip) return;
    const float before = time / clip->length;
    // A loop, such as the breath, is ambient motion, which rests while nothing happens.
    time += clip->loops ? Time::AmbientDelta() : Time::Delta();
    if (clip->loops) time = std::fmod(time, clip->length);
    const float progress = time / clip->length;
    if (clip->sound != SFXType::None && before <= clip->soundAt && clip->soundAt < progress) {
        if (AnimationEventForwarder* events = Events())
            events->OnAnimPlaySound(std::string(EnumName(clip->sound)));
        else
            AudioManager::Play(clip->sound);
    }

    if (progress >= 1 && clip->State() != "Death")
        Rest();
    else
        ShowPose(progress);
}

void UnitFigure::ShowPose(float progress) {
    const float facing = flipX ? -1 : 1;
    const Vec2 alongGround =
        wayToTarget * clip->reach.At(progress) + Vec2{facing * clip->forward.At(progress), 0};
    const QPointF feet(width() / 2, height());
    const QPointF moved = feet + ToQt(alongGround + Vec2{0, clip->lift.At(progress)});
    const float stretch = clip->stretch.At(progress);
    const QTransform pose = QTransform::fromTranslate(moved.x(), moved.y())
                                .rotate(facing * clip->lean.At(progress))
                                .scale(1 / std::sqrt(stretch), stretch)
                                .translate(-feet.x(), -feet.y());

    // A breath moves the figure by less than a pixel in most frames: it is left as it stands until it
    // would show, and then changes with the rest of the ambient motion, so that the frames between draw
    // nothing of it.
    if (clip->loops && progress > 0 && window()) {
        const double step = Time::AmbientNow();
        if (std::exchange(loopSteppedAt, step) == step) return;
        const QRectF area = boundingRect();
        const qreal pixels = mapRectToScene(area).width() / std::max<qreal>(area.width(), 1) *
                             window()->effectiveDevicePixelRatio();
        if (FarthestApart(pose, shownPose, area) * pixels < LoopStep) return;
    }
    shownPose = pose;
    Self().SetProjection(pose);
    shadow.Offset().set(alongGround);
}

} // namespace tessivar
