#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// The root of the battle's world. It starts the music, adds the rules' components if none are there, and
// picks the landscape.
class BattleStage : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    // The element whose country the battle is fought in: the chapter's, the computer's deck's, or "None".
    SCENE_VALUE(QString, region, SetRegion);

private:
    void Awake() override;
};

} // namespace tessivar
