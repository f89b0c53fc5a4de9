#pragma once

#include "platform/runtime/Event.h"
#include "ui/camera/Projection.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A flat rectangle in the world: its centre, and its half-extents towards its right and its top edge.
struct WorldQuad {
    Vec3 center, right, up;
};

// Shows the world in its own area by placing flat items. An item that it places must have a parent with
// the camera's own geometry, and be placed again on `OnChanged`.
class Camera : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    // Degrees across the height of the reference stage. A wider or taller stage sees more of the world.
    SCENE_SETTING(float, fieldOfView) = 60;

    Property<Vec3> Position();
    Property<float> Pitch();
    // Added to the position, so that a shake and a move do not disturb each other.
    Property<Vec3> ShakeOffset();

    Projection View() const;

    // Lays the item, whatever its size, over the quad. Taps then find it through that transform.
    void PlaceFlat(const Widget& item, const WorldQuad& quad) const;
    // Centres the item on the point, facing the camera, with `pixelsPerUnit` of its own pixels to a world
    // unit. Nearer items are drawn over farther ones.
    void PlaceUpright(const Widget& item, Vec3 point, float pixelsPerUnit) const;

    Ray RayThrough(QPointF windowPlace) const;
    bool Hits(QPointF windowPlace, const WorldQuad& quad) const;

    // At the end of a frame in which the view changed, and of the first frame.
    Event<> OnChanged;

private:
    void LateUpdate() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    template <class T>
    Property<T> Tracked(T& value) {
        return Field(*this, value, [this] { changed = true; });
    }

    Vec3 eye, shakeOffset;
    float pitch = 0;
    bool changed = true;
};

} // namespace tessivar
