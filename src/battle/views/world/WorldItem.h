#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class Camera;

// An item that stands somewhere in the battle's world and follows the scene's camera. Its parent must have
// the camera's geometry. The ground is the plane y = 0.
class WorldItem : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using SceneComponent::SceneComponent;

    SCENE_SETTING(float, worldX) = 0;
    SCENE_SETTING(float, worldY) = 0;
    SCENE_SETTING(float, worldZ) = 0;
    // Of the item's own pixels, to a world unit.
    SCENE_SETTING(float, pixelsPerUnit) = 100;

    Vec3 WorldPosition() const { return {worldX, worldY, worldZ}; }
    void SetWorldPosition(Vec3 position);

protected:
    void Awake() override;
    // Stands the item up, facing the viewer.
    virtual void Place(const Camera& view);
    // Half its width and height, in world units.
    Vec2 HalfExtent() const;

private:
    void Refresh();

    Ref<Camera> camera;
};

// A world item that lies on the ground, its top edge away from the viewer.
class GroundItem : public tessivar::WorldItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using WorldItem::WorldItem;

private:
    void Place(const Camera& view) override;
};

} // namespace tessivar
