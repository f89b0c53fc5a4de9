#pragma once

#include "battle/views/world/WorldItem.h"

namespace tessivar {

// A piece of scenery that stands in the world and turns to the viewer in one of several ways.
class BillboardSprite : public tessivar::WorldItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using WorldItem::WorldItem;

    // Towards the camera's position; parallel to the screen; or turned by `fixedYawY` degrees for good.
    enum Mode { PositionFacing = 0, ViewFacing = 1, FixedYaw = 2 };
    Q_ENUM(Mode)

    SCENE_SETTING(Mode, mode) = ViewFacing;
    // Turns about the vertical axis only.
    SCENE_SETTING(bool, yawOnly) = false;
    SCENE_SETTING(bool, useCameraUpWhenFull) = true;
    SCENE_SETTING(bool, flipFacing) = false;
    SCENE_SETTING(float, fixedYawY) = 0;

private:
    void Place(const Camera& view) override;
};

} // namespace tessivar
