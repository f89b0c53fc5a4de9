#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class Camera;

// Spans the world's width and the height that the items of `scenery` take up as the camera shows them, so
// that a picture kept of them need be no larger. The software renderer repaints a layer in every frame, and
// with it all that lies over the layer: kept to this band, that leaves the HUD above and below alone.
class SceneryBand : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    // Its children follow the camera; it has the camera's geometry.
    SCENE_REF(Widget, scenery);

private:
    void Awake() override;
    void updatePolish() override;

    Ref<Camera> camera;
};

} // namespace tessivar
