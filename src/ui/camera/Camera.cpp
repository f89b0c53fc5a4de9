/*
 * Turns the camera's place, pitch and shake into a Projection and uses it to lay items over the
 * world and to trace taps back into it. View is computed afresh on each call, so nothing derived
 * can go stale. Changes only set a flag, and LateUpdate reports them together.
 */
#include "ui/camera/Camera.h"

#include <QTransform>

#include "ui/scene/Stage.h"

namespace tessivar {
namespace {

// Compares the offset's share along halfExtent without a square root: for a half-extent of (2, 0,
// 0), an x of 1.5 gives 3 <= 4 and is inside, while 2.5 gives 5 and is outside.
bool IsWithin(Vec3 offset, Vec3 halfExtent) {
    return std::abs(Dot(offset, halfExtent)) <= Dot(halfExtent, halfExtent);
}

} // namespace

Property<Vec3> Camera::Position() {
    return Tracked(eye);
}

Property<float> Camera::Pitch() {
    return Tracked(pitch);
}

Property<Vec3> Camera::ShakeOffset() {
    return Tracked(shakeOffset);
}

Projection Camera::View() const {
    const auto halfHeight = static_cast<float>(Stage::Reference.height() / 2);
    // At 60 degrees the focal length is about 1.73 times the half height.
    return {eye + shakeOffset, pitch, halfHeight / std::tan(fieldOfView / 2 * DegreesToRadians)};
}

void Camera::PlaceFlat(const Widget& item, const WorldQuad& quad) const {
    if (!item) return;
    const auto view = View();
    const auto corner = [&](float right, float up) {
        return boundingRect().center() + ToQt(view.Project(quad.center + quad.right * right + quad.up * up));
    };
    const QRectF own(QPointF(), item.Item()->size());
    const QPolygonF from({own.topLeft(), own.topRight(), own.bottomRight(), own.bottomLeft()});
    const QPolygonF to({corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)});
    // The projected corners already contain the item's place in its parent, so a position would be
    // added twice.
    item.Item()->setPosition({});
    if (QTransform projection; QTransform::quadToQuad(from, to, projection)) item.SetProjection(projection);
}

void Camera::PlaceUpright(const Widget& item, Vec3 point, float pixelsPerUnit) const {
    const auto view = View();
    item.SetPosition(view.Project(point));
    item.SetScale(view.ScaleAt(point) / pixelsPerUnit);
    item.SetOrder(-view.Depth(point));
}

Ray Camera::RayThrough(QPointF windowPlace) const {
    return View().RayThrough(FromQt(mapFromScene(windowPlace) - boundingRect().center()));
}

bool Camera::Hits(QPointF windowPlace, const WorldQuad& quad) const {
    // The cross product needs no normalising, as its length cancels out in Hit; the quad is hit
    // from either side.
    const auto hit = RayThrough(windowPlace).Hit(quad.center, Cross(quad.right, quad.up));
    return hit && IsWithin(*hit - quad.center, quad.right) && IsWithin(*hit - quad.center, quad.up);
}

void Camera::LateUpdate() {
    // Cleared before the event, so that a change made by a subscriber is reported in the next
    // frame.
    if (std::exchange(changed, false)) OnChanged();
}

void Camera::geometryChange(const QRectF& now, const QRectF& before) {
    SceneComponent::geometryChange(now, before);
    changed = true;
}

} // namespace tessivar
