#pragma once

#include <string>

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class UnitView;

// Passes what a clip says at its moments to the unit above the item the clip plays on: the unit's figure
// carries one for the figure's clips and for the effect clips played on the unit. Each call goes to the
// unit's receiver of the same name; without a unit, calls do nothing.
class AnimationEventForwarder : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    // Without a target, the unit view is the nearest one among the items above this one.
    SCENE_SETTING(bool, autoFindUnitView) = true;
    SCENE_REF(Link<UnitView>, targetUnitView);
    SCENE_SETTING(bool, logEvents) = false;

    void OnAnimAttackHit();
    void OnAnimAttackEnd();
    void OnAnimHitEnd();
    void OnAnimDeathEnd();
    void OnAnimPlaySound(const std::string& soundName);
    void OnAnimPlayEffect(const std::string& effectName);
    void OnFXComplete();
    // Ends the unit's effect; with no unit above, the item it stands on is hidden.
    void DestroySelf();

    UnitView* Target() const;

private:
    void Awake() override { FindTarget(); }
    void FindTarget();
    // The target, looked for first when there is none yet. Logs the call when asked to.
    UnitView* Reach(std::string_view method);
};

} // namespace tessivar
