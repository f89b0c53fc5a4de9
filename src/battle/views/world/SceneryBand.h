#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class Camera;

// Spans the world's width and the height that the items of `scenery` take up as the camera shows them, so
// that a picture kept of them need be no larger. Without a GPU, `still` keeps that picture: it is taken
// again only when the camera moves, the band changes its size or a picture in it is painted anew, so that
// neither the band nor what lies over it is repainted in a frame where nothing of it moved.
class SceneryBand : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    // Its children follow the camera; it has the camera's geometry.
    SCENE_REF(Widget, scenery);
    // A ShaderEffectSource of the band that is not live, or none.
    SCENE_REF(Widget, still);

private:
    void Awake() override;
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void TakePicture();

    Ref<Camera> camera;
};

} // namespace tessivar
