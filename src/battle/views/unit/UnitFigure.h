#pragma once

#include "ui/scene/SceneComponent.h"

#include <QTransform>

namespace tessivar {

class AnimationEventForwarder;
struct UnitClip;
struct UnitController;

// A unit's picture, moved by the clips of its controller. Between other clips it breathes, or bobs while it
// is ready to attack. It stands on the middle of its bottom edge.
class UnitFigure : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    // Follows the figure along the ground.
    SCENE_REF(Widget, shadow);
    // Seconds by which its loops are ahead, so that neighbours do not breathe in step.
    SCENE_SETTING(float, phase) = 0;

    SCENE_VALUE(QString, sprite, SetSprite);
    SCENE_VALUE(bool, flipX, SetFlipX);
    SCENE_VALUE(bool, flipY, SetFlipY);
    // From 0 to 1: how far it is tinted by a hit.
    SCENE_VALUE(float, flash, SetFlash);

    void SetController(const UnitController* next);
    void SetActionable(bool value);
    // Returns to rest afterwards, except from "Death". `reach` leads to the target, in pixels.
    void Play(std::string_view state, Vec2 reach = {});
    void Rest();
    // 0 for a state without a clip.
    float GetAnimClipLength(std::string_view state) const;
    std::string_view CurrentState() const;
    // Where the moments of its clips go: the forwarder among its own items. Without one, as in a preview, the
    // figure plays a clip's sound itself.
    AnimationEventForwarder* Events() const;

private:
    void Update() override;
    void ShowPose(float progress);
    const UnitClip* Find(std::string_view state) const;

    QTransform shownPose;
    // The step of the ambient clock in which a loop last moved the figure, or might have.
    double loopSteppedAt = -1;
    const UnitController* controller = nullptr;
    const UnitClip* clip = nullptr;
    float time = 0;
    Vec2 wayToTarget;
    bool isActionable = false;
};

} // namespace tessivar
